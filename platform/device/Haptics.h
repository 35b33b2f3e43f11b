#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct _SDL_GameController;
struct _SDL_Haptic;

namespace plat {

// One light-impact pulse through whatever can rumble: a game controller, else an SDL haptic
// device. Where nothing can (a desktop without a pad, CI), a pulse does nothing.
class Haptics {
 public:
  using LogFn = std::function<void(std::string_view)>;

  explicit Haptics(LogFn log = {});
  ~Haptics();
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;

  bool available() const { return controller_ || haptic_; }
  void lightImpact();
  // Looks for a rumbling device again, e.g. when a controller is plugged in.
  void rescan();

 private:
  void close();
  void note(const std::string& text) const;

  LogFn log_;
  bool subsystem_ = false;
  _SDL_GameController* controller_ = nullptr;
  _SDL_Haptic* haptic_ = nullptr;
};

}  // namespace plat
