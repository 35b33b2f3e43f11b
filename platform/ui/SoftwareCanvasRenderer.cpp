#include "platform/ui/SoftwareCanvasRenderer.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

glm::vec4 sample(const Bitmap& tex, glm::vec2 uv) {
  const float x = uv.x * static_cast<float>(tex.width) - 0.5f;
  const float y = uv.y * static_cast<float>(tex.height) - 0.5f;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  auto texel = [&](int tx, int ty) {
    tx = std::clamp(tx, 0, tex.width - 1);
    ty = std::clamp(ty, 0, tex.height - 1);
    const uint8_t* p = tex.at(tx, ty);
    if (tex.channels == 1) return glm::vec4(1, 1, 1, p[0] / 255.0f);
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
  };
  return glm::mix(glm::mix(texel(x0, y0), texel(x0 + 1, y0), fx),
                  glm::mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx), fy);
}

float edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

void SoftwareCanvasRenderer::draw(const CanvasDrawList& list, const Rect& canvasRect,
                                  Bitmap& target) {
  if (target.channels != 4 || canvasRect.empty()) return;
  const glm::vec2 image(target.width, target.height);
  const glm::vec2 scale = image / canvasRect.size();
  // Canvas y runs up, image rows run down.
  auto toPixels = [&](glm::vec2 p) {
    const glm::vec2 q = (p - canvasRect.min) * scale;
    return glm::vec2(q.x, image.y - q.y);
  };
  for (const CanvasDrawCommand& cmd : list.commands) {
    glm::ivec2 clipMin(0), clipMax(target.width, target.height);
    if (cmd.clipped) {
      const glm::vec2 a = toPixels(cmd.clip.min), b = toPixels(cmd.clip.max);
      clipMin = glm::max(clipMin, glm::ivec2(glm::round(glm::min(a, b))));
      clipMax = glm::min(clipMax, glm::ivec2(glm::round(glm::max(a, b))));
    }
    const size_t end = std::min<size_t>(cmd.firstIndex + cmd.indexCount, list.indices.size());
    for (size_t i = cmd.firstIndex; i + 2 < end; i += 3) {
      const UiVertex* v[3] = {&list.vertices[list.indices[i]], &list.vertices[list.indices[i + 1]],
                              &list.vertices[list.indices[i + 2]]};
      const glm::vec2 p[3] = {toPixels(v[0]->position), toPixels(v[1]->position),
                              toPixels(v[2]->position)};
      const float area = edge(p[0], p[1], p[2]);
      if (std::abs(area) < 1e-8f) continue;
      const glm::vec2 lo = glm::min(glm::min(p[0], p[1]), p[2]);
      const glm::vec2 hi = glm::max(glm::max(p[0], p[1]), p[2]);
      const int x0 = std::max(clipMin.x, static_cast<int>(std::floor(lo.x)));
      const int y0 = std::max(clipMin.y, static_cast<int>(std::floor(lo.y)));
      const int x1 = std::min(clipMax.x, static_cast<int>(std::ceil(hi.x)));
      const int y1 = std::min(clipMax.y, static_cast<int>(std::ceil(hi.y)));
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const glm::vec2 c(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
          const float w0 = edge(p[1], p[2], c) / area;
          const float w1 = edge(p[2], p[0], c) / area;
          const float w2 = 1.0f - w0 - w1;
          if (w0 < 0 || w1 < 0 || w2 < 0) continue;
          const glm::vec4 col = (v[0]->color.toFloat() * w0 + v[1]->color.toFloat() * w1 +
                                 v[2]->color.toFloat() * w2);
          glm::vec4 src = col;
          if (cmd.texture)
            src *= sample(*cmd.texture, v[0]->uv * w0 + v[1]->uv * w1 + v[2]->uv * w2);
          if (src.a <= 0) continue;
          uint8_t* d = target.at(x, y);
          const float da = d[3] / 255.0f;
          const float oa = src.a + da * (1 - src.a);
          for (int k = 0; k < 3; ++k) {
            const float out =
                (src[k] * 255.0f * src.a + d[k] * da * (1 - src.a)) / std::max(oa, 1e-6f);
            d[k] = static_cast<uint8_t>(std::lround(std::clamp(out, 0.0f, 255.0f)));
          }
          d[3] = static_cast<uint8_t>(std::lround(oa * 255.0f));
        }
    }
  }
}

}  // namespace plat
