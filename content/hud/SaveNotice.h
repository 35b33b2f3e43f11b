#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/storage/StoreStatus.h"

namespace plat {
class GameObject;
class Label;
class SettingsStore;
class Transform;
}  // namespace plat

namespace content {

class HudKit;

// One line at the top of the screen while the save cannot reach the disk (a full disk, a folder
// that cannot be written): the game plays on from memory, and the player should know that what
// they earn now is not kept. Gone again with the first commit that works. The store's log says
// the details; this says only what a player can act on.
class SaveNotice : public plat::Component {
 public:
  static constexpr const char* kObjectName = "SaveNotice";

  // The line's text for a store `status`; empty while commits reach the disk.
  static std::string textFor(const plat::StoreStatus& status);
  // The notice under `parent`, watching `store`; hidden until the store fails.
  static SaveNotice& build(HudKit& ui, plat::Transform& parent, const plat::SettingsStore& store);

  SaveNotice(const plat::SettingsStore& store, plat::GameObject& view, plat::Label& label);

  bool shown() const { return shown_; }
  void onStart() override { refresh(); }
  void onUpdate(float) override { refresh(); }

 private:
  void refresh();

  const plat::SettingsStore& store_;
  plat::Weak<plat::GameObject> view_;
  plat::Weak<plat::Label> label_;
  bool shown_ = false;
  plat::StoreStatus::Code shownCode_ = plat::StoreStatus::Code::Ok;
};

}  // namespace content
