#pragma once

namespace bakery {

// How a slab corner is cut. Every kind but Square builds a quarter circle.
enum class CornerType { Round = 0, Square = 1, xRound = 2, zRound = 3 };

}  // namespace bakery
