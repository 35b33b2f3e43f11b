#include "game/services/BackgroundBannerController.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/ServicePackage.h"

namespace bakery {

void BackgroundBannerController::onCreate() {
  for (const auto& o : scene().objects()) {
    if (o.get() == &gameObject()) continue;
    auto* other = o->getComponent<BackgroundBannerController>();
    if (other && other->active()) {
      scene().destroy(gameObject());
      return;
    }
  }
  package_ = &need<plat::ServicePackage>();
  gameObject().setKeepOnLevelLoad(true);
  listener_ = package_->addBannerListener([this](int h) { bannerChanged(h); });
  if (lastHeight_ > 0) bannerChanged(lastHeight_);
  if (developmentRun) bannerChanged(kEditorHeight);
}

void BackgroundBannerController::onDestroy() {
  if (package_) package_->removeBannerListener(listener_);
  package_ = nullptr;
}

void BackgroundBannerController::bannerChanged(int adHeight) {
  lastHeight_ = adHeight;
  debugText_ = "ShowBannersBackground -> adHeight = " + std::to_string(adHeight);
}

}  // namespace bakery
