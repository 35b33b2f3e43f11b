#include "content/uidemo/UiDemoController.h"

#include <cmath>
#include <string>

namespace content {

void UiDemoController::wire(plat::Label* coins, plat::UiImage* bar, plat::Label* barText,
                            plat::Toggle* toggle, plat::Label* toggleText, plat::ScrollView* list,
                            plat::Label* listText) {
  coinsLabel_.reset(coins);
  bar_.reset(bar);
  barText_.reset(barText);
  toggle_.reset(toggle);
  toggleText_.reset(toggleText);
  list_.reset(list);
  listText_.reset(listText);
  if (toggle) toggle->onValueChanged.add([this](bool) { show(); });
  if (list)
    list->onValueChanged.add([this](glm::vec2 p) {
      if (plat::Label* l = listText_.get())
        l->setText("List " + std::to_string(static_cast<int>(std::lround(p.y * 100))) + "%");
    });
  show();
}

void UiDemoController::collect() {
  coins_ += 25;
  fill_ = fill_ >= 1.0f ? 0.1f : std::min(1.0f, fill_ + 0.1f);
  show();
}

void UiDemoController::reset() {
  coins_ = 0;
  fill_ = 0.0f;
  show();
}

void UiDemoController::show() {
  if (plat::Label* l = coinsLabel_.get()) l->setText("<sprite=0> " + std::to_string(coins_));
  if (plat::UiImage* b = bar_.get()) {
    b->setFillAmount(fill_);
    const bool glow = toggle_ && toggle_->isOn();
    b->setColor(plat::Color::fromRgbHex(glow ? 0xFFC83D : 0xFF9F2E));
  }
  if (plat::Label* t = barText_.get())
    t->setText(fill_ >= 1.0f ? "满了"
                             : std::to_string(static_cast<int>(std::lround(fill_ * 100))) + "%");
  if (plat::Label* t = toggleText_.get()) t->setText(toggle_ && toggle_->isOn() ? "ON" : "OFF");
}

}  // namespace content
