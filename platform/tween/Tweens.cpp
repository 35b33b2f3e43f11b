#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace plat {
namespace {

// The target angle nearest to `from`: a tween from 350 to 10 turns 20 degrees, not 340.
float closestAngle(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return from + d;
}

float safeSeconds(float s) {
  return s > 0.0f && std::isfinite(s) ? s : 0.0f;
}

}  // namespace

Tweens::Tweens(size_t capacity) {
  grow(std::max<size_t>(capacity, 1));
  active_.reserve(slotCount_);
}

Tweens::~Tweens() = default;

void Tweens::grow(size_t slots) {
  const size_t target = std::max(slots, slotCount_ * 2);
  free_.reserve(target);
  while (slotCount_ < target) {
    chunks_.push_back(std::make_unique<Slot[]>(kChunkSize));
    const size_t first = slotCount_;
    slotCount_ += kChunkSize;
    // Lowest index first out, so a small game stays in the first chunk.
    for (size_t i = slotCount_; i-- > first;) free_.push_back(uint32_t(i));
  }
  // Lowest free index last, where pop_back takes it.
  std::sort(free_.begin(), free_.end(), std::greater<>());
}

Tweens::Slot* Tweens::live(TweenId id) {
  if (id.index >= slotCount_) return nullptr;
  Slot& s = slot(id.index);
  return s.generation == id.generation && s.state == State::Running ? &s : nullptr;
}

const Tweens::Slot* Tweens::live(TweenId id) const {
  if (id.index >= slotCount_) return nullptr;
  const Slot& s = slot(id.index);
  return s.generation == id.generation && s.state == State::Running ? &s : nullptr;
}

TweenId Tweens::start(Kind kind, GameObject* target, glm::vec4 to, float seconds) {
  if (free_.empty() && deadInActive_ > 0 && !advancing_) sweep();
  if (free_.empty()) grow(slotCount_ * 2);
  const uint32_t index = free_.back();
  free_.pop_back();
  Slot& s = slot(index);
  s.state = State::Running;
  s.kind = kind;
  s.ease = Ease::Linear;
  s.axes = 0;
  s.started = false;
  s.hasFrom = false;
  s.hasTarget = target != nullptr;
  s.delay = 0.0f;
  s.duration = safeSeconds(seconds);
  s.elapsed = 0.0f;
  s.from = glm::vec4(0.0f);
  s.to = to;
  s.target.reset(target);
  s.targetAddress = target;
  s.transform = target ? &target->transform() : nullptr;
  active_.push_back(index);
  return {index, s.generation};
}

BasicTween<float> Tweens::value(float from, float to, float seconds) {
  const TweenId id = start(Kind::Value1, nullptr, {to, 0, 0, 0}, seconds);
  return BasicTween<float>(this, id).from(from);
}

BasicTween<glm::vec2> Tweens::value(glm::vec2 from, glm::vec2 to, float seconds) {
  return BasicTween<glm::vec2>(this, start(Kind::Value2, nullptr, {to, 0, 0}, seconds)).from(from);
}

BasicTween<glm::vec3> Tweens::value(glm::vec3 from, glm::vec3 to, float seconds) {
  return BasicTween<glm::vec3>(this, start(Kind::Value3, nullptr, {to, 0}, seconds)).from(from);
}

BasicTween<Color> Tweens::value(Color from, Color to, float seconds) {
  return BasicTween<Color>(this, start(Kind::ValueColor, nullptr, to.vec(), seconds)).from(from);
}

BasicTween<float> Tweens::value(GameObject& owner, float from, float to, float seconds) {
  const TweenId id = start(Kind::Value1, &owner, {to, 0, 0, 0}, seconds);
  return BasicTween<float>(this, id).from(from);
}

BasicTween<glm::vec2> Tweens::value(GameObject& owner, glm::vec2 from, glm::vec2 to,
                                    float seconds) {
  const TweenId id = start(Kind::Value2, &owner, {to, 0, 0}, seconds);
  return BasicTween<glm::vec2>(this, id).from(from);
}

BasicTween<glm::vec3> Tweens::value(GameObject& owner, glm::vec3 from, glm::vec3 to,
                                    float seconds) {
  const TweenId id = start(Kind::Value3, &owner, {to, 0}, seconds);
  return BasicTween<glm::vec3>(this, id).from(from);
}

BasicTween<Color> Tweens::value(GameObject& owner, Color from, Color to, float seconds) {
  const TweenId id = start(Kind::ValueColor, &owner, to.vec(), seconds);
  return BasicTween<Color>(this, id).from(from);
}

BasicTween<glm::vec3> Tweens::position(GameObject& obj, glm::vec3 to, float seconds) {
  return {this, start(Kind::Position, &obj, {to, 0}, seconds)};
}

BasicTween<glm::vec3> Tweens::localPosition(GameObject& obj, glm::vec3 to, float seconds) {
  return {this, start(Kind::LocalPosition, &obj, {to, 0}, seconds)};
}

BasicTween<float> Tweens::localX(GameObject& obj, float to, float seconds) {
  const TweenId id = start(Kind::LocalAxis, &obj, {to, 0, 0, 0}, seconds);
  slot(id.index).axes = 0;
  return {this, id};
}

BasicTween<float> Tweens::localY(GameObject& obj, float to, float seconds) {
  const TweenId id = start(Kind::LocalAxis, &obj, {to, 0, 0, 0}, seconds);
  slot(id.index).axes = 1;
  return {this, id};
}

BasicTween<float> Tweens::localZ(GameObject& obj, float to, float seconds) {
  const TweenId id = start(Kind::LocalAxis, &obj, {to, 0, 0, 0}, seconds);
  slot(id.index).axes = 2;
  return {this, id};
}

BasicTween<glm::vec3> Tweens::scale(GameObject& obj, glm::vec3 to, float seconds) {
  return {this, start(Kind::Scale, &obj, {to, 0}, seconds)};
}

BasicTween<glm::vec3> Tweens::scale(GameObject& obj, float to, float seconds) {
  return scale(obj, glm::vec3(to), seconds);
}

BasicTween<float> Tweens::rotateZ(GameObject& obj, float degrees, float seconds) {
  const TweenId id = start(Kind::LocalEuler, &obj, {0, 0, degrees, 0}, seconds);
  slot(id.index).axes = 4;
  return {this, id};
}

BasicTween<float> Tweens::rotateY(GameObject& obj, float degrees, float seconds) {
  const TweenId id = start(Kind::LocalEuler, &obj, {0, degrees, 0, 0}, seconds);
  slot(id.index).axes = 2;
  return {this, id};
}

BasicTween<glm::vec3> Tweens::rotateLocal(GameObject& obj, glm::vec3 eulerDegrees, float seconds) {
  const TweenId id = start(Kind::LocalEuler, &obj, {eulerDegrees, 0}, seconds);
  slot(id.index).axes = 7;
  return {this, id};
}

void Tweens::begin(Slot& s) {
  s.started = true;
  Transform* t = s.transform;
  switch (s.kind) {
    case Kind::Value1:
    case Kind::Value2:
    case Kind::Value3:
    case Kind::ValueColor:
      break;  // start value given at creation
    case Kind::Position:
      if (!s.hasFrom) s.from = glm::vec4(t->position(), 0);
      break;
    case Kind::LocalPosition:
      if (!s.hasFrom) s.from = glm::vec4(t->localPosition(), 0);
      break;
    case Kind::LocalAxis:
      if (!s.hasFrom) s.from.x = t->localPosition()[s.axes];
      break;
    case Kind::Scale:
      if (!s.hasFrom) s.from = glm::vec4(t->localScale(), 0);
      break;
    case Kind::LocalEuler: {
      s.base = t->localEulerAngles();
      if (s.axes == 7) {
        if (!s.hasFrom) {
          s.from = glm::vec4(s.base, 0);
          for (int i = 0; i < 3; ++i) s.to[i] = closestAngle(s.from[i], s.to[i]);
        }
      } else {
        // One angle: from and to sit in that angle's own component.
        const int axis = s.axes == 4 ? 2 : 1;
        if (s.hasFrom) {
          s.from[axis] = s.from.x;
        } else {
          s.from[axis] = s.base[axis];
          s.to[axis] = closestAngle(s.base[axis], s.to[axis]);
        }
      }
      break;
    }
  }
}

void Tweens::apply(Slot& s, float k) {
  const glm::vec4 v = s.from + (s.to - s.from) * k;
  Transform* t = s.transform;
  switch (s.kind) {
    case Kind::Value1:
      if (auto* f = std::get_if<std::function<void(const float&)>>(&s.onUpdate)) (*f)(v.x);
      return;
    case Kind::Value2:
      if (auto* f = std::get_if<std::function<void(const glm::vec2&)>>(&s.onUpdate))
        (*f)(glm::vec2(v));
      return;
    case Kind::Value3:
      if (auto* f = std::get_if<std::function<void(const glm::vec3&)>>(&s.onUpdate))
        (*f)(glm::vec3(v));
      return;
    case Kind::ValueColor:
      if (auto* f = std::get_if<std::function<void(const Color&)>>(&s.onUpdate)) (*f)(Color(v));
      return;
    case Kind::Position:
      t->setPosition(glm::vec3(v));
      break;
    case Kind::LocalPosition:
      t->setLocalPosition(glm::vec3(v));
      break;
    case Kind::LocalAxis: {
      glm::vec3 p = t->localPosition();
      p[s.axes] = v.x;
      t->setLocalPosition(p);
      if (auto* f = std::get_if<std::function<void(const float&)>>(&s.onUpdate)) (*f)(v.x);
      return;
    }
    case Kind::Scale:
      t->setLocalScale(glm::vec3(v));
      break;
    case Kind::LocalEuler: {
      glm::vec3 e = s.base;
      for (int i = 0; i < 3; ++i)
        if (s.axes & (1 << i)) e[i] = v[i];
      t->setLocalEulerAngles(e);
      if (s.axes != 7) {
        if (auto* f = std::get_if<std::function<void(const float&)>>(&s.onUpdate))
          (*f)(e[s.axes == 4 ? 2 : 1]);
        return;
      }
      if (auto* f = std::get_if<std::function<void(const glm::vec3&)>>(&s.onUpdate)) (*f)(e);
      return;
    }
  }
  if (auto* f = std::get_if<std::function<void(const glm::vec3&)>>(&s.onUpdate)) (*f)(glm::vec3(v));
}

void Tweens::frame(float dt) {
  if (!(dt >= 0.0f) || !std::isfinite(dt)) dt = 0.0f;
  advancing_ = true;
  // Tweens started by callbacks in this pass join at the end and wait for the next frame.
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    const uint32_t index = active_[i];
    Slot& s = slot(index);
    if (s.state != State::Running) continue;
    if (s.hasTarget && !s.target.get()) {
      kill(s);  // its object is gone: stop without a word
      continue;
    }
    s.elapsed += dt;
    if (s.elapsed < s.delay) continue;
    if (!s.started) begin(s);
    const float run = s.elapsed - s.delay;
    const bool done = run >= s.duration;
    const float t = done ? 1.0f : run / s.duration;
    const uint32_t generation = s.generation;
    apply(s, ease(s.ease, t));
    // The update callback may have cancelled this very tween.
    if (!done || s.generation != generation || s.state != State::Running) continue;
    std::function<void()> complete = std::move(s.onComplete);
    s.onComplete = nullptr;
    kill(s);
    if (complete) complete();
  }
  advancing_ = false;
  sweep();
}

void Tweens::sweep() {
  if (deadInActive_ == 0) return;
  size_t out = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    Slot& s = slot(active_[i]);
    if (s.state == State::Dead) {
      release(s);
      free_.push_back(active_[i]);
    } else {
      active_[out++] = active_[i];
    }
  }
  active_.resize(out);
  deadInActive_ = 0;
}

bool Tweens::targets(const Slot& s, const GameObject& obj) const {
  // The address first: cheap, and a match is then confirmed alive (a new object may sit where
  // a dead one was).
  return s.targetAddress == &obj && s.state == State::Running && s.target.get() == &obj;
}

void Tweens::kill(Slot& s) {
  if (s.state != State::Running) return;
  s.state = State::Dead;
  ++s.generation;  // every id of it reads as finished from now on
  ++deadInActive_;
  // Outside an advance no callback is running: let go of captures at once.
  if (!advancing_) {
    s.onUpdate = std::monostate();
    s.onComplete = nullptr;
  }
}

void Tweens::release(Slot& s) {
  s.state = State::Free;
  s.onUpdate = std::monostate();
  s.onComplete = nullptr;
  s.target.reset();
  s.targetAddress = nullptr;
  s.transform = nullptr;
}

void Tweens::cancel(TweenId id) {
  if (Slot* s = live(id)) kill(*s);
}

size_t Tweens::cancelAll(GameObject& obj) {
  size_t count = 0;
  for (uint32_t index : active_) {
    Slot& s = slot(index);
    if (targets(s, obj)) {
      kill(s);
      ++count;
    }
  }
  if (!advancing_) sweep();
  return count;
}

void Tweens::cancelAll() {
  for (uint32_t index : active_) kill(slot(index));
  if (!advancing_) sweep();
}

bool Tweens::running(TweenId id) const {
  return live(id) != nullptr;
}

bool Tweens::isTweening(const GameObject& obj) const {
  for (uint32_t index : active_)
    if (targets(slot(index), obj)) return true;
  return false;
}

}  // namespace plat
