#pragma once

#include <glm/glm.hpp>

namespace plat {

class Canvas;

// A pointer event as elements receive it. Positions are screen pixels, y up.
struct PointerEvent {
  glm::vec2 position{0};
  glm::vec2 pressPosition{0};
  glm::vec2 delta{0};  // since the previous event of this press
  bool dragging = false;
  bool cancelled = false;    // the press ended without a finger lifting (focus loss)
  Canvas* canvas = nullptr;  // the canvas the press landed on; may be null
};

// Components implement the handlers they need; the pointer goes to the first object, from the
// hit graphic up through its parents, that has one.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(const PointerEvent& e) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  // Also sent to the pressed element when a drag begins elsewhere and takes the pointer over.
  virtual void onPointerUp(const PointerEvent& e) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  // Pressed and released over the same element, without a drag taking the pointer.
  virtual void onPointerClick(const PointerEvent& e) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onBeginDrag(const PointerEvent& e) = 0;
  virtual void onDrag(const PointerEvent& e) = 0;
  virtual void onEndDrag(const PointerEvent& e) = 0;
};

}  // namespace plat
