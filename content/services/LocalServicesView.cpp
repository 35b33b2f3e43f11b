#include "content/services/LocalServicesView.h"

#include <cmath>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/services/LocalServicePackage.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace content {

namespace {
void setActive(plat::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}
}  // namespace

void LocalServicesView::show() {
  const int height = package_.bannerShown() ? package_.bannerHeightPixels() : 0;
  if (height != shownHeight_) {
    shownHeight_ = height;
    const float h = static_cast<float>(height);
    if (plat::RectTransform* b = banner.get()) {
      setActive(&b->gameObject(), height > 0);
      b->setSizeDelta({0, h});
    }
    // Stretched over the safe area, less the bar's height at the bottom.
    if (plat::RectTransform* e = elements.get()) {
      e->setSizeDelta({0, -h});
      e->setAnchoredPosition({0, h * 0.5f});
    }
  }
  const bool showing = package_.advertShowing();
  setActive(advert.get(), showing);
  if (showing) {
    const int seconds = static_cast<int>(std::ceil(package_.advertRemaining()));
    if (seconds != shownSeconds_) {
      shownSeconds_ = seconds;
      if (plat::Label* l = countdown.get()) l->setText(std::to_string(seconds));
    }
  } else {
    shownSeconds_ = -1;
  }
  setActive(privacy.get(), package_.privacyOpen());
  setActive(rating.get(), package_.ratingOpen());
}

}  // namespace content
