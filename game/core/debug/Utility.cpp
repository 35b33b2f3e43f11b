#include "game/core/debug/Utility.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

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

}  // namespace bakery
