#pragma once

#include <span>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipLibrary.h"

namespace plat {

// The game's sounds, synthesised at start: short, soft and bright, peaks well below full scale,
// faded at both ends. Which effect plays which clip is the game's choice.
class SoundBank {
 public:
  static constexpr int kSampleRate = 48000;

  static constexpr std::string_view kClick = "click";
  static constexpr std::string_view kPop = "pop";
  static constexpr std::string_view kPluck = "pluck";
  static constexpr std::string_view kScoop = "scoop";
  static constexpr std::string_view kCashRegister = "cashRegister";
  static constexpr std::string_view kCoin = "coin";
  static constexpr std::string_view kWhoosh = "whoosh";
  static constexpr std::string_view kOvenBell = "ovenBell";
  static constexpr std::string_view kPurchase = "purchase";  // a tile bought
  static constexpr std::string_view kPayTick = "payTick";    // loops while a price tag takes coins
  static constexpr std::string_view kLevelUp = "levelUp";
  static constexpr std::string_view kPackFull = "packFull";
  static constexpr std::string_view kWorkerHired = "workerHired";
  static constexpr std::string_view kEggDrop = "eggDrop";
  static constexpr std::string_view kSell = "sell";
  static constexpr std::string_view kMusic = "music";

  // Every clip name, the music last.
  static std::span<const std::string_view> names();
  // Throws std::invalid_argument for a name not in names().
  static AudioClip make(std::string_view name, int sampleRate = kSampleRate);
  // Adds every clip to the library.
  static void synthesiseAll(ClipLibrary& library, int sampleRate = kSampleRate);
};

}  // namespace plat
