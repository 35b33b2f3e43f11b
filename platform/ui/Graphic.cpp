#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace plat {

void Graphic::setColor(const Color& c) {
  const bool same = c.r == color_.r && c.g == color_.g && c.b == color_.b && c.a == color_.a;
  color_ = c;
  if (!same) setVerticesDirty();
}

void Graphic::setVerticesDirty() {
  dirty_ = true;
  // The canvas's draw list holds the old mesh; one not drawn yet marks when it is enabled.
  if (isActiveAndEnabled()) transform().markSubtreeChanged();
}

void Graphic::onEnable() {
  dirty_ = true;
  transform().markSubtreeChanged();
}

void Graphic::onDisable() {
  transform().markSubtreeChanged();
}

RectTransform* Graphic::rectTransform() const {
  return gameObject().getComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
  return gameObject().getComponentInParent<Canvas>();
}

UiSystem* Graphic::system() const {
  return scene().service<UiSystem>();
}

const VertexBuilder& Graphic::mesh() {
  const RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect{};
  if (dirty_ || r != builtRect_) {
    mesh_.clear();
    populateMesh(mesh_, r);
    builtRect_ = r;
    dirty_ = false;
  }
  return mesh_;
}

bool Graphic::hit(glm::vec2 local) const {
  const RectTransform* rt = rectTransform();
  return rt && rt->rect().contains(local);
}

void Graphic::populateMesh(VertexBuilder& vb, const Rect& r) {
  vb.addQuad(r.min, r.max, color32());
}

}  // namespace plat
