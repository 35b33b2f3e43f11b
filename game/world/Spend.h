#pragma once

#include "platform/scene/Component.h"

namespace bakery {

// Marks the one body that pays at price tags: the player.
class Spend : public plat::Component {};

}  // namespace bakery
