#include "content/hud/RingWalk.h"

#include "game/records/WorldTileStatus.h"
#include "game/world/World.h"
#include "game/world/WorldTile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {
namespace {

// A floor the baker can stand on: bought, or floor 0.
bool walkable(bakery::World& w, int number) {
  return number >= 0 && number < w.recordCount() && (number == 0 || w.tileRecord(number).unlocked);
}

}  // namespace

void RingWalk::step() {
  bakery::World* w = world ? world->value.get() : nullptr;
  if (!w) return;
  const int here = w->playerTileNo();
  if (!walkable(*w, here + direction_)) direction_ = -direction_;
  const int next = here + direction_;
  if (!walkable(*w, next)) return;  // floor 0 alone: nowhere to go
  bakery::WorldTile* t = w->tile(next);
  if (!t) return;
  // The baker first, so the shift that follows carries it with the floors.
  if (plat::GameObject* player = w->currentPlayer()) {
    glm::vec3 p = player->transform().position();
    p.x = t->transform().position().x;
    player->transform().setPosition(p);
  }
  w->debugEnterTile(next);
}

}  // namespace content
