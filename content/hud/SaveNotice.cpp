/*
 * Polls the settings store each frame and shows a one-line warning while it cannot be written. The
 * text comes from the store's status code, and the scene is touched just when something visible
 * has to change.
 */
#include "content/hud/SaveNotice.h"

#include "content/kit/HudKit.h"
#include "game/ui/UI.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace content {

std::string SaveNotice::textFor(const plat::StoreStatus& status) {
  if (status.writable()) return "";
  if (status.code == plat::StoreStatus::Code::DiskFull) return "存储空间已满，进度暂未保存";
  return "存档无法写入，进度暂未保存";
}

SaveNotice& SaveNotice::build(HudKit& ui, plat::Transform& parent,
                              const plat::SettingsStore& store) {
  // Under the floor's progress bar, clear of the counters; small, as a notice should be. Laid
  // out at the design screen's size, scaled to this one as every HUD element is.
  const float scale = bakery::UI::designerScale(ui.scene());
  // The scale applied to the node shrinks its contents but not its own offset, so the offset is
  // scaled by hand. At 0.5 the notice measures 380 by 38 and sits at -235.
  plat::RectTransform& rt =
      ui.node(kObjectName, parent, {0.5f, 1}, {760, 76}, glm::vec2(0, -470) * scale);
  rt.transform().setLocalScale(glm::vec3(scale));
  plat::RectTransform& view = ui.fill("View", rt.transform());
  ui.shadow(view.transform(), {0.5f, 0.5f}, {760, 76}, {0, 0}, 38, true);
  plat::RectTransform& face = ui.fill("Face", view.transform());
  ui.pill(face, HudColors::kWarning, false);
  plat::Label& label = ui.text(face.transform(), "", 38, plat::HAlign::kCenter, 0xFFFFFF);
  // Hides the inner view alone; the component goes on the outer node, which stays active and keeps
  // refreshing.
  view.gameObject().setActive(false);
  return rt.gameObject().addComponent<SaveNotice>(store, view.gameObject(), label);
}

SaveNotice::SaveNotice(const plat::SettingsStore& store, plat::GameObject& view, plat::Label& label)
    : store_(store), view_(view), label_(label) {}

void SaveNotice::refresh() {
  const plat::StoreStatus& status = store_.status();
  const bool show = !status.writable();
  // While shown, a changed code still passes, so a full disk turning into another failure swaps
  // the text.
  if (show == shown_ && (!show || status.code == shownCode_)) return;
  shown_ = show;
  shownCode_ = status.code;
  if (plat::Label* l = label_.get()) l->setText(textFor(status));
  if (plat::GameObject* v = view_.get()) v->setActive(show);
}

}  // namespace content
