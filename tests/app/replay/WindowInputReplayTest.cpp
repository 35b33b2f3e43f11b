#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/replay/ContentChecksum.h"
#include "app/replay/FrameDecoder.h"
#include "app/replay/RecordFile.h"
#include "app/replay/Recorder.h"
#include "content/data/ContentDir.h"
#include "platform/engine/Engine.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SdlEvents.h"
#include "tests/support/level/GameLevel.h"

namespace app {
namespace {

SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}
using testsupport::keyEvent;
using testsupport::windowEvent;

// A person's session as the window hands it to the engine (SDL events between frames of uneven
// length: a drag, the arrow keys, the window losing and regaining focus, the screen changing
// size), recorded, then replayed headless by `bakery --replay --verify`.
TEST(WindowInputReplay, EveryKindOfInputPlaysBackWithTheSameChecksums) {
  ScratchFolder folder;
  const auto file = folder / "window.rec";
  ReplayRecord header;
  header.contentChecksum = contentChecksum(content::contentDir());
  header.seed = 99;
  header.level = "Loading";
  header.width = 540;
  header.height = 1200;
  header.clockStart = 638'000'000'000'000'000;
  {
    // Recording from the engine's start, as the app records.
    std::optional<Recorder> recorder;
    testsupport::GameLevel game(
        {.display = plat::EngineOptions::Display::None,
         .seed = header.seed,
         .clockStart = plat::EngineOptions::ClockStart{header.clockStart, 0}},
        {.name = header.level, .before = [&](plat::Engine& e) { recorder.emplace(e, header); }});
    ASSERT_TRUE(game.started()) << game.error();
    plat::Engine& engine = game.engine();
    const double lengths[] = {0.016, 0.017, 0.0167, 0.033, 0.016};
    int frame = 0;
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) engine.frame(lengths[frame++ % 5]);
    };
    frames(150);  // the loading screen hands over to the bakery
    engine.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 270, 800));
    for (int i = 1; i <= 40; ++i) {
      engine.handleEvent(mouse(SDL_MOUSEMOTION, 270 + i, 800 - 3 * i));
      frames(3);
    }
    engine.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));  // lifts the pointer
    frames(30);
    engine.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    engine.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_UP));
    frames(90);
    engine.handleEvent(keyEvent(SDL_KEYUP, SDL_SCANCODE_UP));
    engine.resizeScreen(720, 1280);
    engine.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 360, 600));
    engine.handleEvent(mouse(SDL_MOUSEMOTION, 300, 500));
    frames(200);
    engine.handleEvent(mouse(SDL_MOUSEBUTTONUP, 300, 500));
    frames(60);
    recorder->detach();
    ReplayRecord record = recorder->record();
    game.shutdown();
    ASSERT_GE(record.checksums.size(), 10u);
    // Every kind went in.
    FrameDecoder decoder(record.input, record.frames);
    int kinds[4] = {};
    for (RecordedFrame f; decoder.next(f);)
      for (const auto& e : f.events) ++kinds[static_cast<int>(e.kind)];
    for (int k : kinds) EXPECT_GT(k, 0);
    ASSERT_EQ(RecordFile::write(record, file), "");
  }
  const ParseResult parsed = parseCommandLine({"--replay", file.string(), "--verify"});
  ASSERT_EQ(parsed.error, "");
  std::ostringstream out, err;
  EXPECT_EQ(run(parsed.options, out, err), 0) << out.str() << err.str();
  EXPECT_NE(out.str().find("all equal to the record's"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace app
