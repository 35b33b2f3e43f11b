#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/scene/LoopSystem.h"

namespace plat {

class Animator;
class GameObject;
class Scene;

// Advances every enabled animator once a frame, after the game's updates and before its late
// updates (so a camera following a character sees this frame's pose). Registers itself as the
// scene's AnimationSystem service.
class AnimationSystem : public LoopSystem {
 public:
  explicit AnimationSystem(Scene& scene);
  ~AnimationSystem() override;
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  void frame(float dt) override;

  // Nothing is ever drawn (no display): animators keep their state graphs going, since the
  // game reads states and times, but no bone is posed.
  void setHeadless(bool on) { headless_ = on; }
  bool headless() const { return headless_; }
  // With a display: whether some view sees an animator's object. Those nobody sees keep their
  // graphs going and are posed again once in view.
  using Visibility = std::function<bool(const GameObject&)>;
  void setVisibility(Visibility seen) { seen_ = std::move(seen); }

  void add(Animator& a);
  void remove(Animator& a);
  size_t size() const { return animators_.size(); }

 private:
  Scene& scene_;
  std::vector<Animator*> animators_;
  bool headless_ = false;
  Visibility seen_;
};

}  // namespace plat
