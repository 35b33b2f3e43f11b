#include "platform/device/Haptics.h"

#include <SDL.h>

#include <string>

namespace plat {

namespace {

// A phone's "light impact": short and gentle.
constexpr Uint32 kPulseMs = 20;
constexpr Uint16 kLowMotor = 0x2000;
constexpr Uint16 kHighMotor = 0x5000;
constexpr float kHapticStrength = 0.3f;

}  // namespace

Haptics::Haptics(LogFn log) : log_(std::move(log)) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) {
    note(std::string("haptics: unavailable (") + SDL_GetError() + ")");
    return;
  }
  subsystem_ = true;
  rescan();
}

Haptics::~Haptics() {
  close();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

void Haptics::note(const std::string& text) const {
  if (log_)
    log_(text);
  else
    SDL_LogInfo(SDL_LOG_CATEGORY_INPUT, "%s", text.c_str());
}

void Haptics::close() {
  if (controller_) SDL_GameControllerClose(controller_);
  if (haptic_) SDL_HapticClose(haptic_);
  controller_ = nullptr;
  haptic_ = nullptr;
}

void Haptics::rescan() {
  if (!subsystem_) return;
  close();
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* pad = SDL_GameControllerOpen(i);
    if (pad && SDL_GameControllerHasRumble(pad))
      controller_ = pad;
    else if (pad)
      SDL_GameControllerClose(pad);
  }
  for (int i = 0; i < SDL_NumHaptics() && !controller_ && !haptic_; ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
      haptic_ = h;
    else if (h)
      SDL_HapticClose(h);
  }
  note(available() ? "haptics: rumble ready" : "haptics: nothing to rumble");
}

void Haptics::lightImpact() {
  if (controller_)
    SDL_GameControllerRumble(controller_, kLowMotor, kHighMotor, kPulseMs);
  else if (haptic_)
    SDL_HapticRumblePlay(haptic_, kHapticStrength, kPulseMs);
}

}  // namespace plat
