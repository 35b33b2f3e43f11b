#pragma once

#include <functional>

#include "platform/base/Ease.h"
#include "platform/tween/TweenId.h"

namespace plat {

class Tweens;

// The builder and handle of one running tween; T is the type of the value it animates (float,
// glm::vec2, glm::vec3 or Color). Set-up calls read as a sentence:
//   tweens.scale(obj, 1.2f, 0.2f).ease(Ease::OutBack).onComplete(done);
// Include platform/tween/Tweens.h to use it. Every call is harmless once the tween has finished
// or was cancelled. Settings take effect on
// the tween's first frame, so set them right away.
template <class T>
class BasicTween {
 public:
  BasicTween() = default;
  BasicTween(Tweens* owner, TweenId id) : owner_(owner), id_(id) {}

  // Linear when never set.
  BasicTween& ease(Ease e);
  // Seconds to wait before starting; the start value is read when the wait ends.
  BasicTween& delay(float seconds);
  // Starts from this value instead of the object's value when the tween begins.
  BasicTween& from(const T& value);
  // Every frame with the value just applied (for object tweens, the value given to the object).
  BasicTween& onUpdate(std::function<void(const T&)> fn);
  // Once, after the final value was applied. Not called on cancel or when the object is gone.
  // Starting the next tween from here chains them.
  BasicTween& onComplete(std::function<void()> fn);

  void cancel();
  bool running() const;
  TweenId id() const { return id_; }

 private:
  Tweens* owner_ = nullptr;
  TweenId id_;
};

}  // namespace plat
