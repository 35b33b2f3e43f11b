#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace content {

// Starts the main level: makes sure the tweens have room for 50000, makes the world from its
// template, then removes itself.
class MainLoader : public plat::Component {
 public:
  static constexpr size_t kTweenCapacity = 50000;
  static constexpr int kTargetFrameRate = 60;

  MainLoader(plat::Template world, std::shared_ptr<void> assets)
      : world_(std::move(world)), assets_(std::move(assets)) {}
  void onCreate() override;

 private:
  plat::Template world_;
  std::shared_ptr<void> assets_;
};

}  // namespace content
