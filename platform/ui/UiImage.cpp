#include "platform/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat {

void UiImage::setSprite(const Sprite* sprite) {
  if (sprite && sprite->valid())
    sprite_ = *sprite;
  else
    sprite_.reset();
  setVerticesDirty();
}

void UiImage::setType(Type t) {
  type_ = t;
  setVerticesDirty();
}
void UiImage::setFillMethod(FillMethod m) {
  fillMethod_ = m;
  setVerticesDirty();
}
void UiImage::setFillOrigin(FillOrigin o) {
  fillOrigin_ = o;
  setVerticesDirty();
}
void UiImage::setFillAmount(float amount) {
  const float a = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
  if (a == fillAmount_) return;
  fillAmount_ = a;
  setVerticesDirty();
}
void UiImage::setFillClockwise(bool cw) {
  fillClockwise_ = cw;
  setVerticesDirty();
}
void UiImage::setPixelsPerUnit(float ppu) {
  pixelsPerUnit_ = ppu > 0 ? ppu : 1.0f;
  setVerticesDirty();
}

void UiImage::pieces(const Rect& r, bool sliced, std::vector<Piece>& out) const {
  const glm::vec2 uv0 = sprite_ ? sprite_->uvMin : glm::vec2(0);
  const glm::vec2 uv1 = sprite_ ? sprite_->uvMax : glm::vec2(0);
  if (!sliced || !sprite_ || !sprite_->hasBorder()) {
    out.push_back({r.min, r.max, uv0, uv1});
    return;
  }
  // Border in canvas units (left, bottom, right, top), shrunk together when the rectangle is
  // smaller than the two borders.
  glm::vec4 b = sprite_->border / pixelsPerUnit_;
  const float sx = b.x + b.z > r.width() ? r.width() / (b.x + b.z) : 1.0f;
  const float sy = b.y + b.w > r.height() ? r.height() / (b.y + b.w) : 1.0f;
  b.x *= sx, b.z *= sx, b.y *= sy, b.w *= sy;
  const glm::vec2 uvPerPixel = (uv1 - uv0) / glm::max(sprite_->size, glm::vec2(1));
  const float xs[4] = {r.min.x, r.min.x + b.x, r.max.x - b.z, r.max.x};
  const float ys[4] = {r.min.y, r.min.y + b.y, r.max.y - b.w, r.max.y};
  // UV rows grow downward: the bottom edge is uv1.y.
  const float us[4] = {uv0.x, uv0.x + sprite_->border.x * uvPerPixel.x,
                       uv1.x - sprite_->border.z * uvPerPixel.x, uv1.x};
  const float vs[4] = {uv1.y, uv1.y - sprite_->border.y * uvPerPixel.y,
                       uv0.y + sprite_->border.w * uvPerPixel.y, uv0.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      out.push_back(
          {{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]}});
    }
}

void UiImage::populateMesh(VertexBuilder& vb, const Rect& r) {
  vb.setTexture(sprite_ ? sprite_->texture : nullptr);
  const Color32 c = color32();
  if (type_ == Type::kFilled && fillAmount_ <= 0.0f) return;
  if (type_ == Type::kFilled && fillMethod_ == FillMethod::kRadial360 && fillAmount_ < 1.0f) {
    radial(vb, r);
    return;
  }
  std::vector<Piece> list;
  pieces(r, type_ != Type::kSimple, list);
  if (type_ == Type::kFilled && fillAmount_ < 1.0f) {
    // Cut every piece at the fill line, moving its UVs along.
    const bool horizontal = fillMethod_ == FillMethod::kHorizontal;
    const int axis = horizontal ? 0 : 1;
    const float lo = r.min[axis], hi = r.max[axis];
    const float extent = (hi - lo) * fillAmount_;
    const float keepMin = fillOrigin_ == 1 ? hi - extent : lo;
    const float keepMax = fillOrigin_ == 1 ? hi : lo + extent;
    std::vector<Piece> cut;
    for (Piece p : list) {
      const float a = std::max(p.min[axis], keepMin), b = std::min(p.max[axis], keepMax);
      if (b <= a) continue;
      const float len = p.max[axis] - p.min[axis];
      const float ta = (a - p.min[axis]) / len, tb = (b - p.min[axis]) / len;
      if (horizontal) {
        const float u0 = p.uvMin.x, u1 = p.uvMax.x;
        p.uvMin.x = u0 + (u1 - u0) * ta;
        p.uvMax.x = u0 + (u1 - u0) * tb;
      } else {
        // y up, v down: the bottom of the piece is uvMax.y.
        const float vBottom = p.uvMax.y, vTop = p.uvMin.y;
        p.uvMax.y = vBottom + (vTop - vBottom) * ta;
        p.uvMin.y = vBottom + (vTop - vBottom) * tb;
      }
      p.min[axis] = a;
      p.max[axis] = b;
      cut.push_back(p);
    }
    list.swap(cut);
  }
  for (const Piece& p : list) vb.addQuad(p.min, p.max, c, p.uvMin, p.uvMax);
}

void UiImage::radial(VertexBuilder& vb, const Rect& r) const {
  const Color32 c = color32();
  const glm::vec2 center = r.center();
  const glm::vec2 half = r.size() * 0.5f;
  if (!(half.x > 0 && half.y > 0)) return;
  const glm::vec2 uv0 = sprite_ ? sprite_->uvMin : glm::vec2(0);
  const glm::vec2 uv1 = sprite_ ? sprite_->uvMax : glm::vec2(0);
  auto uvAt = [&](glm::vec2 p) {
    const glm::vec2 t = (p - r.min) / r.size();
    return glm::vec2(uv0.x + (uv1.x - uv0.x) * t.x, uv1.y + (uv0.y - uv1.y) * t.y);
  };
  // Where the ray from the centre at angle a meets the rectangle's edge.
  auto edge = [&](float a) {
    const glm::vec2 d(std::cos(a), std::sin(a));
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY;
    return center + d * std::min(tx, ty);
  };
  constexpr float kPi = 3.14159265358979f;
  const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
  const float start = starts[std::clamp(fillOrigin_, 0, 3)];
  const float dir = fillClockwise_ ? -1.0f : 1.0f;
  const float sweep = fillAmount_ * 2 * kPi;

  std::vector<float> angles{0.0f};
  const float cornerAngles[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x),
                                 std::atan2(-half.y, -half.x), std::atan2(-half.y, half.x)};
  for (float ca : cornerAngles) {
    // Distance travelled from the start to this corner, in the sweep's direction.
    float t = std::fmod((ca - start) * dir, 2 * kPi);
    if (t < 0) t += 2 * kPi;
    if (t > 0 && t < sweep) angles.push_back(t);
  }
  angles.push_back(sweep);
  std::sort(angles.begin(), angles.end());
  const int hub = vb.addVertex({center, 0}, c, uvAt(center));
  int prev = -1;
  for (float t : angles) {
    const glm::vec2 p = edge(start + dir * t);
    const int v = vb.addVertex({p, 0}, c, uvAt(p));
    if (prev >= 0) vb.addTriangle(hub, prev, v);
    prev = v;
  }
}

}  // namespace plat
