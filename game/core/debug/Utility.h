#pragma once

namespace plat {
class Transform;
}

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
};

}  // namespace bakery
