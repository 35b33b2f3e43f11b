#pragma once

#include <functional>
#include <string>

#include "content/sales/ShopSigns.h"
#include "game/signals/GameEvent.h"
#include "game/signals/Variable.h"
#include "game/signals/VariableTransformSO.h"

namespace plat {
class GameObject;
class Scene;
}  // namespace plat

namespace bakery {
class BakeryTile;
class CameraFrustumSO;
class Cash;
class CashierManager;
class CustomerQueue;
class Display;
class GameSounds;
class GameStatusSO;
class Oven;
class Register;
}  // namespace bakery

namespace content {

struct SalesKit;

// What a floor's shop is wired to; anything left empty is skipped.
struct ShopWiring {
  SalesKit* kit = nullptr;
  bakery::GameStatusSO* gameStatus = nullptr;
  const bakery::CameraFrustumSO* frustum = nullptr;
  bakery::GameEventFloatSO* worldMoved = nullptr;
  // The floor's oven, found on the floor when left empty.
  bakery::Oven* oven = nullptr;
  // The camera pulls back while the player sells.
  std::function<void(bool)> playerZoom;
  std::function<std::string(int floor)> cashierName;
  // What the player hears and sees of it: the shop's sounds, the arrow toward the register
  // while the player's stack is empty, the hint markers and the "已满" pill.
  bakery::GameSounds* sounds = nullptr;
  const bakery::VariableBoolSO* packIsEmpty = nullptr;
  const bakery::VariableTransformSO* cameraRig = nullptr;
  const plat::IconSheet* icons = nullptr;
  ShopSigns::Facing facing;
  // Grandma's letter after the player's first cash; unset: none.
  std::function<void()> firstCashLetter;
  // The awards count the customers the player serves.
  std::function<void(bool gold)> customerServed;
};

// The parts of one floor's shop.
struct Shop {
  bakery::Display* display = nullptr;
  bakery::CustomerQueue* queue = nullptr;
  bakery::Register* cashRegister = nullptr;
  bakery::Cash* cash = nullptr;
  bakery::CashierManager* cashiers = nullptr;
};

// A floor's shop, in the floor's own space under `content` (what shows once the floor is bought):
// the display counter with its jars right of the middle, the customers' line behind it, the
// register with its panel in front, the cash area on the left and the cashier's round between.
struct ShopBuilder {
  static Shop build(plat::Scene& scene, bakery::BakeryTile& floor, plat::GameObject& content,
                    const ShopWiring& wiring);
};

}  // namespace content
