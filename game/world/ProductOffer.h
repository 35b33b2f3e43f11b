#pragma once

#include <array>
#include <vector>

namespace plat {
class Random;
}

namespace bakery {

// Which products a newly bought floor is offered. Products come in cycles: every N floors
// (N products) each product is baked once, and a floor never repeats the two floors before it.
struct ProductOffer {
  enum class Kind {
    Ask,     // two options for the player
    Single,  // one product left in the cycle: taken without asking
    None,    // no candidate at all (a catalogue too small)
  };
  Kind kind = Kind::None;
  std::array<int, 2> options{0, 0};

  // `products[i]` is the product of floor i for every floor below `number`.
  static ProductOffer choose(int number, int productCount, const std::vector<int>& products,
                             plat::Random& random);
  // The candidates of floor `number`, in increasing order.
  static std::vector<int> candidates(int number, int productCount,
                                     const std::vector<int>& products);
  // The lowest product no lower floor bakes (the debug unlock).
  static int firstUnused(int number, int productCount, const std::vector<int>& products);
};

}  // namespace bakery
