#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "game/signals/Variable.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/tween/TweenId.h"

namespace plat {
class Label;
class Tweens;
class RectTransform;
class UiImage;
}  // namespace plat

namespace bakery {

// The current floor's progress: its name, a bar filled towards the next progress step, and
// "pans / needed".
class ProgressBar : public plat::Component {
 public:
  static constexpr float kFallTime = 0.3f;

  struct Links {
    plat::Label* tileName = nullptr;
    plat::Label* advance = nullptr;
    plat::UiImage* progressFill = nullptr;
    // The level of the next progress step after `lvl` (the floor's progress steps).
    std::function<int(int)> maxLevelFor;
    const VariableStringSO* tileNameFormat = nullptr;  // "{0}" is the floor number
    float scale = 1.0f;
  };

  explicit ProgressBar(Links links);

  void popupStatusChanged(bool active);
  // The player walked onto floor `floor` (0-based), whose bar takes `fillColor`.
  void tileChanged(int floor, const plat::Color& fillColor);
  // The floor's pan count changed.
  void progress(int lvl);
  void disable();

  int maxLevel() const { return maxLevel_; }
  float fill() const { return fill_; }
  // In floating point: an integer quotient would keep the bar empty until it is full.
  static float fillFraction(int lvl, int maxLevel);

  void onCreate() override;
  void onEnable() override;

 private:
  void scaleTo(glm::vec3 to, bool grow);

  Links links_;
  plat::Weak<plat::RectTransform> rtrans_;
  glm::vec3 scale_{1.0f};
  glm::vec2 position_{0.0f};
  glm::vec3 top_{0.0f};
  int maxLevel_ = 0;
  float fill_ = 0.0f;
  plat::Tweens* tweens_ = nullptr;  // fetched at creation
  plat::TweenId anim_;
};

}  // namespace bakery
