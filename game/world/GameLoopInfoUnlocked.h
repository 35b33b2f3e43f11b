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
  struct Links {
    plat::GameObject* iconContainer = nullptr;
    plat::GameObject* lockContainer = nullptr;
    plat::Label* reward = nullptr;
    std::function<void(const std::string& sprite)> icon;  // shows the step's sprite
  };

  explicit GameLoopInfoUnlocked(Links links);

  void unlock(float x, const std::string& sprite, const std::string& reward);
  void lock(float x);
  bool unlocked() const { return unlocked_; }
  float x() const { return x_; }

 private:
  void moveTo(float x);

  plat::Weak<plat::GameObject> iconContainer_, lockContainer_;
  plat::Weak<plat::Label> reward_;
  std::function<void(const std::string&)> icon_;
  bool unlocked_ = false;
  float x_ = 0.0f;
};

}  // namespace bakery
