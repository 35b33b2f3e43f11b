#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/Rect.h"
#include "platform/ui/VertexBuilder.h"

namespace plat {

// Triangles drawn from one texture under one clip rectangle, in canvas space.
struct CanvasDrawCommand {
  const Bitmap* texture = nullptr;  // none: vertex colours only
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  bool clipped = false;
  Rect clip;
};

// A canvas's whole picture for one frame, in the canvas's own space, in drawing order.
// A one-channel texture is coverage: the vertex colour with alpha times the texel. A
// four-channel texture is multiplied by the vertex colour.
struct CanvasDrawList {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<CanvasDrawCommand> commands;

  void clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
};

}  // namespace plat
