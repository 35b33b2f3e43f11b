#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
class Label;
}  // namespace plat

namespace bakery {

// One frame of a floor's progress sign: a reached step shows its icon and reward, a step still
// ahead shows a lock.
class GameLoopInfoUnlocked : public plat::Component {
 public:
  plat::Weak<plat::GameObject> iconContainer;
  plat::Weak<plat::GameObject> lockContainer;
  plat::Weak<plat::Label> reward;
  std::function<void(const std::string& sprite)> icon;  // shows the step's sprite

  void unlock(float x, const std::string& sprite, const std::string& text);
  void lock(float x);
  bool unlocked() const { return unlocked_; }
  float x() const { return x_; }

 private:
  void moveTo(float x);

  bool unlocked_ = false;
  float x_ = 0.0f;
};

}  // namespace bakery
