#pragma once

#include <memory>

#include "platform/anim/AnimatorController.h"

namespace content {

// The bones of the generated character, in the order its clips pose them.
enum class CharacterBone { Hips, Body, Head, ArmL, ArmR, HandL, HandR, LegL, LegR, Count };

// The character's state graph: booleans "Walk" (or "Move"), "Dig", "Jump", "ClimbUp",
// "ClimbDown"; triggers "StartJump", "Dance", "Cheer", "Reset"; states "Idle", "Walk", "Dig",
// "StartJump", "Jump", "ClimbUp", "ClimbDown", "Dance", "Sitting" (played directly), "Cheer".
// Shared by every character.
std::shared_ptr<const plat::AnimatorController> characterController();

}  // namespace content
