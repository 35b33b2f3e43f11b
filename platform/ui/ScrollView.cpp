#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiImage.h"

namespace plat {

ScrollView& ScrollView::create(Scene& scene, Transform& parent, const std::string& name) {
  GameObject& root = scene.createObject(name, &parent);
  root.addComponent<RectTransform>();
  GameObject& view = scene.createObject("Viewport", &root.transform());
  auto& viewRect = view.addComponent<RectTransform>();
  viewRect.stretchToParent();
  view.addComponent<RectMask>();
  // An invisible backing, so a drag on empty space between items still scrolls.
  view.addComponent<UiImage>().setColor(Color::clear());
  GameObject& content = scene.createObject("Content", &view.transform());
  auto& contentRect = content.addComponent<RectTransform>();
  auto& sv = root.addComponent<ScrollView>();
  sv.setViewport(&viewRect);
  sv.setContent(&contentRect);
  return sv;
}

void ScrollView::setContent(RectTransform* content) {
  content_.reset(content);
  if (!content) return;
  const float height = content->size().y;
  content->setAnchors({0, 1}, {1, 1});
  content->setPivot({0.5f, 1});
  content->setSizeDelta({0, height});
  content->setAnchoredPosition({0, 0});
  lastOffset_ = 0;
}

float ScrollView::scrollRange() const {
  const RectTransform* c = content_.get();
  const RectTransform* v = viewport_.get();
  if (!c || !v) return 0;
  return std::max(0.0f, c->size().y - v->size().y);
}

float ScrollView::offset() const {
  const RectTransform* c = content_.get();
  return c ? c->anchoredPosition().y : 0.0f;
}

float ScrollView::verticalNormalizedPosition() const {
  const float range = scrollRange();
  if (range <= 0) return 1.0f;
  return std::clamp(1.0f - offset() / range, 0.0f, 1.0f);
}

void ScrollView::setVerticalNormalizedPosition(float value) {
  if (std::isnan(value)) return;
  setOffset((1.0f - std::clamp(value, 0.0f, 1.0f)) * scrollRange());
}

void ScrollView::setContentHeight(float height) {
  if (RectTransform* c = content_.get())
    c->setSizeDelta({c->sizeDelta().x, std::max(0.0f, height)});
  setOffset(offset());  // re-clamp to the new range
}

void ScrollView::setOffset(float o) {
  RectTransform* c = content_.get();
  if (!c) return;
  const float clamped = std::clamp(o, 0.0f, scrollRange());
  if (clamped != c->anchoredPosition().y)
    c->setAnchoredPosition({c->anchoredPosition().x, clamped});
  notifyIfChanged();
}

void ScrollView::notifyIfChanged() {
  const float now = verticalNormalizedPosition();
  if (now == reported_) return;
  reported_ = now;
  onValueChanged.invoke({0.0f, now});
}

float ScrollView::pointerY(const PointerEvent& e) const {
  // In the viewport's units, so the content follows the finger at any canvas scale.
  if (e.canvas && viewport_)
    if (auto p = e.canvas->screenToLocal(viewport_->transform(), e.position)) return p->y;
  return e.position.y;
}

void ScrollView::onBeginDrag(const PointerEvent& e) {
  if (!isActiveAndEnabled()) return;
  dragging_ = true;
  velocity_ = 0;
  dragStartPointer_ = pointerY(e);
  dragStartOffset_ = offset();
  lastOffset_ = offset();
}

void ScrollView::onDrag(const PointerEvent& e) {
  if (!dragging_) return;
  setOffset(dragStartOffset_ + (pointerY(e) - dragStartPointer_));
}

void ScrollView::onEndDrag(const PointerEvent&) {
  dragging_ = false;
}

void ScrollView::onUpdate(float dt) {
  if (!dragging_ && velocity_ != 0.0f && dt > 0) {
    velocity_ *= std::pow(decelerationRate_, dt);
    if (std::abs(velocity_) < 1.0f) velocity_ = 0;
    const float before = offset();
    setOffset(before + velocity_ * dt);
    if (offset() == before) velocity_ = 0;  // ran into an end
  } else {
    setOffset(offset());  // the content may have changed size
  }
}

void ScrollView::onLateUpdate(float dt) {
  if (dragging_ && inertia_ && dt > 0) {
    // A smoothed speed of the finger, so a flick keeps going and a stop-then-lift doesn't.
    const float speed = (offset() - lastOffset_) / dt;
    velocity_ += (speed - velocity_) * std::min(1.0f, dt * 10.0f);
  }
  lastOffset_ = offset();
}

void ScrollView::onDisable() {
  dragging_ = false;
  velocity_ = 0;
}

}  // namespace plat
