#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class BoxCollider;
}

namespace bakery {

class Ladder;

// One end of a ladder: a unit walking into it facing the ladder's way (within the angle) is
// taken on, up from the bottom end, down from the top one.
class LadderTrigger : public plat::Component {
 public:
  plat::Weak<Ladder> ladder;
  plat::Weak<plat::BoxCollider> collider;
  float alignmentAngle = 45.0f;
  bool up = false;  // entering here climbs up

  float alignment() const { return alignment_; }
  void setCollidersEnabled(bool on);

  void onCreate() override;
  void onTriggerEnter(plat::Collider& other) override;

 private:
  float alignment_ = 0.0f;
};

}  // namespace bakery
