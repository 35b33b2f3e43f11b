#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/hud/HudAssets.h"
#include "content/levels/GameRun.h"
#include "content/world/WorldKit.h"
#include "game/services/GameSounds.h"
#include "game/services/Music.h"
#include "game/services/PlayerOptionsSO.h"
#include "game/services/SFXManagerSO.h"
#include "game/signals/GameEvent.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/BigToggle.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/UIButton.h"
#include "game/ui/UICounter.h"
#include "game/units/JoyStick.h"
#include "game/world/BakeryWorld.h"
#include "game/world/PriceTag.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/WebLinks.h"
#include "platform/input/ScreenMetrics.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

// Keeps what a bool signal said.
struct BoolEar : bakery::GameEventReceiver<bool> {
  explicit BoolEar(bakery::GameEventBoolSO& s) : signal(s) { s.registerListener(*this); }
  ~BoolEar() { signal.unregisterListener(*this); }
  BoolEar(const BoolEar&) = delete;
  BoolEar& operator=(const BoolEar&) = delete;
  void onRaised(bool v) override { heard.push_back(v); }
  bakery::GameEventBoolSO& signal;
  std::vector<bool> heard;
};

// The main level as the app runs it, the settings window opened with the HUD's button.
struct Game : testsupport::GameLevel {
  explicit Game(const std::string& dataDir = "-", testsupport::LevelSetup level = {},
                plat::EngineOptions::Display display = plat::EngineOptions::Display::None)
      : GameLevel({.display = display, .dataDir = dataDir}, level) {
    EXPECT_TRUE(started()) << error();
    steps(5);
  }
  void seconds(float s) { steps(static_cast<int>(s / 0.02f + 0.5f)); }
  plat::GameObject* windowObject() {
    plat::GameObject* o = scene().find("SettingsPopup");
    return o && !o->destroying() ? o : nullptr;
  }
  bakery::SettingsPopup* window() {
    plat::GameObject* o = windowObject();
    return o ? o->getComponent<bakery::SettingsPopup>() : nullptr;
  }
  static void tap(plat::GameObject& buttonObject) {
    bakery::UIButton* b = buttonObject.getComponent<bakery::UIButton>();
    ASSERT_NE(b, nullptr) << buttonObject.name() << " is no button";
    b->tap();
  }
  bakery::SettingsPopup* open() {
    plat::GameObject* button = scene().find("Settings");
    if (!button) {
      ADD_FAILURE() << "the HUD has no settings button";
      return nullptr;
    }
    tap(button->transform().find("Button")->gameObject());
    seconds(0.8f);  // the press, then the window grows
    return window();
  }
  plat::GameObject& part(const char* name) {
    plat::Transform* t = windowObject()->transform().find(name);
    EXPECT_NE(t, nullptr) << name;
    return t->gameObject();
  }
  std::string state(const char* tile) {
    return part(tile)
        .transform()
        .find("State")
        ->find("Text")
        ->gameObject()
        .getComponent<plat::Label>()
        ->text();
  }
};

struct ConsentCase {
  int state;
  bool privacySettings;  // else the policy and terms buttons
};

class SettingsConsent : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(SettingsConsent, ShowsThePrivacyScreenButtonOnlyWhenTheServiceAsksForIt) {
  const ConsentCase c = GetParam();
  Game game;
  game.run().hud().consentState = [s = c.state] { return s; };
  bool privacyScreen = false;
  game.run().hud().privacyScreen = [&privacyScreen] { privacyScreen = true; };
  ASSERT_NE(game.open(), nullptr);
  EXPECT_EQ(game.part("PrivacySettings").activeSelf(), c.privacySettings);
  EXPECT_EQ(game.part("PrivacyPolicy").activeSelf(), !c.privacySettings);
  EXPECT_EQ(game.part("TermsOfUse").activeSelf(), !c.privacySettings);
  if (c.privacySettings) {
    Game::tap(game.part("PrivacySettings"));
    game.seconds(0.5f);
    EXPECT_TRUE(privacyScreen);
  }
}

INSTANTIATE_TEST_SUITE_P(States, SettingsConsent,
                         ::testing::Values(ConsentCase{0, false}, ConsentCase{1, true},
                                           ConsentCase{2, true}, ConsentCase{3, false}));

struct TileCase {
  const char* tile;
  bool (bakery::GameStatusSO::*setting)() const;
  bakery::GameEventBoolSO* (*signal)(Game&);
};

class SettingsTiles : public ::testing::TestWithParam<TileCase> {};

TEST_P(SettingsTiles, ATapFlipsTheSwitchShowsItRaisesItsSignalAndSurvivesARestart) {
  const TileCase c = GetParam();
  ScratchFolder scratch;
  {
    Game game(scratch.path().string());
    ASSERT_TRUE((game.status().*c.setting)());  // a new game has every switch on
    ASSERT_NE(game.open(), nullptr);
    EXPECT_EQ(game.state(c.tile), "ON");
    BoolEar ear(*c.signal(game));
    Game::tap(game.part(c.tile));
    game.seconds(0.5f);
    EXPECT_FALSE((game.status().*c.setting)());
    EXPECT_EQ(game.state(c.tile), "OFF");
    EXPECT_EQ(ear.heard, std::vector<bool>{false});
  }
  Game again(scratch.path().string());
  EXPECT_FALSE((again.status().*c.setting)());
  ASSERT_NE(again.open(), nullptr);
  EXPECT_EQ(again.state(c.tile), "OFF");
  Game::tap(again.part(c.tile));
  again.seconds(0.5f);
  EXPECT_TRUE((again.status().*c.setting)());
  EXPECT_EQ(again.state(c.tile), "ON");
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, SettingsTiles,
    ::testing::Values(TileCase{"Music", &bakery::GameStatusSO::music,
                               [](Game& g) { return &g.run().kit().signals.useMusicToggled; }},
                      TileCase{"Sound", &bakery::GameStatusSO::sound,
                               [](Game& g) { return &g.run().hud().useSoundToggled; }},
                      TileCase{"Vibration", &bakery::GameStatusSO::haptics,
                               [](Game& g) { return &g.run().hud().useHapticsToggled; }}),
    [](const auto& info) { return std::string(info.param.tile); });

TEST(SettingsSwitches, TheMusicAndSoundTilesReachTheRealMixerAtOnce) {
  Game game;
  bakery::Music* music = game.first<bakery::Music>();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->playing());
  bakery::SFXManagerSO& sfx = game.run().hud().sfx;
  ASSERT_NE(game.open(), nullptr);

  // Around an advert the world stops the music and starts it again, but only while it is on.
  game.world()->pause();
  game.seconds(0.6f);  // the tune fades out
  EXPECT_FALSE(music->playing());
  game.world()->resume();
  EXPECT_TRUE(music->playing());
  Game::tap(game.part("Music"));
  game.seconds(0.5f);
  EXPECT_FALSE(music->playing());
  game.world()->pause();
  game.world()->resume();
  game.seconds(0.6f);
  EXPECT_FALSE(music->playing());

  // A long effect holds its channel; switching sound off frees it and lets nothing new in.
  bakery::SoundEffectSO& levelUp = game.run().hud().sounds->levelUp();
  levelUp.play();
  auto busy = [&sfx] {
    int n = 0;
    for (const auto& ch : sfx.channels()) n += ch.playing();
    return n;
  };
  ASSERT_GE(busy(), 1);
  Game::tap(game.part("Sound"));
  game.seconds(0.5f);
  ASSERT_FALSE(game.status().sound());
  EXPECT_EQ(busy(), 0);
  const auto before = sfx.starts();
  levelUp.play();
  game.run().hud().sounds->click().play();
  EXPECT_EQ(sfx.starts(), before);
}

TEST(SettingsLinks, OpenTheConfiguredSiteWithEachPagesPath) {
  std::vector<std::string> opened;
  auto browser = std::make_shared<plat::WebLinks>([](std::string_view) {},
                                                  [&opened](const std::string& url) {
                                                    opened.push_back(url);
                                                    return true;
                                                  });
  Game game("-", {.before = [browser](plat::Engine& e) { e.scene().provide(*browser); }});
  ASSERT_NE(game.open(), nullptr);
  Game::tap(game.part("PrivacyPolicy"));
  game.seconds(0.5f);
  Game::tap(game.part("TermsOfUse"));
  game.seconds(0.5f);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://publisher.example/apps-privacy-policy/",
                                              "https://publisher.example/terms-of-use/"}));
  Game::tap(game.part("Close"));
  game.seconds(1.0f);
  EXPECT_EQ(game.window(), nullptr);
}

// The "More" page's volumes: each step reaches the mixer and the music at once and is kept in
// the options' own record, so it survives a restart; a save without the record plays at full.
TEST(SettingsVolumes, StepsReachTheMixerAndTheMusicAndSurviveARestart) {
  ScratchFolder scratch;
  auto musicSource = [](Game& g) {
    return g.first<bakery::Music>()->gameObject().getComponent<plat::AudioSource>();
  };
  {
    Game game(scratch.path().string());
    bakery::SFXManagerSO& sfx = game.run().hud().sfx;
    EXPECT_FLOAT_EQ(sfx.volumeScale(), 1.0f);
    EXPECT_FLOAT_EQ(musicSource(game)->volume(), bakery::PlayerOptionsSO::kMusicLevel);
    ASSERT_NE(game.open(), nullptr);
    Game::tap(game.part("MoreButton"));
    game.seconds(0.5f);
    ASSERT_TRUE(game.part("More").activeSelf());
    EXPECT_FALSE(game.part("Main").activeSelf());
    auto step = [&](const char* row, const char* button, int times) {
      for (int i = 0; i < times; ++i) {
        Game::tap(game.part(row).transform().find(button)->gameObject());
        game.seconds(0.7f);
      }
    };
    step("EffectsVolume", "Minus", 3);
    step("MusicVolume", "Minus", 12);  // stops at silence
    step("MusicVolume", "Plus", 2);
    EXPECT_FLOAT_EQ(sfx.volumeScale(), 0.7f);
    EXPECT_FLOAT_EQ(musicSource(game)->volume(), bakery::PlayerOptionsSO::kMusicLevel * 0.2f);
    // A new play is heard at the player's level.
    bakery::SoundEffectSO& levelUp = game.run().hud().sounds->levelUp();
    levelUp.play();
    float loudest = 0;
    for (const bakery::Channel& c : sfx.channels())
      if (c.playing() && c.effect.get() == &levelUp) loudest = c.source->volume();
    EXPECT_NEAR(loudest, levelUp.maximumVolume * 0.7f, 1e-4f);
  }
  Game again(scratch.path().string());
  EXPECT_FLOAT_EQ(again.run().hud().sfx.volumeScale(), 0.7f);
  EXPECT_FLOAT_EQ(musicSource(again)->volume(), bakery::PlayerOptionsSO::kMusicLevel * 0.2f);
  EXPECT_FLOAT_EQ(again.run().hud().options.musicVolume(), 0.2f);
}

// The "More" page as a player sees it: every button lies inside the window's panel (the picture is
// written for a person to look at).
TEST(SettingsMorePage, EveryButtonLiesInsideThePanel) {
  Game game("-", {}, plat::EngineOptions::Display::Offscreen);
  if (!game.started()) GTEST_SKIP() << game.error();
  ASSERT_NE(game.open(), nullptr);
  game.seconds(0.5f);
  game.picture("settings-main.png");
  Game::tap(game.part("MoreButton"));
  game.seconds(0.5f);
  game.picture("settings-more.png");
  const auto box = [](plat::GameObject& o) {
    const auto c = o.getComponent<plat::RectTransform>()->worldCorners();
    return std::pair{c[0], c[2]};  // lower left, upper right
  };
  const auto [low, high] = box(game.part("Panel"));
  const auto buttons = game.part("More").getComponentsInChildren<bakery::UIButton>();
  EXPECT_GE(buttons.size(), 7u);  // the volumes' steps, the choices, back
  for (bakery::UIButton* b : buttons) {
    const auto [l, h] = box(b->gameObject());
    const std::string where =
        b->transform().parent()->gameObject().name() + "/" + b->gameObject().name();
    EXPECT_GE(l.x, low.x) << where;
    EXPECT_GE(l.y, low.y) << where;
    EXPECT_LE(h.x, high.x) << where;
    EXPECT_LE(h.y, high.y) << where;
  }
  // The joystick fixed in the lower left, as it waits in the game.
  Game::tap(game.part("Joystick").transform().find("Choice1")->gameObject());
  game.seconds(0.5f);
  game.window()->close();
  game.seconds(1.0f);
  game.picture("joystick-lower-left.png");
}

// The number notation on the "More" page: the coin counter and the floors' price tags write their
// amounts in full at once, and still after a restart; a fresh save reads them compact.
TEST(SettingsNotation, FullNumbersReachTheCounterAndTheTagsAndSurviveARestart) {
  ScratchFolder scratch;
  const auto coinsShown = [](Game& g) {
    return g.scene().find("Coins")->getComponent<bakery::UICounter>()->shown();
  };
  const auto tagText = [](Game& g) {
    const std::vector<bakery::PriceTag*> tags = g.all<bakery::PriceTag>();
    EXPECT_FALSE(tags.empty());
    return tags.empty() ? std::string() : tags.front()->amountText(1234567.0f);
  };
  {
    Game game(scratch.path().string());
    game.status().rewardCoins(1234567.0f - game.status().coins());
    game.seconds(1.5f);  // the counter counts up
    EXPECT_EQ(coinsShown(game), "1.2m");
    EXPECT_EQ(tagText(game), "1.2m");
    ASSERT_NE(game.open(), nullptr);
    Game::tap(game.part("MoreButton"));
    game.seconds(0.5f);
    plat::Transform& row = game.part("Notation").transform();
    EXPECT_TRUE(row.find("Ring0")->gameObject().activeSelf());
    Game::tap(row.find("Choice1")->gameObject());
    game.seconds(0.5f);
    EXPECT_TRUE(row.find("Ring1")->gameObject().activeSelf());
    EXPECT_FALSE(row.find("Ring0")->gameObject().activeSelf());
    EXPECT_EQ(coinsShown(game), "1,234,567");
    EXPECT_EQ(tagText(game), "1,234,567");
  }
  Game again(scratch.path().string());
  EXPECT_EQ(coinsShown(again), "1,234,567");
  EXPECT_EQ(tagText(again), "1,234,567");
}

// The joystick on the "More" page: fixed in the lower right it waits there, shown, steers only
// from a finger on it and measures from its centre; the choice survives a restart, and a fresh
// save floats it, hidden until a touch.
TEST(SettingsJoystick, AFixedPadWaitsInItsCornerSteersFromItAndSurvivesARestart) {
  ScratchFolder scratch;
  const auto padShown = [](bakery::JoyStick& j) {
    return j.joystick.get()->gameObject().activeSelf();
  };
  {
    Game game(scratch.path().string());
    bakery::JoyStick* stick = game.first<bakery::JoyStick>();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->placement(), bakery::JoyStick::Placement::kFloating);
    EXPECT_FALSE(padShown(*stick));
    ASSERT_NE(game.open(), nullptr);
    Game::tap(game.part("MoreButton"));
    game.seconds(0.5f);
    Game::tap(game.part("Joystick").transform().find("Choice2")->gameObject());
    game.seconds(0.5f);
    EXPECT_TRUE(game.part("Joystick").transform().find("Ring2")->gameObject().activeSelf());
    EXPECT_EQ(stick->placement(), bakery::JoyStick::Placement::kLowerRight);
    EXPECT_TRUE(padShown(*stick));
    EXPECT_GT(stick->home().x, 0.0f);
    EXPECT_LT(stick->home().y, 0.0f);
    EXPECT_EQ(stick->joystick.get()->anchoredPosition(), stick->home());
    game.window()->close();
    game.seconds(1.0f);

    // The screen's pixels from the centre of the screen, as the touch surface reports them.
    const glm::vec2 centre = game.scene().require<plat::ScreenMetrics>("the test").size() * 0.5f;
    const glm::vec2 home = centre + stick->home();
    stick->pointerDown(centre);  // off the pad: nothing
    stick->beginDrag(centre);
    EXPECT_EQ(stick->fingers(), 0);
    EXPECT_FALSE(stick->dragging());
    stick->pointerUp(centre);
    stick->endDrag(centre);
    stick->pointerDown(home + glm::vec2(10, 0));
    stick->beginDrag(home + glm::vec2(10, 0));
    stick->drag(home + glm::vec2(0, 40));  // up from the centre, though the finger began right
    EXPECT_TRUE(stick->dragging());
    EXPECT_EQ(stick->joystick.get()->anchoredPosition(), stick->home());
    const glm::vec2 knob = stick->stick.get()->anchoredPosition();
    EXPECT_NEAR(knob.x, 0.0f, 1e-3f);
    EXPECT_NEAR(knob.y, stick->radius(), 1e-3f);
    stick->pointerUp(home);
    stick->endDrag(home);
    game.seconds(0.5f);
    EXPECT_TRUE(padShown(*stick));  // it stays
    EXPECT_EQ(stick->stick.get()->anchoredPosition(), glm::vec2(0, 0));
  }
  Game again(scratch.path().string());
  bakery::JoyStick* stick = again.first<bakery::JoyStick>();
  ASSERT_NE(stick, nullptr);
  EXPECT_EQ(stick->placement(), bakery::JoyStick::Placement::kLowerRight);
  EXPECT_TRUE(padShown(*stick));
}

// The frame rate on the "More" page: the window's loop keeps the choice from the next frame, the
// display's own rate where the engine knows it (60 where not), and a restart keeps it.
TEST(SettingsFrameRate, TheLoopKeepsTheChosenRateAndARestartToo) {
  ScratchFolder scratch;
  {
    Game game(scratch.path().string());
    EXPECT_EQ(game.engine().loop().targetFrameRate(), 60);
    ASSERT_NE(game.open(), nullptr);
    Game::tap(game.part("MoreButton"));
    game.seconds(0.5f);
    plat::Transform& row = game.part("FrameRate").transform();
    EXPECT_TRUE(row.find("Ring1")->gameObject().activeSelf());
    const auto choose = [&](const char* choice) {
      Game::tap(row.find(choice)->gameObject());
      game.seconds(0.5f);
      return game.engine().loop().targetFrameRate();
    };
    EXPECT_EQ(choose("Choice2"), 60);  // no display here
    game.engine().loop().setDisplayFrameRate(144);
    EXPECT_EQ(choose("Choice2"), 144);
    EXPECT_EQ(choose("Choice0"), 30);
    EXPECT_TRUE(row.find("Ring0")->gameObject().activeSelf());
  }
  Game again(scratch.path().string());
  EXPECT_EQ(again.engine().loop().targetFrameRate(), 30);
}

}  // namespace
}  // namespace content
