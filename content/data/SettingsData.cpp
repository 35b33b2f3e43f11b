#include "content/data/SettingsData.h"

#include "platform/config/ConfigNode.h"
#include "platform/device/WebLinks.h"

namespace content {
namespace {

using plat::ConfigNode;

bakery::RateParams letter(const ConfigNode& n) {
  bakery::RateParams p;
  p.textBlock1 = n.text("textBlock1");
  p.textBlock2 = n.text("textBlock2");
  const std::string type = n.text("reward");
  if (type == "coins")
    p.rewardType = bakery::RateRewardType::Cash;
  else if (type == "gems")
    p.rewardType = bakery::RateRewardType::Gems;
  else
    n.fail("reward", "must be \"coins\" or \"gems\", not \"" + type + "\"");
  p.rewardAmount = n.integer("amount", 1, 100000000);
  return p;
}

}  // namespace

void SettingsData::readSettings(const ConfigNode& root, SettingsData& d) {
  const ConfigNode t = root.child("texts");
  SettingsTexts& s = d.texts;
  s.title = t.text("title");
  s.music = t.text("music");
  s.sound = t.text("sound");
  s.vibration = t.text("vibration");
  s.on = t.text("on");
  s.off = t.text("off");
  s.privacyPolicy = t.text("privacyPolicy");
  s.termsOfUse = t.text("termsOfUse");
  s.privacySettings = t.text("privacySettings");
  s.restorePurchase = t.text("restorePurchase");
  s.more = t.text("more");
  s.back = t.text("back");
  s.musicVolume = t.text("musicVolume");
  s.effectsVolume = t.text("effectsVolume");
  s.notation = t.text("notation");
  s.compactNotation = t.text("compactNotation");
  s.fullNotation = t.text("fullNotation");
  s.joystick = t.text("joystick");
  s.joystickFloating = t.text("joystickFloating");
  s.joystickLeft = t.text("joystickLeft");
  s.joystickRight = t.text("joystickRight");
  s.frameRate = t.text("frameRate");
  s.frameRate30 = t.text("frameRate30");
  s.frameRate60 = t.text("frameRate60");
  s.frameRateDisplay = t.text("frameRateDisplay");
  const ConfigNode l = root.child("letter");
  LetterTexts& lt = d.letterTexts;
  lt.title = l.text("title");
  lt.collect = l.text("collect");
  lt.rateTitle = l.text("rateTitle");
  lt.rateText = l.text("rateText");
  lt.rateButton = l.text("rateButton");
  lt.thanks = l.text("thanks");
  lt.continueButton = l.text("continue");
  lt.notNow = l.text("notNow");
  d.firstCashLetter = letter(root.child("firstCashLetter"));
  const std::vector<ConfigNode> daily = root.array("dailyLetters");
  if (root.has("dailyLetters") && daily.empty())
    root.fail("dailyLetters", "needs at least one letter");
  for (const ConfigNode& n : daily) d.dailyLetters.push_back(letter(n));
}

void SettingsData::readServices(const ConfigNode& root, SettingsData& d) {
  d.siteAddress = root.text("siteAddress");
  // The links open in the player's browser: nothing but a plain https address may reach it.
  if (auto ok = plat::WebLinks::isAllowed(d.siteAddress); !ok)
    root.fail("siteAddress", ok.error());
  else if (!d.siteAddress.empty() && d.siteAddress.back() == '/')
    root.fail("siteAddress", "must not end in '/': the pages' paths begin with one");
}

}  // namespace content
