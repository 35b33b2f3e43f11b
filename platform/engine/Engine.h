#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/LogSink.h"
#include "platform/base/Random.h"
#include "platform/device/Haptics.h"
#include "platform/device/WebLinks.h"
#include "platform/engine/StoreCommitter.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenMetrics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/services/LocalServicePackage.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/SystemClock.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace plat {

struct EngineOptions {
  enum class Display {
    Window,     // an SDL window with GL
    Offscreen,  // GL without a window (pictures, tests)
    None,       // no GL at all: the null renderer
  };
  Display display = Display::Window;
  int width = 540;
  int height = 1200;
  bool fullscreen = false;
  bool sound = true;  // false: a silent mixer, no device
  uint64_t seed = 0;  // 0: seeded from the clock
  std::string fontPath;
  // Where the save lives; empty: the user's data folder. "-" keeps it in memory only.
  std::string dataDir;
  // Wall-time gap between commits of the save; 0 commits at the end of every frame that saved.
  double commitIntervalSeconds = 0.0;
  // Set: the run's clock starts at this local moment (ticks) in a zone of this fixed offset and
  // follows the loop's frame times, never the wall (recorded runs and their replays).
  struct ClockStart {
    std::int64_t localNow = 0;
    std::int64_t utcOffset = 0;
  };
  std::optional<ClockStart> clockStart;
  // Simulated cut-outs at the top and bottom of the screen, in pixels (trying phone layouts).
  float notchTop = 0.0f;
  float notchBottom = 0.0f;
};

// Every platform system of a run, made in dependency order and registered with the scene (as
// services) and the loop (the interface takes the input first in a frame; physics steps with
// the fixed step; animation, tweens and sound per frame; the renderer last). The game sees only
// the scene and these services.
class Engine {
 public:
  // Null with `error` set (one line for a person) when the display asked for can't be had.
  static std::unique_ptr<Engine> create(const EngineOptions& options, std::string& error);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Scene& scene() { return scene_; }
  GameLoop& loop() { return loop_; }
  Renderer& renderer() { return *renderer_; }
  RenderSurface* surface() { return surface_.get(); }
  Input& input() { return input_; }
  ScreenMetrics& screen() { return screen_; }
  Tweens& tweens() { return tweens_; }
  AudioSystem& audio() { return *audio_; }
  Random& random() { return random_; }
  Haptics& haptics() { return haptics_; }
  WebLinks& webLinks() { return webLinks_; }
  LogSink& log() { return log_; }
  SettingsStore& store() { return *store_; }
  // The local advert, analytics and privacy package (a phone's backend would replace it).
  LocalServicePackage& services() { return *services_; }
  const Clock& clock() const { return runClock_ ? *runClock_ : static_cast<const Clock&>(clock_); }

  // Window runs: hands SDL's queued events to handleEvent; false once the player closed the
  // window.
  bool pumpEvents();
  // One event of the window or the device. The pointer and keys go to the input; the engine
  // alone handles the window's size and the app's focus (window focus on desktop, going to the
  // background and back on a phone). False on quit.
  bool handleEvent(const SDL_Event& event);
  // The app came to the screen or left it: the input lets go of the pointer and the keys, sound
  // pauses or resumes, every component hears onAppFocus, and leaving commits the save (a phone
  // may end a backgrounded app without another word). Only changes count.
  void setAppFocus(bool focused);
  // The drawable's size changed to `width` x `height` pixels (a replay's recorded resize; a
  // window's own goes through handleEvent).
  void resizeScreen(int width, int height);
  bool appFocused() const { return appFocused_; }
  // One frame of `seconds` of wall time.
  void frame(double seconds);
  // The end of the run: quit hooks, then every object torn down while the systems still live.
  void shutdown();

 private:
  explicit Engine(const EngineOptions& options);

  EngineOptions options_;
  LogSink log_;
  Random random_;
  // Declared before the scene: systems outlive the objects that use them.
  std::unique_ptr<RenderSurface> surface_;
  ScreenMetrics screen_;
  Input input_{screen_};
  Tweens tweens_{50000};
  std::unique_ptr<AudioSystem> audio_;
  UiResources uiResources_;
  Haptics haptics_;
  WebLinks webLinks_;
  SystemClock clock_;
  std::unique_ptr<Clock> runClock_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<StoreCommitter> committer_;
  std::unique_ptr<LocalServicePackage> services_;
  Scene scene_;
  GameLoop loop_{scene_};
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<AnimationSystem> animation_;
  std::unique_ptr<UiSystem> ui_;
  bool shutDown_ = false;
  bool appFocused_ = true;
};

}  // namespace plat
