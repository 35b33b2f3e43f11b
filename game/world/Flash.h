#pragma once

namespace plat {
class GameObject;
class Tweens;
}  // namespace plat

namespace bakery {

// The white flash of something arriving: its materials shine white and fade back.
struct Flash {
  static void flash(plat::GameObject& target, plat::Tweens& tweens, float delay, float seconds);
};

}  // namespace bakery
