#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace plat {
namespace {

// Changes whenever a rectangle anywhere is made, changed or removed: a kept rectangle is good
// while this and the transforms' hierarchy version stay as they were.
uint64_t layoutVersion = 1;

}  // namespace

RectTransform::RectTransform() {
  ++layoutVersion;
}

RectTransform::~RectTransform() {
  ++layoutVersion;
}

RectTransform* RectTransform::parentRect() const {
  const Transform* p = transform().parent();
  if (!p) return nullptr;
  if (p == cachedParent_)
    if (RectTransform* rt = cachedParentRect_.get()) return rt;
  // Only a found one is kept: a parent may still gain its rectangle later.
  RectTransform* rt = p->gameObject().getComponent<RectTransform>();
  cachedParent_ = rt ? p : nullptr;
  cachedParentRect_.reset(rt);
  return rt;
}

Rect RectTransform::parentRectValue() const {
  const RectTransform* p = parentRect();
  return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
  const uint64_t hierarchy = Transform::latestHierarchyVersion();
  if (rectLayout_ == layoutVersion && rectHierarchy_ == hierarchy) return rect_;
  const glm::vec2 parentSize = parentRectValue().size();
  const glm::vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
  rect_ = {-pivot_ * size, (glm::vec2(1.0f) - pivot_) * size};
  rectLayout_ = layoutVersion;
  rectHierarchy_ = hierarchy;
  return rect_;
}

glm::vec2 RectTransform::referencePoint(const Rect& parent) const {
  return parent.min + parent.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::sync() const {
  Transform& t = transform();
  const Rect pr = parentRectValue();
  const void* parent = t.parent();
  if (synced_) {
    if (t.localPosition() != written_) {
      // Someone placed the object directly: that is the new anchored position.
      anchored_ = t.localPosition() - glm::vec3(referencePoint(pr), 0.0f);
    } else if (parent == writtenParent_ && pr == writtenParentRect_) {
      return;
    }
  }
  write(pr);
}

void RectTransform::write(const Rect& parentRect) const {
  Transform& t = transform();
  synced_ = true;
  writtenParent_ = t.parent();
  writtenParentRect_ = parentRect;
  written_ = glm::vec3(referencePoint(parentRect), 0.0f) + anchored_;
  if (t.localPosition() != written_) t.setLocalPosition(written_);
}

glm::vec3 RectTransform::anchoredPosition3D() const {
  sync();
  return anchored_;
}

void RectTransform::setAnchoredPosition(glm::vec2 p) {
  setAnchoredPosition3D({p, anchoredPosition3D().z});
}

void RectTransform::setAnchoredPosition3D(const glm::vec3& p) {
  sync();
  anchored_ = p;
  write(parentRectValue());
}

template <class F>
void RectTransform::changeLayout(F&& change) {
  sync();
  change();
  ++layoutVersion;
  write(parentRectValue());  // same anchored position, new reference point
  // The rectangle may have a new size where the position stayed: its graphics and children
  // lay out again.
  transform().markSubtreeChanged();
}

void RectTransform::setAnchorMin(glm::vec2 a) {
  changeLayout([&] { anchorMin_ = a; });
}
void RectTransform::setAnchorMax(glm::vec2 a) {
  changeLayout([&] { anchorMax_ = a; });
}
void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
  changeLayout([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::setPivot(glm::vec2 p) {
  changeLayout([&] { pivot_ = p; });
}
void RectTransform::setSizeDelta(glm::vec2 d) {
  changeLayout([&] { sizeDelta_ = d; });
}

void RectTransform::setSize(glm::vec2 size) {
  const glm::vec2 parentSize = parentRectValue().size();
  setSizeDelta(size - parentSize * (anchorMax_ - anchorMin_));
}

std::array<glm::vec3, 4> RectTransform::localCorners() const {
  const Rect r = rect();
  return {glm::vec3(r.min.x, r.min.y, 0), glm::vec3(r.min.x, r.max.y, 0),
          glm::vec3(r.max.x, r.max.y, 0), glm::vec3(r.max.x, r.min.y, 0)};
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
  sync();
  auto c = localCorners();
  for (auto& p : c) p = transform().transformPoint(p);
  return c;
}

void RectTransform::stretchToParent() {
  changeLayout([&] {
    anchorMin_ = glm::vec2(0);
    anchorMax_ = glm::vec2(1);
    sizeDelta_ = glm::vec2(0);
    anchored_ = glm::vec3(0);
  });
}

void RectTransform::place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
  changeLayout([&] {
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    sizeDelta_ = size;
    anchored_ = glm::vec3(position, anchored_.z);
  });
}

}  // namespace plat
