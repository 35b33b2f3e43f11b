#include "platform/engine/Engine.h"

#include <chrono>

#include <SDL2/SDL.h>

#include "platform/engine/RunClock.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/WindowSurface.h"
#include "platform/storage/DataFolder.h"

namespace plat {

Engine::Engine(const EngineOptions& options)
    : options_(options),
      random_(options.seed != 0 ? options.seed
                                : static_cast<uint64_t>(
                                      std::chrono::steady_clock::now().time_since_epoch().count())),
      uiResources_(options.fontPath),
      // Haptics are best effort: a machine without a rumble device is the normal case.
      haptics_([](std::string_view) {}),
      webLinks_([this](std::string_view line) { log_.write(line); }) {}

std::unique_ptr<Engine> Engine::create(const EngineOptions& options, std::string& error) {
  std::unique_ptr<Engine> e(new Engine(options));
  // A phone's back button comes to the game as a key (it closes the window that shows) instead
  // of ending the app behind the game's back.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");

  SurfaceError surfaceError;
  if (options.display == EngineOptions::Display::Window) {
    WindowOptions w;
    w.width = options.width;
    w.height = options.height;
    w.fullscreen = options.fullscreen;
    e->surface_ = WindowSurface::create(w, surfaceError);
  } else if (options.display == EngineOptions::Display::Offscreen) {
    OffscreenOptions o;
    o.width = options.width;
    o.height = options.height;
    o.samples = 4;
    e->surface_ = OffscreenSurface::create(o, surfaceError);
  }
  if (surfaceError) {
    error = surfaceError.message;
    return nullptr;
  }
  if (e->surface_)
    e->screen_.setSize(e->surface_->width(), e->surface_->height());
  else
    e->screen_.setSize(options.width, options.height);
  if (auto* w = dynamic_cast<WindowSurface*>(e->surface_.get())) {
    // Mouse positions come in window units, which a high-density screen packs more pixels into.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w->sdlWindow(), &ww, &wh);
    e->input_.setWindowSize(ww, wh);
    // For a player who wants the game at the display's own pace.
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(w->sdlWindow(), &mode) == 0)
      e->loop_.setDisplayFrameRate(mode.refresh_rate);
  }

  AudioSystemConfig audio;
  audio.device.silent = !options.sound;
  // A silent run asked for silence: nothing worth saying about the device then.
  e->audio_ = std::make_unique<AudioSystem>(
      audio, [raw = e.get(), quiet = !options.sound](std::string_view line) {
        if (!quiet) raw->log_.write(line);
      });

  // The save: in the data folder when there is one; otherwise the game still plays, from memory,
  // and says once why nothing will be kept.
  auto storeLog = [raw = e.get()](std::string_view line) { raw->log_.write(line); };
  if (options.dataDir == "-") {
    e->store_ = SettingsStore::inMemory(storeLog);
  } else {
    Outcome<DataFolder> folder =
        options.dataDir.empty() ? DataFolder::preferred() : DataFolder::at(options.dataDir);
    if (folder) {
      e->store_ = SettingsStore::open(folder.value().file(SettingsStore::kFileName), storeLog);
    } else {
      e->log_.write("save: no data folder (" + folder.error() + "); nothing will be kept");
      e->store_ = SettingsStore::inMemory(storeLog);
    }
  }
  e->committer_ = std::make_unique<StoreCommitter>(*e->store_, options.commitIntervalSeconds);
  e->screen_.simulateNotch(options.notchTop, options.notchBottom);
  // Analytics lines beside the save; a save kept in memory keeps no events either.
  e->services_ = std::make_unique<LocalServicePackage>(
      e->screen_,
      e->store_->persistent() ? e->store_->file().parent_path() / "analytics.jsonl"
                              : std::filesystem::path(),
      storeLog);

  Scene& scene = e->scene_;
  e->renderer_ = std::make_unique<Renderer>(scene, e->surface_.get());
  if (!e->surface_) {
    e->renderer_->setNullScreenSize(options.width, options.height);
    e->renderer_->setHeadless(true);
  }
  e->physics_ = std::make_unique<PhysicsWorld>(scene);
  e->animation_ = std::make_unique<AnimationSystem>(scene);
  e->animation_->setHeadless(!e->surface_);
  if (e->surface_)
    e->animation_->setVisibility([r = e->renderer_.get()](const GameObject& o) {
      // A character's skinned body sits on its animator's object; anything else stays posed.
      const auto* body = o.getComponent<SkinnedMeshRenderer>();
      if (!body) return true;
      Bounds box = body->bounds();
      box.extents += glm::vec3(1.0f);  // the cameras still follow this frame's moves
      return r->seen(box, o.layer());
    });
  e->ui_ = std::make_unique<UiSystem>(scene, e->screen_, e->uiResources_, &e->input_);

  // Every platform service of the run, here and nowhere else; the game adds its own at the run's
  // start.
  scene.provide<Renderer>(*e->renderer_);
  scene.provide<PhysicsWorld>(*e->physics_);
  scene.provide<AnimationSystem>(*e->animation_);
  scene.provide<UiSystem>(*e->ui_);
  scene.provide<Tweens>(e->tweens_);
  scene.provide<AudioSystem>(*e->audio_);
  scene.provide<Input>(e->input_);
  scene.provide<ScreenMetrics>(e->screen_);
  scene.provide<GameLoop>(e->loop_);  // the frame rate the window keeps
  scene.provide<Random>(e->random_);
  scene.provide<Haptics>(e->haptics_);
  scene.provide<WebLinks>(e->webLinks_);
  scene.provide<LogSink>(e->log_);
  scene.provide<SettingsStore>(*e->store_);
  scene.provide<ServicePackage>(*e->services_);
  if (options.clockStart)
    e->runClock_ = std::make_unique<RunClock>(scene.time(), options.clockStart->localNow,
                                              options.clockStart->utcOffset);
  scene.provide<Clock>(e->runClock_ ? *e->runClock_ : static_cast<Clock&>(e->clock_));

  // The interface takes the pointer first in a frame (before the fixed steps); physics runs with
  // the fixed step; then, per frame, poses and tweens move things, sound follows, and the
  // renderer draws last.
  GameLoop& loop = e->loop_;
  loop.addSystem(*e->physics_);
  loop.addSystem(*e->ui_);
  loop.addSystem(*e->animation_);
  loop.addSystem(e->tweens_);
  loop.addSystem(*e->audio_);
  loop.addSystem(*e->renderer_);
  loop.addSystem(*e->committer_);
  loop.addSystem(*e->services_);
  return e;
}

Engine::~Engine() {
  shutdown();
}

bool Engine::pumpEvents() {
  bool running = true;
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (!handleEvent(event)) running = false;
  return running;
}

bool Engine::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_APP_WILLENTERBACKGROUND:
      setAppFocus(false);
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      setAppFocus(true);
      return true;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (auto* w = dynamic_cast<WindowSurface*>(surface_.get())) {
            w->refreshSize();
            input_.screenResized(w->width(), w->height());
            input_.setWindowSize(event.window.data1, event.window.data2);
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          setAppFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          setAppFocus(false);
          break;
        default:
          break;
      }
      return true;
    default:
      input_.handle(event);
      return true;
  }
}

void Engine::setAppFocus(bool focused) {
  if (focused == appFocused_) return;
  appFocused_ = focused;
  input_.setFocused(focused);
  audio_->setPaused(!focused);
  scene_.broadcastAppFocus(focused);
  if (!focused) {
    committer_->commitNow();
    services_->flush();
  }
}

void Engine::resizeScreen(int width, int height) {
  input_.screenResized(width, height);
  if (!surface_) renderer_->setNullScreenSize(screen_.width(), screen_.height());
}

void Engine::frame(double seconds) {
  loop_.frame(seconds);
}

void Engine::shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  scene_.broadcastAppQuit();
  committer_->commitNow();
  // Objects go while the systems they registered with still exist: the level's first, then
  // the kept ones, which hold what lasts for the whole run (the save, the run's services).
  for (bool kept : {false, true}) {
    std::vector<GameObject*> roots;
    for (auto& o : scene_.objects())
      if (!o->transform().parent() && o->keepOnLevelLoad() == kept) roots.push_back(o.get());
    for (GameObject* r : roots) scene_.destroy(*r);
    scene_.flushDestroyed();
  }
  committer_->commitNow();
  services_->flush();
  loop_.removeSystem(*renderer_);
}

}  // namespace plat
