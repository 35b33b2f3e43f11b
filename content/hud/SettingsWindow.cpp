/*
 * Puts the gear button on the HUD and describes the settings window that it opens. The window has
 * two pages in one panel: the main page with three tiles and the links, and the "More" page, whose
 * rows read and write the player's options through small getter and setter functions. A press on a
 * row stores the value first and then redraws from what was stored, so the rows keep no copy of
 * the setting. The root is put to sleep before the tiles and the popup component are added and is
 * woken once their fields are filled; that order must be kept.
 */
#include "content/hud/SettingsWindow.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/data/SettingsData.h"
#include "content/hud/HudAssets.h"
#include "content/kit/HudKit.h"
#include "content/kit/WindowFrame.h"
#include "game/services/GameSounds.h"
#include "game/services/PlayerOptionsSO.h"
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
// takes the tap. The row sits midway between the title and the links: the window is as tall as
// the "More" page needs.
bakery::BigToggle& tile(HudKit& k, plat::Transform& panel, const char* name, float x,
                        plat::Icon icon, const std::string& title, const SettingsTexts& texts,
                        GameAction<> action) {
  // The button's own caption is empty because the title gets a box of its own under the badge. In
  // the window the tiles are 250 wide at x -280, 0 and 280, so 30 units stay free between
  // neighbours and the row spans -405 to 405 of a panel 900 wide.
  bakery::UIButton& b = k.button(name, panel, {0.5f, 1}, {250, 340}, {x, -360}, HudColors::kCream,
                                 "", std::move(action), 40);
  // The result of find is dereferenced at once, so the kit's button must go on providing a child
  // named "Face"; the rows below and the gear button depend on it too.
  plat::Transform& face = *b.transform().find("Face");
  RectTransform& badge = k.node("Badge", face, {0.5f, 1}, {170, 170}, {0, -24});
  auto& bkgd = k.pill(badge, 0xFFFFFF, false);
  auto& image = k.icon(badge.transform(), icon, kCenter, 120);
  RectTransform& titleBox = k.node("Title", face, {0.5f, 0}, {240, 64}, {0, 80});
  auto& titleLabel = k.text(titleBox.transform(), "", 44, HAlign::kCenter, HudColors::kInk);
  RectTransform& stateBox = k.node("State", face, {0.5f, 0}, {240, 60}, {0, 18});
  auto& state = k.text(stateBox.transform(), "", 44, HAlign::kCenter, 0xFFFFFF, 5);
  // The labels above are blank and the badge is plain white: the toggle receives the words, the
  // colours and the parts they apply to. Its fields are filled after addComponent, so a tile has
  // to be made while the window's root is inactive, or the toggle could wake with its fields
  // unset.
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

// One volume row of the "More" page: its name, a minus button, the level's bar and a plus
// button. Each step is heard at once: the music plays on, the effects play a coin.
void volumeRow(HudKit& k, plat::Transform& page, const char* name, float y,
               const std::string& title, std::function<float()> get,
               std::function<void(float)> set) {
  // `y` is the top of the title; the controls start 100 lower and are 120 high, so a row takes 220
  // in all. With y = -150 the controls end at -370, 20 above the next row's title at -390.
  RectTransform& titleBox = k.node(std::string(name) + "Title", page, {0.5f, 1}, {760, 64}, {0, y});
  k.text(titleBox.transform(), title, 44, HAlign::kCenter, HudColors::kInk);
  RectTransform& row = k.node(name, page, {0.5f, 1}, {780, 120}, {0, y - 100});
  RectTransform& track = k.node("Track", row.transform(), kCenter, {460, 64});
  k.pill(track, 0xEADBC8, false);
  // Ten units of track stay visible at either end: 10 + 440 + 10 = 460. The bar keeps its full
  // size and only the filled share changes, so a level of 0.5 shows 220 units.
  RectTransform& fillRt = k.node("Fill", track.transform(), {0, 0.5f}, {440, 46}, {10, 0});
  auto& fill = fillRt.gameObject().addComponent<plat::UiImage>();
  fill.setColor(HudColors::of(HudColors::kPrimary));
  fill.setType(plat::UiImage::Type::kFilled);
  fill.setFillMethod(plat::UiImage::FillMethod::kHorizontal);
  RectTransform& valueBox = k.fill("Value", track.transform());
  auto& value = k.text(valueBox.transform(), "", 40, HAlign::kCenter, 0xFFFFFF, 4);
  // The button actions keep copies of `show`, so it holds weak references: if the row is gone when
  // an action runs, the bar and the label are skipped.
  plat::Weak<plat::UiImage> fillRef(&fill);
  plat::Weak<plat::Label> valueRef(&value);
  // `v` is a share of one: 0.25 fills a quarter of the bar and reads "25%". Rounding before the
  // cast keeps a product just under a whole number, such as 69.99999, from being cut to 69.
  auto show = [fillRef, valueRef](float v) {
    if (plat::UiImage* f = fillRef.get()) f->setFillAmount(v);
    if (plat::Label* l = valueRef.get())
      l->setText(std::to_string(static_cast<int>(std::lround(v * 100.0f))) + "%");
  };
  // The bar and the label have no value yet, so the stored level is shown before the first press.
  show(get());
  // Makes the action of one button. `by` is signed, so minus and plus share the same code.
  const auto step = [get, set, show](float by) {
    return GameAction<>::call(
        [get, set, show, by] {
          set(get() + by);
          // The level is read again instead of showing the sum: no limit is applied to the sum
          // here, so the row shows whatever the setter kept.
          show(get());
        },
        "step");
  };
  auto& minus = k.button("Minus", row.transform(), {0, 0.5f}, {120, 120}, {60, 0},
                         HudColors::kSecondary, "", step(-bakery::PlayerOptionsSO::kStep), 60);
  k.text(*minus.transform().find("Face"), "-", 80, HAlign::kCenter, 0xFFFFFF, 5);
  auto& plus = k.button("Plus", row.transform(), {1, 0.5f}, {120, 120}, {-60, 0},
                        HudColors::kPrimary, "", step(bakery::PlayerOptionsSO::kStep), 60);
  k.icon(*plus.transform().find("Face"), plat::Icon::kPlus, kCenter, 90);
}

// One choice row of the "More" page: its name on the left, a button per choice on the right;
// the chosen one sits in a green ring. `get` and `set` speak in the choices' indexes. Nodes are
// placed by their left edge (the pivot follows the anchor).
void choiceRow(HudKit& k, plat::Transform& page, const char* name, float y,
               const std::string& title, const std::vector<std::string>& choices,
               std::function<int()> get, std::function<void(int)> set) {
  constexpr float kWidth = 820, kLeft = 250;
  RectTransform& row = k.node(name, page, {0.5f, 1}, {kWidth, 120}, {0, y});
  RectTransform& titleBox = k.node("Title", row.transform(), {0, 0.5f}, {kLeft - 10, 100}, {0, 0});
  k.text(titleBox.transform(), title, 40, HAlign::kLeft, HudColors::kInk);
  // The choices share the 570 units to the right of the title equally: two choices get 285 each,
  // three get 190.
  const float slot = (kWidth - kLeft) / static_cast<float>(choices.size());
  // `show` is copied into each button's action while the rings are still being added. Sharing the
  // vector lets the copy taken for the first button see the later rings as well; a vector captured
  // by value here would stay empty in every copy.
  auto rings = std::make_shared<std::vector<plat::Weak<plat::GameObject>>>();
  // At most one ring is lit, since a single index is compared with each position; an index outside
  // the choices lights none.
  const auto show = [rings, get] {
    const int chosen = get();
    for (size_t i = 0; i < rings->size(); ++i)
      if (plat::GameObject* r = (*rings)[i].get()) r->setActive(static_cast<int>(i) == chosen);
  };
  for (size_t i = 0; i < choices.size(); ++i) {
    const float left = kLeft + slot * static_cast<float>(i);
    // With three choices the middle one has left = 250 + 190 = 440: its ring runs from 444 to 626
    // and its button from 454 to 616, so 10 units of green show at each side. The ring is made
    // first so that the button lies over it.
    RectTransform& ring = k.node("Ring" + std::to_string(i), row.transform(), {0, 0.5f},
                                 {slot - 8, 118}, {left + 4, 0});
    k.roundRect(ring, kOnBackground, 44, false);
    rings->emplace_back(&ring.gameObject());
    const int index = static_cast<int>(i);
    k.button("Choice" + std::to_string(i), row.transform(), {0, 0.5f}, {slot - 28, 94},
             {left + 14, 0}, HudColors::kSecondary, choices[i],
             GameAction<>::call(
                 [set, show, index] {
                   set(index);
                   show();
                 },
                 "choose"),
             36, 36);
  }
  // Until this first call no ring has been matched with the stored choice; afterwards each press
  // does it.
  show();
}

}  // namespace

plat::Template SettingsWindow::make(HudKit& ui, HudAssets& hud, const SettingsData& data,
                                    bakery::GameStatusSO& status) {
  // The template keeps these addresses, not copies, so the kit, the assets, the settings data and
  // the status must outlive it and the windows it makes.
  HudKit* k = &ui;
  HudAssets* h = &hud;
  const SettingsData* d = &data;
  bakery::GameStatusSO* st = &status;
  // The body runs when the template makes a window, not when make() is called, so the texts, the
  // sounds and the privacy fields are read as they stand at that moment.
  return plat::Template("SettingsPopup", [k, h, d, st](plat::Scene&) -> plat::GameObject& {
    const SettingsTexts& tx = d->texts;
    // Tall enough for the "More" page's rows: the volumes, then the choices under them.
    constexpr float kFirstChoice = -640, kChoiceStep = 140;
    constexpr int kChoices = 3;
    // 640 + 140 * 2 + 60 + 320 = 1300. The last choice row starts at -920 and ends at -1040, and
    // the top of the Back button is 170 above the bottom edge, at -1130, which leaves 90 between
    // them. Another row needs kChoices raised, or it would run into that button.
    constexpr float kHeight = -kFirstChoice + kChoiceStep * (kChoices - 1) + 60 + 320;
    WindowFrame f = WindowFrame::build(*k, "SettingsPopup", {900, kHeight}, tx.title, 0x4D96FF);
    plat::GameObject& root = f.root->gameObject();
    // Two pages: the switches and links, and "More" with the volumes.
    RectTransform& mainPage = k->fill("Main", f.panel->transform());
    RectTransform& morePage = k->fill("More", f.panel->transform());
    plat::Transform& p = mainPage.transform();
    // The window is made asleep: its component reads its fields when it wakes.
    root.setActive(false);
    // The actions name the root object and a method, because the popup component they address is
    // added only after the buttons exist.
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
        k->button("PrivacyPolicy", p, {0.5f, 0}, {390, 120}, {-205, 190}, HudColors::kSecondary,
                  tx.privacyPolicy,
                  call(&bakery::SettingsPopup::openPrivacyPolicy, "openPrivacyPolicy"), 40, 44);
    auto& terms = k->button("TermsOfUse", p, {0.5f, 0}, {390, 120}, {205, 190},
                            HudColors::kSecondary, tx.termsOfUse,
                            call(&bakery::SettingsPopup::openTermsOfUse, "openTermsOfUse"), 40, 44);
    // It covers x -300 to 300 at the height of the two links, which reach from -400 to 400, so it
    // can't be shown together with them. All three objects are handed to the popup component
    // below.
    auto& privacy =
        k->button("PrivacySettings", p, {0.5f, 0}, {600, 120}, {0, 190}, HudColors::kSecondary,
                  tx.privacySettings,
                  call(&bakery::SettingsPopup::openPrivacySettings, "openPrivacySettings"), 40, 44);
    // Nothing is sold, so there is nothing to restore: the button is kept but never shown.
    auto& restore =
        k->button("RestorePurchase", p, {0.5f, 0}, {390, 100}, {0, 40}, HudColors::kDisabled,
                  tx.restorePurchase,
                  call(&bakery::SettingsPopup::restorePurchase, "restorePurchase"), 40, 40);
    restore.gameObject().setActive(false);
    auto& close =
        k->closeButton(f.panel->transform(), call(&bakery::SettingsPopup::close, "close"));
    plat::Weak<plat::GameObject> mainRef(&mainPage.gameObject()), moreRef(&morePage.gameObject());
    // Both pages are set from one flag, so a single press wakes one and puts the other to sleep.
    const auto turnTo = [mainRef, moreRef](bool more) {
      return GameAction<>::call(
          [mainRef, moreRef, more] {
            if (plat::GameObject* m = mainRef.get()) m->setActive(!more);
            if (plat::GameObject* m = moreRef.get()) m->setActive(more);
          },
          "turnPage");
    };
    k->button("MoreButton", p, {0.5f, 0}, {600, 110}, {0, 60}, 0xB983FF, tx.more, turnTo(true), 40,
              44);
    bakery::PlayerOptionsSO* o = &h->options;
    // Stays null when the assets have no sounds; the effects row checks it before playing.
    bakery::SoundEffectSO* sample = h->sounds ? &h->sounds->coin() : nullptr;
    volumeRow(
        *k, morePage.transform(), "MusicVolume", -150, tx.musicVolume,
        [o] { return o->musicVolume(); }, [o](float v) { o->setMusicVolume(v); });
    volumeRow(
        *k, morePage.transform(), "EffectsVolume", -390, tx.effectsVolume,
        [o] { return o->effectsVolume(); },
        [o, sample](float v) {
          // The volume is stored before the coin plays, so the sample is heard at the level just
          // chosen.
          o->setEffectsVolume(v);
          if (sample) sample->play();
        });
    choiceRow(
        *k, morePage.transform(), "Notation", kFirstChoice, tx.notation,
        {tx.compactNotation, tx.fullNotation}, [o] { return o->notation(); },
        [o](int v) { o->setNotation(v); });
    choiceRow(
        *k, morePage.transform(), "Joystick", kFirstChoice - kChoiceStep, tx.joystick,
        {tx.joystickFloating, tx.joystickLeft, tx.joystickRight}, [o] { return o->joystick(); },
        [o](int v) { o->setJoystick(v); });
    choiceRow(
        *k, morePage.transform(), "FrameRate", kFirstChoice - 2 * kChoiceStep, tx.frameRate,
        {tx.frameRate30, tx.frameRate60, tx.frameRateDisplay}, [o] { return o->frameRate(); },
        [o](int v) { o->setFrameRate(v); });
    k->button("Back", morePage.transform(), {0.5f, 0}, {600, 110}, {0, 60}, HudColors::kSecondary,
              tx.back, turnTo(false), 40, 44);
    // A newly made window starts on the main page.
    morePage.gameObject().setActive(false);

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
  // Top left under the coins: the right side holds the level widget and the orders' button.
  RectTransform& rt = ui.node("Settings", root, {0, 1}, {130, 130}, {40, -250});
  // The outer slot keeps the place on the HUD while this inner node does the sliding, so the two
  // offsets never mix.
  RectTransform& slide = ui.fill("Anchor", rt.transform());
  plat::GameObject& obj = rt.gameObject();
  // The button spans 40 to 170 from the left edge, so the hiding offset of -260 puts it at -220 to
  // -90, wholly off the screen.
  obj.addComponent<bakery::UIPopupTrigger>(
      bakery::UIBasicElement::Layout{&slide, {-260, 0}, 0, &hud.settingsButtonBehavior},
      &hud.popupManager, make(ui, hud, data, status));
  // The component that opens the window is also the one told about open windows, so it can move
  // its own button out of the way.
  obj.addComponent<bakery::GameEventBoolListener>(
      popupActive, GameAction<bool>::bind(obj, &bakery::UIBasicElement::popupStatusChanged,
                                          "UIPopupTrigger", "popupStatusChanged"));
  // The button hangs on the sliding node and moves with it, but its action goes to `obj`, which
  // holds the trigger.
  auto& b = ui.button(
      "Button", slide.transform(), kCenter, {130, 130}, {0, 0}, 0x4D96FF, "",
      GameAction<>::bind(obj, &bakery::UIPopupTrigger::showPopup, "UIPopupTrigger", "showPopup"),
      40);
  ui.icon(*b.transform().find("Face"), plat::Icon::kGear, kCenter, 96)
      .setColor(plat::Color::white());
}

}  // namespace content
