#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace content {

// Starts the main level: makes sure the tweens have room for 50000, makes the world from its
// template, then removes itself.
class MainLoader : public plat::Component {
 public:
  static constexpr size_t kTweenCapacity = 50000;
  static constexpr int kTargetFrameRate = 60;

  explicit MainLoader(plat::Template world) : world_(std::move(world)) {}
  void onCreate() override;

 private:
  plat::Template world_;
};

}  // namespace content
