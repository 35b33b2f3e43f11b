#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/pool/Pool.h"
#include "game/signals/Variable.h"
#include "game/signals/VariableTransformSO.h"
#include "game/units/ILadder.h"
#include "game/world/ElevatorPlatform.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/Weak.h"

namespace plat {
class Material;
class MeshRenderer;
class PhysicsWorld;
}  // namespace plat

namespace bakery {

class ElevatorPlatform;
class HeightSign;
class LadderSO;
class LadderTrigger;
class WorldTile;

// A floor's way between its ground and a raised level: a ladder climbed at the unit's speed, or
// an elevator ridden in a fixed time. It measures itself from its two triggers, builds its mesh
// to that height and shows height signs beside the climbing player.
class Ladder : public plat::Component, public ILadder {
 public:
  static constexpr float kElevatorTime = 4.0f;
  static constexpr float kElevatorBrakeDistance = 10.0f;
  static constexpr int kHeightSignCount = 4;
  static constexpr float kMinHeight = 0.001f;

  float exitDistanceUp = 0.8f;
  float exitDistanceDown = 0.8f;
  float climbDistance = 0.35f;
  bool elevatorMode = false;  // an elevator instead of a ladder
  plat::Weak<WorldTile> tile;
  plat::Weak<LadderTrigger> topTrigger;
  plat::Weak<LadderTrigger> bottomTrigger;
  plat::Weak<plat::MeshRenderer> ladderModel;
  std::vector<std::shared_ptr<plat::Material>> materialsLadder;
  std::vector<std::shared_ptr<plat::Material>> materialsElevator;
  plat::Weak<plat::GameObject> arrow;
  plat::Weak<plat::GameObject> heightSignRoot;
  plat::Template heightSignTemplate;
  plat::Template platformTemplate;
  const LadderSO* ladderProfile = nullptr;
  const VariableFloatSO* heightSignInterval = nullptr;
  const VariableFloatSO* layerHeight = nullptr;
  const VariableTransformSO* playerTrans = nullptr;
  const VariableRefSO<WorldTile>* playerTile = nullptr;

  void enableElevator(bool elev, float h);
  // Drops both triggers onto the ground below height h and rebuilds to the height between them.
  void alignTriggers(float h);
  // Aligns now, or as soon as the ladder is live (a floor set up while its content is hidden).
  void requestAlign(float h);

  // ILadder.
  bool ascend(LadderTicket& ticket, float deltaTime, const glm::vec3& direction,
              bool& changed) override;
  void idle(LadderTicket& ticket) override;
  glm::vec3 exitParams(bool up, float& distance) override;
  IElevatorPlatform* retrievePlatform() override;
  bool elevator() const override { return elevatorMode; }
  float ticketProgress(float y) const override;

  // Where a unit climbs at height position.y.
  glm::vec3 center(const glm::vec3& position) const;
  void step(glm::vec3& top, glm::vec3& bottom) const;
  bool active() const;
  static float ladderTime(float height, float speed, bool elevator);
  float groundDetectorAltitude() const { return top_ + 1.0f; }
  float currentHeight() const { return height_; }
  glm::vec3 enterAlignment() const;
  float top() const { return top_; }
  float bottom() const { return bottom_; }
  int deltaLayer() const { return deltaLayer_; }
  float deltaY() const { return deltaY_; }

  void show(bool on);
  // Every platform back to the pool, every sign hidden.
  void recycle();
  // The player climbed to y: the signs follow.
  void playerAltitudeChanged(float y);

  const std::array<HeightSign*, kHeightSignCount>& signs() const { return signs_; }
  // A trigger's unit asks to come on.
  void unitEntered(LadderTrigger& trigger, plat::GameObject& body);

  void onCreate() override;
  void onEnable() override;

 private:
  bool playerHere() const;
  void place(LadderTicket& ticket, float y);
  void releasePlatform(LadderTicket& ticket);
  void rebuild();

  plat::PhysicsWorld* physics_ = nullptr;
  std::optional<Pool<ElevatorPlatform>> platformPool_;
  std::array<HeightSign*, kHeightSignCount> signs_{};
  std::vector<plat::Weak<HeightSign>> signRefs_;
  bool active_ = false;
  float top_ = 0.0f;
  float bottom_ = 0.0f;
  float height_ = 0.0f;
  int deltaLayer_ = 1;
  float deltaY_ = 0.3f;
  float currentSign_ = -1.0f;
  std::optional<float> pendingAlign_;
};

}  // namespace bakery
