#pragma once

#include <functional>
#include <string>

#include "platform/base/Color.h"

namespace bakery {

class PoolItem;
template <class T>
class Pool;

// What an oven reaches on its floor and beyond, bound by the floor's template. Each may be left
// unset; the oven then skips that call.
struct OvenLinks {
  // The pool of a product's goods; unset: the floor's world's pool.
  std::function<Pool<PoolItem>*(int product)> cookiePool;
  std::function<void(bool on, int floor)> enableCashier;
  std::function<void()> ghostOffice;
  std::function<void()> unlockOffice;
  std::function<void()> unlockPortal;
  std::function<void()> unlockCookieMonster;
  // The awards count emptied pans.
  std::function<void(int pans)> panCleared;
  // The floor's progress sign: the level shown, and the pans left to its next step.
  std::function<void(int level)> signProgress;
  std::function<int(int level)> signRemaining;
  std::function<void(int remaining)> officeRemaining;
  // The display lays its goods at the product's yaw.
  std::function<void(float yaw)> displayYaw;
  // The oven's labels and its flame.
  std::function<void(const std::string&)> donePanText;
  std::function<void(const std::string&)> productNameText;
  std::function<void(const plat::Color&)> flameColor;
};

}  // namespace bakery
