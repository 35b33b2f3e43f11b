#pragma once

#include <cstdint>
#include <limits>

namespace bakery {

// The values a saved member may hold. A stored value outside its limit is damage, not a value to
// play with: it would overflow the arithmetic that uses it or make nonsense of the game.
template <class T>
struct Limit {
  T min;
  T max;
};

namespace limits {

// Things that grow with play (pans baked, goods in stock, sessions): far beyond any real game,
// far enough below the 32-bit ceiling that the "+ 1"s of the game cannot overflow.
inline constexpr Limit<std::int32_t> kCount{0, 100'000'000};
// Levels and ages, of the player, a worker, a cookie monster.
inline constexpr Limit<std::int32_t> kLevel{0, 10'000};
// A position in a list: a floor, a product, an award, a present stored as index + 1.
inline constexpr Limit<std::int32_t> kIndex{0, 1'000'000};
// A pet's place, where -1 marks an empty slot.
inline constexpr Limit<std::int32_t> kSlot{-1, 1'000'000};
// Which of a floor's two ways a worker walks.
inline constexpr Limit<std::int32_t> kWay{0, 1};
// Coins, gems, payments, lengths and progress amounts: finite and never below zero.
inline constexpr Limit<float> kAmount{0.0f, std::numeric_limits<float>::max()};
// Timers may run a step past zero; they only have to be numbers.
inline constexpr Limit<float> kFinite{std::numeric_limits<float>::lowest(),
                                      std::numeric_limits<float>::max()};

// More elements than any list of a record can have (pan slots, ways, pets, workers, steps).
inline constexpr std::size_t kMaxElements = 100'000;

}  // namespace limits
}  // namespace bakery
