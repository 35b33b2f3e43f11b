#pragma once

#include <glm/vec3.hpp>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/tween/TweenId.h"

namespace plat {
class Graphic;
class RectTransform;
class Toggle;
class Tweens;
}  // namespace plat

namespace bakery {

// A sliding on/off switch: the knob slides across and both colours blend when the toggle flips.
// A tap flips it through the toggle's own event; setting isOn from code moves the knob as well
// but does not tell the toggle's listeners, so a window refreshing itself never acts for the
// player.
class ToggleSlider : public plat::Component {
 public:
  static constexpr float kSlideTime = 0.2f;

  plat::Weak<plat::RectTransform> handle;
  plat::Weak<plat::Toggle> toggle;
  plat::Weak<plat::Graphic> background;
  plat::Weak<plat::Graphic> handleImg;  // optional
  plat::Color backgroundDisabled;
  plat::Color backgroundEnabled;
  plat::Color handleDisabled;
  plat::Color handleEnabled;

  // Remembers the knob's off place and listens to the toggle; later calls do nothing more.
  void initialize();
  // Slides the knob to its on (mirrored) or off place and blends the colours.
  void slide(bool on);
  void show(bool sw);

  bool isOn() const;
  void setIsOn(bool on);
  bool interactable() const;
  void setInteractable(bool on);
  // Where the knob rests when off (z 0); on is its mirror image.
  const glm::vec3& offPosition() const { return offPosition_; }

  void onCreate() override;
  void onDestroy() override;

 private:
  plat::Tweens* tweens_ = nullptr;  // fetched at creation
  void stopSlide();

  glm::vec3 offPosition_{0.0f};
  bool initialized_ = false;
  int subscription_ = 0;
  plat::TweenId slide_;
};

}  // namespace bakery
