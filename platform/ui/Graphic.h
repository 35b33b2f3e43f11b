#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/VertexBuilder.h"

namespace plat {

class Canvas;
class RectTransform;
class UiSystem;

// Something drawn on a canvas: a mesh in the element's own space, built by populateMesh and
// kept until the graphic is marked dirty or its rectangle changes size. A graphic that is a
// raycast target takes the pointer where it is, even when fully transparent (a blocker).
class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void setColor(const Color& c);
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // Forces a full rebuild of the mesh before the next draw.
  void setVerticesDirty();
  bool verticesDirty() const { return dirty_; }
  // The mesh, rebuilt first when needed.
  const VertexBuilder& mesh();
  // Whether a point in the element's own space hits it.
  virtual bool hit(glm::vec2 local) const;

  // Its canvas draws it from the next frame on, or stops.
  void onEnable() override;
  void onDisable() override;

 protected:
  // Fills the builder (already cleared) for the rectangle `r`. The default is the rectangle in
  // the graphic's colour.
  virtual void populateMesh(VertexBuilder& vb, const Rect& r);
  UiSystem* system() const;
  Color32 color32() const { return Color32::fromFloat(color_.vec()); }

 private:
  Color color_ = Color::white();
  bool raycastTarget_ = true;
  bool dirty_ = true;
  Rect builtRect_;
  VertexBuilder mesh_;
};

}  // namespace plat
