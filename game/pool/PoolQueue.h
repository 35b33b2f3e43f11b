#pragma once

#include <deque>

#include "platform/scene/Weak.h"

namespace bakery {

class PoolItem;

// The free items of one pool, first in first out. Items hold it weakly: a pool may go first.
using PoolQueue = std::deque<plat::Weak<PoolItem>>;

}  // namespace bakery
