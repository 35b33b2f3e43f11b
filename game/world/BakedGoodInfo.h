#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class Label;
class RectTransform;
class Transform;
}  // namespace plat

namespace bakery {

class OvenProductSO;

// One card of the product choice: the good's picture, its name and what each one will fetch.
class BakedGoodInfo : public plat::Component {
 public:
  // Puts the product's picture (a model or an icon) into the card's container.
  using Picture = std::function<void(plat::Transform& container, const OvenProductSO& product)>;

  plat::Weak<plat::RectTransform> modelContainer;
  plat::Weak<plat::Label> productName;
  plat::Weak<plat::Label> price;
  Picture picture;
  float adjustmentX = 0.0f;  // shifts the picture's container once, when the card is made
  float adjustmentY = 0.0f;

  void initialize(const OvenProductSO& product, std::function<void()> sel, const std::string& prc);
  // Bound to the card's button.
  void select();

  const OvenProductSO* product() const { return product_; }

  void onCreate() override;

 private:
  std::function<void()> select_;
  const OvenProductSO* product_ = nullptr;
};

}  // namespace bakery
