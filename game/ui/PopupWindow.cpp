#include "game/ui/PopupWindow.h"

#include <algorithm>

#include "game/ui/UI.h"
#include "game/ui/UIButton.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace bakery {

PopupWindow::PopupWindow(Links links)
    : window_(links.window), screenCenter_(links.screenCenter), popupClosed_(links.popupClosed) {}

PopupWindow::~PopupWindow() = default;

plat::Tweens& PopupWindow::tweens() {
  if (!tweens_) tweens_ = &need<plat::Tweens>();
  return *tweens_;
}

void PopupWindow::show() {
  plat::RectTransform* panel = window_.get();
  if (!panel || closing()) return;
  obj_.reset(&gameObject());
  // Shown a second time, the window keeps the layout it read the first time.
  if (!shown_) {
    scale_ = glm::vec3(UI::designerScale(scene()));
    position_ = panel->anchoredPosition3D();
  }
  shown_ = true;
  const glm::vec3 center = screenCenter_ ? screenCenter_->value : glm::vec3(0.0f);
  panel->setAnchoredPosition3D(center);
  panel->transform().setLocalScale(glm::vec3(0.0f));
  closeNotification_ = true;

  plat::Tweens* tw = &tweens();
  tw->cancel(anim_);
  plat::Weak<PopupWindow> self(this);
  anim_ = tw->value(gameObject(), 0.0f, 1.0f, kGrowSeconds)
              .ease(plat::Ease::OutBack)
              .onUpdate([self, center](const float& raw) {
                PopupWindow* w = self.get();
                plat::RectTransform* p = w ? w->window_.get() : nullptr;
                if (!p) return;
                const float t = std::clamp(raw, 0.0f, 1.0f);
                p->setAnchoredPosition3D(center + (w->position_ - center) * t);
                p->transform().setLocalScale(w->scale_ * t);
              })
              .id();
}

void PopupWindow::hide() {
  if (closed_ || destroying_) return;
  closed_ = true;
  plat::Weak<PopupWindow> self(this);
  auto finish = [self] {
    if (PopupWindow* w = self.get()) w->destroy();
  };
  if (shrinking_)
    afterShrink_ = std::move(finish);  // already on its way out of view: end there
  else
    startShrink(std::move(finish));
}

void PopupWindow::shrink(std::function<void()> finish) {
  if (closing() || destroying_) return;
  startShrink(std::move(finish));
}

void PopupWindow::startShrink(std::function<void()> finish) {
  shrinking_ = true;
  ++shrinkCount_;
  afterShrink_ = std::move(finish);
  plat::RectTransform* panel = window_.get();
  plat::Tweens* tw = &tweens();
  tw->cancel(anim_);
  if (!panel) {
    if (panel) panel->transform().setLocalScale(glm::vec3(0.0f));
    shrinkDone();
    return;
  }
  const glm::vec3 center = screenCenter_ ? screenCenter_->value : glm::vec3(0.0f);
  // From where the panel stands, so a window closed mid-grow does not jump.
  const glm::vec3 from = panel->anchoredPosition3D();
  const glm::vec3 fromScale = panel->transform().localScale();
  plat::Weak<PopupWindow> self(this);
  anim_ = tw->value(gameObject(), 0.0f, 1.0f, kShrinkSeconds)
              .ease(plat::Ease::InOutQuad)
              .onUpdate([self, center, from, fromScale](const float& raw) {
                PopupWindow* w = self.get();
                plat::RectTransform* p = w ? w->window_.get() : nullptr;
                if (!p) return;
                const float t = std::clamp(raw, 0.0f, 1.0f);
                p->setAnchoredPosition3D(from + (center - from) * t);
                p->transform().setLocalScale(fromScale * (1.0f - t));
              })
              .onComplete([self] {
                if (PopupWindow* w = self.get()) w->shrinkDone();
              })
              .id();
}

void PopupWindow::shrinkDone() {
  shrinking_ = false;
  // Taken out first: the action may shrink again or show.
  std::function<void()> finish = std::move(afterShrink_);
  afterShrink_ = nullptr;
  if (finish) finish();
}

void PopupWindow::setCloseButton(UIButton* button) {
  closeButton_.reset(button);
}

bool PopupWindow::back() {
  if (closing() || destroying_) return false;
  UIButton* b = closeButton_.get();
  if (!b || !b->isActiveAndEnabled() || !b->interactable()) return false;
  b->tap();
  return true;
}

void PopupWindow::stopAnimations() {
  tweens().cancelAll(gameObject());
  cancelInvoke();
  stopAllRoutines();
}

void PopupWindow::destroy() {
  if (destroying_) return;
  destroying_ = true;
  closed_ = true;
  shrinking_ = false;
  afterShrink_ = nullptr;
  stopAnimations();
  // Destruction takes effect at the end of the step; the signal may open the next window now.
  const bool notify = closeNotification_;
  closeNotification_ = false;
  if (notify)
    if (GameEventSO* e = popupClosed_.get()) e->rise();
  scene().destroy(gameObject());
  destroyed();
}

void PopupWindow::onDestroy() {
  // Destroyed along with a parent, without Destroy: the tweens go quietly all the same.
  if (!destroying_) {
    destroying_ = true;
    closed_ = true;
    afterShrink_ = nullptr;
    if (tweens_) tweens_->cancelAll(gameObject());  // nothing was ever tweened otherwise
  }
}

}  // namespace bakery
