#include "content/hud/LetterWindow.h"

#include "content/data/SettingsData.h"
#include "content/hud/HudAssets.h"
#include "content/kit/HudKit.h"
#include "content/kit/WindowFrame.h"
#include "game/ui/RateUs.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIRoundRect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace content {
namespace {

using bakery::GameAction;
using plat::HAlign;
using plat::RectTransform;

constexpr glm::vec2 kCenter{0.5f, 0.5f};
constexpr uint32_t kPaper = 0xFFF4DC;
constexpr uint32_t kPaperEdge = 0xE9CFA0;
constexpr uint32_t kLetterInk = 0x6B4A32;
constexpr glm::vec2 kSize{900, 1100};

}  // namespace

plat::Template LetterWindow::make(HudKit& ui, HudAssets& hud, const SettingsData& data,
                                  bakery::GameStatusSO& status) {
  HudKit* k = &ui;
  HudAssets* h = &hud;
  const SettingsData* d = &data;
  bakery::GameStatusSO* st = &status;
  return plat::Template("RateUs", [k, h, d, st](plat::Scene&) -> plat::GameObject& {
    const LetterTexts& tx = d->letterTexts;
    WindowFrame f = WindowFrame::build(*k, "RateUs", kSize, tx.title, HudColors::kSecondary);
    plat::GameObject& root = f.root->gameObject();
    root.setActive(false);  // the window reads its fields when it wakes
    plat::Transform& p = f.panel->transform();
    const auto call = [&root](void (bakery::RateUs::*method)(), const char* name) {
      return GameAction<>::bind(root, method, "RateUs", name);
    };

    // The letter: a sheet of warm paper with grandma's words and the gift under them.
    RectTransform& giftPage = k->fill("Gift", p);
    RectTransform& edge = k->node("Paper", giftPage.transform(), kCenter, {800, 900}, {0, -10});
    k->roundRect(edge, kPaperEdge, 36, false);
    RectTransform& paper = k->node("Sheet", edge.transform(), kCenter, {776, 876});
    k->roundRect(paper, kPaper, 28, false);
    RectTransform& b1 = k->node("Text1", paper.transform(), {0.5f, 1}, {700, 200}, {0, -60});
    auto& text1 = k->text(b1.transform(), "", 46, HAlign::kCenter, kLetterInk);
    RectTransform& b2 = k->node("Text2", paper.transform(), {0.5f, 1}, {700, 140}, {0, -270});
    auto& text2 = k->text(b2.transform(), "", 42, HAlign::kCenter, 0x8A6A50);
    RectTransform& giftBox =
        k->node("Present", paper.transform(), {0.5f, 1}, {420, 170}, {0, -440});
    k->pill(giftBox, 0xFFE7A8, false);
    RectTransform& iconBox = k->node("Icon", giftBox.transform(), {0, 0.5f}, {150, 150}, {40, 0});
    auto& icon = k->text(iconBox.transform(), "", 110, HAlign::kCenter, 0xFFFFFF);
    RectTransform& amountBox =
        k->node("Amount", giftBox.transform(), {1, 0.5f}, {230, 120}, {-30, 0});
    auto& amount = k->text(amountBox.transform(), "", 80, HAlign::kCenter, 0xFFFFFF, 6);
    auto& collect = k->button("Collect", giftPage.transform(), {0.5f, 0}, {460, 140}, {0, 90},
                              HudColors::kPrimary, tx.collect,
                              call(&bakery::RateUs::collectGift, "collectGift"));

    // The rating page.
    RectTransform& ratePage = k->fill("Rate", p);
    k->icon(ratePage.transform(), plat::Icon::kStar, {0.5f, 1}, 220, {0, -250});
    RectTransform& mainBox =
        k->node("Main", ratePage.transform(), {0.5f, 1}, {780, 120}, {0, -520});
    auto& main = k->text(mainBox.transform(), tx.rateTitle, 56, HAlign::kCenter, HudColors::kInk);
    RectTransform& subBox = k->node("Sub", ratePage.transform(), {0.5f, 1}, {780, 90}, {0, -630});
    k->text(subBox.transform(), tx.rateText, 44, HAlign::kCenter, 0x6B5B50);
    auto& go = k->button("Go", ratePage.transform(), {0.5f, 0}, {460, 140}, {0, 230},
                         HudColors::kPrimary, tx.rateButton, call(&bakery::RateUs::go, "go"));
    plat::Label* goText =
        go.transform().find("Face")->find("Text")->gameObject().getComponent<plat::Label>();
    k->button("NotNow", ratePage.transform(), {0.5f, 0}, {460, 110}, {0, 80}, HudColors::kDisabled,
              tx.notNow, call(&bakery::RateUs::close, "close"), 40, 44);

    auto& w = root.addComponent<bakery::RateUs>(
        bakery::PopupWindow::Links{f.panel, &h->screenCenter, &h->popupClosed});
    w.firstCashLetter = d->firstCashLetter;
    w.dailyLetters = d->dailyLetters;
    w.textBlock1.reset(&text1);
    w.textBlock2.reset(&text2);
    w.coinIcon.reset(&icon);
    w.rewardText.reset(&amount);
    w.mainText.reset(&main);
    w.buttonText.reset(goText);
    w.gift.reset(&giftPage.gameObject());
    w.rate.reset(&ratePage.gameObject());
    w.collectBtn.reset(&collect.gameObject());
    w.gameStatus = st;
    w.coinCounterIcon = &h->coinIcon;
    w.coinCounterBehavior = &h->coinCounterBehavior;
    w.gemCounterBehvavior = &h->gemCounterBehavior;
    w.thanksText = tx.thanks;
    w.continueText = tx.continueButton;
    root.setActive(true);
    return root;
  });
}

}  // namespace content
