#include "game/tick/Movers.h"

#include <algorithm>
#include <stdexcept>

#include "game/tick/IMove.h"
#include "game/tick/Move.h"
#include "platform/scene/Scene.h"

namespace bakery {

void Movers::registerMover(IMove& mover) {
  Entry e{&mover, {}, false};
  if (auto* obj = dynamic_cast<plat::Object*>(&mover)) {
    e.life = obj;
    e.tracked = true;
  }
  movers_.push_back(std::move(e));
}

void Movers::unregisterMover(IMove& mover) {
  auto it = std::find_if(movers_.begin(), movers_.end(),
                         [&](const Entry& e) { return e.mover == &mover; });
  if (it != movers_.end()) movers_.erase(it);
}

bool Movers::isRegistered(const IMove& mover) const {
  return std::any_of(movers_.begin(), movers_.end(),
                     [&](const Entry& e) { return e.mover == &mover; });
}

void Movers::tick(float deltaTime) {
  for (size_t i = 0; i < movers_.size();) {
    const Entry& e = movers_[i];
    if (e.tracked && !e.life) {
      // Gone without unregistering: treat it as unregistered, so the next one still runs.
      movers_.erase(movers_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    e.mover->move(deltaTime);
    ++i;
  }
  ++frame_;
}

}  // namespace bakery
