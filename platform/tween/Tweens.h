#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "platform/base/Color.h"
#include "platform/base/Ease.h"
#include "platform/scene/LoopSystem.h"
#include "platform/scene/Weak.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenId.h"

namespace plat {

class GameObject;
class Transform;

// The tween engine. Register it with the loop (it advances in the loop's tween phase with the
// frame's game time) and provide it to the scene so components can find it.
//
// Rules:
// - Slots are allocated up front for `capacity` tweens; starting and finishing tweens then
//   allocates nothing (beyond what a callback's own captures need). More tweens than that
//   still run: the pool grows, it never drops an animation.
// - A tween on an object stops silently, without callbacks, once the object is destroyed; it
//   keeps running while the object is merely inactive. Value tweens may name an owner object
//   for the same rule and for cancelAll.
// - Tweens advance in the order they were started, so of two tweens on one property the later
//   one wins. A tween started during an advance (from a callback) first moves the next frame.
// - Eased values overshoot for back and elastic eases; nothing here clamps them.
// - Start values of object tweens are read when the tween begins (after its delay). Rotation
//   tweens go the short way from the start angle unless a start value was given.
class Tweens : public LoopSystem {
 public:
  explicit Tweens(size_t capacity = 1024);
  ~Tweens() override;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  void frame(float dt) override;

  // Plain values, handed to onUpdate every frame.
  // Without an owner they run until they finish or are cancelled by id; with one they also stop
  // with it and go with cancelAll(owner).
  BasicTween<float> value(float from, float to, float seconds);
  BasicTween<glm::vec2> value(glm::vec2 from, glm::vec2 to, float seconds);
  BasicTween<glm::vec3> value(glm::vec3 from, glm::vec3 to, float seconds);
  BasicTween<Color> value(Color from, Color to, float seconds);
  BasicTween<float> value(GameObject& owner, float from, float to, float seconds);
  BasicTween<glm::vec2> value(GameObject& owner, glm::vec2 from, glm::vec2 to, float seconds);
  BasicTween<glm::vec3> value(GameObject& owner, glm::vec3 from, glm::vec3 to, float seconds);
  BasicTween<Color> value(GameObject& owner, Color from, Color to, float seconds);

  // Object tweens.
  BasicTween<glm::vec3> position(GameObject& obj, glm::vec3 to, float seconds);  // world
  BasicTween<glm::vec3> localPosition(GameObject& obj, glm::vec3 to, float seconds);
  BasicTween<float> localX(GameObject& obj, float to, float seconds);
  BasicTween<float> localY(GameObject& obj, float to, float seconds);
  BasicTween<float> localZ(GameObject& obj, float to, float seconds);
  BasicTween<glm::vec3> scale(GameObject& obj, glm::vec3 to, float seconds);
  BasicTween<glm::vec3> scale(GameObject& obj, float to, float seconds);
  // Local Euler angles in degrees: roll about z, yaw about y, or all three.
  BasicTween<float> rotateZ(GameObject& obj, float degrees, float seconds);
  BasicTween<float> rotateY(GameObject& obj, float degrees, float seconds);
  BasicTween<glm::vec3> rotateLocal(GameObject& obj, glm::vec3 eulerDegrees, float seconds);

  void cancel(TweenId id);
  // Cancels every tween of the object; returns how many there were.
  size_t cancelAll(GameObject& obj);
  void cancelAll();
  bool running(TweenId id) const;
  bool isTweening(const GameObject& obj) const;

  size_t activeCount() const { return active_.size() - deadInActive_; }
  size_t capacity() const { return slotCount_; }

 private:
  template <class T>
  friend class BasicTween;

  enum class Kind : uint8_t {
    Value1,
    Value2,
    Value3,
    ValueColor,
    Position,
    LocalPosition,
    LocalAxis,
    Scale,
    LocalEuler,
  };
  enum class State : uint8_t { Free, Running, Dead };

  using Update =
      std::variant<std::monostate, std::function<void(const float&)>,
                   std::function<void(const glm::vec2&)>, std::function<void(const glm::vec3&)>,
                   std::function<void(const Color&)>>;

  struct Slot {
    uint32_t generation = 0;
    State state = State::Free;
    Kind kind = Kind::Value1;
    Ease ease = Ease::Linear;
    uint8_t axes = 0;  // LocalAxis: the axis index; LocalEuler: a mask of the angles it turns
    bool started = false;
    bool hasFrom = false;
    bool hasTarget = false;
    float delay = 0.0f;
    float duration = 0.0f;
    float elapsed = 0.0f;
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    glm::vec3 base{0.0f};  // LocalEuler: the angles it leaves alone
    Weak<GameObject> target;
    const GameObject* targetAddress = nullptr;  // compared only, never followed
    Transform* transform = nullptr;
    Update onUpdate;
    std::function<void()> onComplete;
  };

  static constexpr uint32_t kChunkBits = 12;
  static constexpr uint32_t kChunkSize = 1u << kChunkBits;

  Slot& slot(uint32_t i) { return chunks_[i >> kChunkBits][i & (kChunkSize - 1)]; }
  const Slot& slot(uint32_t i) const { return chunks_[i >> kChunkBits][i & (kChunkSize - 1)]; }
  Slot* live(TweenId id);
  const Slot* live(TweenId id) const;
  void grow(size_t slots);
  TweenId start(Kind kind, GameObject* target, glm::vec4 to, float seconds);
  void begin(Slot& s);
  void apply(Slot& s, float k);
  void kill(Slot& s);
  void release(Slot& s);
  // Drops finished and cancelled tweens from the active list and frees their slots.
  void sweep();
  bool targets(const Slot& s, const GameObject& obj) const;

  // Chunks keep every slot at a fixed address, so a callback that starts tweens while another
  // tween's callback runs never moves the caller's slot.
  std::vector<std::unique_ptr<Slot[]>> chunks_;
  size_t slotCount_ = 0;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;  // in start order; dead entries leave at the end of a frame
  size_t deadInActive_ = 0;
  bool advancing_ = false;
};

}  // namespace plat

namespace plat {

// BasicTween's members need the engine's definition.

template <class T>
BasicTween<T>& BasicTween<T>::ease(Ease e) {
  if (owner_)
    if (auto* s = owner_->live(id_)) s->ease = e;
  return *this;
}

template <class T>
BasicTween<T>& BasicTween<T>::delay(float seconds) {
  if (owner_)
    if (auto* s = owner_->live(id_)) s->delay = seconds > 0.0f ? seconds : 0.0f;  // also NaN
  return *this;
}

template <class T>
BasicTween<T>& BasicTween<T>::from(const T& value) {
  if (owner_) {
    if (auto* s = owner_->live(id_); s && !s->started) {
      if constexpr (std::is_same_v<T, float>)
        s->from = glm::vec4(value, 0, 0, 0);
      else if constexpr (std::is_same_v<T, glm::vec2>)
        s->from = glm::vec4(value, 0, 0);
      else if constexpr (std::is_same_v<T, glm::vec3>)
        s->from = glm::vec4(value, 0);
      else
        s->from = value.vec();
      s->hasFrom = true;
    }
  }
  return *this;
}

template <class T>
BasicTween<T>& BasicTween<T>::onUpdate(std::function<void(const T&)> fn) {
  if (owner_)
    if (auto* s = owner_->live(id_)) s->onUpdate = std::move(fn);
  return *this;
}

template <class T>
BasicTween<T>& BasicTween<T>::onComplete(std::function<void()> fn) {
  if (owner_)
    if (auto* s = owner_->live(id_)) s->onComplete = std::move(fn);
  return *this;
}

template <class T>
void BasicTween<T>::cancel() {
  if (owner_) owner_->cancel(id_);
}

template <class T>
bool BasicTween<T>::running() const {
  return owner_ && owner_->running(id_);
}

}  // namespace plat
