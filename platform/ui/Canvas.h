#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Weak.h"
#include "platform/ui/CanvasDrawList.h"
#include "platform/ui/Rect.h"

namespace plat {

class GameObject;
class Graphic;
class Transform;
class UiSystem;

enum class CanvasMode {
  // A plane in front of the UI camera, sized to the screen: one canvas unit is one pixel, the
  // pointer reaches it.
  kCamera,
  // A sign in the world (name tags, price tags, floating messages), turned to face a camera.
  // Drawn only; the pointer does not reach world canvases.
  kWorld,
};

// The root of a tree of interface elements. It draws its graphics in hierarchy order (a later
// sibling over an earlier one, a child over its parent); a canvas below another canvas is
// drawn on its own. Needs a RectTransform on its object.
class Canvas : public Component {
 public:
  struct Item {
    Graphic* graphic = nullptr;
    bool clipped = false;
    Rect clip;  // canvas space
  };

  CanvasMode mode() const { return mode_; }
  void setMode(CanvasMode m) { mode_ = m; }
  // Higher orders are drawn later and take the pointer first.
  int sortOrder() const { return sortOrder_; }
  void setSortOrder(int order) { sortOrder_ = order; }

  void setCamera(GameObject* camera) { camera_.reset(camera); }
  GameObject* camera() const { return camera_.get(); }
  // World canvases: keep the forward of the camera (set in the late frame).
  void setFaceCamera(bool on) { faceCamera_ = on; }
  // Canvas units per screen pixel at the text's design size; glyphs are rasterised at
  // fontSize x this (1 for camera canvases, whose units are pixels).
  float textPixelScale() const { return textPixelScale_; }
  void setTextPixelScale(float s) { textPixelScale_ = s; }

  // Sizes a camera canvas to the screen and puts it `depth` in front of its parent (the
  // camera rig) at the scale that makes it exactly fill a view of that vertical field of view.
  void fitToView(float verticalFovDegrees, float depth);
  glm::vec2 screenSize() const;

  // Brings the layout of the whole tree up to date (camera canvases follow the screen size).
  void layout();
  // The graphics to draw, in order, with their clip rectangles.
  void collect(std::vector<Item>& out) const;
  void buildDrawList(CanvasDrawList& out);

  // Screen pixels (y up) to canvas space, and on to the space of any transform below it.
  std::optional<glm::vec2> screenToCanvas(glm::vec2 pixels) const;
  std::optional<glm::vec2> screenToLocal(const Transform& t, glm::vec2 pixels) const;
  glm::mat4 canvasFromLocal(const Transform& t) const;
  // The topmost raycast target under the pixel, or null.
  Graphic* raycast(glm::vec2 pixels);

  void onEnable() override;
  void onDisable() override;
  void onLateUpdate(float dt) override;

 private:
  void collectFrom(const Transform& t, bool clipped, const Rect& clip,
                   std::vector<Item>& out) const;
  void collectMasked(const Transform& t, const GameObject& go, const Rect& clip,
                     std::vector<Item>& out) const;
  UiSystem* system() const;

  CanvasMode mode_ = CanvasMode::kCamera;
  int sortOrder_ = 0;
  Weak<GameObject> camera_;
  bool faceCamera_ = true;
  float textPixelScale_ = 1.0f;
  std::vector<Item> items_;
  std::vector<const Transform*> layoutStack_;
};

}  // namespace plat
