#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "content/data/ContentDir.h"
#include "content/hud/HudAssets.h"
#include "content/levels/GameRun.h"
#include "game/services/GameSounds.h"
#include "game/services/SFXManagerSO.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

// The level's mixer and effects are the ones sounds.json authors: a copy of the shipped data
// with the channel count and one effect's rule changed.
TEST(SoundConfiguration, TheMainLevelPlaysTheAuthoredEffectsOnTheAuthoredChannels) {
  ScratchFolder scratch;
  for (const auto& e : std::filesystem::directory_iterator(contentDir()))
    if (e.path().extension() == ".json")
      std::filesystem::copy(e.path(), scratch.path() / e.path().filename());
  std::stringstream text;
  text << std::ifstream(scratch.path() / "sounds.json").rdbuf();
  std::string sounds = text.str();
  auto change = [&sounds](const std::string& from, const std::string& to) {
    const std::size_t at = sounds.find(from);  // the first: the click comes first
    ASSERT_NE(at, std::string::npos) << from;
    sounds.replace(at, from.size(), to);
  };
  change("\"channels\": 8", "\"channels\": 5");
  change("\"time\": 0.1, \"loopUntilCanceled\": false, \"ifAlreadyPlaying\": \"PlayAgain\"",
         "\"time\": 0.37, \"loopUntilCanceled\": false, \"ifAlreadyPlaying\": \"Overlap\"");
  std::ofstream(scratch.path() / "sounds.json") << sounds;
  setContentDir(scratch.path());
  {
    testsupport::GameLevel game({.display = plat::EngineOptions::Display::None});
    ASSERT_TRUE(game.started()) << game.error();
    game.steps(2);
    HudAssets& hud = game.run().hud();
    EXPECT_EQ(hud.sfx.channelCount(), 5);
    ASSERT_NE(hud.sounds, nullptr);
    EXPECT_FLOAT_EQ(hud.sounds->click().time, 0.37f);
    EXPECT_EQ(hud.sounds->click().ifAlreadyPlaying, bakery::SecondPlay::Overlap);
    EXPECT_EQ(hud.sounds->click().audioClips.size(), 1u);  // its synthesised clip
  }
  setContentDir({});
}

// Every effect the game plays has a clip to play: none of the shipped recipes is silent.
TEST(SoundConfiguration, EveryShippedEffectHasItsClip) {
  testsupport::GameLevel game({.display = plat::EngineOptions::Display::None});
  ASSERT_TRUE(game.started()) << game.error();
  for (const auto& e : game.run().hud().sounds->all()) {
    SCOPED_TRACE(e->name);
    EXPECT_EQ(e->audioClips.size(), 1u);
    EXPECT_GE(e->minimumVolume, 0.6f);  // the platform clamps at 1: authored volumes are real
    EXPECT_LE(e->maximumVolume, 0.8f);
  }
  EXPECT_EQ(game.run().hud().sounds->all().size(), bakery::GameSounds::names().size());
}

}  // namespace
}  // namespace content
