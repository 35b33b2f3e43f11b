#include "game/world/BakedGoodInfo.h"

#include "game/world/OvenProductSO.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace bakery {

BakedGoodInfo::BakedGoodInfo(Links links)
    : modelContainer_(links.modelContainer),
      productName_(links.productName),
      price_(links.price),
      picture_(std::move(links.picture)) {}

void BakedGoodInfo::onCreate() {
  if (plat::RectTransform* c = modelContainer_.get())
    c->setAnchoredPosition(c->anchoredPosition() + glm::vec2(adjustmentX, adjustmentY));
}

void BakedGoodInfo::initialize(const OvenProductSO& product, std::function<void()> sel,
                               const std::string& prc) {
  product_ = &product;
  select_ = std::move(sel);
  if (plat::Label* l = productName_.get()) l->setText(product.productName);
  if (plat::Label* l = price_.get()) l->setText(prc);
  if (plat::RectTransform* c = modelContainer_.get(); c && picture_)
    picture_(c->transform(), product);
}

void BakedGoodInfo::select() {
  if (select_) select_();
}

}  // namespace bakery
