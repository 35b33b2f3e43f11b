#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace plat {
namespace {

template <class Handler>
GameObject* handlerAbove(GameObject* from) {
  for (GameObject* o = from; o;) {
    for (Handler* h : o->getComponents<Handler>())
      if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled()) return o;
    Transform* p = o->transform().parent();
    o = p ? &p->gameObject() : nullptr;
  }
  return nullptr;
}

template <class Handler, class F>
void send(const Weak<GameObject>& target, F&& call) {
  GameObject* o = target.get();
  if (!o) return;
  for (Handler* h : o->getComponents<Handler>())
    if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled()) call(*h);
}

}  // namespace

UiSystem::UiSystem(Scene& scene, ScreenMetrics& screen, UiResources& resources, Input* input)
    : scene_(scene), screen_(screen), resources_(resources), input_(input) {}

UiSystem::~UiSystem() = default;

void UiSystem::addCanvas(Canvas& canvas) {
  for (const auto& c : canvases_)
    if (c.get() == &canvas) return;
  canvases_.emplace_back(canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Weak<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> UiSystem::canvases() const {
  std::vector<Canvas*> out;
  for (const auto& c : canvases_)
    if (Canvas* p = c.get(); p && p->isActiveAndEnabled()) out.push_back(p);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortOrder() < b->sortOrder();
  });
  return out;
}

Graphic* UiSystem::raycast(glm::vec2 pixels, Canvas** hitCanvas) {
  auto list = canvases();
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (Graphic* g = (*it)->raycast(pixels)) {
      if (hitCanvas) *hitCanvas = *it;
      return g;
    }
  return nullptr;
}

void UiSystem::routeInput() {
  processInput();
}

void UiSystem::processInput() {
  if (!input_) return;
  for (const PointerSample& s : input_->takePointerSamples()) dispatch(s);
}

void UiSystem::dispatch(const PointerSample& s) {
  switch (s.phase) {
    case PointerPhase::kDown:
      down(s);
      break;
    case PointerPhase::kMove:
      move(s);
      break;
    case PointerPhase::kUp:
      up(s);
      break;
  }
}

PointerEvent UiSystem::event(const PointerSample& s) const {
  PointerEvent e;
  e.position = s.position;
  e.pressPosition = pressPosition_;
  e.delta = s.position - lastPosition_;
  e.dragging = dragging_;
  e.cancelled = s.cancelled;
  e.canvas = pressCanvas_.get();
  return e;
}

void UiSystem::down(const PointerSample& s) {
  if (pressed_) up({PointerPhase::kUp, lastPosition_, true});
  Canvas* canvas = nullptr;
  Graphic* hit = raycast(s.position, &canvas);
  GameObject* target = hit ? &hit->gameObject() : nullptr;
  pressed_ = true;
  dragging_ = false;
  clickable_ = true;
  pressPosition_ = lastPosition_ = s.position;
  pressCanvas_.reset(canvas);
  pressObject_.reset(handlerAbove<PointerDownHandler>(target));
  clickObject_.reset(handlerAbove<PointerClickHandler>(target));
  dragObject_.reset(handlerAbove<DragHandler>(target));
  const PointerEvent e = event(s);
  send<PointerDownHandler>(pressObject_, [&](PointerDownHandler& h) { h.onPointerDown(e); });
}

void UiSystem::move(const PointerSample& s) {
  if (!pressed_) return;
  if (!dragging_ && dragObject_ && glm::length(s.position - pressPosition_) >= dragThreshold_) {
    dragging_ = true;
    if (dragObject_.get() != pressObject_.get()) {
      // The drag takes the pointer: the pressed element lets go and will not click.
      const PointerEvent e = event(s);
      send<PointerUpHandler>(pressObject_, [&](PointerUpHandler& h) { h.onPointerUp(e); });
      pressObject_.reset();
      clickable_ = false;
    }
    const PointerEvent e = event(s);
    send<DragHandler>(dragObject_, [&](DragHandler& h) { h.onBeginDrag(e); });
  }
  if (dragging_) {
    const PointerEvent e = event(s);
    send<DragHandler>(dragObject_, [&](DragHandler& h) { h.onDrag(e); });
  }
  lastPosition_ = s.position;
}

void UiSystem::up(const PointerSample& s) {
  if (!pressed_) return;
  const PointerEvent e = event(s);
  send<PointerUpHandler>(pressObject_, [&](PointerUpHandler& h) { h.onPointerUp(e); });
  if (clickable_ && !s.cancelled && clickObject_) {
    Graphic* hit = raycast(s.position);
    if (handlerAbove<PointerClickHandler>(hit ? &hit->gameObject() : nullptr) == clickObject_.get())
      send<PointerClickHandler>(clickObject_, [&](PointerClickHandler& h) { h.onPointerClick(e); });
  }
  if (dragging_) send<DragHandler>(dragObject_, [&](DragHandler& h) { h.onEndDrag(e); });
  pressed_ = dragging_ = clickable_ = false;
  pressObject_.reset();
  clickObject_.reset();
  dragObject_.reset();
  pressCanvas_.reset();
}

}  // namespace plat
