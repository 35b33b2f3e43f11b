#pragma once

#include <vector>

#include "platform/base/Color.h"

namespace plat {
class GameObject;
class Renderable;
class Transform;
class Tweens;
}  // namespace plat

namespace bakery {

// Small helpers shared by many components. The eases clamp their result to [0, 1], so a
// movement driven by them never overshoots its target.
struct Utility {
  static float easeInQuad(float t);
  static float easeOutQuad(float t);
  static float easeInOutQuad(float t);
  static float easeOutBack(float t);

  // The layer of the object and of all its descendants, depth first; nothing for null.
  static void setLayer(plat::Transform* transform, int layer);

  // In every material of every renderer of the list, a main colour equal to `original` becomes
  // `color`; other materials are left alone. Null renderers are skipped.
  static void replaceColors(const std::vector<plat::Renderable*>& renderers,
                            const plat::Color& original, const plat::Color& color);
  // Every material of the renderer gets the main colour.
  static void setColor(plat::Renderable* renderer, const plat::Color& color);
  // Turns the emission on in every material.
  static void prepareToFlash(plat::Renderable* renderer);
  // The white flash of something arriving: after `delay`, every mesh renderer under `target`
  // shines white and fades back over `seconds`. It stops when the target is destroyed.
  static void flash(plat::GameObject& target, plat::Tweens& tweens, float delay, float seconds);
};

}  // namespace bakery
