/*
 * Makes the three demo windows as templates, each holding a function that builds a frame, puts the
 * window component on its root and adds a close button that hides it. Every window shows itself in
 * onCreate; the two lists first set their item count, and cards are written through prepareIcon or
 * prepareItem from the index alone, so no order or pet is stored. The functions hold the kit by
 * reference and the links by copy: the kit, and the objects the links point to, must outlive the
 * use of the templates. Only the daily window changes the game status.
 */
#include "content/huddemo/DemoWindows.h"

#include <string>

#include "content/kit/HudKit.h"
#include "content/kit/WindowFrame.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/CompactAmount.h"
#include "game/ui/FullPageScroller.h"
#include "game/ui/ItemSelector.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIPill.h"
#include "game/ui/UIRoundRect.h"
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
using bakery::PopupWindow;
using plat::Color;
using plat::HAlign;
using plat::Icon;
using plat::RectTransform;

constexpr glm::vec2 kCenter{0.5f, 0.5f};
// The arrow icon is orange like the page buttons: darkened, it stands out on them.
constexpr Color kArrowTint{0.42f, 0.3f, 0.26f, 1.0f};
// The show windows carry a narrower plate with a larger title than the game's.
constexpr TitlePlate kPlate{0.7f, 72.0f};

GameAction<> hideOf(plat::GameObject& window) {
  return GameAction<>::bind(window, &PopupWindow::hide, "PopupWindow", "hide");
}

// ---- Big Orders ---------------------------------------------------------------------------

struct OrderCard : plat::Component {
  // Set by orderCard when the card is built; prepareIcon tests each one before it writes, so a
  // card without one of its parts is still filled as far as it goes.
  plat::Weak<plat::Label> title, detail, reward;
  plat::Weak<plat::UiImage> picture;
};

// Runs parallel to kGoodNames: one index picks both picture and word, so a heart stands for cakes.
// Both need four entries, because prepareIcon takes the index modulo 4.
const Icon kGoods[] = {Icon::kCookie, Icon::kEgg, Icon::kHeart, Icon::kStar};
const char* const kGoodNames[] = {"cookies", "eggs", "cakes", "stars"};

class OrdersWindow : public bakery::ItemSelector {
 public:
  using ItemSelector::ItemSelector;
  void onCreate() override {
    initialize(0, DemoWindows::kOrders);
    show();
  }

 protected:
  // Writes all of a card from its index, which must not be negative. For ix = 5 the title is
  // "Order #6", the kind is 5 % 4 = 1 (eggs), the amount 6 + 35 % 30 = 11, and the reward 250 * 6
  // * 6 = 9000 before compactAmount shortens it. Amounts stay between 6 and 35.
  void prepareIcon(plat::GameObject& icon, int ix) override {
    auto* card = icon.getComponent<OrderCard>();
    if (!card) return;
    const int kind = ix % 4;
    if (auto* l = card->title.get()) l->setText("Order #" + std::to_string(ix + 1));
    if (auto* l = card->detail.get())
      l->setText(std::to_string(6 + (ix * 7) % 30) + " " + kGoodNames[kind]);
    if (auto* l = card->reward.get())
      l->setText("<sprite=0>" +
                 bakery::compactAmount(250.0f * static_cast<float>((ix + 1) * (ix + 1))));
    if (auto* p = card->picture.get())
      if (const plat::IconSheet* sheet = icons) p->setSprite(&sheet->sprite(kGoods[kind]));
  }
  // Nothing to undo: prepareIcon overwrites the texts whenever a card is given another order.
  void shutdownIcon(plat::GameObject&) override {}

 public:
  // Set by orders() once the component exists. While it is null the card keeps the picture it was
  // built with.
  const plat::IconSheet* icons = nullptr;
};

// The texts start empty and the cookie is a placeholder; prepareIcon replaces them through the
// references stored on OrderCard here.
plat::Template orderCard(HudKit& kit) {
  return plat::Template("OrderCard", [&kit](plat::Scene& s) -> plat::GameObject& {
    RectTransform& rt = plat::makeUiObject(s, "OrderCard", nullptr);
    rt.setSize({820, 200});
    auto& card = rt.gameObject().addComponent<OrderCard>();
    RectTransform& face = kit.fill("Face", rt.transform());
    kit.roundRect(face, HudColors::kCream, 40);
    RectTransform& disc = kit.node("Disc", rt.transform(), {0, 0.5f}, {150, 150}, {26, 0});
    kit.pill(disc, 0xFFFFFF, false);
    card.picture.reset(&kit.icon(disc.transform(), Icon::kCookie, kCenter, 110));
    RectTransform& titleBox = kit.node("TitleBox", rt.transform(), {0, 0.5f}, {330, 70}, {200, 28});
    card.title.reset(&kit.text(titleBox.transform(), "", 48, HAlign::kLeft, HudColors::kInk));
    RectTransform& detailBox =
        kit.node("DetailBox", rt.transform(), {0, 0.5f}, {330, 60}, {200, -36});
    card.detail.reset(&kit.text(detailBox.transform(), "", 38, HAlign::kLeft, 0x8A7A6E));
    RectTransform& reward = kit.node("Reward", rt.transform(), {1, 0.5f}, {240, 96}, {-30, 0});
    kit.pill(reward, HudColors::kPrimary);
    card.reward.reset(&kit.text(reward.transform(), "", 44, HAlign::kCenter, 0xFFFFFF, 4));
    return rt.gameObject();
  });
}

// ---- Pets ---------------------------------------------------------------------------------

struct PetCard : plat::Component, bakery::IFullPageScrollerItem {
  plat::Weak<bakery::UIRoundRect> face;
  plat::Weak<plat::UiImage> picture;
  plat::Weak<plat::Label> name, level;
  // Destroys the whole card object, not just this component, so the caller must drop its reference
  // to the card afterwards.
  void cleanUp() override { scene().destroy(gameObject()); }
};

// Ten names and four colors serve all the pets by wrapping: pet 10 is "Bun" again, but with color
// 10 % 4 = 2 instead of 0. The divisors in prepareItem must follow the lengths of these arrays.
const char* const kPetNames[] = {"Bun",      "Muffin", "Toffee", "Pretzel", "Biscuit",
                                 "Sprinkle", "Mochi",  "Waffle", "Cocoa",   "Scone"};
const uint32_t kPetColors[] = {0xF9D3B5, 0xDCD3F0, 0xCFEBD9, 0xF8E9A1};

class PetsWindow : public bakery::FullPageScroller<PetCard> {
 public:
  using FullPageScroller<PetCard>::FullPageScroller;
  void onCreate() override {
    initialize(DemoWindows::kPets);
    show();
  }
  const plat::IconSheet* icons = nullptr;

 protected:
  // A negative index means a slot without a pet: pale face, faded lock, no texts. For a pet with
  // ix = 13 the color is 13 % 4 = 1, the picture a heart since 13 is not a multiple of 3, the name
  // kPetNames[3] and the level 1 + 13 % 5 = 4.
  void prepareItem(PetCard& item, int ix) override {
    const bool empty = ix < 0;
    if (auto* f = item.face.get()) {
      const uint32_t rgb = empty ? 0xEDE6DE : kPetColors[ix % 4];
      f->setVerticalGradient(HudColors::lighter(rgb, 0.2f), HudColors::of(rgb));
    }
    if (auto* p = item.picture.get()) {
      if (icons)
        p->setSprite(
            &icons->sprite(empty ? Icon::kLock : (ix % 3 == 0 ? Icon::kEgg : Icon::kHeart)));
      // Written for both cases, so a card that showed an empty slot loses its fade when it gets a
      // pet.
      p->setColor(empty ? Color(1, 1, 1, 0.7f) : Color::white());
    }
    if (auto* n = item.name.get()) n->setText(empty ? "" : kPetNames[ix % 10]);
    if (auto* l = item.level.get()) l->setText(empty ? "" : "Lv " + std::to_string(1 + ix % 5));
  }
};

plat::Template petCard(HudKit& kit) {
  return plat::Template("PetCard", [&kit](plat::Scene& s) -> plat::GameObject& {
    RectTransform& rt = plat::makeUiObject(s, "PetCard", nullptr);
    // The same size is given as the cell size in pets(); change the two together.
    rt.setSize({240, 290});
    auto& card = rt.gameObject().addComponent<PetCard>();
    RectTransform& face = kit.fill("Face", rt.transform());
    card.face.reset(&kit.roundRect(face, HudColors::kLavender, 36));
    card.picture.reset(&kit.icon(rt.transform(), Icon::kHeart, {0.5f, 1.0f}, 130, {0, -22}));
    RectTransform& nameBox = kit.node("Name", rt.transform(), {0.5f, 0}, {230, 60}, {0, 70});
    card.name.reset(&kit.text(nameBox.transform(), "", 44, HAlign::kCenter, HudColors::kInk));
    RectTransform& levelBox = kit.node("Level", rt.transform(), {0.5f, 0}, {230, 50}, {0, 22});
    card.level.reset(&kit.text(levelBox.transform(), "", 36, HAlign::kCenter, 0x8A7A6E));
    return rt.gameObject();
  });
}

}  // namespace

plat::Template DemoWindows::orders(HudKit& kit, DemoWindowLinks links) {
  return plat::Template("OrdersWindow", [&kit, links](plat::Scene& s) -> plat::GameObject& {
    WindowFrame f = WindowFrame::build(kit, "OrdersWindow", {920, 1560}, "Big Orders",
                                       HudColors::kSecondary, kPlate);
    plat::ScrollView& scroll = plat::ScrollView::create(s, f.panel->transform(), "Scroll");
    // The area is 860 wide, which leaves 40 beside the 820 wide cards.
    scroll.gameObject().getComponent<RectTransform>()->place(kCenter, {860, 1300}, {0, -60});
    // Added after the scroll view, because the grid takes both the view and its content.
    auto& w = f.root->gameObject().addComponent<OrdersWindow>(
        PopupWindow::Links{f.panel, links.screenCenter, links.popupClosed},
        bakery::ItemSelector::Grid{1, 6, {20, 20}, orderCard(kit), &scroll, scroll.content()});
    w.icons = kit.icons();
    w.setCloseButton(&kit.closeButton(f.panel->transform(), hideOf(f.root->gameObject())));
    return f.root->gameObject();
  });
}

plat::Template DemoWindows::pets(HudKit& kit, DemoWindowLinks links) {
  return plat::Template("PetsWindow", [&kit, links](plat::Scene&) -> plat::GameObject& {
    WindowFrame f = WindowFrame::build(kit, "PetsWindow", {920, 1400}, "Pets", 0xB983FF, kPlate);
    // Room for the 3 x 3 page: three cards take 720 of the 820 width and 870 of the 960 height,
    // and the rest is left for gaps.
    RectTransform& content =
        kit.node("Content", f.panel->transform(), kCenter, {820, 960}, {0, 20});
    RectTransform& info =
        kit.node("PageInfo", f.panel->transform(), {0.5f, 0}, {240, 90}, {0, 120});
    auto& pageInfo = kit.text(info.transform(), "1/1", 52, HAlign::kCenter, HudColors::kInk);
    plat::GameObject& root = f.root->gameObject();
    // Bound to the root object while PetsWindow is not on it yet: the window is added last, since
    // its Pages need the pointers to both buttons.
    auto& prev = kit.button(
        "Prev", f.panel->transform(), {0.5f, 0}, {190, 110}, {-250, 120}, HudColors::kSecondary, "",
        GameAction<>::bind(root, &PetsWindow::prevousPage, "PetsWindow", "prevousPage"), 55);
    // The arrow icon points up.
    auto& prevArrow = kit.icon(*prev.transform().find("Face"), Icon::kArrow, kCenter, 72);
    prevArrow.setColor(kArrowTint);
    // Opposite quarter turns about z let the one upward icon point left here and right on the next
    // button.
    prevArrow.transform().setLocalEulerAngles({0, 0, 90});
    auto& next = kit.button(
        "Next", f.panel->transform(), {0.5f, 0}, {190, 110}, {250, 120}, HudColors::kSecondary, "",
        GameAction<>::bind(root, &PetsWindow::nextPage, "PetsWindow", "nextPage"), 55);
    auto& nextArrow = kit.icon(*next.transform().find("Face"), Icon::kArrow, kCenter, 72);
    nextArrow.setColor(kArrowTint);
    nextArrow.transform().setLocalEulerAngles({0, 0, -90});
    auto& w = root.addComponent<PetsWindow>(
        PopupWindow::Links{f.panel, links.screenCenter, links.popupClosed},
        PetsWindow::Pages{petCard(kit), {240, 290}, &content, &pageInfo, &prev, &next});
    w.icons = kit.icons();
    w.setCloseButton(&kit.closeButton(f.panel->transform(), hideOf(root)));
    return root;
  });
}

namespace {
// Pays its gift from collect() alone; the close button hides the window without paying.
class DailyWindow : public PopupWindow {
 public:
  DailyWindow(Links links, bakery::GameStatusSO* status) : PopupWindow(links), status_(status) {}
  void onCreate() override { show(); }
  void collect() {
    // Without this test a second press while the window is on its way out would pay another 500.
    if (closing()) return;
    if (status_) status_->rewardCoins(500);
    hide();
  }

 private:
  // Not owned, and may be null as in the default links; collect() then just closes the window.
  bakery::GameStatusSO* status_;
};
}  // namespace

plat::Template DemoWindows::daily(HudKit& kit, DemoWindowLinks links) {
  return plat::Template("DailyWindow", [&kit, links](plat::Scene&) -> plat::GameObject& {
    WindowFrame f = WindowFrame::build(kit, "DailyWindow", {820, 820}, "Daily Gift",
                                       HudColors::kPrimary, kPlate);
    plat::GameObject& root = f.root->gameObject();
    RectTransform& glow = kit.node("Glow", f.panel->transform(), kCenter, {300, 300}, {0, 90});
    kit.pill(glow, 0xFFF1C2, false);
    kit.icon(glow.transform(), Icon::kCoin, kCenter, 220);
    RectTransform& line = kit.node("Line", f.panel->transform(), kCenter, {700, 80}, {0, -120});
    // The 500 is plain text here and a separate number in DailyWindow::collect, so a new amount
    // has to be set in both.
    kit.text(line.transform(), "<sprite=0>500 for today's visit!", 44, HAlign::kCenter,
             HudColors::kInk);
    auto& w = root.addComponent<DailyWindow>(
        PopupWindow::Links{f.panel, links.screenCenter, links.popupClosed}, links.status);
    kit.button("Collect", f.panel->transform(), {0.5f, 0}, {420, 140}, {0, 120},
               HudColors::kPrimary, "Collect",
               GameAction<>::bind(root, &DailyWindow::collect, "DailyWindow", "collect"));
    w.setCloseButton(&kit.closeButton(f.panel->transform(), hideOf(root)));
    return root;
  });
}

}  // namespace content
