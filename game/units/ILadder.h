#pragma once

#include <glm/vec3.hpp>

namespace bakery {

class IElevatorPlatform;
struct LadderTicket;

// What a unit needs of a ladder or an elevator. The ladder's triggers ask Unit::aligned and then
// call Unit::enterLadder; the unit drives the ride through this while it is on.
class ILadder {
 public:
  virtual ~ILadder() = default;
  // Moves the rider one tick; true once it reached the end. `changed` says the climbing
  // direction flipped.
  virtual bool ascend(LadderTicket& ticket, float deltaTime, const glm::vec3& direction,
                      bool& changed) = 0;
  // The rider holds still this tick.
  virtual void idle(LadderTicket& ticket) = 0;
  // Where to step off at the top (up) or the bottom: a direction, and how far along it.
  virtual glm::vec3 exitParams(bool up, float& distance) = 0;
  // A platform to ride, for elevators (a component, so the ticket can hold it weakly); none
  // for plain ladders.
  virtual IElevatorPlatform* retrievePlatform() = 0;
  virtual bool elevator() const = 0;
  // The ticket's progress for a ride starting at height y (an elevator counts seconds into its
  // ride); the height itself unless the ladder says otherwise.
  virtual float ticketProgress(float y) const { return y; }
};

}  // namespace bakery
