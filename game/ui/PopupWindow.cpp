#include "game/ui/PopupWindow.h"

#include <algorithm>

#include "game/ui/UI.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace bakery {

PopupWindow::PopupWindow(Links links)
    : window_(links.window), screenCenter_(links.screenCenter), popupClosed_(links.popupClosed) {}

PopupWindow::~PopupWindow() = default;

plat::Tweens* PopupWindow::tweens() const {
  return scene().service<plat::Tweens>();
}

void PopupWindow::show() {
  plat::RectTransform* panel = window_.get();
  if (!panel || closing_) return;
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

  plat::Tweens* tw = tweens();
  if (tw) tw->cancel(anim_);
  if (!tw) {
    panel->setAnchoredPosition3D(position_);
    panel->transform().setLocalScale(scale_);
    return;
  }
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
  plat::Weak<PopupWindow> self(this);
  shrink([self] {
    if (PopupWindow* w = self.get()) w->destroy();
  });
}

void PopupWindow::shrink(std::function<void()> finish) {
  if (closing_ || destroying_) return;
  closing_ = true;
  plat::RectTransform* panel = window_.get();
  plat::Tweens* tw = tweens();
  if (tw) tw->cancel(anim_);
  if (!panel || !tw) {
    if (panel) panel->transform().setLocalScale(glm::vec3(0.0f));
    if (finish) finish();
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
              .onComplete(std::move(finish))
              .id();
}

void PopupWindow::stopAnimations() {
  if (plat::Tweens* tw = tweens()) tw->cancelAll(gameObject());
  cancelInvoke();
  stopAllRoutines();
}

void PopupWindow::destroy() {
  if (destroying_) return;
  destroying_ = true;
  closing_ = true;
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
    closing_ = true;
    if (plat::Tweens* tw = tweens()) tw->cancelAll(gameObject());
  }
}

}  // namespace bakery
