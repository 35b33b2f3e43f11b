#include <string>
#include <vector>

#include "GameUiFixture.h"
#include "game/ui/HUDBehaviorSO.h"
#include "game/ui/PopupMessagePool.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/UIBasicElement.h"
#include "game/ui/UIButton.h"
#include "game/ui/UICounter.h"
#include "game/ui/WarningIcon.h"
#include "platform/ui/Label.h"

namespace bakery {
namespace {

class Hud : public testing::GameUiFixture {
 protected:
  // An element at (100, -200) whose anchor hides 300 units up.
  UIBasicElement& element(const HUDBehaviorSO* behavior = nullptr) {
    auto& rt = make("Element");
    rt.place({0.5f, 1.0f}, {200, 100}, {100, -200});
    auto& anchor = make("Anchor", &rt.transform());
    return rt.gameObject().addComponent<UIBasicElement>(
        UIBasicElement::Layout{&anchor, {0, 300}, -400, behavior});
  }
  static glm::vec2 anchorAt(UIBasicElement& e) {
    return e.gameObject()
        .transform()
        .child(0)
        .gameObject()
        .getComponent<plat::RectTransform>()
        ->anchoredPosition();
  }
};

TEST_F(Hud, ElementsScaleTheirLayoutByTheDesignerScale) {
  struct Case {
    int width, height;
    float scale;
  };
  const Case cases[] = {{1080, 2400, 1.0f}, {720, 1600, 720.0f / 1080.0f}, {1440, 3200, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    screen_.setSize(c.width, c.height);
    UIBasicElement& e = element();
    EXPECT_NEAR(e.transform().localScale().x, c.scale, 1e-5f);
    auto* rt = e.gameObject().getComponent<plat::RectTransform>();
    EXPECT_NEAR(rt->anchoredPosition().x, 100 * c.scale, 1e-3f);
    EXPECT_NEAR(e.normalPosition(), -200 * c.scale, 1e-3f);
    scene_.destroy(e.gameObject());
    steps(1);
  }
}

TEST_F(Hud, ElementsAnswerWindowsByTheirBehaviour) {
  struct Case {
    const char* what;
    bool hasAsset;
    HUDBehavior behavior;
    bool hiddenWhileOpen, hiddenAfter;
  };
  const Case cases[] = {
      {"no asset acts as normal", false, HUDBehavior::Normal, true, false},
      {"normal hides and comes back", true, HUDBehavior::Normal, true, false},
      {"remain hidden stays away", true, HUDBehavior::RemainHidden, true, true},
      {"remain visible stays", true, HUDBehavior::RemainVisible, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HUDBehaviorSO asset(c.behavior);
    UIBasicElement& e = element(c.hasAsset ? &asset : nullptr);
    EXPECT_FALSE(e.hidden());  // slides in when enabled
    EXPECT_EQ(anchorAt(e), glm::vec2(0, 300));
    seconds(0.4f);
    EXPECT_EQ(anchorAt(e), glm::vec2(0, 0));

    e.popupStatusChanged(true);
    seconds(0.4f);
    EXPECT_EQ(e.hidden(), c.hiddenWhileOpen);
    EXPECT_EQ(anchorAt(e), c.hiddenWhileOpen ? glm::vec2(0, 300) : glm::vec2(0, 0));
    e.popupStatusChanged(false);
    seconds(0.4f);
    EXPECT_EQ(e.hidden(), c.hiddenAfter);
    EXPECT_EQ(anchorAt(e), c.hiddenAfter ? glm::vec2(0, 300) : glm::vec2(0, 0));
    scene_.destroy(e.gameObject());
    steps(1);
  }
}

TEST_F(Hud, AHideDuringTheShowWins) {
  UIBasicElement& e = element();
  steps(5);
  e.disable();
  seconds(0.5f);
  EXPECT_EQ(anchorAt(e), glm::vec2(0, 300));
}

TEST_F(Hud, AlternativeAndNormalHeights) {
  UIBasicElement& e = element();
  auto* rt = e.gameObject().getComponent<plat::RectTransform>();
  e.setAlternativePosition();
  seconds(0.4f);
  EXPECT_EQ(rt->anchoredPosition(), glm::vec2(100, -400));
  e.setNormalPosition();
  seconds(0.4f);
  EXPECT_EQ(rt->anchoredPosition(), glm::vec2(100, -200));
}

class Counter : public Hud {
 protected:
  Counter() {
    auto& rt = make("Coins");
    auto& text = make("Count", &rt.transform()).gameObject().addComponent<plat::Label>();
    auto& icon = make("Icon", &rt.transform()).gameObject().addComponent<plat::Label>();
    counter =
        &rt.gameObject().addComponent<UICounter>(UIBasicElement::Layout{}, &icon, &text, &coinIcon);
  }
  float shownNumber() const { return std::stof(counter->shown()); }

  VariableStringSO coinIcon{"<sprite=0>"};
  UICounter* counter = nullptr;
};

TEST_F(Counter, SmallChangesShowAtOnceLargeOnesCountUp) {
  EXPECT_EQ(counter->shown(), "0");
  EXPECT_EQ(scene_.find("Icon")->getComponent<plat::Label>()->text(), "<sprite=0>");
  counter->updateCounter(3);
  EXPECT_EQ(counter->shown(), "3");
  counter->updateCounter(100);
  seconds(1.1f);
  counter->updateCounter(102);
  EXPECT_EQ(counter->shown(), "102");
  EXPECT_FALSE(counter->updating());

  counter->updateCounter(5000);
  EXPECT_TRUE(counter->updating());
  float last = 102;
  for (int i = 0; i < 5; ++i) {
    seconds(0.1f);
    const float now = shownNumber();
    EXPECT_GE(now, last);
    last = now;
  }
  EXPECT_GT(last, 102);
  EXPECT_LT(last, 5000);
  seconds(0.6f);
  EXPECT_EQ(counter->shown(), "5000");
  EXPECT_FALSE(counter->updating());
}

TEST_F(Counter, TheFirstAmountShowsAtOnce) {
  counter->updateCounter(496);  // a resumed save: no count up from the placeholder
  EXPECT_EQ(counter->shown(), "496");
  EXPECT_FALSE(counter->updating());
  counter->updateCounter(5000);
  EXPECT_TRUE(counter->updating());
}

TEST_F(Counter, AChangeDuringTheCountMovesItsTarget) {
  counter->updateCounter(0);
  counter->updateCounter(5000);
  seconds(0.5f);
  counter->updateCounter(25000);
  EXPECT_TRUE(counter->updating());
  seconds(0.6f);
  EXPECT_EQ(counter->shown(), "25.0k");
  EXPECT_FLOAT_EQ(counter->value(), 25000);
  counter->updateCounter(25002);  // the count is over: small changes show at once again
  EXPECT_EQ(counter->shown(), "25.0k");
  EXPECT_FALSE(counter->updating());
}

class Buttons : public Hud {
 protected:
  UIButton& button(UIButton::Settings s) {
    auto& rt = make("Button");
    bg = &rt.gameObject().addComponent<plat::Graphic>();
    s.background = bg;
    s.enabledColor = plat::Color::fromRgbHex(0x4CC36B);
    s.response = GameAction<>::call([this] { ++runs; });
    return rt.gameObject().addComponent<UIButton>(std::move(s));
  }
  plat::Graphic* bg = nullptr;
  int runs = 0;
};

TEST_F(Buttons, ADelayedButtonTappedTwiceActsOnceAfterItsPress) {
  UIButton& b = button({});
  b.tap();
  b.tap();
  seconds(0.2f);
  EXPECT_EQ(runs, 0);
  EXPECT_GT(b.transform().localScale().x, 1.0f);  // grown while pressed
  seconds(0.25f);
  EXPECT_EQ(runs, 1);
  EXPECT_FLOAT_EQ(b.transform().localScale().x, 1.0f);
  EXPECT_TRUE(b.interactable());
  b.tap();
  seconds(0.45f);
  EXPECT_EQ(runs, 2);
}

TEST_F(Buttons, DisabledDuringItsPressItStaysDisabled) {
  UIButton& b = button({});
  b.tap();
  b.enable(false);
  seconds(0.45f);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(b.interactable());
  EXPECT_EQ(bg->color(), plat::Color::fromRgbHex(0xB9B9B9));
  b.tap();
  seconds(0.45f);
  EXPECT_EQ(runs, 1);
}

TEST_F(Buttons, APlainButtonActsAtOnce) {
  UIButton& b = button({.isDelayed = false});
  b.tap();
  b.tap();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(bg->color(), plat::Color::fromRgbHex(0x4CC36B));
}

TEST(ProgressFill, IsAFractionInFloatingPoint) {
  struct Case {
    int lvl, maxLevel;
    float fill;
  };
  const Case cases[] = {{0, 10, 0.0f}, {3, 10, 0.3f}, {10, 10, 1.0f}, {12, 10, 1.0f},
                        {0, 0, 0.0f},  {5, 0, 1.0f},  {-1, 10, 0.0f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(ProgressBar::fillFraction(c.lvl, c.maxLevel), c.fill)
        << c.lvl << "/" << c.maxLevel;
}

TEST_F(Hud, ProgressBarCountsTowardsTheNextStep) {
  auto& rt = make("Progress");
  auto& text = make("Advance", &rt.transform()).gameObject().addComponent<plat::Label>();
  auto& name = make("Name", &rt.transform()).gameObject().addComponent<plat::Label>();
  VariableStringSO format{"Floor {0}"};
  // Steps at 10 and 20 pans, none after.
  auto& bar = rt.gameObject().addComponent<ProgressBar>(
      ProgressBar::Links{.tileName = &name,
                         .advance = &text,
                         .maxLevelFor = [](int lvl) { return lvl < 10 ? 10 : 20; },
                         .tileNameFormat = &format});
  bar.tileChanged(1, plat::Color::white());
  EXPECT_EQ(name.text(), "Floor 2");
  bar.progress(3);
  EXPECT_EQ(text.text(), "3/10");
  EXPECT_FLOAT_EQ(bar.fill(), 0.3f);
  bar.progress(10);
  EXPECT_EQ(text.text(), "10/20");
  bar.progress(25);
  EXPECT_EQ(text.text(), "25");
  EXPECT_FLOAT_EQ(bar.fill(), 1.0f);
  seconds(0.4f);
  EXPECT_FLOAT_EQ(bar.transform().localScale().x, 1.0f);
  bar.popupStatusChanged(true);
  seconds(0.4f);
  EXPECT_FLOAT_EQ(bar.transform().localScale().x, 0.0f);
}

TEST_F(Hud, WarningBadgePulsesWhileShown) {
  auto& rt = make("Warning");
  auto& badge = make("Badge", &rt.transform());
  auto& w = rt.gameObject().addComponent<WarningIcon>(badge.gameObject(), 1.0f, 1.2f);
  EXPECT_FALSE(w.shown());
  w.show();
  seconds(0.5f);  // half a pulse: fully grown
  EXPECT_NEAR(badge.transform().localScale().x, 1.2f, 0.01f);
  seconds(0.5f);
  EXPECT_NEAR(badge.transform().localScale().x, 1.0f, 0.01f);
  w.hide();
  EXPECT_FALSE(w.shown());
  EXPECT_FALSE(movers_.isRegistered(w));
}

TEST_F(Hud, FloatingMessagesRiseFadeAndGoBackToThePool) {
  plat::Template message("Message", [](plat::Scene& s) -> plat::GameObject& {
    auto& rt = plat::makeUiObject(s, "Message", nullptr);
    auto& text = rt.gameObject().addComponent<plat::Label>();
    rt.gameObject().addComponent<PopupMessage>(PopupMessage::Look{.text = &text});
    return rt.gameObject();
  });
  VariableRefSO<PopupMessagePool> shared;
  auto& pool = scene_.createObject("Messages").addComponent<PopupMessagePool>(message, &shared);
  scene_.find("Messages")->setActive(true);
  ASSERT_EQ(shared.value.get(), &pool);

  PopupMessage& m = pool.display({1, 0, 0}, "+5", true);
  auto* text = m.gameObject().getComponent<plat::Label>();
  EXPECT_EQ(text->text(), "+5");
  EXPECT_EQ(text->color(), plat::Color(1.0f, 0.66f, 0.0f, 1.0f));
  seconds(0.6f);
  EXPECT_NEAR(m.transform().position().y, 1.0f, 0.05f);        // half way up
  EXPECT_NEAR(m.transform().localScale().x, 0.7f * 2, 1e-4f);  // gold ones are bigger
  seconds(0.8f);
  EXPECT_FALSE(m.gameObject().activeSelf());
  PopupMessage& again = pool.display({0, 0, 0}, "+1", false);
  EXPECT_EQ(&again, &m);  // reused, not made anew
  EXPECT_EQ(text->color(), plat::Color::white());
}

}  // namespace
}  // namespace bakery
