#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/Constants.h"
#include "game/debug/Log.h"
#include "game/tick/Move.h"
#include "game/tick/Movers.h"
#include "game/units/Unit.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace bakery::testing {

// A small level for units: the tick dispatcher, physics, tweens and the log, with helpers for
// boxes of ground (layer 6) and obstacles (layer 9). Frames are one fixed step long.
class UnitFixture : public ::testing::Test {
 protected:
  UnitFixture() {
    scene_.provide<Movers>(movers_);
    scene_.provide<Log>(log_);
    scene_.provide<plat::Tweens>(tweens_);
    scene_.provide(physics_);
    scene_.provide(renderer_);
    scene_.provide(animation_);
    loop_.addSystem(physics_);
    loop_.addSystem(tweens_);
    scene_.createObject("Move").addComponent<Move>();
  }
  ~UnitFixture() override {
    for (auto& o : scene_.objects()) scene_.destroy(*o);
    scene_.flushDestroyed();
    loop_.removeSystem(tweens_);
    loop_.removeSystem(physics_);
  }

 public:
  plat::GameObject& box(const std::string& name, const glm::vec3& center, const glm::vec3& size,
                        int layer) {
    plat::GameObject& o = scene_.createObject(name);
    o.setLayer(layer);
    o.transform().setPosition(center);
    o.addComponent<plat::BoxCollider>(size);
    return o;
  }
  // Ground whose top is at `top`, centred on (x, z).
  plat::GameObject& ground(float x, float z, float sizeX, float sizeZ, float top = 0.0f) {
    return box("Ground", {x, top - 0.5f, z}, {sizeX, 1.0f, sizeZ}, Constants::layerGround);
  }
  plat::GameObject& wall(const glm::vec3& center, const glm::vec3& size) {
    return box("Wall", center, size, Constants::layerObstacle);
  }

  // A character body as the templates make it: a solid capsule on a kinematic body, with the
  // unit kind U on it, ticked by the dispatcher.
  // `setup` runs before the unit wakes, as a template's builder would.
  template <class U = Unit>
  U& unit(const glm::vec3& at, float speed = 2.0f,
          std::type_identity_t<std::function<void(U&)>> setup = {}, bool registerMover = true) {
    plat::GameObject& o = scene_.createObject("Unit" + std::to_string(++made_));
    o.setActive(false);
    o.setLayer(Constants::layerPlayer);
    o.transform().setPosition(at);
    o.addComponent<plat::CapsuleCollider>(0.25f, 1.0f, 1, glm::vec3(0, 0.5f, 0));
    auto& body = o.addComponent<plat::Rigidbody>();
    body.setKinematic(true);
    U& u = o.addComponent<U>();
    u.walkSpeed = speed;
    u.detectorPosition = {0.0f, 0.5f, 0.3f};
    u.detectorRadius = 0.15f;
    u.maxFallDistance = &maxFall_;
    if (setup) setup(u);
    o.setActive(true);
    u.calcFallDistance();
    if (registerMover) movers_.registerMover(u);
    return u;
  }

  // An animator that knows the unit's parameters, so tests can read what the unit set.
  static plat::Animator& animate(Unit& u) {
    static const auto controller = [] {
      auto c = std::make_shared<plat::AnimatorController>(std::vector<std::string>{});
      using P = plat::AnimatorController::ParamType;
      for (const char* b : {"Walk", "Dig", "Jump", "ClimbUp", "ClimbDown"})
        c->addParameter(b, P::Bool);
      for (const char* t : {"StartJump", "Dance"}) c->addParameter(t, P::Trigger);
      c->addState("Idle", std::make_shared<plat::AnimationClip>("Idle", 1.0f, true,
                                                                [](float, plat::Pose&) {}));
      return std::shared_ptr<const plat::AnimatorController>(c);
    }();
    auto& a = u.gameObject().addComponent<plat::Animator>(controller);
    u.animator.reset(&a);
    return a;
  }

  void steps(int n) { loop_.runSteps(static_cast<uint64_t>(n)); }
  void seconds(float s) { steps(static_cast<int>(s / 0.02f + 0.5f)); }

  std::vector<std::string> lines_;
  Movers movers_;
  Log log_{movers_, [this](std::string_view l) { lines_.emplace_back(l); }};
  plat::Tweens tweens_{256};
  plat::Scene scene_;
  plat::GameLoop loop_{scene_};
  plat::PhysicsWorld physics_{scene_};
  plat::Renderer renderer_{scene_, nullptr};
  plat::AnimationSystem animation_{scene_};
  VariableFloatSO maxFall_{0.5f};  // a probe of 0.5 + 0.75: drops deeper than 0.75 block
  int made_ = 0;
};

}  // namespace bakery::testing
