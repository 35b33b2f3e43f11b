#pragma once

#include "game/services/IAdvertHost.h"

namespace plat {
class Scene;
}

namespace bakery {
class Database;
}

namespace content {

// The run's side of an advert: the floor records in the save, and the level's world (when one
// lives) paused and resumed.
class AdvertHost final : public bakery::IAdvertHost {
 public:
  AdvertHost(const plat::Scene& scene, bakery::Database& database)
      : scene_(scene), database_(database) {}

  int floorRecordCount() const override;
  void pause() override;
  void resume() override;

 private:
  const plat::Scene& scene_;
  bakery::Database& database_;
};

}  // namespace content
