#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace plat::testing {

// Writes every trigger and contact notification its object receives as "<kind>:<other body>".
class EventLog : public Component {
 public:
  explicit EventLog(std::vector<std::string>& log) : log_(&log) {}
  void onTriggerEnter(Collider& other) override { note("enter", other); }
  void onTriggerStay(Collider& other) override { note("stay", other); }
  void onTriggerExit(Collider& other) override { note("exit", other); }
  void onCollisionEnter(Collision& c) override { note("hit", c.collider()); }

 private:
  void note(const char* kind, Collider& other) {
    log_->push_back(gameObject().name() + ">" + kind + ":" + other.bodyObject().name());
  }
  std::vector<std::string>* log_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    scene.provide(world);
    loop.addSystem(world);
  }

  GameObject& object(const std::string& name, const glm::vec3& at, Transform* parent = nullptr) {
    GameObject& o = scene.createObject(name, parent);
    o.transform().setPosition(at);
    return o;
  }
  // A static trigger box of the given size.
  GameObject& triggerBox(const std::string& name, const glm::vec3& at, const glm::vec3& size) {
    GameObject& o = object(name, at);
    o.addComponent<BoxCollider>(size).setTrigger(true);
    o.addComponent<EventLog>(log);
    return o;
  }
  // A floating dynamic ball (no gravity, so it stays where it is put).
  GameObject& ball(const std::string& name, const glm::vec3& at, float radius = 0.25f) {
    GameObject& o = object(name, at);
    o.addComponent<SphereCollider>(radius);
    o.addComponent<Rigidbody>().setUseGravity(false);
    o.addComponent<EventLog>(log);
    return o;
  }
  void steps(int n) { loop.runSteps(static_cast<uint64_t>(n)); }
  // The entries of the log that start with `prefix`, then clears the log.
  std::vector<std::string> take(const std::string& prefix = "") {
    std::vector<std::string> out;
    for (const auto& e : log)
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    log.clear();
    return out;
  }

  Scene scene;
  GameLoop loop{scene};
  PhysicsWorld world{scene};
  std::vector<std::string> log;
};

}  // namespace plat::testing
