#pragma once

#include <string>

#include "game/signals/Variable.h"
#include "game/ui/UIBasicElement.h"
#include "platform/scene/Weak.h"
#include "platform/tween/TweenId.h"

namespace plat {
class Label;
}

namespace bakery {

class PlayerOptionsSO;

// A currency counter: its number counts over a second to each new amount, written as the
// player chose (compact without options); the first amount it is told and changes smaller than 4
// show at once.
class UICounter : public UIBasicElement {
 public:
  static constexpr float kCountSeconds = 1.0f;
  static constexpr float kInstantBelow = 4.0f;

  UICounter(Layout layout, plat::Label* icon, plat::Label* counter,
            const VariableStringSO* counterIcon);

  // Listener of the coins- or gems-changed signal.
  void updateCounter(float nc);
  void updateIcon();
  // Writes the amount again, after the notation changed; a running count writes its own.
  void refresh();

  const PlayerOptionsSO* options = nullptr;

  static std::string compactAmount(float amount);

  float value() const { return value_; }
  bool updating() const { return updating_; }
  const std::string& shown() const;

  void onCreate() override;

 private:
  void show(float amount);

  plat::Weak<plat::Label> icon_;
  plat::Weak<plat::Label> counter_;
  const VariableStringSO* counterIcon_;
  float value_ = 0.0f;
  float from_ = 0.0f;
  bool updating_ = false;
  bool told_ = false;  // an amount has replaced the placeholder "0"
  plat::TweenId count_;
};

}  // namespace bakery
