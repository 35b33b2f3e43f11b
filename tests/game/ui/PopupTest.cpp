#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameUiFixture.h"
#include "game/signals/GameEventListener.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/UIButton.h"

namespace bakery {
namespace {

// Notes every raise of the manager's bool signal as "+" or "-".
struct ActiveLog : GameEventReceiver<bool> {
  void onRaised(bool on) override { text += on ? "+" : "-"; }
  std::string text;
};

class Popups : public testing::GameUiFixture {
 protected:
  explicit Popups(int w = 1080, int h = 2400) : GameUiFixture(w, h) {
    popupActive.registerListener(activeLog);
    screenCenter.value = {0, 50, 0};
    auto& managerRt = make("PopupManager");
    managerRt.stretchToParent();
    manager = &managerRt.gameObject().addComponent<PopupManager>(
        PopupManager::Links{&popupActive, &managerVar, false});
    managerRt.gameObject().addComponent<GameEventListener>(
        popupClosed, GameAction<>::bind(managerRt.gameObject(), &PopupManager::closed,
                                        "PopupManager", "closed"));
  }

  // A window laid out at (0, -100), 600 x 800, with a close button; it shows itself when made.
  plat::Template window(const std::string& name) {
    return plat::Template(name, [this, name](plat::Scene& s) -> plat::GameObject& {
      auto& root = plat::makeUiObject(s, name, nullptr);
      root.stretchToParent();
      auto& panel = plat::makeUiObject(s, "Panel", &root.transform());
      panel.place({0.5f, 0.5f}, {600, 800}, {0, -100});
      auto& w = root.gameObject().addComponent<Shown>(
          PopupWindow::Links{&panel, &screenCenter, &popupClosed});
      auto& close = plat::makeUiObject(s, "Close", &panel.transform());
      w.setCloseButton(&close.gameObject().addComponent<UIButton>(
          UIButton::Settings{.response = GameAction<>::call([this, &w] {
                               ++closeTaps;
                               w.hide();
                             }),
                             .isDelayed = false}));
      return root.gameObject();
    });
  }
  // A window of two pages with a delayed "Act" button and no close button.
  plat::Template pagedWindow() {
    return plat::Template("Paged", [this](plat::Scene& s) -> plat::GameObject& {
      auto& root = plat::makeUiObject(s, "Paged", nullptr);
      root.stretchToParent();
      auto& panel = plat::makeUiObject(s, "Panel", &root.transform());
      panel.place({0.5f, 0.5f}, {600, 800}, {0, -100});
      root.gameObject().addComponent<Paged>(
          PopupWindow::Links{&panel, &screenCenter, &popupClosed});
      auto& act = plat::makeUiObject(s, "Act", &panel.transform());
      act.gameObject().addComponent<UIButton>(
          UIButton::Settings{.response = GameAction<>::call([this] { ++acts; })});
      return root.gameObject();
    });
  }
  const plat::Template& templ(const std::string& name) {
    auto it = templates.find(name);
    if (it == templates.end()) it = templates.emplace(name, window(name)).first;
    return it->second;
  }

  // Windows alive and not on their way out, by name.
  std::vector<std::string> shownWindows() const {
    std::vector<std::string> out;
    for (const auto& o : scene_.objects())
      if (auto* w = o->getComponent<PopupWindow>(); w && !o->destroying()) out.push_back(o->name());
    return out;
  }
  std::vector<std::string> queued() const {
    std::vector<std::string> out;
    for (const PopupInfo& i : manager->queue()) out.push_back(i.templ.name());
    return out;
  }
  PopupWindow* current() const {
    for (const auto& o : scene_.objects())
      if (auto* w = o->getComponent<PopupWindow>(); w && !o->destroying()) return w;
    return nullptr;
  }
  void closeCurrent() {
    if (PopupWindow* w = current()) w->hide();
    seconds(0.3f);
  }

  // Shows itself as soon as it exists, as windows opened without a callback do.
  struct Shown : PopupWindow {
    using PopupWindow::PopupWindow;
    void onCreate() override { show(); }
  };
  // Swaps its pages out of view: shrinks, turns the page, grows again.
  struct Paged : Shown {
    using Shown::Shown;
    void swapPages() {
      plat::Weak<Paged> self(this);
      shrink([self] {
        if (Paged* p = self.get()) {
          p->page = 2;
          p->show();
        }
      });
    }
    int page = 1;
  };
  Paged* paged() const {
    plat::GameObject* o = scene_.find("Paged");
    return o && !o->destroying() ? o->getComponent<Paged>() : nullptr;
  }
  UIButton& act() const { return *scene_.find("Act")->getComponent<UIButton>(); }

  GameEventBoolSO popupActive;
  GameEventSO popupClosed;
  VariableVector3SO screenCenter;
  VariableRefSO<PopupManager> managerVar;
  ActiveLog activeLog;
  PopupManager* manager = nullptr;
  std::map<std::string, plat::Template> templates;
  int closeTaps = 0;
  int acts = 0;
};

TEST_F(Popups, QueueRulesOverRequestSequences) {
  // "A+" asks for window A as a must-see, "A-" as not; "x" closes the window that shows.
  struct Case {
    const char* what;
    bool mustSeeAll;
    std::vector<std::string> ops;
    std::vector<std::string> shown;
    std::vector<std::string> queue;
    const char* active;
  };
  const Case cases[] = {
      {"the first request shows at once, even when not a must-see", false, {"A-"}, {"A"}, {}, "+"},
      {"a non-must-see waits only on an empty queue", false, {"A+", "B-", "C-"}, {"A"}, {"B"}, "+"},
      {"a must-see takes the place of the waiting non-must-see",
       false,
       {"A+", "B-", "C+"},
       {"A"},
       {"C"},
       "+"},
      {"must-sees queue in order", false, {"A+", "B+", "C+", "D-"}, {"A"}, {"B", "C"}, "+"},
      {"closing opens the oldest waiting, without a new raise",
       false,
       {"A+", "B+", "C+", "x"},
       {"B"},
       {"C"},
       "+"},
      {"closing the last window ends the popup state once",
       false,
       {"A+", "B+", "x", "x", "x"},
       {},
       {},
       "+-"},
      {"with mustSeeAll every request queues in order",
       true,
       {"A-", "B-", "C-", "D+"},
       {"A"},
       {"B", "C", "D"},
       "+"},
      {"a new round after the end raises again", false, {"A-", "x", "B-"}, {"B"}, {}, "+-+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    manager->setMustSeeAll(c.mustSeeAll);
    for (const std::string& op : c.ops) {
      if (op == "x")
        closeCurrent();
      else
        manager->open(templ(op.substr(0, 1)), op[1] == '+');
    }
    steps(1);
    EXPECT_EQ(shownWindows(), c.shown);
    EXPECT_EQ(queued(), c.queue);
    EXPECT_EQ(activeLog.text, c.active);
    // Back to idle for the next case.
    while (manager->hasActiveWindow()) closeCurrent();
    activeLog.text.clear();
  }
}

TEST_F(Popups, ACallbackThatOpensAnotherWindowQueuesIt) {
  bool sawActive = false;
  manager->open(templ("A"), true, [&](PopupWindow& w) {
    sawActive = manager->hasActiveWindow();
    manager->open(templ("B"), true);
    w.show();
  });
  steps(1);
  EXPECT_TRUE(sawActive);
  EXPECT_EQ(shownWindows(), std::vector<std::string>{"A"});
  EXPECT_EQ(queued(), std::vector<std::string>{"B"});
  EXPECT_EQ(activeLog.text, "+");
}

// What a window needs rides in its callback, typed, and reaches it whether it opens at once or
// waits its turn in the queue.
TEST_F(Popups, TheCallbackCarriesItsArgumentToTheWindowAtOnceOrWhenItsTurnComes) {
  struct Step {
    int element;
    int tile;
  };
  std::vector<std::pair<std::string, int>> seen;
  auto open = [&](const std::string& name, Step step) {
    manager->open(templ(name), true, [&seen, name, step](PopupWindow& w) {
      seen.emplace_back(name, step.element * 10 + step.tile);
      w.show();
    });
  };
  open("A", {2, 1});
  open("B", {3, 4});
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"A", 21}}));
  seconds(0.6f);
  closeCurrent();
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"A", 21}, {"B", 34}}));
  EXPECT_EQ(shownWindows(), std::vector<std::string>{"B"});
}

TEST_F(Popups, ADoubleCloseAdvancesTheQueueOnce) {
  manager->open(templ("A"), true);
  manager->open(templ("B"), true);
  manager->open(templ("C"), true);
  seconds(0.6f);
  PopupWindow* a = current();
  ASSERT_NE(a, nullptr);
  a->hide();
  steps(2);
  a->hide();  // the second tap of a double tap, mid-shrink
  a->shrink([] { ADD_FAILURE() << "a second shrink ran"; });
  EXPECT_TRUE(a->closing());
  a->destroy();  // a close by another path, mid-shrink: the shrink's end must not close again
  a->destroy();
  seconds(0.3f);
  EXPECT_EQ(shownWindows(), std::vector<std::string>{"B"});
  EXPECT_EQ(queued(), std::vector<std::string>{"C"});
  EXPECT_EQ(activeLog.text, "+");
}

TEST_F(Popups, AClosingWindowsButtonsTakeNoTaps) {
  manager->open(templ("A"), true);
  seconds(0.6f);
  auto* button = scene_.find("Close")->getComponent<UIButton>();
  button->tap();
  button->tap();  // during the shrink
  EXPECT_EQ(closeTaps, 1);
  seconds(0.3f);
  EXPECT_TRUE(shownWindows().empty());
  EXPECT_EQ(activeLog.text, "+-");
}

TEST_F(Popups, ADelayedPressActsOnlyIfItsWindowStaysOnThatPage) {
  // The press takes 0.4 s; 0.3 s into it the window moves on (or not), so the press ends while
  // the window shrinks.
  struct Case {
    const char* what;
    std::function<void(Paged&)> meanwhile;
    int acts;
  };
  const Case cases[] = {
      {"it stays", [](Paged&) {}, 1},
      {"it closes", [](Paged& w) { w.hide(); }, 0},
      {"it is destroyed by another path", [](Paged& w) { w.destroy(); }, 0},
      {"it swaps pages and grows again", [](Paged& w) { w.swapPages(); }, 0},
  };
  const plat::Template templ = pagedWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    acts = 0;
    manager->open(templ, true);
    seconds(0.6f);
    ASSERT_NE(paged(), nullptr);
    act().tap();
    seconds(0.3f);
    c.meanwhile(*paged());
    seconds(0.9f);  // the press, a shrink and a grow are over
    EXPECT_EQ(acts, c.acts);
    if (Paged* w = paged()) {
      act().tap();  // a press on the page that shows now acts
      seconds(0.5f);
      EXPECT_EQ(acts, c.acts + 1);
      w->hide();
      seconds(0.3f);
    }
    ASSERT_FALSE(manager->hasActiveWindow());
  }
}

TEST_F(Popups, AWindowShrinksSwapsPagesAndGrowsAgainWithoutClosing) {
  manager->open(pagedWindow(), true);
  seconds(0.6f);
  Paged* w = paged();
  ASSERT_NE(w, nullptr);
  const glm::vec3 full = w->fullScale();
  w->swapPages();
  EXPECT_TRUE(w->closing());  // its buttons are deaf while it shrinks
  EXPECT_FALSE(w->closed());
  w->swapPages();  // a second swap mid-shrink is ignored
  seconds(0.3f);
  EXPECT_EQ(w->page, 2);
  EXPECT_FALSE(w->closing());
  seconds(0.6f);
  EXPECT_EQ(scene_.find("Panel")->transform().localScale(), full);
  EXPECT_EQ(activeLog.text, "+");  // no popupClosed, the manager still shows it
  w->hide();
  seconds(0.3f);
  EXPECT_EQ(paged(), nullptr);
  EXPECT_EQ(activeLog.text, "+-");
}

TEST_F(Popups, ClosedDuringAPageSwapItEndsAfterTheShrinkOnce) {
  manager->open(pagedWindow(), true);
  seconds(0.6f);
  Paged* w = paged();
  w->swapPages();
  steps(2);
  w->hide();
  w->show();  // closed: it never grows again
  seconds(0.3f);
  EXPECT_EQ(paged(), nullptr);
  EXPECT_EQ(activeLog.text, "+-");
}

TEST_F(Popups, BackPressesTheCloseButtonOfTheWindowThatShows) {
  EXPECT_FALSE(manager->back());  // nothing shows
  manager->open(templ("A"), true);
  manager->open(pagedWindow(), true);
  seconds(0.6f);
  EXPECT_TRUE(manager->back());
  EXPECT_FALSE(manager->back());  // the second press of a double press: it is closing already
  seconds(0.3f);
  EXPECT_EQ(closeTaps, 1);
  // A window without a close button, a choice to make, stays.
  seconds(0.6f);
  ASSERT_NE(paged(), nullptr);
  EXPECT_FALSE(manager->back());
  seconds(0.3f);
  EXPECT_NE(paged(), nullptr);
  EXPECT_EQ(activeLog.text, "+");
}

TEST_F(Popups, DestroyWithoutNotificationLeavesTheQueueAlone) {
  manager->open(templ("A"), true);
  manager->open(templ("B"), true);
  PopupWindow* a = current();
  a->noCloseNotification();
  a->hide();
  seconds(0.3f);
  EXPECT_TRUE(shownWindows().empty());
  EXPECT_EQ(queued(), std::vector<std::string>{"B"});
  EXPECT_TRUE(manager->hasActiveWindow());
}

TEST_F(Popups, AWindowDestroyedMidGrowStopsItsAnimation) {
  manager->open(templ("A"), true);
  steps(5);
  PopupWindow* a = current();
  a->destroy();
  EXPECT_EQ(tweens_.activeCount(), 0u);
  seconds(0.6f);  // nothing touches the dead panel
  EXPECT_TRUE(shownWindows().empty());
  EXPECT_EQ(activeLog.text, "+-");
}

// Grow and shrink on a 720 x 1600 screen, where windows are two thirds of their design size.
class PopupAnimation : public Popups {
 protected:
  PopupAnimation() : Popups(720, 1600) {}
  plat::RectTransform& panel() {
    return *scene_.find("Panel")->getComponent<plat::RectTransform>();
  }
};

TEST_F(PopupAnimation, GrowsFromTheScreenCentreAndShrinksBackIntoIt) {
  manager->open(templ("A"), true);
  PopupWindow* w = current();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(panel().transform().localScale(), glm::vec3(0.0f));
  EXPECT_EQ(panel().anchoredPosition3D(), glm::vec3(0, 50, 0));
  EXPECT_NEAR(w->fullScale().x, 720.0f / 1080.0f, 1e-5f);

  seconds(0.2f);  // out-back overshoots on the way, then settles
  EXPECT_GT(panel().transform().localScale().x, 0.0f);
  seconds(0.4f);
  EXPECT_NEAR(panel().transform().localScale().x, 720.0f / 1080.0f, 1e-5f);
  EXPECT_NEAR(panel().anchoredPosition().y, -100.0f, 1e-3f);

  w->hide();
  seconds(0.1f);
  EXPECT_LT(panel().transform().localScale().x, 720.0f / 1080.0f);
  EXPECT_GT(panel().transform().localScale().x, 0.0f);
  int raised = 0;
  struct Count : GameEventReceiver<> {
    explicit Count(int& n) : n(n) {}
    void onRaised() override { ++n; }
    int& n;
  } count(raised);
  popupClosed.registerListener(count);
  seconds(0.2f);
  popupClosed.unregisterListener(count);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(shownWindows().empty());
}

}  // namespace
}  // namespace bakery
