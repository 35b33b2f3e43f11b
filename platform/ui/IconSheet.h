#pragma once

#include <array>
#include <string>

#include "platform/base/Outcome.h"
#include "platform/text/Bitmap.h"
#include "platform/ui/Sprite.h"

namespace plat {

// The icons, drawn in code when the game starts.
enum class Icon {
  kCoin,
  kGem,
  kEgg,
  kCookie,
  kCustomer,
  kHeart,
  kClock,
  kLock,
  kTick,
  kArrow,
  kStar,
  kCash,
  kCross,
  kRareGem,
  kPlus,
  kNote,       // the music switch
  kSpeaker,    // the sound switch
  kVibration,  // the vibration switch
  kGear,       // the settings button
  kCount
};

// One RGBA sheet holding the icons and the plain shapes interface images are made of (a sliced
// rounded rectangle, its soft shadow, a circle). Rich text's "<sprite=N>" indexes it: 1 gem,
// 2 egg, 3 cookie, 4 customer, and the other icons by their order above; the coin is at the
// configured coin index (0 unless set).
class IconSheet {
 public:
  static constexpr int kCell = 128;

  IconSheet();

  const Bitmap& bitmap() const { return bitmap_; }
  const Sprite& sprite(Icon icon) const { return icons_[static_cast<size_t>(icon)]; }
  // The sprite behind "<sprite=N>", or null for an index that names nothing.
  const Sprite* spriteForTag(int index) const;
  // Indices 1 to 4 are fixed; the coin may go anywhere else. Fails, with the reason, and changes
  // nothing when the index is taken or negative.
  Outcome<void> setCoinIndex(int index);
  int coinIndex() const { return coinIndex_; }

  const Sprite& roundedRect() const { return roundedRect_; }  // white, sliced, 28 px corners
  const Sprite& softShadow() const { return softShadow_; }    // black, blurred edge, sliced
  const Sprite& circle() const { return circle_; }            // white disc

 private:
  Sprite cellSprite(int cell) const;
  void paintIcon(Icon icon, int cell);

  Bitmap bitmap_;
  std::array<Sprite, static_cast<size_t>(Icon::kCount)> icons_;
  Sprite roundedRect_;
  Sprite softShadow_;
  Sprite circle_;
  int coinIndex_ = 0;
};

}  // namespace plat
