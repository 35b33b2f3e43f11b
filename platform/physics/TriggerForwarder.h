#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace plat {

// Passes its object's trigger notifications on to callables set from elsewhere (the game binds
// authored actions to them). An unset callable is skipped.
class TriggerForwarder : public Component {
 public:
  using Handler = std::function<void(Collider&)>;

  void setEnter(Handler h) { enter_ = std::move(h); }
  void setStay(Handler h) { stay_ = std::move(h); }
  void setExit(Handler h) { exit_ = std::move(h); }

  void onTriggerEnter(Collider& other) override { call(enter_, other); }
  void onTriggerStay(Collider& other) override { call(stay_, other); }
  void onTriggerExit(Collider& other) override { call(exit_, other); }

 private:
  static void call(const Handler& h, Collider& other) {
    if (!h) return;
    // A copy: the handler may replace itself while it runs.
    Handler keep = h;
    keep(other);
  }

  Handler enter_, stay_, exit_;
};

}  // namespace plat
