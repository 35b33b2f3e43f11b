#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace bakery {

class VariableTransformSO;
class WorldTile;
template <class T>
class Variable;
template <class... A>
class GameEvent;

// On each edge of a floor. Its forward points into its floor: the player walking out of it that
// way has entered the floor.
class AwakeTrigger : public plat::Component {
 public:
  plat::Weak<WorldTile> tile;
  const VariableTransformSO* playerTransform = nullptr;
  Variable<plat::Weak<WorldTile>>* playerTile = nullptr;
  GameEvent<>* tileAwoke = nullptr;

  const glm::vec3& forward() const { return forward_; }
  // The player left the trigger facing `playerForward`.
  void playerLeft(const glm::vec3& playerForward);

  void onCreate() override;
  void onTriggerExit(plat::Collider& other) override;

 private:
  glm::vec3 forward_{0, 0, 1};
};

}  // namespace bakery
