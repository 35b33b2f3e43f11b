#include "game/units/SpeechBubble.h"

#include "platform/base/Ease.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace bakery {

void SpeechBubble::onCreate() {
  UnitUI::onCreate();
  if (plat::GameObject* b = bubble.get()) b->transform().setLocalScale(0.0f);
}

bool SpeechBubble::showing() const {
  const plat::GameObject* b = bubble.get();
  return b && b->transform().localScale().x > 0.0f;
}

void SpeechBubble::say(const std::string& text) {
  if (text == lastText_) return;
  lastText_ = text;
  if (showing())
    queue_.push_back(text);
  else
    show();
}

void SpeechBubble::show() {
  if (plat::Label* l = speech.get()) l->setText(lastText_);
  plat::GameObject* b = bubble.get();
  if (!b) return;
  plat::Tweens* tw = tweens_;
  if (!tw) {
    // Nothing to animate with: the text is simply written.
    b->transform().setLocalScale(1.0f);
    return;
  }
  tw->cancelAll(*b);
  plat::Weak<SpeechBubble> self(this);
  tw->scale(*b, 1.0f, kGrowSeconds).ease(plat::Ease::OutQuad);
  tw->scale(*b, 0.0f, kShrinkSeconds)
      .delay(kGrowSeconds + speechTime)
      .ease(plat::Ease::InQuad)
      .onComplete([self] {
        if (SpeechBubble* s = self.get()) s->shown();
      });
}

void SpeechBubble::shown() {
  if (queue_.empty()) {
    lastText_.clear();
    return;
  }
  lastText_ = queue_.front();
  queue_.pop_front();
  show();
}

}  // namespace bakery
