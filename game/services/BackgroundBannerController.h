#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace plat {
class ServicePackage;
}

namespace bakery {

// Listens to the banner's status for the whole run (it outlives the change of level; a second
// one removes itself) and composes a line for developers with the banner's height. It changes
// nothing on screen: the HUD reserves the banner's space itself.
class BackgroundBannerController : public plat::Component {
 public:
  static constexpr int kEditorHeight = 200;
  // Configuration: a development run tells the handler a made-up height at once.
  bool developmentRun = false;

  int lastHeight() const { return lastHeight_; }
  const std::string& debugText() const { return debugText_; }
  // Whether this is the one that listens (false: it found another and removed itself).
  bool active() const { return package_ != nullptr; }

  void bannerChanged(int adHeight);

  void onCreate() override;
  void onDestroy() override;

 private:
  plat::ServicePackage* package_ = nullptr;  // fetched at creation, the one instance only
  int listener_ = 0;
  int lastHeight_ = 0;
  std::string debugText_;
};

}  // namespace bakery
