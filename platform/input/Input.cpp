#include "platform/input/Input.h"

#include <SDL2/SDL_events.h>

namespace plat {

void Input::setWindowSize(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
}

glm::vec2 Input::fromWindow(int x, int y) const {
  const glm::vec2 px = screen_.size();
  const float sx = windowWidth_ > 0 ? px.x / static_cast<float>(windowWidth_) : 1.0f;
  const float sy = windowHeight_ > 0 ? px.y / static_cast<float>(windowHeight_) : 1.0f;
  // Window rows run downward; ours run upward from the bottom edge.
  return {static_cast<float>(x) * sx, px.y - static_cast<float>(y) * sy};
}

void Input::screenResized(int width, int height) {
  screen_.setSize(width, height);
  InputEvent e;
  e.kind = InputEvent::Kind::kResize;
  e.width = screen_.width();
  e.height = screen_.height();
  tell(e);
}

void Input::feed(const PointerSample& sample) {
  PointerSample s = sample;
  s.position = glm::round(s.position);
  switch (s.phase) {
    case PointerPhase::kDown:
      if (held_) return;  // one pointer only
      held_ = true;
      break;
    case PointerPhase::kMove:
      if (!held_) return;
      break;
    case PointerPhase::kUp:
      if (!held_) return;
      held_ = false;
      source_ = kNone;
      break;
  }
  position_ = s.position;
  samples_.push_back(s);
  InputEvent e;
  e.pointer = s;
  tell(e);
}

void Input::pointerDown(glm::vec2 p) {
  feed({PointerPhase::kDown, p, false});
}
void Input::pointerMove(glm::vec2 p) {
  feed({PointerPhase::kMove, p, false});
}
void Input::pointerUp(glm::vec2 p) {
  feed({PointerPhase::kUp, p, false});
}

std::vector<PointerSample> Input::takePointerSamples() {
  std::vector<PointerSample> out;
  out.swap(samples_);
  return out;
}

glm::vec2 Input::steering() const {
  glm::vec2 v{static_cast<float>(right_) - static_cast<float>(left_),
              static_cast<float>(up_) - static_cast<float>(down_)};
  const float len = glm::length(v);
  return len > 0 ? v / len : v;
}

int Input::takeBackPresses() {
  const int n = backPresses_;
  backPresses_ = 0;
  return n;
}

void Input::setFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  InputEvent e;
  e.kind = InputEvent::Kind::kFocus;
  e.focused = focused;
  tell(e);
  if (!focused) {
    if (held_) feed({PointerPhase::kUp, position_, true});
    left_ = right_ = up_ = down_ = false;
  }
}

void Input::keyEvent(int scancode, bool down, bool repeat) {
  InputEvent e;
  e.kind = InputEvent::Kind::kKey;
  e.scancode = scancode;
  e.down = down;
  e.repeat = repeat;
  tell(e);
  switch (scancode) {
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
      left_ = down;
      break;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
      right_ = down;
      break;
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W:
      up_ = down;
      break;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S:
      down_ = down;
      break;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      if (down && !repeat) ++backPresses_;
      break;
    default:
      break;
  }
}

void Input::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Touches arrive as finger events; SDL's mouse copies of them would count twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      if (held_) return;
      source_ = kMouse;
      pointerDown(fromWindow(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || source_ != kMouse) return;
      pointerMove(fromWindow(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
          source_ != kMouse)
        return;
      pointerUp(fromWindow(e.button.x, e.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      const glm::vec2 px = screen_.size();
      const glm::vec2 p{e.tfinger.x * px.x, (1.0f - e.tfinger.y) * px.y};
      if (e.type == SDL_FINGERDOWN) {
        if (held_) return;  // only the first finger counts
        source_ = kFinger;
        finger_ = e.tfinger.fingerId;
        pointerDown(p);
      } else if (source_ == kFinger && e.tfinger.fingerId == finger_) {
        if (e.type == SDL_FINGERMOTION)
          pointerMove(p);
        else
          pointerUp(p);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      keyEvent(e.key.keysym.scancode, e.type == SDL_KEYDOWN, e.key.repeat != 0);
      break;
    default:
      break;
  }
}

}  // namespace plat
