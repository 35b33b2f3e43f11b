/*
 * Prepares the templates of four windows and opens them through the shared popup manager. build()
 * has to run first: until then the templates are not valid, and the open functions give up, except
 * the product choice, which falls back to its first option. What differs from one opening to the
 * next is passed in a callback that casts the opened window to its own class and calls
 * initialize() on it; what stays the same is wired in by the template.
 */
#include "content/hud/WorldWindows.h"

#include <string>

#include "content/data/GameData.h"
#include "content/hud/GoodPicture.h"
#include "content/hud/HudAssets.h"
#include "content/hud/LetterWindow.h"
#include "content/kit/HudKit.h"
#include "content/kit/WindowFrame.h"
#include "content/world/WorldKit.h"
#include "game/ui/PopupManager.h"
#include "game/ui/RateUs.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIPill.h"
#include "game/ui/UIRoundRect.h"
#include "game/world/BakeSelection.h"
#include "game/world/BakedGoodInfo.h"
#include "game/world/ProgessSO.h"
#include "game/world/UnlockStep.h"
#include "game/world/World.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"

namespace content {
namespace {

using bakery::GameAction;
using plat::HAlign;
using plat::RectTransform;

constexpr glm::vec2 kCenter{0.5f, 0.5f};

// A card of the choice: the good on a cream plate, its name, its price and a pick button.
bakery::BakedGoodInfo& card(HudKit& kit, plat::Transform& parent, const std::string& name,
                            glm::vec2 pos, const GameData& data, plat::GameObject& window,
                            int option) {
  // Two cards of this width stand at x -215 and 215, covering -405 to -25 and 25 to 405, so 50
  // units stay free between them.
  const glm::vec2 size{380, 680};
  RectTransform& rt = kit.node(name, parent, kCenter, size, pos);
  kit.shadow(rt.transform(), kCenter, size, {0, 0}, 48);
  RectTransform& face = kit.fill("Face", rt.transform());
  kit.roundRect(face, HudColors::kCream, 48, false);
  RectTransform& plate = kit.node("Plate", rt.transform(), {0.5f, 1}, {300, 300}, {0, -40});
  kit.pill(plate, 0xF6EBDD, false);
  // An empty container: the picture depends on the product, which isn't known while the card is
  // being built.
  RectTransform& model = kit.node("Model", plate.transform(), kCenter, {260, 260});
  RectTransform& nameBox = kit.node("Name", rt.transform(), {0.5f, 1}, {360, 80}, {0, -360});
  auto& productName = kit.text(nameBox.transform(), "", 56, HAlign::kCenter, HudColors::kInk);
  RectTransform& priceBox = kit.node("Price", rt.transform(), {0.5f, 1}, {280, 70}, {0, -440});
  kit.pill(priceBox, 0xFFF1C2, false);
  auto& price = kit.text(priceBox.transform(), "", 40, HAlign::kCenter, 0x8A5A1E);
  HudKit* k = &kit;
  auto& info = rt.gameObject().addComponent<bakery::BakedGoodInfo>();
  info.modelContainer.reset(&model);
  info.productName.reset(&productName);
  info.price.reset(&price);
  // Draws the product's picture into the container it is given, at 240 in a box of 260. It keeps
  // the kit's address, so the kit must outlive the card.
  info.picture = [k](plat::Transform& c, const bakery::OvenProductSO& p) {
    GoodPicture::draw(*k, c, p, 240);
  };
  // The selection component is added to the window after both cards are made, so it can't be
  // captured here. The action keeps a weak reference to the window and looks the component up at
  // the press; if either is gone, nothing is chosen.
  plat::Weak<plat::GameObject> win(&window);
  kit.button("Pick", rt.transform(), {0.5f, 0}, {300, 110}, {0, 40}, HudColors::kPrimary,
             data.windows.chooseButton,
             GameAction<>::call(
                 [win, option] {
                   if (plat::GameObject* w = win.get())
                     if (auto* sel = w->getComponent<bakery::BakeSelection>()) sel->choose(option);
                 },
                 "choose"),
             44, 48);
  return info;
}

}  // namespace

WorldWindows::WorldWindows(HudAssets& hud, WorldKit& kit, bakery::GameStatusSO& status)
    : hud_(hud), kit_(kit), status_(status) {}

void WorldWindows::build(HudKit& ui) {
  // The templates keep these addresses and use them each time a window is made, so the kit, the
  // assets, the world kit and the status must outlive them.
  HudKit* k = &ui;
  HudAssets* hud = &hud_;
  WorldKit* wk = &kit_;
  bakery::GameStatusSO* status = &status_;

  bakeSelection_ = plat::Template("BakeSelection", [k, hud, wk](plat::Scene&) -> plat::GameObject& {
    const GameData& data = wk->data;
    WindowFrame f = WindowFrame::build(*k, "BakeSelection", {920, 980}, data.windows.chooseTitle,
                                       HudColors::kSecondary);
    plat::GameObject& root = f.root->gameObject();
    // The last argument is the option that the card's button passes to choose(): 0 for the left
    // card and 1 for the right, the same order in which the cards are handed to the component
    // below.
    auto& a = card(*k, f.panel->transform(), "Card1", {-215, -30}, data, root, 0);
    auto& b = card(*k, f.panel->transform(), "Card2", {215, -30}, data, root, 1);
    root.addComponent<bakery::BakeSelection>(
        bakery::PopupWindow::Links{f.panel, &hud->screenCenter, &hud->popupClosed},
        bakery::BakeSelection::Cards{&a, &b, data.world.priceFormat});
    return root;
  });

  unlockStep_ =
      plat::Template("UnlockStep", [k, hud, wk, status](plat::Scene&) -> plat::GameObject& {
        const GameData& data = wk->data;
        WindowFrame f = WindowFrame::build(*k, "UnlockStep", {860, 980}, data.windows.stepTitle,
                                           HudColors::kPrimary);
        plat::GameObject& root = f.root->gameObject();
        plat::Transform& p = f.panel->transform();
        RectTransform& floorBox = k->node("Floor", p, {0.5f, 1}, {760, 70}, {0, -110});
        auto& floor = k->text(floorBox.transform(), "", 44, HAlign::kCenter, 0x8A7A6E);
        RectTransform& glow = k->node("Glow", p, {0.5f, 1}, {260, 260}, {0, -310});
        k->pill(glow, 0xFFF1C2, false);
        // The star is a fixed picture drawn here; the component gets no icon of its own, so its
        // `icon` entry stays empty.
        k->icon(glow.transform(), plat::Icon::kStar, kCenter, 190);
        RectTransform& subBox = k->node("Subtitle", p, {0.5f, 1}, {780, 90}, {0, -490});
        auto& subtitle = k->text(subBox.transform(), "", 60, HAlign::kCenter, HudColors::kInk, 0);
        RectTransform& elBox = k->node("Elements", p, {0.5f, 1}, {360, 70}, {0, -575});
        k->pill(elBox, HudColors::kInk, false);
        auto& elements = k->text(elBox.transform(), "", 40, HAlign::kCenter, 0xFFFFFF);
        RectTransform& descBox = k->node("Description", p, {0.5f, 1}, {760, 90}, {0, -670});
        auto& description = k->text(descBox.transform(), "", 42, HAlign::kCenter, 0x6B5B50);
        // The labels above are created blank and handed over here, so the component can write the
        // texts of the step it is opened for.
        auto& window = root.addComponent<bakery::UnlockStep>(
            bakery::PopupWindow::Links{f.panel, &hud->screenCenter, &hud->popupClosed},
            bakery::UnlockStep::Texts{.elements = &elements,
                                      .subtitle = &subtitle,
                                      .tileName = &floor,
                                      .description = &description,
                                      .icon = {},
                                      .elementUnlockName = &wk->variables.elementStepName,
                                      .floorName =
                                          [wk](int n) {
                                            // The world is looked up at each call, so the window
                                            // may be made before there is one. Without a world the
                                            // floor is named by its number counted from one: n = 0
                                            // gives "1".
                                            bakery::World* w = wk->variables.world.value.get();
                                            return w ? w->tileName(n) : std::to_string(n + 1);
                                          },
                                      .gameStatus = status,
                                      .ratePrompt = {}});
        auto& ok = k->button(
            "Ok", p, {0.5f, 0}, {420, 130}, {0, 60}, HudColors::kPrimary, data.windows.stepButton,
            GameAction<>::bind(root, &bakery::UnlockStep::close, "UnlockStep", "close"));
        window.setCloseButton(&ok);  // the back button presses it
        return root;
      });

  // The letter has a builder of its own and takes its texts from the settings data.
  letter_ = LetterWindow::make(ui, hud_, kit_.data.settings, status_);

  // Unlike the others this template also captures `this`, because titleOf and newTitleOpened are
  // read when the window is made. They can therefore be assigned after build(), but this object
  // must stay alive and at the same address as long as the template is used.
  newTitle_ =
      plat::Template("NewTilePopup", [k, hud, wk, status, this](plat::Scene&) -> plat::GameObject& {
        const GameData& data = wk->data;
        WindowFrame f = WindowFrame::build(*k, "NewTilePopup", {860, 900},
                                           data.windows.newTitleTitle, 0xB983FF);
        plat::GameObject& root = f.root->gameObject();
        plat::Transform& p = f.panel->transform();
        // The badge, then the title and what it unlocks under it, clear of each other.
        RectTransform& lvBox = k->node("Level", p, {0.5f, 1}, {220, 220}, {0, -170});
        k->pill(lvBox, HudColors::kCoin);
        auto& level = k->text(lvBox.transform(), "", 96, HAlign::kCenter, 0xFFFFFF, 6);
        RectTransform& tBox = k->node("TitleName", p, {0.5f, 1}, {780, 90}, {0, -420});
        auto& title = k->text(tBox.transform(), "", 60, HAlign::kCenter, HudColors::kInk);
        RectTransform& jBox = k->node("Job", p, {0.5f, 1}, {760, 90}, {0, -515});
        auto& job = k->text(jBox.transform(), "", 42, HAlign::kCenter, 0x6B5B50);
        // Made before the component, because the component takes the button's object among its
        // texts and parts.
        auto& close = k->button(
            "Close", p, {0.5f, 0}, {420, 130}, {0, 60}, HudColors::kPrimary,
            data.windows.closeButton,
            GameAction<>::bind(root, &bakery::NewTilePopup::close, "NewTilePopup", "close"));
        auto& window = root.addComponent<bakery::NewTilePopup>(
            bakery::PopupWindow::Links{f.panel, &hud->screenCenter, &hud->popupClosed},
            bakery::NewTilePopup::Texts{.title = &title,
                                        .jobDescription = &job,
                                        .level = &level,
                                        .closeButton = &close.gameObject(),
                                        .gameStatus = status,
                                        .titleOf = titleOf,
                                        .opened = newTitleOpened});
        window.setCloseButton(&close);  // the back button presses it, once it shows
        return root;
      });
}

// Does nothing without a manager or a template. The day and the rate flag are captured by value,
// so the callback doesn't depend on this call's arguments.
void WorldWindows::openLetter(int day, bool rate) {
  bakery::PopupManager* m = hud_.popupManager.value.get();
  if (!m || !letter_.valid()) return;
  m->open(letter_, true, [day, rate](bakery::PopupWindow& w) {
    if (auto* r = dynamic_cast<bakery::RateUs*>(&w)) r->initialize(rate, day);
  });
}

void WorldWindows::openBakeSelection(const bakery::ProductChoice& choice) {
  bakery::PopupManager* m = hud_.popupManager.value.get();
  // The choice still has to be answered when no window can be shown, so the first option is taken
  // at once. Returning silently, as the other open functions do, would leave the caller without a
  // product. An empty `choose` is skipped.
  if (!m || !bakeSelection_.valid()) {
    if (choice.choose) choice.choose(choice.options[0]);
    return;
  }
  // The whole choice is copied into the callback, together with its options and its `choose`
  // function, so the caller's object needn't outlive this call.
  m->open(bakeSelection_, true, [choice](bakery::PopupWindow& w) {
    if (auto* sel = dynamic_cast<bakery::BakeSelection*>(&w)) sel->initialize(choice);
  });
}

void WorldWindows::openUnlockStep(const bakery::ProgressWindowParam& param) {
  bakery::PopupManager* m = hud_.popupManager.value.get();
  if (!m || !unlockStep_.valid()) return;
  // Only the address of the step table goes into the callback, so the table is read when the
  // window is initialized, while the parameters are copied.
  const bakery::ProgessSO* steps = &kit_.data.progress;
  m->open(unlockStep_, false, [steps, param](bakery::PopupWindow& w) {
    // `elememt` is used twice: it selects the step from the table and is passed on as the number
    // of that step, beside the tile.
    if (auto* u = dynamic_cast<bakery::UnlockStep*>(&w))
      u->initialize(steps->step(param.elememt), param.tile, param.elememt);
  });
}

void WorldWindows::openNewTitle() {
  bakery::PopupManager* m = hud_.popupManager.value.get();
  if (!m || !newTitle_.valid()) return;
  m->open(newTitle_, true, [](bakery::PopupWindow& w) {
    // No values are passed, since the status and the title lookup were given to the window when it
    // was made.
    if (auto* n = dynamic_cast<bakery::NewTilePopup*>(&w)) n->initialize();
  });
}

}  // namespace content
