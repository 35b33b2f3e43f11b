#include "content/hud/SettingsWindow.h"

#include <string>

#include "content/data/SettingsData.h"
#include "content/hud/HudAssets.h"
#include "content/kit/HudKit.h"
#include "content/kit/WindowFrame.h"
#include "game/services/GameSounds.h"
#include "game/signals/GameEventListener.h"
#include "game/ui/BigToggle.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIPill.h"
#include "game/ui/UIPopupTrigger.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace content {
namespace {

using bakery::GameAction;
using plat::HAlign;
using plat::RectTransform;

constexpr glm::vec2 kCenter{0.5f, 0.5f};
constexpr uint32_t kOnBackground = 0x4CC36B;
constexpr uint32_t kOffBackground = 0xB9B9B9;

// A big tile: a round badge with the icon, the title and ON or OFF under it. The whole tile
// takes the tap.
bakery::BigToggle& tile(HudKit& k, plat::Transform& panel, const char* name, float x,
                        plat::Icon icon, const std::string& title, const SettingsTexts& texts,
                        GameAction<> action) {
  bakery::UIButton& b = k.button(name, panel, {0.5f, 1}, {250, 340}, {x, -150}, HudColors::kCream,
                                 "", std::move(action), 40);
  plat::Transform& face = *b.transform().find("Face");
  RectTransform& badge = k.node("Badge", face, {0.5f, 1}, {170, 170}, {0, -24});
  auto& bkgd = k.pill(badge, 0xFFFFFF, false);
  auto& image = k.icon(badge.transform(), icon, kCenter, 120);
  RectTransform& titleBox = k.node("Title", face, {0.5f, 0}, {240, 64}, {0, 80});
  auto& titleLabel = k.text(titleBox.transform(), "", 44, HAlign::kCenter, HudColors::kInk);
  RectTransform& stateBox = k.node("State", face, {0.5f, 0}, {240, 60}, {0, 18});
  auto& state = k.text(stateBox.transform(), "", 44, HAlign::kCenter, 0xFFFFFF, 5);
  auto& t = b.gameObject().addComponent<bakery::BigToggle>();
  t.sprite = icon;
  t.icons = k.icons();
  t.text = title;
  t.onText = texts.on;
  t.offText = texts.off;
  t.onColor = plat::Color::white();
  t.offColor = HudColors::of(0xF2F2F2);
  t.onColorBkgd = HudColors::of(kOnBackground);
  t.offColorBkgd = HudColors::of(kOffBackground);
  t.icon.reset(&image);
  t.iconBkgd.reset(&bkgd);
  t.title.reset(&titleLabel);
  t.state.reset(&state);
  return t;
}

}  // namespace

plat::Template SettingsWindow::make(HudKit& ui, HudAssets& hud, const SettingsData& data,
                                    bakery::GameStatusSO& status) {
  HudKit* k = &ui;
  HudAssets* h = &hud;
  const SettingsData* d = &data;
  bakery::GameStatusSO* st = &status;
  return plat::Template("SettingsPopup", [k, h, d, st](plat::Scene&) -> plat::GameObject& {
    const SettingsTexts& tx = d->texts;
    WindowFrame f = WindowFrame::build(*k, "SettingsPopup", {900, 710}, tx.title, 0x4D96FF);
    plat::GameObject& root = f.root->gameObject();
    plat::Transform& p = f.panel->transform();
    // The window is made asleep: its component reads its fields when it wakes.
    root.setActive(false);
    const auto call = [&root](void (bakery::SettingsPopup::*method)(), const char* name) {
      return GameAction<>::bind(root, method, "SettingsPopup", name);
    };
    auto& music = tile(*k, p, "Music", -280, plat::Icon::kNote, tx.music, tx,
                       call(&bakery::SettingsPopup::toggleMusic, "toggleMusic"));
    auto& sound = tile(*k, p, "Sound", 0, plat::Icon::kSpeaker, tx.sound, tx,
                       call(&bakery::SettingsPopup::toggleSFX, "toggleSFX"));
    auto& haptics = tile(*k, p, "Vibration", 280, plat::Icon::kVibration, tx.vibration, tx,
                         call(&bakery::SettingsPopup::toggleHaptics, "toggleHaptics"));
    // The links: the publisher's two pages, or the privacy service's own screen in their place.
    auto& policy =
        k->button("PrivacyPolicy", p, {0.5f, 0}, {390, 120}, {-205, 60}, HudColors::kSecondary,
                  tx.privacyPolicy,
                  call(&bakery::SettingsPopup::openPrivacyPolicy, "openPrivacyPolicy"), 40, 44);
    auto& terms = k->button("TermsOfUse", p, {0.5f, 0}, {390, 120}, {205, 60},
                            HudColors::kSecondary, tx.termsOfUse,
                            call(&bakery::SettingsPopup::openTermsOfUse, "openTermsOfUse"), 40, 44);
    auto& privacy =
        k->button("PrivacySettings", p, {0.5f, 0}, {600, 120}, {0, 60}, HudColors::kSecondary,
                  tx.privacySettings,
                  call(&bakery::SettingsPopup::openPrivacySettings, "openPrivacySettings"), 40, 44);
    // Nothing is sold, so there is nothing to restore: the button is kept but never shown.
    auto& restore =
        k->button("RestorePurchase", p, {0.5f, 0}, {390, 100}, {0, 40}, HudColors::kDisabled,
                  tx.restorePurchase,
                  call(&bakery::SettingsPopup::restorePurchase, "restorePurchase"), 40, 40);
    restore.gameObject().setActive(false);
    auto& close = k->closeButton(p, call(&bakery::SettingsPopup::close, "close"));

    auto& w = root.addComponent<bakery::SettingsPopup>(
        bakery::PopupWindow::Links{f.panel, &h->screenCenter, &h->popupClosed});
    w.music.reset(&music);
    w.sound.reset(&sound);
    w.haptics.reset(&haptics);
    w.privacyPolicy.reset(&policy.gameObject());
    w.termsOfUse.reset(&terms.gameObject());
    w.privacySettings.reset(&privacy.gameObject());
    w.restorePurchaseButton.reset(&restore.gameObject());
    w.status = st;
    w.click = h->sounds ? &h->sounds->click() : nullptr;
    w.disableEightTrace = &h->disableEightTrace;
    w.consentState = h->consentState;
    w.privacyScreen = h->privacyScreen;
    w.siteAddress = d->siteAddress;
    w.setCloseButton(&close);  // the back button presses it
    root.setActive(true);
    return root;
  });
}

void SettingsWindow::build(HudKit& ui, plat::Transform& root, HudAssets& hud,
                           const SettingsData& data, bakery::GameStatusSO& status,
                           bakery::GameEventBoolSO& popupActive) {
  RectTransform& rt = ui.node("Settings", root, {1, 1}, {130, 130}, {-40, -250});
  RectTransform& slide = ui.fill("Anchor", rt.transform());
  plat::GameObject& obj = rt.gameObject();
  obj.addComponent<bakery::UIPopupTrigger>(
      bakery::UIBasicElement::Layout{&slide, {260, 0}, 0, &hud.settingsButtonBehavior},
      &hud.popupManager, make(ui, hud, data, status));
  obj.addComponent<bakery::GameEventBoolListener>(
      popupActive, GameAction<bool>::bind(obj, &bakery::UIBasicElement::popupStatusChanged,
                                          "UIPopupTrigger", "popupStatusChanged"));
  auto& b = ui.button(
      "Button", slide.transform(), kCenter, {130, 130}, {0, 0}, 0x4D96FF, "",
      GameAction<>::bind(obj, &bakery::UIPopupTrigger::showPopup, "UIPopupTrigger", "showPopup"),
      40);
  ui.icon(*b.transform().find("Face"), plat::Icon::kGear, kCenter, 96)
      .setColor(plat::Color::white());
}

}  // namespace content
