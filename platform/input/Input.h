#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/input/InputTap.h"
#include "platform/input/PointerSample.h"
#include "platform/input/ScreenMetrics.h"

// SDL stays behind the input: only its .cpp and the engine's see the event's fields.
union SDL_Event;

namespace plat {

// What the player does: one pointer (the mouse's left button, or the first finger on the
// screen; later fingers are ignored until it lifts) and the keyboard for desktop play. The
// engine passes it the pointer and key events; the window's size and the app's focus are the
// engine's, which tells the input through setWindowSize and setFocused. Scripted input and the
// autoplay controller call the pointer functions directly and go through the same path.
//
// Pointer samples queue up until the interface takes them, once a frame. A pointer lands on a
// whole pixel, as a mouse's does, whatever fed it: a run's record then holds small whole
// numbers. A tap, when set, hears every input the game takes, in order.
class Input {
 public:
  explicit Input(ScreenMetrics& screen) : screen_(screen) {}

  void handle(const SDL_Event& event);

  void pointerDown(glm::vec2 pixels);
  void pointerMove(glm::vec2 pixels);
  void pointerUp(glm::vec2 pixels);
  void feed(const PointerSample& sample);
  // A key went down or up (an SDL scancode); the window's keys come through here too.
  void keyEvent(int scancode, bool down, bool repeat);
  bool pointerHeld() const { return held_; }
  glm::vec2 pointerPosition() const { return position_; }
  std::vector<PointerSample> takePointerSamples();

  // Arrow keys or WASD as a steering vector of length 0 or 1 (+y is screen-up).
  glm::vec2 steering() const;
  // Presses of Escape or the phone's back button since the last call (key repeats don't count).
  int takeBackPresses();

  // Losing focus lifts a held pointer (as a cancelled up) and releases the steering keys.
  bool focused() const { return focused_; }
  void setFocused(bool focused);

  // The window's size in window coordinates, when it differs from the drawable's pixels
  // (high-density screens); mouse positions are scaled by the ratio.
  void setWindowSize(int width, int height);
  // The drawable's new size in pixels.
  void screenResized(int width, int height);

  void setTap(InputTap* tap) { tap_ = tap; }

  ScreenMetrics& screen() { return screen_; }

 private:
  glm::vec2 fromWindow(int x, int y) const;
  void tell(const InputEvent& event) {
    if (tap_) tap_->onInput(event);
  }

  ScreenMetrics& screen_;
  std::vector<PointerSample> samples_;
  bool held_ = false;
  glm::vec2 position_{0};
  enum Source { kNone, kMouse, kFinger };
  Source source_ = kNone;
  int64_t finger_ = 0;
  bool left_ = false, right_ = false, up_ = false, down_ = false;
  int backPresses_ = 0;
  bool focused_ = true;
  int windowWidth_ = 0;
  int windowHeight_ = 0;
  InputTap* tap_ = nullptr;
};

}  // namespace plat
