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

  struct Links {
    plat::RectTransform* modelContainer = nullptr;
    plat::Label* productName = nullptr;
    plat::Label* price = nullptr;
    Picture picture;
  };

  float adjustmentX = 0.0f;  // shifts the picture's container once, when the card is made
  float adjustmentY = 0.0f;

  explicit BakedGoodInfo(Links links);

  void initialize(const OvenProductSO& product, std::function<void()> sel, const std::string& prc);
  // Bound to the card's button.
  void select();

  const OvenProductSO* product() const { return product_; }

  void onCreate() override;

 private:
  plat::Weak<plat::RectTransform> modelContainer_;
  plat::Weak<plat::Label> productName_;
  plat::Weak<plat::Label> price_;
  Picture picture_;
  std::function<void()> select_;
  const OvenProductSO* product_ = nullptr;
};

}  // namespace bakery
