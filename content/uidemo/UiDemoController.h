#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"

namespace content {

// Keeps the demo screen's parts talking: taps fill the bar and count coins, the toggle turns
// the bar's glow on and off, the list reports where it is.
class UiDemoController : public plat::Component {
 public:
  void wire(plat::Label* coins, plat::UiImage* bar, plat::Label* barText, plat::Toggle* toggle,
            plat::Label* toggleText, plat::ScrollView* list, plat::Label* listText);

  void collect();
  void reset();
  int coins() const { return coins_; }
  float fill() const { return fill_; }

 private:
  void show();

  plat::Weak<plat::Label> coinsLabel_;
  plat::Weak<plat::UiImage> bar_;
  plat::Weak<plat::Label> barText_;
  plat::Weak<plat::Toggle> toggle_;
  plat::Weak<plat::Label> toggleText_;
  plat::Weak<plat::ScrollView> list_;
  plat::Weak<plat::Label> listText_;
  int coins_ = 0;
  float fill_ = 0.3f;
};

}  // namespace content
