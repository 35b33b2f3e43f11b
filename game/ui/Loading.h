#pragma once

#include <functional>
#include <utility>

#include "platform/scene/Component.h"

namespace bakery {

// The loading level: starts the services, fills its bar from 0 to 1 over one second of game
// time and then opens the main level.
class Loading : public plat::Component {
 public:
  static constexpr float kFillSeconds = 1.0f;
  static constexpr const char* kNextLevel = "Main";

  // Both optional: the advert and analytics start-up (with its banner), and the bar to fill.
  // Given here because both are needed the moment the component wakes.
  explicit Loading(std::function<void()> startServices = {},
                   std::function<void(float)> showFill = {})
      : startServices_(std::move(startServices)), showFill_(std::move(showFill)) {}

  float fill() const { return fill_; }
  bool done() const { return done_; }

  void onCreate() override;
  void onUpdate(float dt) override;

 private:
  void setFill(float f);

  std::function<void()> startServices_;
  std::function<void(float)> showFill_;
  float fill_ = 0.0f;
  float elapsed_ = 0.0f;
  bool done_ = false;
};

}  // namespace bakery
