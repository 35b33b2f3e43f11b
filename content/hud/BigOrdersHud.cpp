#include "content/hud/BigOrdersHud.h"

#include <string>

#include "content/data/GameData.h"
#include "content/hud/HudAssets.h"
#include "content/hud/ListEntryParts.h"
#include "content/hud/SideButton.h"
#include "content/kit/HudKit.h"
#include "content/kit/WindowFrame.h"
#include "content/progression/ProgressionRun.h"
#include "content/world/WorldKit.h"
#include "game/progression/BigOrdersPopup.h"
#include "game/progression/CurrentJobInfo.h"
#include "game/progression/JobElement.h"
#include "game/progression/JobOnboarding.h"
#include "game/signals/GameEventListener.h"
#include "game/signals/ReadySignalListener.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIBasicElement.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIPill.h"
#include "game/ui/UIRoundRect.h"
#include "game/ui/WarningIcon.h"
#include "game/world/WorldTile.h"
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

// A panel whose border and background take the look's colours.
struct Framed {
  RectTransform* rt;
  bakery::UIRoundRect* border;
  bakery::UIRoundRect* background;
};
Framed framed(HudKit& k, plat::Transform& parent, const std::string& name, glm::vec2 anchor,
              glm::vec2 size, glm::vec2 pos) {
  RectTransform& rt = k.node(name, parent, anchor, size, pos);
  RectTransform& borderRt = k.fill("Border", rt.transform());
  auto& border = k.roundRect(borderRt, 0xEBD9C0, 40, false);
  RectTransform& inner = k.node("Inner", rt.transform(), kCenter, size - glm::vec2(12), {0, 0});
  auto& background = k.roundRect(inner, 0xFFF8EC, 34, false);
  return {&rt, &border, &background};
}

// One entry: the order's title and what to scoop over its bar, the reward and the collect
// button on the right; or, locked, what it needs.
plat::Template entry(HudKit& kit, WorldKit& wk, const bakery::PlayerOptionsSO& options) {
  HudKit* k = &kit;
  const bakery::VariableStringSO* coin = &wk.variables.coinCountIcon;
  const bakery::PlayerOptionsSO* o = &options;
  return plat::Template("JobElement", [k, coin, o](plat::Scene& s) -> plat::GameObject& {
    RectTransform& rt = plat::makeUiObject(s, "JobElement", nullptr);
    rt.setSize({820, 250});
    RectTransform& shadowRt = k->fill("Shadow", rt.transform());
    k->shadow(shadowRt.transform(), kCenter, {820, 250}, {0, 0}, 40);
    plat::GameObject& shadow = shadowRt.gameObject();
    // The active view.
    Framed f = framed(*k, rt.transform(), "Active", kCenter, {820, 250}, {0, 0});
    plat::Transform& a = f.rt->transform();
    RectTransform& titleBox = k->node("Title", a, {0, 1}, {500, 60}, {36, -24});
    auto& title = k->text(titleBox.transform(), "", 44, HAlign::kLeft, HudColors::kInk);
    RectTransform& descBox = k->node("Description", a, {0, 1}, {500, 56}, {36, -86});
    // White with a dark edge: the amount's yellow reads on the cream.
    auto& description = k->text(descBox.transform(), "", 36, HAlign::kLeft, 0xFFFFFF, 4);
    description.setRichText(true);
    Bar b = ListEntryParts::bar(*k, a, {0, 0}, {500, 50}, {36, 30}, HudColors::kPrimary, 32);
    RectTransform& rewardRt = k->node("Reward", a, {1, 1}, {220, 70}, {-30, -24});
    k->pill(rewardRt, 0xFFF1C2, false);
    auto& reward = k->text(rewardRt.transform(), "", 40, HAlign::kCenter, 0x8A5A1E);
    reward.setRichText(true);
    RectTransform& checkRt = k->node("Check", a, {1, 1}, {90, 90}, {-95, -14});
    k->pill(checkRt, HudColors::kPrimary);
    k->icon(checkRt.transform(), Icon::kTick, kCenter, 64).setColor(Color::white());
    plat::GameObject* entryObj = &rt.gameObject();
    auto& button = k->button("Collect", a, {1, 0}, {220, 100}, {-30, 26}, HudColors::kPrimary, "",
                             GameAction<>::bind(*entryObj, &bakery::JobElement::claimReward,
                                                "JobElement", "claimReward"),
                             40, 40);
    RectTransform& statusRt = k->fill("Status", *button.transform().find("Face"));
    auto& status = k->text(statusRt.transform(), "", 40, HAlign::kCenter, 0xFFFFFF, 5);
    RectTransform& flashRt = k->fill("Flash", a);
    auto& flash = k->roundRect(flashRt, 0xFFFFFF, 40, false);
    flash.setColor(Color(1, 1, 1, 0));
    flash.setRaycastTarget(false);
    // The locked view.
    RectTransform& locked = k->node("Locked", rt.transform(), kCenter, {820, 250}, {0, 0});
    k->roundRect(locked, 0xEDE6DE, 40, false);
    k->icon(locked.transform(), Icon::kLock, {0, 0.5f}, 100, {40, 0})
        .setColor(HudColors::of(0xA89C90));
    RectTransform& lnBox = k->node("Name", locked.transform(), {0, 0.5f}, {600, 60}, {170, 34});
    auto& lockedName = k->text(lnBox.transform(), "", 44, HAlign::kLeft, 0x8A7A6E);
    RectTransform& ldBox = k->node("Needs", locked.transform(), {0, 0.5f}, {600, 56}, {170, -34});
    auto& lockedDescription = k->text(ldBox.transform(), "", 36, HAlign::kLeft, 0xA89C90);
    auto& element = rt.gameObject().addComponent<bakery::JobElement>();
    element.view = bakery::JobView({.title = &title,
                                    .description = &description,
                                    .progress = b.text,
                                    .bar = b.fill,
                                    .rewardValue = &reward,
                                    .status = &status,
                                    .rewardBox = &rewardRt.gameObject(),
                                    .checkMark = &checkRt.gameObject(),
                                    .button = &button,
                                    .border = f.border,
                                    .background = f.background});
    element.shadow.reset(&shadow);
    element.activeView.reset(&f.rt->gameObject());
    element.lockedView.reset(&locked.gameObject());
    element.lockedName.reset(&lockedName);
    element.lockedDescription.reset(&lockedDescription);
    element.flashGraphic.reset(&flash);
    element.coinCountIcon = coin;
    element.options = o;
    element.colors = ListEntryParts::colors();
    return rt.gameObject();
  });
}

plat::Template window(HudKit& kit, HudAssets& hud, WorldKit& wk, bakery::GameStatusSO& status,
                      ProgressionRun& progression) {
  HudKit* k = &kit;
  HudAssets* h = &hud;
  WorldKit* w = &wk;
  bakery::GameStatusSO* gs = &status;
  bakery::JobsManagerSO* jobs = progression.jobs.get();
  plat::Template icon = entry(kit, wk, hud.options);
  return plat::Template(
      "BigOrdersPopup", [k, h, w, gs, jobs, icon](plat::Scene& s) -> plat::GameObject& {
        WindowFrame f = WindowFrame::build(*k, "BigOrdersPopup", {940, 1760},
                                           w->data.orderTexts.title, HudColors::kSecondary);
        plat::GameObject& root = f.root->gameObject();
        plat::Transform& p = f.panel->transform();
        // The batch: how many orders, its gems and its collect button.
        Framed batch = framed(*k, p, "Batch", {0.5f, 1}, {840, 260}, {0, -110});
        plat::Transform& bt = batch.rt->transform();
        RectTransform& descBox = k->node("Description", bt, {0, 1}, {520, 70}, {36, -30});
        auto& description = k->text(descBox.transform(), "", 42, HAlign::kLeft, 0xFFFFFF, 5);
        description.setRichText(true);
        Bar b = ListEntryParts::bar(*k, bt, {0, 0}, {520, 56}, {36, 40}, HudColors::kGem, 36);
        RectTransform& rewardRt = k->node("Reward", bt, {1, 1}, {220, 80}, {-30, -30});
        k->pill(rewardRt, 0xDDF6FF, false);
        auto& reward = k->text(rewardRt.transform(), "", 44, HAlign::kCenter, 0x1C7FA3);
        reward.setRichText(true);
        RectTransform& checkRt = k->node("Check", bt, {1, 1}, {100, 100}, {-90, -20});
        k->pill(checkRt, HudColors::kPrimary);
        k->icon(checkRt.transform(), Icon::kTick, kCenter, 70).setColor(Color::white());
        checkRt.gameObject().setActive(false);
        auto& collect =
            k->button("BatchCollect", bt, {1, 0}, {220, 100}, {-30, 36}, HudColors::kPrimary, "",
                      GameAction<>::bind(root, &bakery::BigOrdersPopup::ordersCompleted,
                                         "BigOrdersPopup", "ordersCompleted"),
                      40, 40);
        RectTransform& statusRt = k->fill("Status", *collect.transform().find("Face"));
        auto& statusText = k->text(statusRt.transform(), "", 40, HAlign::kCenter, 0xFFFFFF, 5);
        plat::ScrollView& scroll = plat::ScrollView::create(s, p, "Scroll");
        scroll.gameObject().getComponent<RectTransform>()->place(kCenter, {860, 1300}, {0, -190});
        auto& popup = root.addComponent<bakery::BigOrdersPopup>(
            bakery::PopupWindow::Links{f.panel, &h->screenCenter, &h->popupClosed},
            bakery::ItemSelector::Grid{1, 5, {0, 20}, icon, &scroll, scroll.content()},
            bakery::BigOrdersPopup::Links{.jobsManager = jobs,
                                          .gameStatus = gs,
                                          .batch = {.title = nullptr,
                                                    .description = &description,
                                                    .progress = b.text,
                                                    .bar = b.fill,
                                                    .rewardValue = &reward,
                                                    .status = &statusText,
                                                    .rewardBox = &rewardRt.gameObject(),
                                                    .checkMark = &checkRt.gameObject(),
                                                    .button = &collect,
                                                    .border = batch.border,
                                                    .background = batch.background},
                                          .colors = ListEntryParts::colors(),
                                          .coinCounterBehavior = &h->coinCounterBehavior,
                                          .gemCounterBehavior = &h->gemCounterBehavior});
        // Last, so a quick look at the window finds what can be collected before the way out.
        popup.setCloseButton(&k->closeButton(
            p,
            GameAction<>::bind(root, &bakery::BigOrdersPopup::close, "BigOrdersPopup", "close")));
        return root;
      });
}

void card(HudKit& ui, plat::Transform& root, HudAssets& hud, WorldKit& kit,
          bakery::GameStatusSO& status, ProgressionRun& progression) {
  RectTransform& rt = ui.node("CurrentJob", root, {0, 1}, {300, 250}, {20, -730});
  // Built asleep: its button binds to the card when it wakes, so the card must be there first.
  rt.gameObject().setActive(false);
  ui.shadow(rt.transform(), kCenter, {300, 250}, {0, 0}, 40, true);
  RectTransform& face = ui.fill("Face", rt.transform());
  auto& body = face.gameObject().addComponent<bakery::UIRoundRect>();
  body.cornerRadius = 40;
  body.setVerticalGradient(Color(0.23f, 0.18f, 0.16f, 0.78f), Color(0.23f, 0.18f, 0.16f, 0.66f));
  RectTransform& head = ui.node("Heading", rt.transform(), {0.5f, 1}, {220, 56}, {0, 24});
  ui.pill(head, HudColors::kSecondary);
  ui.text(head.transform(), kit.data.orderTexts.card, 36, HAlign::kCenter, 0xFFFFFF, 4);
  // Scooping: what, and how far.
  RectTransform& active = ui.fill("Active", rt.transform());
  RectTransform& descBox =
      ui.node("Description", active.transform(), {0.5f, 1}, {270, 120}, {0, -44});
  auto& description = ui.text(descBox.transform(), "", 40, HAlign::kCenter, 0xFFFFFF, 4);
  description.setRichText(true);
  description.setWrap(true);
  Bar b = ListEntryParts::bar(ui, active.transform(), {0.5f, 0}, {250, 44}, {0, 24},
                              HudColors::kPrimary, 28);
  // Done: the coins and the collect button.
  RectTransform& done = ui.fill("Completed", rt.transform());
  RectTransform& rewardBox = ui.node("Reward", done.transform(), {0.5f, 1}, {270, 80}, {0, -50});
  auto& reward = ui.text(rewardBox.transform(), "", 52, HAlign::kCenter, 0xFFFFFF, 5);
  reward.setRichText(true);
  plat::GameObject* cardObj = &rt.gameObject();
  auto& collect = ui.button(
      "JobCollect", done.transform(), {0.5f, 0}, {240, 100}, {0, 24}, HudColors::kPrimary,
      "Collect",
      GameAction<>::bind(*cardObj, &bakery::CurrentJobInfo::collect, "CurrentJobInfo", "collect"),
      40, 40);
  (void)collect;
  done.gameObject().setActive(false);
  auto& info = rt.gameObject().addComponent<bakery::CurrentJobInfo>();
  info.jobsManager = progression.jobs.get();
  info.gameStatus = &status;
  info.activeView.reset(&active.gameObject());
  info.completedView.reset(&done.gameObject());
  info.description.reset(&description);
  info.progressBar.reset(b.fill);
  info.reward.reset(&reward);
  info.coinCountIcon = &kit.variables.coinCountIcon;
  plat::GameObject& o = rt.gameObject();
  o.addComponent<bakery::GameEventBoolListener>(
      kit.signals.popupActive,
      GameAction<bool>::bind(o, &bakery::CurrentJobInfo::popupStatusChanged, "CurrentJobInfo",
                             "popupStatusChanged"));
  o.addComponent<bakery::GameEventListener>(
      progression.jobUpdate,
      GameAction<>::bind(o, &bakery::CurrentJobInfo::jobUpdate, "CurrentJobInfo", "jobUpdate"));
  o.addComponent<bakery::GameEventFloatListener>(
      progression.jobProgress,
      GameAction<float>::bind(o, &bakery::CurrentJobInfo::progress, "CurrentJobInfo", "progress"));
  o.setActive(true);
  (void)hud;
}

void button(HudKit& ui, plat::Transform& root, HudAssets& hud, WorldKit& kit,
            const plat::Template& popup, ProgressionRun& progression) {
  bakery::UIButton& b =
      SideButton::build(ui, root,
                        {.name = "BigOrders",
                         .buttonName = "BigOrdersButton",
                         .warningName = "Warning",
                         .actionName = "openBigOrders",
                         .top = -740,
                         .color = HudColors::kSecondary,
                         .caption = kit.data.orderTexts.button,
                         .popup = popup,
                         .popupManager = &hud.popupManager,
                         .behavior = &hud.jobsButtonBehavior,
                         .popupActive = &kit.signals.popupActive,
                         .warn = &progression.jobCompleted,  // an order or a batch waits
                         .shown = &progression.jobsReady});  // from the first order on
  ui.icon(*b.transform().find("Face"), Icon::kStar, kCenter, 96).setColor(Color::white());
}

}  // namespace

void BigOrdersHud::build(HudKit& ui, plat::Transform& root, HudAssets& hud, WorldKit& kit,
                         bakery::GameStatusSO& status, ProgressionRun& progression) {
  card(ui, root, hud, kit, status, progression);
  button(ui, root, hud, kit, window(ui, hud, kit, status, progression), progression);
  // The tutorial's steps of the first order.
  plat::GameObject& guide = ui.scene().createObject("JobOnboarding", &root);
  bakery::WorldVariables* vars = &kit.variables;
  guide.addComponent<bakery::JobOnboarding>(progression.onboarding, [vars] {
    const bakery::WorldTile* t = vars->playerTile.value.get();
    return t ? t->number : 0;
  });
  guide.addComponent<bakery::GameEventFloatListener>(
      progression.firstJobUnlocked,
      GameAction<float>::bind(guide, &bakery::JobOnboarding::firstJobUnlocked, "JobOnboarding",
                              "firstJobUnlocked"));
}

}  // namespace content
