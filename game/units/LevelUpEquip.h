#pragma once

#include <functional>

#include "game/signals/VariableObjectSO.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
class SkinnedMeshRenderer;
class Template;
}  // namespace plat

namespace bakery {

class GameStatusSO;

// The baker in the level-up window, dressed as the player is: the chosen jacket skinned to its
// bones and the chosen hat (the default hat when none is), all on the interface's layer.
class LevelUpEquip : public plat::Component {
 public:
  struct Links {
    plat::GameObject* jacketContainer = nullptr;
    plat::GameObject* hatContainer = nullptr;
    plat::SkinnedMeshRenderer* sRenderer = nullptr;
    const GameStatusSO* gameStatus = nullptr;
    std::function<const plat::Template*(int)> presentTemplate;  // the world's presents
    const VariableObjectSO* defaultHat = nullptr;
  };

  explicit LevelUpEquip(Links links);

  plat::GameObject* hat() const { return hat_.get(); }
  plat::GameObject* jacket() const { return jacket_.get(); }

  void onCreate() override;

 private:
  Links links_;
  plat::Weak<plat::GameObject> jacketContainer_, hatContainer_;
  plat::Weak<plat::SkinnedMeshRenderer> sRenderer_;
  plat::Weak<plat::GameObject> hat_, jacket_;
};

}  // namespace bakery
