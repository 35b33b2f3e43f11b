#include "game/core/Utility.h"

#include <algorithm>

#include "platform/base/Ease.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Weak.h"
#include "platform/tween/Tweens.h"

namespace bakery {

namespace {

// The tween eases, clamped: a movement driven by them never overshoots its target.
float clamped(plat::Ease e, float t) {
  return std::clamp(plat::ease(e, t), 0.0f, 1.0f);
}

}  // namespace

float Utility::easeInQuad(float t) {
  return clamped(plat::Ease::InQuad, t);
}

float Utility::easeOutQuad(float t) {
  return clamped(plat::Ease::OutQuad, t);
}

float Utility::easeInOutQuad(float t) {
  return clamped(plat::Ease::InOutQuad, t);
}

float Utility::easeOutBack(float t) {
  return clamped(plat::Ease::OutBack, t);
}

void Utility::setLayer(plat::Transform* transform, int layer) {
  if (transform) transform->gameObject().setLayerRecursive(layer);
}

void Utility::replaceColors(const std::vector<plat::Renderable*>& renderers,
                            const plat::Color& original, const plat::Color& color) {
  for (plat::Renderable* r : renderers) {
    if (!r) continue;
    for (const auto& m : r->materials())
      if (m && m->getColor("_Color") == original) m->setColor("_Color", color);
  }
}

void Utility::setColor(plat::Renderable* renderer, const plat::Color& color) {
  if (!renderer) return;
  for (const auto& m : renderer->materials())
    if (m) m->setColor("_Color", color);
}

void Utility::prepareToFlash(plat::Renderable* renderer) {
  if (!renderer) return;
  for (const auto& m : renderer->materials())
    if (m) m->enableKeyword("_EMISSION");
}

void Utility::flash(plat::GameObject& target, plat::Tweens& tweens, float delay, float seconds) {
  plat::Weak<plat::GameObject> obj(target);
  tweens.value(target, 1.0f, 0.0f, seconds)
      .delay(delay)
      .ease(plat::Ease::OutQuad)
      .onUpdate([obj](const float& k) {
        plat::GameObject* o = obj.get();
        if (!o) return;
        for (plat::MeshRenderer* r : o->getComponentsInChildren<plat::MeshRenderer>(true))
          for (auto& m : r->materials()) {
            m->enableKeyword("_EMISSION");
            m->setFloat("_ShnIntense", k);
          }
      });
}

}  // namespace bakery
