#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace plat {

class Scene;
class Transform;

// A vertical list that scrolls by drag and fling. The content hangs from the viewport's top
// edge (setContent anchors it there); its anchored y is how far it has scrolled. The normalised
// position is 1 at the top and 0 at the bottom; content no taller than the viewport reads 1 and
// does not move. There is no overscroll: the content stops at its ends. Every change of the
// position, by the pointer, a fling, a set or a resize of the content, raises onValueChanged
// once with (0, normalised position).
class ScrollView : public Component, public DragHandler {
 public:
  // Builds a scroll view under `parent`: this object, a clipping viewport filling it and an
  // empty content of the viewport's width.
  static ScrollView& create(Scene& scene, Transform& parent, const std::string& name);

  void setViewport(RectTransform* viewport) { viewport_.reset(viewport); }
  void setContent(RectTransform* content);
  RectTransform* viewport() const { return viewport_.get(); }
  RectTransform* content() const { return content_.get(); }

  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float value);
  // The scroll offset in canvas units: 0 at the top, scrollRange() at the bottom.
  float offset() const;
  float scrollRange() const;
  void setContentHeight(float height);

  float velocity() const { return velocity_; }
  void stopMovement() { velocity_ = 0; }
  bool dragging() const { return dragging_; }
  // Fraction of the fling speed left after one second.
  void setDecelerationRate(float rate) { decelerationRate_ = rate; }
  void setInertia(bool on) { inertia_ = on; }

  UiEvent<glm::vec2> onValueChanged;

  void onBeginDrag(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override;
  void onUpdate(float dt) override;
  void onLateUpdate(float dt) override;
  void onDisable() override;

 private:
  void setOffset(float offset);
  void notifyIfChanged();
  float pointerY(const PointerEvent& e) const;

  Weak<RectTransform> viewport_;
  Weak<RectTransform> content_;
  bool dragging_ = false;
  float dragStartPointer_ = 0;
  float dragStartOffset_ = 0;
  float velocity_ = 0;
  float lastOffset_ = 0;
  float decelerationRate_ = 0.135f;
  bool inertia_ = true;
  float reported_ = -1.0f;
};

}  // namespace plat
