#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class Animator;
}

namespace bakery {

class AIUI;

// The manager who sits in the workers' hut all day.
class IdleUnit : public plat::Component {
 public:
  static constexpr std::string_view kIdleAnimation = "Sitting";
  static constexpr const char* kUnitName = "Manager";

  plat::Weak<plat::Animator> animator;
  plat::Weak<AIUI> ui;

  // The tag always reads the manager's title, whatever name the hut hands out.
  void setName(const std::string& name);

  void onStart() override;
};

}  // namespace bakery
