// What the player sees and hears in the real Main level, under autoplay: the floating texts,
// the register arrow and the hint markers, the sounds of every action (and the end of the ones
// that repeat), and the music and sound switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "content/hud/HudAssets.h"
#include "content/levels/GameRun.h"
#include "game/production/Cash.h"
#include "game/production/Cookie.h"
#include "game/production/Display.h"
#include "game/production/Oven.h"
#include "game/production/Register.h"
#include "game/services/GameSounds.h"
#include "game/services/Music.h"
#include "game/services/SFXManagerSO.h"
#include "game/services/SoundEffectSO.h"
#include "game/status/GameStatusSO.h"
#include "game/units/TargetLocation.h"
#include "game/world/BakeryTile.h"
#include "game/world/PriceTag.h"
#include "game/world/World.h"
#include "platform/engine/Engine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "tests/support/level/GameLevel.h"

namespace app {
namespace {

using plat::GameObject;

// The Main level as the app builds it, on an in-memory save.
struct Game : testsupport::GameLevel {
  explicit Game(plat::EngineOptions::Display display = plat::EngineOptions::Display::None)
      : GameLevel({.display = display, .seed = 5}) {}
  content::HudAssets& hud() { return run().hud(); }

  // The texts floating now.
  std::vector<std::string> floatingTexts() {
    std::vector<std::string> out;
    if (GameObject* pool = scene().find("Messages"))
      for (plat::Label* l : pool->getComponentsInChildren<plat::Label>())
        if (!l->text().empty()) out.push_back(l->text());
    return out;
  }
  // Those on an active object.
  template <class T>
  std::vector<T*> all() {
    return GameLevel::all<T>(true);
  }
  bakery::Music* music() {
    GameObject* o = scene().find("Music");
    return o ? o->getComponent<bakery::Music>() : nullptr;
  }
};

bool shown(const plat::Weak<GameObject>& marker) {
  const GameObject* o = marker.get();
  return o && o->activeInHierarchy();
}

// What a few game minutes of autoplay showed and sounded.
struct Witness {
  std::map<std::string, int> started;  // effect name -> plays that took a channel
  std::map<std::string, int> longestBusy;
  std::map<std::string, int> busyNow;
  int tickWithoutPaying = 0;  // steps the paying tick sounded while no tag took coins
  bool plusText = false;
  bool fullText = false;
  bool levelUpText = false;
  std::string badText;
  bool registerArrow = false;
  bool registerHint = false;
  bool cashHint = false;
  bool displayHintFloor0 = false;  // from the first full stack on
  bool displayHintLater = false;   // on a floor bought since
  bool confetti = false;
  float coinsBeforePlus = 0.0f;
};

void watch(Game& g, Witness& w, const std::set<std::string>& loops) {
  for (const std::string& t : g.floatingTexts()) {
    if (t == "满了")
      w.fullText = true;
    else if (t == "升级!")
      w.levelUpText = true;
    else if (t.size() > 1 && t[0] == '+' &&
             std::all_of(t.begin() + 1, t.end(), [](char c) { return c >= '0' && c <= '9'; }))
      w.plusText = true;
    else
      w.badText = t;
  }
  for (bakery::Register* r : g.all<bakery::Register>()) w.registerHint |= shown(r->signal);
  for (bakery::Cash* c : g.all<bakery::Cash>()) w.cashHint |= shown(c->signal);
  for (bakery::Display* d : g.all<bakery::Display>())
    if (d->tile)
      (d->tile->number == 0 ? w.displayHintFloor0 : w.displayHintLater) |= shown(d->signal);
  for (bakery::TargetLocation* t : g.all<bakery::TargetLocation>())
    if (t->gameObject().name() == "RegisterArrow" && t->active()) w.registerArrow = true;
  for (plat::ParticleSystem* p : g.all<plat::ParticleSystem>())
    if (p->gameObject().name() == "Confetti" && p->particleCount() > 0) w.confetti = true;

  // How long each repeating effect has held its channel without a break.
  std::set<std::string> busy;
  for (const bakery::Channel& c : g.hud().sfx.channels())
    if (c.playing() && c.effect) busy.insert(c.effect->name);
  for (const std::string& name : loops) {
    int& n = w.busyNow[name];
    n = busy.count(name) ? n + 1 : 0;
    w.longestBusy[name] = std::max(w.longestBusy[name], n);
  }
  bool paying = false;
  for (bakery::PriceTag* t : g.all<bakery::PriceTag>()) paying |= t->spending();
  if (busy.count("purchaseTick") && !paying) w.tickWithoutPaying += 1;
}

// The sounds every loop of play starts somewhere.
const std::vector<std::string> kLoopSounds{"scoop",        "packFull", "displaySend",
                                           "sell",         "cash",     "collectCash",
                                           "purchaseTick", "purchase", "ovenBell"};

bool seenEverything(const Witness& w) {
  for (const std::string& name : kLoopSounds)
    if (!w.started.count(name)) return false;
  return w.plusText && w.fullText && w.levelUpText && w.registerArrow && w.registerHint &&
         w.cashHint && w.displayHintFloor0 && w.displayHintLater && w.confetti;
}

// Autoplay until all of it has shown once, at most four game minutes (floor 1 is bought well
// within them).
Witness playAndWatch(Game& g) {
  Witness w;
  std::set<std::string> loops;
  for (const auto& e : g.hud().sounds->all())
    if (e->loopUntilCanceled) loops.insert(e->name);
  g.hud().sfx.setStartListener([&w](const bakery::SoundEffectSO& e) { w.started[e.name] += 1; });
  Autoplay autoplay(g.engine());
  for (int s = 0; s < 4 * 60 * 50 && !seenEverything(w); ++s) {
    autoplay.update();
    g.steps(1);
    watch(g, w, loops);
  }
  // And a little longer, for the repeating sounds to show they end.
  for (int s = 0; s < 20 * 50; ++s) {
    autoplay.update();
    g.steps(1);
    watch(g, w, loops);
  }
  // Hands off: whatever was repeating stops once the baker stands still.
  g.engine().input().pointerUp({0, 0});
  for (int s = 0; s < 5 * 50; ++s) g.steps(1);
  g.hud().sfx.setStartListener({});
  return w;
}

TEST(MainFeedback, AFewMinutesOfPlayShowAndSoundEveryAction) {
  Game game;
  ASSERT_TRUE(game.started()) << game.error();
  const Witness w = playAndWatch(game);

  // Where each sound starts: a good onto the stack, the stack full, unloading at the display,
  // handing goods to a customer, a customer paying, sweeping the cash, paying at a tag,
  // something bought, a pan baked.
  for (const std::string& name : kLoopSounds) {
    SCOPED_TRACE(name);
    EXPECT_GT(w.started.count(name) ? w.started.at(name) : 0, 0);
  }
  // The repeating ones stop with what they accompany, the longest of which lasts seconds.
  EXPECT_EQ(w.tickWithoutPaying, 0) << "the paying tick outlived the paying";
  for (const auto& [name, steps] : w.longestBusy) {
    SCOPED_TRACE(name);
    EXPECT_LT(steps, 15 * 50);
  }
  for (const bakery::Channel& c : game.hud().sfx.channels())
    EXPECT_FALSE(c.playing() && c.loopForEver)
        << (c.effect ? c.effect->name : "?") << " still repeats with nobody doing anything";

  EXPECT_TRUE(w.plusText) << "no \"+N\" over collected cash";
  EXPECT_TRUE(w.fullText) << "no \"满了\" over a good the full stack refused";
  EXPECT_TRUE(w.levelUpText) << "no \"升级!\" over the baker at a level-up";
  EXPECT_EQ(w.badText, "");

  EXPECT_TRUE(w.registerArrow);
  EXPECT_TRUE(w.registerHint);
  EXPECT_TRUE(w.cashHint);
  EXPECT_TRUE(w.displayHintFloor0);
  EXPECT_TRUE(w.displayHintLater);
  EXPECT_FALSE(game.status().hideRegisterMessage());
  EXPECT_FALSE(game.status().hideCashMessage());
  EXPECT_TRUE(w.confetti) << "no confetti over a bought floor's bridge";
}

TEST(MainFeedback, AFullDisplaySaysSoOnItsPanel) {
  Game g;
  ASSERT_TRUE(g.started()) << g.error();
  g.steps(5);
  bakery::Display* display = nullptr;
  for (bakery::Display* d : g.all<bakery::Display>())
    if (d->tile && d->tile->number == 0) display = d;
  ASSERT_NE(display, nullptr);
  GameObject* sign = display->gameObject().transform().find("FullSign")
                         ? &display->gameObject().transform().find("FullSign")->gameObject()
                         : nullptr;
  ASSERT_NE(sign, nullptr);
  EXPECT_FALSE(sign->activeInHierarchy());
  bakery::Oven* oven = display->oven.get();
  ASSERT_NE(oven, nullptr);
  // Goods of its floor landing one by one, as a stack unloads them.
  for (int i = 0; i < 4 * display->maxStock() && display->stock() < display->maxStock(); ++i)
    for (bakery::Cookie* c : oven->getCookies(1)) display->deliver(*c, false);
  ASSERT_TRUE(display->fullSignOn()) << display->stock() << " of " << display->maxStock();
  EXPECT_TRUE(sign->activeInHierarchy());
  std::vector<std::string> texts;
  for (plat::Label* l : sign->getComponentsInChildren<plat::Label>()) texts.push_back(l->text());
  EXPECT_EQ(texts, std::vector<std::string>{"已满"});
}

TEST(MainFeedback, TheSwitchesReachTheMusicAndTheSounds) {
  Game g;
  ASSERT_TRUE(g.started()) << g.error();
  const auto settle = [&] { g.steps(60); };
  settle();
  bakery::Music* music = g.music();
  ASSERT_NE(music, nullptr);
  ASSERT_TRUE(g.status().music());
  EXPECT_TRUE(music->playing());

  // On: an advert's pause stops the tune, the resume brings it back.
  g.world()->pause();
  settle();
  EXPECT_FALSE(music->playing());
  g.world()->resume();
  settle();
  EXPECT_TRUE(music->playing());

  // Off: it stops and stays off through a pause and a resume.
  g.status().toggleMusic();
  settle();
  EXPECT_FALSE(music->playing());
  g.world()->pause();
  g.world()->resume();
  settle();
  EXPECT_FALSE(music->playing());
  g.status().toggleMusic();
  settle();
  EXPECT_TRUE(music->playing());

  // The sound switch cuts what is sounding and lets nothing new through.
  const auto anyBusy = [&] {
    const auto& ch = g.hud().sfx.channels();
    return std::any_of(ch.begin(), ch.end(), [](const bakery::Channel& c) { return c.playing(); });
  };
  bakery::GameSounds& sounds = *g.hud().sounds;
  sounds.purchaseTick().play();
  ASSERT_TRUE(anyBusy());
  g.status().toggleSound();
  EXPECT_FALSE(anyBusy());
  sounds.click().play();
  EXPECT_FALSE(anyBusy());
  g.status().toggleSound();
  sounds.click().play();
  EXPECT_TRUE(anyBusy());
}

// Pictures of the feedback for a person to look at: the first "+N", the first "满了" and the
// register arrow, each as the player sees it (build/…/feedback-*.png).
TEST(MainFeedback, PicturesOfTheFloatingTextsAndTheArrow) {
  Game g(plat::EngineOptions::Display::Offscreen);
  if (!g.started()) GTEST_SKIP() << g.error();
  Autoplay autoplay(g.engine());
  std::set<std::string> taken;
  std::map<std::string, int> seen;  // steps each has been showing
  // A few steps in, once it has popped up to its size.
  const auto take = [&](const std::string& what) {
    if (++seen[what] != 12 || !taken.insert(what).second) return;
    g.picture("feedback-" + what + ".png");
  };
  for (int s = 0; s < 3 * 60 * 50 && taken.size() < 3; ++s) {
    autoplay.update();
    g.steps(1);
    std::set<std::string> now;
    for (const std::string& t : g.floatingTexts()) now.insert(t == "满了" ? "full" : "plus");
    for (bakery::TargetLocation* t : g.all<bakery::TargetLocation>())
      if (t->active()) now.insert("arrow");
    for (const char* what : {"full", "plus", "arrow"})
      if (now.count(what))
        take(what);
      else
        seen[what] = 0;
  }
  EXPECT_EQ(taken.size(), 3u);
}

}  // namespace
}  // namespace app
