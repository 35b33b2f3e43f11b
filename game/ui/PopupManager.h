#pragma once

#include <deque>
#include <functional>

#include "game/signals/GameEvent.h"
#include "game/signals/Variable.h"
#include "game/ui/PopupInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class Input;
}

namespace bakery {

class PopupWindow;

// Shows one window at a time. A request made while a window shows waits in a small queue:
// must-see requests queue in order; a non-must-see one waits only when nothing else does, and
// the next must-see request takes its place (with mustSeeAll, everything queues).
// Closed() is wired to the windows' popupClosed signal. The back button (Escape on desktop) goes
// to the window that shows, which decides what it means (PopupWindow::back); presses made while
// no window shows are dropped.
class PopupManager : public plat::Component {
 public:
  struct Links {
    GameEventBoolSO* popupActive = nullptr;
    VariableRefSO<PopupManager>* popupManager = nullptr;
    bool mustSeeAll = false;
  };

  explicit PopupManager(Links links) : links_(links) {}

  // `ini` fills the window once it is made (at once, or when its turn comes) and shows it.
  void open(const plat::Template& templ, bool mustSee, std::function<void(PopupWindow&)> ini = {});
  void closed();
  // The back button: true when the window that shows took it.
  bool back();

  bool hasActiveWindow() const { return popup_; }
  // The window the manager made last, while it lives.
  PopupWindow* current() const { return current_.get(); }
  const std::deque<PopupInfo>& queue() const { return popupQueue_; }
  bool mustSeeAll() const { return links_.mustSeeAll; }
  void setMustSeeAll(bool on) { links_.mustSeeAll = on; }

  void onCreate() override;
  void onUpdate(float dt) override;

 private:
  void create(PopupInfo info);

  Links links_;
  std::deque<PopupInfo> popupQueue_;
  bool popup_ = false;
  plat::Weak<PopupWindow> current_;
  plat::Input* input_ = nullptr;
};

}  // namespace bakery
