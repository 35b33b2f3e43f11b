#pragma once

#include <functional>
#include <string>

namespace plat {

class GameObject;
class Scene;

// A template makes an object tree. Its builder creates the objects and components, sets their
// fields and wires references between them; every Scene::instantiate runs the builder anew, so
// references inside the tree always point into the new copy while shared assets stay shared.
// No component hook runs while the builder runs.
class Template {
 public:
  using Builder = std::function<GameObject&(Scene&)>;
  Template() = default;
  Template(std::string name, Builder builder)
      : name_(std::move(name)), builder_(std::move(builder)) {}

  const std::string& name() const { return name_; }
  bool valid() const { return static_cast<bool>(builder_); }
  GameObject& build(Scene& scene) const { return builder_(scene); }

 private:
  std::string name_;
  Builder builder_;
};

}  // namespace plat
