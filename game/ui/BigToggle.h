#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/ui/IconSheet.h"

namespace plat {
class Graphic;
class Label;
class UiImage;
}  // namespace plat

namespace bakery {

// A big tile of the settings window: an icon on a round background, a title and ON or OFF,
// coloured by the switch it shows.
class BigToggle : public plat::Component {
 public:
  void initialize(bool isOn);
  void toggle(bool isOn);

  bool isOn() const { return isOn_; }

  plat::Color onColor = plat::Color::white();
  plat::Color offColor = plat::Color::white();
  plat::Color onColorBkgd = plat::Color::fromRgbHex(0x4CC36B);
  plat::Color offColorBkgd = plat::Color::fromRgbHex(0xB9B9B9);
  plat::Icon sprite = plat::Icon::kStar;
  const plat::IconSheet* icons = nullptr;  // where `sprite` is drawn
  std::string text;                        // the title
  std::string onText = "ON";
  std::string offText = "OFF";
  plat::Weak<plat::UiImage> icon;
  plat::Weak<plat::Graphic> iconBkgd;
  plat::Weak<plat::Label> title;
  plat::Weak<plat::Label> state;

 private:
  bool isOn_ = false;
};

}  // namespace bakery
