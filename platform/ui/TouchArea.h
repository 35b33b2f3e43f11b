#pragma once

#include <glm/glm.hpp>

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace plat {

// An invisible surface that reports the pointer: down, up, and a drag (begin, move, end) once
// the pointer has moved past the drag threshold. Positions are screen pixels, y up. Stretch it
// over the screen for a joystick; anything drawn over it and taking the pointer (a window, a
// blocker) keeps the pointer from it.
class TouchArea : public Graphic,
                  public PointerDownHandler,
                  public PointerUpHandler,
                  public DragHandler {
 public:
  TouchArea() { setColor(Color::clear()); }

  UiEvent<glm::vec2> pointerDown;
  UiEvent<glm::vec2> pointerUp;
  UiEvent<glm::vec2> dragBegan;
  UiEvent<glm::vec2> dragged;
  UiEvent<glm::vec2> dragEnded;

  bool dragging() const { return dragging_; }

  void onPointerDown(const PointerEvent& e) override { pointerDown.invoke(e.position); }
  void onPointerUp(const PointerEvent& e) override { pointerUp.invoke(e.position); }
  void onBeginDrag(const PointerEvent& e) override {
    dragging_ = true;
    dragBegan.invoke(e.position);
  }
  void onDrag(const PointerEvent& e) override { dragged.invoke(e.position); }
  void onEndDrag(const PointerEvent& e) override {
    dragging_ = false;
    dragEnded.invoke(e.position);
  }

 protected:
  void populateMesh(VertexBuilder&, const Rect&) override {}

 private:
  bool dragging_ = false;
};

}  // namespace plat
