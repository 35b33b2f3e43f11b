#include "content/hud/AwardsHud.h"

#include <string>

#include "content/data/GameData.h"
#include "content/hud/HudAssets.h"
#include "content/hud/ListEntryParts.h"
#include "content/hud/SideButton.h"
#include "content/kit/HudKit.h"
#include "content/kit/WindowFrame.h"
#include "content/progression/ProgressionRun.h"
#include "content/world/WorldKit.h"
#include "game/progression/AwardElement.h"
#include "game/progression/AwardsPopup.h"
#include "game/services/Analytics.h"
#include "game/signals/GameEventListener.h"
#include "game/signals/ReadySignalListener.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIBasicElement.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIRoundRect.h"
#include "game/ui/WarningIcon.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiImage.h"

namespace content {
namespace {

using bakery::GameAction;
using plat::Color;
using plat::HAlign;
using plat::Icon;
using plat::RectTransform;

constexpr glm::vec2 kCenter{0.5f, 0.5f};

using Bar = ListEntryParts::Bar;

// One goal: the medal on the left, what it asks over its bar, the gems and the collect button.
plat::Template entry(HudKit& kit) {
  HudKit* k = &kit;
  return plat::Template("AwardElement", [k](plat::Scene& s) -> plat::GameObject& {
    RectTransform& rt = plat::makeUiObject(s, "AwardElement", nullptr);
    rt.setSize({820, 220});
    k->shadow(rt.transform(), kCenter, {820, 220}, {0, 0}, 40);
    RectTransform& borderRt = k->fill("Border", rt.transform());
    auto& border = k->roundRect(borderRt, 0xEBD9C0, 40, false);
    RectTransform& inner = k->node("Inner", rt.transform(), kCenter, {808, 208}, {0, 0});
    auto& background = k->roundRect(inner, 0xFFF8EC, 34, false);
    plat::Transform& a = rt.transform();
    RectTransform& medalRt = k->node("Medal", a, {0, 0.5f}, {130, 130}, {30, 0});
    // White: the entry tints it bronze, silver or gold.
    auto& medal = k->roundRect(medalRt, 0xFFFFFF, 65, false);
    k->icon(medalRt.transform(), Icon::kStar, kCenter, 90).setColor(Color::white());
    RectTransform& titleBox = k->node("Title", a, {0, 1}, {420, 60}, {185, -34});
    auto& title = k->text(titleBox.transform(), "", 40, HAlign::kLeft, HudColors::kInk);
    Bar b = ListEntryParts::bar(*k, a, {0, 0}, {420, 50}, {185, 40}, HudColors::kPrimary, 32);
    RectTransform& rewardRt = k->node("Reward", a, {1, 1}, {190, 70}, {-26, -22});
    k->pill(rewardRt, 0xDDF6FF, false);
    auto& reward = k->text(rewardRt.transform(), "", 40, HAlign::kCenter, 0x1C7FA3);
    reward.setRichText(true);
    RectTransform& checkRt = k->node("Check", a, {1, 0.5f}, {90, 90}, {-75, 0});
    k->pill(checkRt, HudColors::kPrimary);
    k->icon(checkRt.transform(), Icon::kTick, kCenter, 64).setColor(Color::white());
    plat::GameObject* entryObj = &rt.gameObject();
    auto& button = k->button("Collect", a, {1, 0}, {190, 96}, {-26, 24}, HudColors::kPrimary, "",
                             GameAction<>::bind(*entryObj, &bakery::AwardElement::claimReward,
                                                "AwardElement", "claimReward"),
                             40, 40);
    RectTransform& statusRt = k->fill("Status", *button.transform().find("Face"));
    auto& status = k->text(statusRt.transform(), "", 38, HAlign::kCenter, 0xFFFFFF, 5);
    RectTransform& flashRt = k->fill("Flash", a);
    auto& flash = k->roundRect(flashRt, 0xFFFFFF, 40, false);
    flash.setColor(Color(1, 1, 1, 0));
    flash.setRaycastTarget(false);
    rt.gameObject().addComponent<bakery::AwardElement>(
        bakery::AwardElement::Links{.view = {.title = &title,
                                             .description = nullptr,
                                             .progress = b.text,
                                             .bar = b.fill,
                                             .rewardValue = &reward,
                                             .status = &status,
                                             .rewardBox = &rewardRt.gameObject(),
                                             .checkMark = &checkRt.gameObject(),
                                             .button = &button,
                                             .border = &border,
                                             .background = &background},
                                    .medal = &medal,
                                    .flash = &flash,
                                    .colors = ListEntryParts::colors(),
                                    .flashTime = 1.0f});
    return rt.gameObject();
  });
}

plat::Template window(HudKit& kit, HudAssets& hud, WorldKit& wk, bakery::GameStatusSO& status,
                      ProgressionRun& progression, bakery::Analytics* analytics) {
  HudKit* k = &kit;
  HudAssets* h = &hud;
  WorldKit* w = &wk;
  bakery::GameStatusSO* gs = &status;
  ProgressionRun* run = &progression;
  plat::Template icon = entry(kit);
  return plat::Template(
      "AwardsPopup", [k, h, w, gs, run, analytics, icon](plat::Scene& s) -> plat::GameObject& {
        WindowFrame f = WindowFrame::build(*k, "AwardsPopup", {940, 1760}, w->data.awardTexts.title,
                                           HudColors::kSecondary);
        plat::GameObject& root = f.root->gameObject();
        plat::Transform& p = f.panel->transform();
        // The player's panel: the medals, the level and its XP.
        RectTransform& head = k->node("Player", p, {0.5f, 1}, {840, 200}, {0, -110});
        k->roundRect(head, 0xFFF1C2, 40, false);
        RectTransform& medalRt =
            k->node("Medals", head.transform(), {0, 0.5f}, {120, 120}, {30, 0});
        k->roundRect(medalRt, 0xFFC83A, 60, false);
        k->icon(medalRt.transform(), Icon::kStar, kCenter, 84).setColor(HudColors::of(0xCD7F32));
        RectTransform& countBox =
            k->node("Count", head.transform(), {0, 0.5f}, {120, 70}, {160, 0});
        auto& medals = k->text(countBox.transform(), "0", 56, HAlign::kLeft, HudColors::kInk);
        RectTransform& levelBox = k->node("Level", head.transform(), {0, 1}, {440, 64}, {330, -26});
        auto& level = k->text(levelBox.transform(), "", 44, HAlign::kLeft, HudColors::kInk);
        Bar xp = ListEntryParts::bar(*k, head.transform(), {0, 0}, {470, 56}, {330, 34},
                                     HudColors::kSecondary, 32);
        plat::ScrollView& scroll = plat::ScrollView::create(s, p, "Scroll");
        scroll.gameObject().getComponent<RectTransform>()->place(kCenter, {860, 1360}, {0, -170});
        auto& popup = root.addComponent<bakery::AwardsPopup>(
            bakery::PopupWindow::Links{f.panel, &h->screenCenter, &h->popupClosed},
            bakery::ItemSelector::Grid{1, 6, {0, 20}, icon, &scroll, scroll.content()},
            bakery::AwardsPopup::Links{.awardManager = run->awards.get(),
                                       .gameStatus = gs,
                                       .levelUpManager = &run->levels,
                                       .analytics = analytics,
                                       .highestFloor = [run] { return run->lastFloor(); },
                                       .medalCount = &medals,
                                       .playerLevel = &level,
                                       .xp = xp.text,
                                       .fillBar = xp.fill,
                                       .colors = ListEntryParts::colors(),
                                       .gemCounterBehavior = &h->gemCounterBehavior});
        popup.setCloseButton(&k->closeButton(
            p, GameAction<>::bind(root, &bakery::AwardsPopup::close, "AwardsPopup", "close")));
        return root;
      });
}

}  // namespace

void AwardsHud::build(HudKit& ui, plat::Transform& root, HudAssets& hud, WorldKit& kit,
                      bakery::GameStatusSO& status, ProgressionRun& progression) {
  plat::Template popup =
      window(ui, hud, kit, status, progression, ui.scene().service<bakery::Analytics>());
  bakery::UIButton& b =
      SideButton::build(ui, root,
                        {.name = "Awards",
                         .buttonName = "AwardsButton",
                         // Not "Warning": the autoplay finds the Big Orders' dot by that name.
                         .warningName = "AwardsWarning",
                         .actionName = "openAwards",
                         .top = -960,  // a slot below the Big Orders' button
                         .color = 0xF2A93B,
                         .caption = kit.data.awardTexts.button,
                         .popup = popup,
                         .popupManager = &hud.popupManager,
                         .behavior = &progression.awardButtonBehavior,
                         .popupActive = &kit.signals.popupActive,
                         .warn = &progression.goalReached,     // a goal waits to be collected
                         .shown = &progression.awardsReady});  // from the first floor bought on
  plat::Transform& face = *b.transform().find("Face");
  // A medal: a gold disc with its star, unlike the orders' plain star.
  RectTransform& disc = ui.node("Medal", face, kCenter, {104, 104}, {0, 0});
  ui.roundRect(disc, 0xFFE08A, 52, false);
  ui.icon(disc.transform(), Icon::kStar, kCenter, 72).setColor(HudColors::of(0xCD7F32));
}

}  // namespace content
