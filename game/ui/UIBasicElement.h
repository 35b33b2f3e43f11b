#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/tween/TweenId.h"

namespace plat {
class RectTransform;
class Tweens;
}  // namespace plat

namespace bakery {

class HUDBehaviorSO;

// A HUD element that slides its anchor in from a hide point and away again while a popup window
// is open, by its behaviour's policy (none acts as Normal).
class UIBasicElement : public plat::Component {
 public:
  struct Layout {
    plat::RectTransform* anchor = nullptr;  // what slides; the element's own rect when null
    glm::vec2 hidePoint{0.0f};              // the anchor's position while hidden
    float alternativePosition = 0.0f;       // another height for the element
    const HUDBehaviorSO* behavior = nullptr;
    bool autoEnable = true;  // slide in whenever it becomes enabled
  };

  explicit UIBasicElement(Layout layout);

  virtual void enable();
  virtual void disable();
  virtual void popupStatusChanged(bool active);
  void setAlternativePosition();
  void setNormalPosition();

  bool hidden() const { return hidden_; }
  float normalPosition() const { return normalPosition_; }

  void onCreate() override;
  void onEnable() override;

 protected:
  plat::RectTransform* rect() const { return rtrans_.get(); }
  plat::RectTransform* anchor() const { return anchor_.get(); }
  // Null only before the element is created.
  plat::Tweens* tweens() const { return tweens_; }

 private:
  void slideAnchor(glm::vec2 from, glm::vec2 to, bool outBack);
  void moveTo(float y);

  plat::Weak<plat::RectTransform> anchor_;
  plat::Weak<plat::RectTransform> rtrans_;
  glm::vec2 hidePoint_;
  float alternativePosition_;
  const HUDBehaviorSO* behavior_;
  bool autoEnable_;
  bool hidden_ = true;
  float normalPosition_ = 0.0f;
  plat::Tweens* tweens_ = nullptr;  // fetched at creation
  plat::TweenId slide_;
  plat::TweenId move_;
};

}  // namespace bakery
