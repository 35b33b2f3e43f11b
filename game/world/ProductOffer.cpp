#include "game/world/ProductOffer.h"

#include <algorithm>

#include "platform/base/Random.h"

namespace bakery {
namespace {

int productOf(const std::vector<int>& products, int floor) {
  return floor >= 0 && floor < static_cast<int>(products.size())
             ? products[static_cast<size_t>(floor)]
             : -1;
}

}  // namespace

std::vector<int> ProductOffer::candidates(int number, int n, const std::vector<int>& products) {
  std::vector<int> out;
  if (n <= 0) return out;
  const int r = number % n;
  const int s = number - r;
  for (int p = 0; p < n; ++p) {
    bool used = false;
    for (int f = s; f < number && !used; ++f) used = productOf(products, f) == p;
    if (s > 0 && !used)
      used = productOf(products, number - 1) == p || productOf(products, number - 2) == p;
    if (!used) out.push_back(p);
  }
  return out;
}

ProductOffer ProductOffer::choose(int number, int n, const std::vector<int>& products,
                                  plat::Random& random) {
  ProductOffer offer;
  if (number == 1 && n > 3) {
    offer.kind = Kind::Ask;
    offer.options = {1, 3};
    return offer;
  }
  std::vector<int> c = candidates(number, n, products);
  if (c.empty()) return offer;
  const int r = n > 0 ? number % n : 0;
  if (n - r == 1 || c.size() == 1) {
    // The last floor of a cycle (or a catalogue too small to offer two) takes what is left.
    offer.kind = Kind::Single;
    offer.options = {c[0], c[0]};
    return offer;
  }
  offer.kind = Kind::Ask;
  if (n - r == 2 && c.size() >= 2) {
    offer.options = {c[0], c[1]};
    return offer;
  }
  const int first = random.range(0, static_cast<int>(c.size()));
  offer.options[0] = c[static_cast<size_t>(first)];
  c.erase(c.begin() + first);
  offer.options[1] = c[static_cast<size_t>(random.range(0, static_cast<int>(c.size())))];
  return offer;
}

int ProductOffer::firstUnused(int number, int n, const std::vector<int>& products) {
  for (int p = 0; p < n; ++p) {
    bool used = false;
    for (int f = 0; f < number && !used; ++f) used = productOf(products, f) == p;
    if (!used) return p;
  }
  return 0;
}

}  // namespace bakery
