#pragma once

#include <cstdint>

namespace plat {

// What the last frame drew.
struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;  // batches and sky fills
  int64_t triangles = 0;
  int visible = 0;    // renderers that passed culling, summed over cameras
  int culled = 0;     // renderers outside a camera's frustum
  int instanced = 0;  // items drawn as instances of a shared batch
};

}  // namespace plat
