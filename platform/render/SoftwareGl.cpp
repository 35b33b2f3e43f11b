#include "platform/render/SoftwareGl.h"

#include <array>

namespace plat {

bool isSoftwareRenderer(std::string_view r) {
  constexpr std::array<std::string_view, 5> kNames = {"llvmpipe", "softpipe", "SwiftShader",
                                                      "Software Rasterizer", "swrast"};
  for (std::string_view n : kNames)
    if (r.find(n) != std::string_view::npos) return true;
  return false;
}

}  // namespace plat
