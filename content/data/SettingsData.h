#pragma once

#include <string>
#include <vector>

#include "game/ui/RateParams.h"

namespace plat {
class ConfigNode;
}

namespace content {

// The settings window's words and the publisher's site it links to.
struct SettingsTexts {
  std::string title, music, sound, vibration, on, off;
  std::string privacyPolicy, termsOfUse, privacySettings, restorePurchase;
  std::string more, back, musicVolume, effectsVolume;
  std::string notation, compactNotation, fullNotation;
  std::string joystick, joystickFloating, joystickLeft, joystickRight;
  std::string frameRate, frameRate30, frameRate60, frameRateDisplay;
};

// Grandma's letters: the one after the first cash, the daily ones in their cycle, and the
// words of the letter and rating pages.
struct LetterTexts {
  std::string title, collect, rateTitle, rateText, rateButton, thanks, continueButton, notNow;
};

struct SettingsData {
  std::string siteAddress;  // https only
  SettingsTexts texts;
  LetterTexts letterTexts;
  bakery::RateParams firstCashLetter;
  std::vector<bakery::RateParams> dailyLetters;

  // settings.json: the windows' words and the letters.
  static void readSettings(const plat::ConfigNode& root, SettingsData& d);
  // services.json: the publisher's site.
  static void readServices(const plat::ConfigNode& root, SettingsData& d);
};

}  // namespace content
