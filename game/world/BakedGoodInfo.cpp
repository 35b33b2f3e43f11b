#include "game/world/BakedGoodInfo.h"

#include "game/world/OvenProductSO.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace bakery {

void BakedGoodInfo::onCreate() {
  if (plat::RectTransform* c = modelContainer.get())
    c->setAnchoredPosition(c->anchoredPosition() + glm::vec2(adjustmentX, adjustmentY));
}

void BakedGoodInfo::initialize(const OvenProductSO& product, std::function<void()> sel,
                               const std::string& prc) {
  product_ = &product;
  select_ = std::move(sel);
  if (plat::Label* l = productName.get()) l->setText(product.productName);
  if (plat::Label* l = price.get()) l->setText(prc);
  if (plat::RectTransform* c = modelContainer.get(); c && picture) picture(c->transform(), product);
}

void BakedGoodInfo::select() {
  if (select_) select_();
}

}  // namespace bakery
