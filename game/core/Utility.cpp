#include "game/core/Utility.h"

#include <algorithm>

#include "platform/render/Renderable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Weak.h"
#include "platform/tween/Tweens.h"

namespace bakery {

namespace {
float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

float Utility::easeInQuad(float t) {
  return clamp01(t * t);
}

float Utility::easeOutQuad(float t) {
  return clamp01(1.0f - (1.0f - t) * (1.0f - t));
}

float Utility::easeInOutQuad(float t) {
  if (t < 0.5f) return clamp01(2.0f * t * t);
  const float u = 2.0f - 2.0f * t;
  return clamp01(1.0f - 0.5f * u * u);
}

float Utility::easeOutBack(float t) {
  const float s = t - 1.0f;
  return clamp01(1.0f + 2.70158f * s * s * s + 1.70158f * s * s);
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

void Utility::flash(plat::GameObject& owner, plat::Renderable* renderer, float time, float delay) {
  plat::Tweens* tweens = owner.scene().service<plat::Tweens>();
  if (!tweens || !renderer) return;
  plat::Weak<plat::Renderable> target(renderer);
  tweens->value(owner, 1.0f, 0.0f, time).delay(delay).onUpdate([target](float t) {
    plat::Renderable* r = target.get();
    if (!r) return;
    const plat::Color white = plat::Color::white() * t;
    for (const auto& m : r->materials()) {
      if (!m) continue;
      m->setFloat("_ShnIntense", t);
      m->setColor("_EmissionColor", white);
      m->setColor("_Emission", white);
    }
  });
}

}  // namespace bakery
