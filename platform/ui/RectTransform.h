#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Rect.h"

namespace plat {

// The layout of an interface element inside its parent's rectangle, by the usual rules:
//   size     = parent size x (anchorMax - anchorMin) + sizeDelta
//   pivot    = the point of the rectangle that the object's origin sits on (0..1 each way)
//   position = parent rect min + parent size x lerp(anchorMin, anchorMax, pivot)
//              + anchoredPosition
// The anchored position is what the element keeps: it survives re-parenting without keeping
// the world pose (a template built on its own, then put under a window), and a parent's resize.
// Moving the object's transform directly (setPosition, setParent keeping the world pose) is
// taken in and turns into a new anchored position. Units are canvas units.
class RectTransform : public Component {
 public:
  RectTransform();
  ~RectTransform() override;

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(glm::vec2 a);
  void setAnchorMax(glm::vec2 a);
  void setAnchors(glm::vec2 min, glm::vec2 max);
  void setPivot(glm::vec2 p);
  void setSizeDelta(glm::vec2 d);

  glm::vec2 anchoredPosition() const { return glm::vec2(anchoredPosition3D()); }
  glm::vec3 anchoredPosition3D() const;
  void setAnchoredPosition(glm::vec2 p);
  void setAnchoredPosition3D(const glm::vec3& p);

  // The rectangle in the object's own space: the pivot is at (0, 0).
  Rect rect() const;
  glm::vec2 size() const { return rect().size(); }
  // Sets sizeDelta so that the rectangle has this size under the current anchors.
  void setSize(glm::vec2 size);

  // Corners in order bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> localCorners() const;
  std::array<glm::vec3, 4> worldCorners() const;

  // Anchors 0..1, no size delta, no offset: exactly covers the parent.
  void stretchToParent();
  // Anchors and pivot at one point of the parent (0..1 each way), with this size.
  void place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0, 0});

  RectTransform* parentRect() const;
  // Brings the transform's local position up to date with the parent's current rectangle.
  // Cheap when nothing changed; the canvas runs it down the tree once a frame.
  void sync() const;

  void onEnable() override { sync(); }

 private:
  Rect parentRectValue() const;
  void write(const Rect& parentRect) const;
  glm::vec2 referencePoint(const Rect& parent) const;
  template <class F>
  void changeLayout(F&& change);

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  mutable glm::vec3 anchored_{0.0f};
  // What the last sync wrote, to tell our writes from anyone else's.
  mutable glm::vec3 written_{0.0f};
  mutable const void* writtenParent_ = nullptr;
  mutable Rect writtenParentRect_;
  mutable bool synced_ = false;
  // The parent's rectangle component, kept while the parent stays the same.
  mutable const Transform* cachedParent_ = nullptr;
  mutable Weak<RectTransform> cachedParentRect_;
  // The rectangle as last worked out, kept while no rectangle anywhere and no parent changed.
  mutable Rect rect_;
  mutable uint64_t rectLayout_ = 0;
  mutable uint64_t rectHierarchy_ = 0;
};

}  // namespace plat
