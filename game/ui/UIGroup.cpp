#include "game/ui/UIGroup.h"

#include <string>

#include "game/debug/Log.h"
#include "game/ui/GroupButtonBase.h"
#include "platform/scene/GameObject.h"

namespace bakery {

UIGroup::UIGroup(int selected, GameAction<int> go, std::vector<GroupButtonBase*> buttons)
    : selected_(selected), go_(std::move(go)) {
  for (GroupButtonBase* b : buttons) buttons_.emplace_back(b);
}

GroupButtonBase* UIGroup::button(int i) const {
  if (i < 0 || i >= static_cast<int>(buttons_.size())) return nullptr;
  return buttons_[static_cast<size_t>(i)].get();
}

void UIGroup::onCreate() {
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i)
    if (GroupButtonBase* b = button(i)) {
      b->initialize(*this, i);
      b->deselect();
    }
  if (GroupButtonBase* b = button(selected_)) b->select();
  if (go_.isSet()) {
    std::string error;
    goSelect_ = go_.resolve(error);
    if (!goSelect_)
      Log::reportIn(scene(), "group '" + gameObject().name() + "' cannot call " + go_.describe() +
                                 ": " + error);
  }
}

void UIGroup::selected(int sel) {
  if (sel == selected_) return;
  if (GroupButtonBase* old = button(selected_)) old->deselect();
  selected_ = sel;
  if (GroupButtonBase* now = button(sel)) now->select();
  if (goSelect_) goSelect_(sel);
}

}  // namespace bakery
