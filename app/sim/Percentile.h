#pragma once

#include <optional>
#include <vector>

namespace app {

// The p-th percentile (0 to 100) of `values`, read off the sorted values between the nearest
// two; none for no values.
std::optional<double> percentile(std::vector<double> values, double p);

}  // namespace app
