#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/LoopSystem.h"

namespace plat {
class Scene;
}

namespace app {

// Takes the state checksum after every `every`-th fixed step (after physics, at the end of the
// step's systems) and hands it on with the step it was taken at.
class Checkpoints : public plat::LoopSystem {
 public:
  using Sink = std::function<void(std::uint64_t step, std::uint64_t checksum)>;
  Checkpoints(plat::Scene& scene, std::uint32_t every, Sink sink)
      : scene_(scene), every_(every), sink_(std::move(sink)) {}

  void fixedStep(float dt) override;

 private:
  plat::Scene& scene_;
  std::uint32_t every_;
  Sink sink_;
};

}  // namespace app
