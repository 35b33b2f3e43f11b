#pragma once

namespace plat {
class Component;
}

namespace bakery {

// The Big Orders as the player level meets them: a reached title unlocks its order, and every
// pick-up of the player may count towards one.
class IBigOrderJobs {
 public:
  virtual ~IBigOrderJobs() = default;
  // Unlocks the order of title `ix`; an order that is already unlocked keeps its progress.
  virtual void unlockJob(int ix) = 0;
  virtual bool isUnlocked(int ix) const = 0;
  virtual void itemCollected(plat::Component& item) = 0;
};

}  // namespace bakery
