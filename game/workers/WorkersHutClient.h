#pragma once

#include "platform/scene/Component.h"

namespace bakery {

// Marks the one body whose walking into a workers' hut opens its window: the player.
class WorkersHutClient : public plat::Component {};

}  // namespace bakery
