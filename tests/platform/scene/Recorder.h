#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace plat::testing {

// Writes "<object>.<tag>:<hook>" for every hook it receives, into a shared log.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& log, std::string tag = "") : log_(log), tag_(std::move(tag)) {}
  void onCreate() override { note("create"); }
  void onEnable() override {
    note("enable");
    if (onEnableDo) onEnableDo();
  }
  void onDisable() override {
    // When the object (not the flag) caused it, the object must already read inactive.
    note(enabled() && gameObject().activeInHierarchy() ? "disable(active!)" : "disable");
    if (onDisableDo) onDisableDo();
  }
  void onStart() override { note("start"); }
  void onFixedUpdate(float) override {
    note("fixed");
    if (onFixedDo) onFixedDo();
  }
  void onUpdate(float) override { note("update"); }
  void onDestroy() override { note("destroy"); }

  std::function<void()> onEnableDo, onDisableDo, onFixedDo;

 private:
  void note(const char* hook) {
    log_.push_back(gameObject().name() + (tag_.empty() ? "" : "." + tag_) + ":" + hook);
  }
  std::vector<std::string>& log_;
  std::string tag_;
};

}  // namespace plat::testing
