#pragma once

#include <functional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/ScreenMetrics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoopSystem.h"
#include "platform/scene/Weak.h"
#include "platform/ui/PointerHandlers.h"

namespace plat {

class Canvas;
class GameObject;
class Graphic;
class Scene;
class UiResources;

// The scene's interface service: knows the screen, the shared resources and the live
// canvases, and routes the pointer to elements. At the start of each frame, before gameplay
// steps, it takes the pointer samples that Input queued (GameLoop.h has the frame's order).
//
// Routing: a press goes to the topmost raycast target under it (canvases by sort order, then
// hierarchy); down, up and click go to the nearest object at or above the hit that handles
// them, drags to the nearest that handles drags, so a drag that starts on a list item moves its
// scroll view. A drag begins once the pointer has moved dragThreshold pixels from the press
// (10 by default, about a millimetre on a phone: a tap that wobbles is still a tap); a drag
// that another element takes releases the pressed one and cancels its click.
class UiSystem : public LoopSystem {
 public:
  static constexpr float kDefaultDragThreshold = 10.0f;

  UiSystem(Scene& scene, ScreenMetrics& screen, UiResources& resources, Input* input = nullptr);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  Scene& scene() { return scene_; }
  ScreenMetrics& screen() { return screen_; }
  const ScreenMetrics& screen() const { return screen_; }
  UiResources& resources() { return resources_; }
  Input* input() { return input_; }

  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);
  // Live canvases in drawing order (sort order, then the order they came in).
  std::vector<Canvas*> canvases() const;

  Graphic* raycast(glm::vec2 pixels, Canvas** canvas = nullptr);
  void processInput();
  void dispatch(const PointerSample& sample);
  float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float pixels) { dragThreshold_ = pixels; }
  bool pointerDragging() const { return dragging_; }

  void routeInput() override;

 private:
  void down(const PointerSample& s);
  void move(const PointerSample& s);
  void up(const PointerSample& s);
  PointerEvent event(const PointerSample& s) const;

  Scene& scene_;
  ScreenMetrics& screen_;
  UiResources& resources_;
  Input* input_;
  std::vector<Weak<Canvas>> canvases_;
  float dragThreshold_ = kDefaultDragThreshold;

  bool pressed_ = false;
  bool dragging_ = false;
  bool clickable_ = false;
  glm::vec2 pressPosition_{0};
  glm::vec2 lastPosition_{0};
  Weak<GameObject> pressObject_;
  Weak<GameObject> clickObject_;
  Weak<GameObject> dragObject_;
  Weak<Canvas> pressCanvas_;
};

}  // namespace plat
