#pragma once

namespace plat {
class Transform;
}

namespace bakery {
class OvenProductSO;
}

namespace content {

class HudKit;

// A flat, chunky drawing of a good for the interface, from the product's colours and kind, made
// of rounded shapes: it reads at a glance on a phone.
struct GoodPicture {
  static void draw(HudKit& kit, plat::Transform& container, const bakery::OvenProductSO& product,
                   float size);
};

}  // namespace content
