#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
class Label;
class LocalServicePackage;
class RectTransform;
}  // namespace plat

namespace content {

// Shows what the local service package is doing, each frame: the banner bar (and the HUD's
// elements kept above it), the placeholder advert with its countdown, and the privacy and
// rating panels. The package decides; this only draws.
class LocalServicesView : public plat::Component {
 public:
  explicit LocalServicesView(plat::LocalServicePackage& package) : package_(package) {}

  plat::Weak<plat::RectTransform> banner;    // the bar, along the safe area's bottom
  plat::Weak<plat::RectTransform> elements;  // the HUD's elements, kept clear of the bar
  plat::Weak<plat::GameObject> advert;
  plat::Weak<plat::Label> countdown;
  plat::Weak<plat::GameObject> privacy;
  plat::Weak<plat::GameObject> rating;

  void onCreate() override { show(); }
  void onUpdate(float) override { show(); }

 private:
  void show();

  plat::LocalServicePackage& package_;
  int shownHeight_ = -1;
  int shownSeconds_ = -1;
};

}  // namespace content
