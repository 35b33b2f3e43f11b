#pragma once

#include <memory>

#include "game/world/PriceTagView.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
class Label;
class Mesh;
class MeshRenderer;
}  // namespace plat

namespace content {

// A price tag lying on the ground: a white rounded plate, a green ring that fills as it is
// paid, the coin icon and the price in bold.
class TagView : public bakery::PriceTagView {
 public:
  plat::Weak<plat::MeshRenderer> fillRenderer;
  plat::Weak<plat::Label> priceLabel;
  plat::Weak<plat::GameObject> priceView;
  plat::Weak<plat::GameObject> lockView;
  plat::Weak<plat::Label> lockLabel;
  float radius = 0.62f;

  void showIcon(const std::string& iconText) override;
  void showPrice(const std::string& priceText) override;
  void showFill(float fill) override;
  void showLock(const std::string& message) override;

  // The ring of the paid part, from twelve o'clock clockwise.
  static std::shared_ptr<plat::Mesh> fillMesh(float fill, float inner, float outer);

 private:
  void refreshLabel();
  std::string icon_;
  std::string price_;
};

}  // namespace content
