#pragma once

#include "platform/input/ScreenMetrics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class RectTransform;
}

namespace bakery {

// Keeps a panel inside the screen's safe area, clear of notches and rounded corners: when
// created and every frame, and only when the area changed, the panel's anchors become the
// area's corners over the screen's size. A development run may simulate a notched phone.
class BannerSafeArea : public plat::Component {
 public:
  enum class SimDevice { None = 0, NotchedPhone = 1 };
  // The notched phone's safe area as parts of the screen (x, y, width, height).
  static constexpr plat::ScreenRect kNotchedPortrait{0.0f, 0.04187192f, 1.0f, 0.9039409f};
  static constexpr plat::ScreenRect kNotchedLandscape{0.054187194f, 0.056f, 0.89162564f, 0.944f};

  // Configuration: the panel (this object's own rectangle when left unset), the simulated
  // device and whether this is a development run (only there is the device simulated).
  plat::Weak<plat::RectTransform> panel;
  SimDevice sim = SimDevice::None;
  bool developmentRun = false;

  // The area the panel follows on a screen of this size.
  static plat::ScreenRect areaFor(const plat::ScreenRect& safeArea, int width, int height,
                                  SimDevice sim, bool developmentRun);

  const plat::ScreenRect& lastSafeArea() const { return last_; }
  // How many times the anchors were set.
  int anchorChanges() const { return changes_; }

  void onCreate() override;
  void onUpdate(float dt) override;

 private:
  void refresh();

  const plat::ScreenMetrics* screen_ = nullptr;  // fetched at creation
  plat::ScreenRect last_{};
  int changes_ = 0;
};

}  // namespace bakery
