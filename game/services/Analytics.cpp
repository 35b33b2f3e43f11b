#include "game/services/Analytics.h"

#include "game/debug/Log.h"
#include "game/services/EventAmount.h"

namespace bakery {

namespace {
std::string quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}
std::string n(int v) {
  return std::to_string(v);
}
}  // namespace

void Analytics::send(const std::string& name, const plat::EventParams& params) {
  package_.sendEvent(name, params, kTarget, false, false);
}

void Analytics::missionStarted(int num, int lvl, double coins, double gems, double cost,
                               double totcoins) {
  const int c = eventAmount(coins), g = eventAmount(gems), k = eventAmount(cost),
            t = eventAmount(totcoins);
  package_.missionStarted(num + 1, {{"coins", c},
                                    {"avatar_level", lvl},
                                    {"diamonds", g},
                                    {"cost", k},
                                    {"totalEarnings", t},
                                    {"coinBalance", c}});
  log_.info("*** MissionStarted(" + n(num + 1) + "," + n(c) + "," + n(lvl) + "," + n(g) + "," +
            n(k) + "," + n(t) + ")");
}

void Analytics::missionCompleted(int num, int lvl, double coins, double gems, double totcoins) {
  const int c = eventAmount(coins), g = eventAmount(gems), t = eventAmount(totcoins);
  package_.missionComplete({{"missionID", num + 1},
                            {"coins", c},
                            {"avatar_level", lvl},
                            {"diamonds", g},
                            {"totalEarnings", t},
                            {"coinBalance", c}});
  log_.info("*** MissionCompleted(" + n(num + 1) + "," + n(c) + "," + n(lvl) + "," + n(g) + "," +
            n(t) + ")");
}

void Analytics::shopUnlocked(int num, const std::string& shopType, double coins, double cost) {
  const int c = eventAmount(coins), k = eventAmount(cost);
  send("unlockedShop",
       {{"missionID", num + 1}, {"cashCredit", c}, {"shopType", shopType}, {"cost", k}});
  log_.info("*** ShopUnlocked(" + n(num + 1) + "," + quoted(shopType) + "," + n(c) + "," + n(k) +
            ")");
}

void Analytics::itemPurchased(int num, const std::string& shopType, const std::string& purchaseType,
                              double coins, double cost) {
  const int c = eventAmount(coins), k = eventAmount(cost);
  send("itemsPurchased", {{"missionID", num + 1},
                          {"cashCredit", c},
                          {"shopType", shopType},
                          {"purchaseType", purchaseType},
                          {"cost", k}});
  log_.info("*** ItemsPurchased(" + n(num + 1) + "," + quoted(shopType) + "," +
            quoted(purchaseType) + "," + n(c) + "," + n(k) + ")");
}

void Analytics::cookieMonsterCompleted(int num) {
  send("cookieMonsterCompleted", {{"missionID", num + 1}});
  log_.info("*** CookeMonsterCompleted(" + n(num + 1) + ")");
}

void Analytics::levelUpChoice(int num, int lvl, int choise) {
  send("levelUpChoice", {{"missionID", num}, {"level", lvl}, {"choice", choise}});
  log_.info("*** LevelUpChoice(" + n(num) + "," + n(lvl) + "," + n(choise) + ")");
}

void Analytics::openFirstMenu(int num) {
  send("openFirstMenu", {{"missionID", num}});
  log_.info("*** OpenFirstMenu(" + n(num) + ")");
}

void Analytics::openFirstAward(int num) {
  send("openFirstAward", {{"missionID", num}});
  log_.info("*** OpenFirstAward(" + n(num) + ")");
}

void Analytics::collectAward(int num, int rank, int id) {
  send("collectAward", {{"missionID", num}, {"awardRank", rank}, {"awardID", id}});
  log_.info("*** CollectAward(" + n(num) + "," + n(rank) + "," + n(id) + ")");
}

void Analytics::bakersChoice(int num, int id) {
  send("bakersChoice", {{"missionID", num}, {"cookieID", id}});
  log_.info("*** BakersChoice(" + n(num) + "," + n(id) + ")");
}

void Analytics::impression(int num, std::optional<std::string_view> loc, bool ar) {
  if (!loc || loc->empty()) {
    log_.fail("event without location");
    return;
  }
  if (*loc == " ") return;
  send("impression",
       {{"missionID", num}, {"location", std::string(*loc)}, {"adReady", ar ? 1 : 0}});
  log_.info("*** Impression(" + n(num) + "," + quoted(*loc) + "," + (ar ? "True" : "False") + ")");
}

void Analytics::userExperience(const std::string& eventName) {
  send(eventName, {});
  log_.info("*** UserExperience(" + quoted(eventName) + ")");
}

void Analytics::managersOfficeUnlocked(int num, int id) {
  send("managersOfficeUnlock", {{"missionID", num + 1}, {"cookieID", id}});
  log_.info("*** ManagersOfficeUnlocked(" + n(num + 1) + "," + n(id) + ")");
}

void Analytics::portalUnlocked(int num, int id) {
  send("portalUnlock", {{"missionID", num + 1}, {"cookieID", id}});
  log_.info("*** PortalUnlocked(" + n(num + 1) + "," + n(id) + ")");
}

void Analytics::portalUsed(int from, int to) {
  send("portalUsed", {{"missionIDfrom", from + 1}, {"missinonIDto", to + 1}});
  log_.info("*** PortalUsed(" + n(from + 1) + "," + n(to + 1) + ")");
}

}  // namespace bakery
