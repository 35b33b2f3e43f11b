#include "game/ui/PopupManager.h"

#include "game/debug/Log.h"
#include "game/ui/PopupWindow.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bakery {

void PopupManager::onCreate() {
  if (links_.popupManager) links_.popupManager->value.reset(this);
  input_ = &need<plat::Input>();
  // Presses from before this level (while it loaded) are not meant for its windows.
  input_->takeBackPresses();
}

void PopupManager::onUpdate(float) {
  // Several presses in one frame close one window: the next one shows only after a shrink.
  if (input_->takeBackPresses() > 0) back();
}

bool PopupManager::back() {
  PopupWindow* w = popup_ ? current_.get() : nullptr;
  return w && w->back();
}

void PopupManager::open(const plat::Template& templ, bool mustSee,
                        std::function<void(PopupWindow&)> ini) {
  PopupInfo info{templ, mustSee, std::move(ini)};
  if (!popup_) {
    // Showing before the window is built: a window that opens another while it fills itself
    // queues it instead of showing two.
    popup_ = true;
    if (links_.popupActive) links_.popupActive->rise(true);
    create(std::move(info));
    return;
  }
  const bool queueAll = links_.mustSeeAll;
  if (!popupQueue_.empty()) {
    if (!mustSee && !queueAll) return;
    if (!popupQueue_.back().mustSee && !queueAll) {
      popupQueue_.back() = std::move(info);
      return;
    }
  }
  popupQueue_.push_back(std::move(info));
}

void PopupManager::closed() {
  if (popupQueue_.empty()) {
    if (!popup_) return;  // a stray signal must not announce the end twice
    popup_ = false;
    if (links_.popupActive) links_.popupActive->rise(false);
    return;
  }
  PopupInfo next = std::move(popupQueue_.front());
  popupQueue_.pop_front();
  create(std::move(next));
}

void PopupManager::create(PopupInfo info) {
  if (!info.templ.valid()) {
    Log::reportIn(scene(), "popup manager: asked to open a window without a template");
    closed();
    return;
  }
  plat::GameObject& obj = scene().instantiate(info.templ, &transform());
  PopupWindow* window = obj.getComponent<PopupWindow>();
  current_.reset(window);
  if (!window) {
    // It could never tell us it closed; skip it rather than wait for ever.
    Log::reportIn(scene(), "popup manager: '" + info.templ.name() + "' has no PopupWindow");
    scene().destroy(obj);
    closed();
    return;
  }
  if (info.initialize) info.initialize(*window);
}

}  // namespace bakery
