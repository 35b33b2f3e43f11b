#pragma once

namespace plat {
class Random;
}

namespace bakery {

class IAwardManagement;
class IBigOrders;
class ICookieMonsterAges;
class IWorkerManagement;
class IWorldAnalytics;
class IWorldPopups;

// The systems of other parts of the game the world talks to. Each may be left unset: the world
// then uses its empty stand-in.
struct WorldLinks {
  IWorkerManagement* workers = nullptr;
  IAwardManagement* awards = nullptr;
  IBigOrders* bigOrders = nullptr;
  IWorldAnalytics* analytics = nullptr;
  IWorldPopups* popups = nullptr;
  const ICookieMonsterAges* monsterAges = nullptr;
  plat::Random* random = nullptr;
};

}  // namespace bakery
