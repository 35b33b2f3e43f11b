#pragma once

#include <SDL2/SDL.h>

// SDL events as a window hands them to the engine, for tests that play a person's session.
namespace testsupport {

inline SDL_Event sdlEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

inline SDL_Event keyEvent(Uint32 type, SDL_Scancode code) {
  SDL_Event e = sdlEvent(type);
  e.key.keysym.scancode = code;
  return e;
}

inline SDL_Event windowEvent(Uint8 what) {
  SDL_Event e = sdlEvent(SDL_WINDOWEVENT);
  e.window.event = what;
  return e;
}

}  // namespace testsupport
