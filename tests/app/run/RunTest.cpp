#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <gtest/gtest.h>
#include <signal.h>
#include <stb_image.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/save/Database.h"
#include "game/save/DatabaseJson.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/JsonValues.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/GameProcess.h"
#include "tests/support/ScratchFolder.h"

// The `bakery` executable run as a person runs it: a second copy on the same folder, Ctrl+C and
// SIGTERM in every mode, a configuration that cannot be read, a font that is no font, a file-size
// limit and a late-game picture. Each waits for what the game prints, never for wall time.
namespace {

namespace fs = std::filesystem;

bool exitedWith(int status, int code) {
  return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The game status the save holds, as JSON; null when there is none.
plat::Json savedStatus(const fs::path& data) {
  const fs::path file = data / plat::SettingsStore::kFileName;
  if (!fs::exists(file)) return nullptr;
  auto store = plat::SettingsStore::open(file, {}, {.createIfMissing = false});
  const auto json = bakery::DatabaseJson::decode(store->getString("gs[0]"));
  return json.ok() ? json.value() : plat::Json(nullptr);
}

float savedEarnings(const fs::path& data) {
  const plat::Json status = savedStatus(data);
  return status.is_object() ? status.value("totalEarnings", 0.0f) : 0.0f;
}

// The number after `key` in the game's summary line ("... earnings 277, pans ...").
float summaryNumber(const std::string& output, const std::string& key) {
  const auto line = output.find("autoplay done:");
  const auto at = output.find(key + " ", line);
  if (line == std::string::npos || at == std::string::npos) return -1.0f;
  return std::stof(output.substr(at + key.size() + 1));
}

// Distinct colours in a picture: a blank one has one or two.
int coloursIn(const fs::path& png) {
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 4);
  if (!pixels) return 0;
  std::set<uint32_t> seen;
  for (int i = 0; i < w * h; ++i) {
    uint32_t c = 0;
    std::memcpy(&c, pixels + 4 * i, 4);
    seen.insert(c);
  }
  stbi_image_free(pixels);
  return static_cast<int>(seen.size());
}

// The window's GL driver is unloaded before the sanitizer's leak check, which then can neither
// name nor suppress what the driver left; window runs check everything else.
const GameProcess::Options kWindow{.env = {"ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"},
                                   .fileSizeLimit = {}};

bool opensAWindow(const std::vector<std::string>& args) {
  for (const auto& a : args)
    if (a == "--headless" || a == "--screenshot") return false;
  return true;
}

int runTool(const std::vector<std::string>& args, std::string& output) {
  GameProcess tool(args);
  const int status = tool.wait();
  output = tool.output();
  return status;
}

class Run : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(GameProcess::binary()))
        << "build the bakery target first: " << GameProcess::binary();
  }
  std::vector<std::string> withData(std::vector<std::string> args) const {
    args.push_back("--data-dir");
    args.push_back(data.string());
    return args;
  }
  // The game's configuration with its product list cut off.
  fs::path brokenContent() {
    const fs::path content = folder / "content";
    fs::create_directory(content);
    for (const auto& e : fs::directory_iterator(fs::path(BAKERY_SOURCE_DIR) / "content" / "data"))
      if (e.path().extension() == ".json") fs::copy_file(e.path(), content / e.path().filename());
    std::ofstream(content / "products.json", std::ios::trunc) << R"({"products": [)";
    return content;
  }
  ScratchFolder folder;
  fs::path data = folder / "data";
};

TEST_F(Run, ASecondGameOnTheSameFolderIsRefusedAndTheSaveToolWaitsForTheFirst) {
  GameProcess first(withData(
      {"--headless", "--autoplay", "--minutes", "100000", "--print-commits", "--seed", "3"}));
  ASSERT_TRUE(first.waitForText("committed step")) << first.output();

  GameProcess second(withData({"--headless", "--steps", "10"}));
  const int status = second.wait();
  EXPECT_TRUE(exitedWith(status, 2)) << GameProcess::describe(status) << second.output();
  EXPECT_NE(second.output().find("is in use by another bakery game (process " +
                                 std::to_string(first.pid()) + ")"),
            std::string::npos)
      << second.output();
  EXPECT_EQ(second.output().find("bakery: ran"), std::string::npos) << "it must not play";

  // Import and reset would be overwritten by the running game: both refuse and change nothing.
  const fs::path in = folder / "in.json";
  std::ofstream(in)
      << R"({"format":"bakery-save","version":1,"entries":{"gs":1,"gs[0]":{"coins":12345.5}}})";
  std::string said;
  for (const auto& verb : std::vector<std::vector<std::string>>{{"save", "import", in.string()},
                                                                {"save", "reset", "--yes"}}) {
    SCOPED_TRACE(verb[1]);
    const int refused = runTool(withData(verb), said);
    EXPECT_TRUE(exitedWith(refused, 1)) << GameProcess::describe(refused) << said;
    EXPECT_NE(said.find("in use by another bakery game"), std::string::npos) << said;
  }
  for (const auto& e : fs::directory_iterator(data))
    EXPECT_EQ(e.path().filename().string().rfind("save-before-", 0), std::string::npos)
        << "nothing was kept aside: " << e.path();

  first.signal(SIGTERM);
  const int ended = first.wait();
  EXPECT_TRUE(exitedWith(ended, 0)) << GameProcess::describe(ended) << first.output();
  EXPECT_NE(savedStatus(data).value("coins", 12345.5f), 12345.5f)
      << "the refused import stayed out";

  // The first game gone, the folder is free for the tool and the next game.
  const int reset = runTool(withData({"save", "reset", "--yes"}), said);
  EXPECT_TRUE(exitedWith(reset, 0)) << said;
  EXPECT_TRUE(plat::DataFolderLock::take(data).held());
}

struct StopCase {
  const char* name;
  std::vector<std::string> args;
  const char* ready;  // a line the game prints once it plays
  int sig;
  const char* ends;  // what it prints on the way out
};

class RunStops : public Run, public ::testing::WithParamInterface<StopCase> {};

// Ctrl+C and SIGTERM end every mode as a quit does: the save is committed and the status is 0.
// Each game would otherwise play 100000 game minutes.
TEST_P(RunStops, CommitsAndExitsCleanly) {
  const StopCase& c = GetParam();
  std::vector<std::string> args = c.args;
  for (auto& a : args)
    if (a == "PICTURE") a = (folder / "shot.png").string();
  GameProcess game(withData(args), opensAWindow(args) ? kWindow : GameProcess::Options{});
  ASSERT_TRUE(game.waitForText(c.ready)) << game.output();
  game.signal(c.sig);
  const int status = game.wait();
  EXPECT_TRUE(exitedWith(status, 0)) << GameProcess::describe(status) << "\n" << game.output();
  EXPECT_NE(game.output().find(c.ends), std::string::npos) << game.output();
  if (game.output().find("autoplay done:") != std::string::npos) {
    // What the game had at its end is what the save holds.
    EXPECT_NEAR(savedEarnings(data), summaryNumber(game.output(), "earnings"), 0.5f)
        << game.output();
  }
  EXPECT_FALSE(fs::exists(folder / "shot.png")) << "a picture of an interrupted run";
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, RunStops,
    ::testing::Values(
        StopCase{"HeadlessTerm",
                 {"--headless", "--print-commits", "--minutes", "100000"},
                 "committed step",
                 SIGTERM,
                 "bakery: ran"},
        StopCase{"HeadlessAutoplayTerm",
                 {"--headless", "--autoplay", "--print-commits", "--minutes", "100000"},
                 "committed step 600",
                 SIGTERM,
                 "autoplay done:"},
        StopCase{"HeadlessAutoplayInt",
                 {"--headless", "--autoplay", "--print-commits", "--minutes", "100000"},
                 "committed step 600",
                 SIGINT,
                 "autoplay done:"},
        StopCase{"PictureAfterAutoplayTerm",
                 {"--screenshot", "PICTURE", "--autoplay", "--minutes", "100000"},
                 "autoplay 01:00",
                 SIGTERM,
                 "stopped before the picture was taken"},
        // The window (SDL's offscreen driver under test) says its sound device first.
        StopCase{"WindowInt", {"--minutes", "100000"}, "audio:", SIGINT, ""},
        StopCase{"WindowAutoplayTerm",
                 {"--autoplay", "--minutes", "100000"},
                 "audio:",
                 SIGTERM,
                 "autoplay done:"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ContentCase {
  const char* name;
  std::vector<std::string> args;
  bool picture;
};

class RunBrokenContent : public Run, public ::testing::WithParamInterface<ContentCase> {};

// A configuration that cannot be read: one message, the reason on the picture where there is
// one, and status 2 whatever the mode.
TEST_P(RunBrokenContent, SaysSoOnceShowsItAndExitsTwo) {
  const ContentCase& c = GetParam();
  const fs::path content = brokenContent();

  std::vector<std::string> args = c.args;
  const fs::path picture = folder / "shot.png";
  if (c.picture) args.insert(args.begin(), {"--screenshot", picture.string()});
  GameProcess game(withData(args),
                   {.env = {"BAKERY_CONTENT_DIR=" + content.string()}, .fileSizeLimit = {}});
  const int status = game.wait();
  EXPECT_TRUE(exitedWith(status, 2)) << GameProcess::describe(status) << "\n" << game.output();
  EXPECT_EQ(countOf(game.output(), "configuration is broken"), 1) << game.output();
  EXPECT_EQ(countOf(game.output(), "products.json: is not valid JSON"), 1) << game.output();
  EXPECT_EQ(game.output().find("autoplay done"), std::string::npos) << game.output();
  if (c.picture) {
    EXPECT_GT(coloursIn(picture), 10) << "the reason is drawn, not a blank picture";
  }
}

// In the window the reason stays on screen until the window is closed (here: SIGTERM).
TEST_F(Run, WithBrokenContentTheWindowShowsTheReasonUntilClosed) {
  const fs::path content = brokenContent();
  GameProcess::Options window = kWindow;
  window.env.push_back("BAKERY_CONTENT_DIR=" + content.string());
  GameProcess game(withData({"--minutes", "100000"}), window);
  ASSERT_TRUE(game.waitForText("products.json: is not valid JSON")) << game.output();
  game.signal(SIGTERM);
  const int status = game.wait();
  EXPECT_TRUE(exitedWith(status, 2)) << GameProcess::describe(status) << "\n" << game.output();
  EXPECT_EQ(countOf(game.output(), "configuration is broken"), 1) << game.output();
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, RunBrokenContent,
    ::testing::Values(ContentCase{"Headless", {"--headless", "--steps", "100"}, false},
                      ContentCase{"HeadlessAutoplay", {"--headless", "--autoplay"}, false},
                      ContentCase{"Picture", {}, true},
                      ContentCase{"PictureAfterAutoplay", {"--autoplay"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A --font that cannot be used is named with the reason; the game plays on with its own font.
TEST_F(Run, AFontThatCannotBeUsedIsReportedAndTheGameGoesOn) {
  std::ofstream(folder / "notes.ttf") << "not a font at all";
  const std::pair<std::string, std::string> cases[] = {
      {(folder / "missing.ttf").string(), "no file"},
      {(folder / "notes.ttf").string(), "cannot open font face"},
  };
  for (const auto& [font, reason] : cases) {
    SCOPED_TRACE(font);
    GameProcess game(withData({"--headless", "--steps", "5", "--font", font}));
    const int status = game.wait();
    EXPECT_TRUE(exitedWith(status, 0)) << GameProcess::describe(status) << game.output();
    EXPECT_EQ(countOf(game.output(), "cannot use the font " + font + " ("), 1) << game.output();
    EXPECT_NE(game.output().find(reason), std::string::npos) << game.output();
    EXPECT_NE(game.output().find("bakery: ran 5 steps"), std::string::npos) << game.output();
  }
}

// Past a file-size limit the save fails like a full disk: said once, the game plays on and
// ends normally; it is not killed by SIGXFSZ.
TEST_F(Run, AFileSizeLimitIsAFailedSaveNotADeath) {
  GameProcess game(withData({"--headless", "--autoplay", "--minutes", "2", "--seed", "3"}),
                   {.env = {}, .fileSizeLimit = 48 * 1024});
  const int status = game.wait();
  EXPECT_TRUE(exitedWith(status, 0)) << GameProcess::describe(status) << "\n" << game.output();
  EXPECT_EQ(countOf(game.output(), "settings not saved"), 1) << game.output();
  EXPECT_NE(game.output().find("autoplay done: 120 game seconds"), std::string::npos)
      << game.output();
  // What did fit is still a whole save.
  auto store = plat::SettingsStore::open(data / plat::SettingsStore::kFileName, {},
                                         {.createIfMissing = false});
  EXPECT_EQ(store->status().code, plat::StoreStatus::Code::Ok) << store->status().message;
}

// The picture of a late game: autoplay plays first, then the picture is drawn.
TEST_F(Run, APictureWithAutoplayComesAfterTheAutoplayedMinutes) {
  const fs::path picture = folder / "late.png";
  GameProcess game(
      withData({"--screenshot", picture.string(), "--autoplay", "--minutes", "1", "--seed", "3"}));
  const int status = game.wait();
  ASSERT_TRUE(exitedWith(status, 0)) << GameProcess::describe(status) << "\n" << game.output();
  EXPECT_NE(game.output().find("autoplay done: 60 game seconds"), std::string::npos)
      << game.output();
  EXPECT_NE(game.output().find("level Main, step 3000)"), std::string::npos) << game.output();
  EXPECT_GT(coloursIn(picture), 10);
  // Only a played minute earns anything.
  EXPECT_GT(savedEarnings(data), 0.0f);
}

}  // namespace
