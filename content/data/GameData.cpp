#include "content/data/GameData.h"

#include <set>

#include "platform/config/ConfigFile.h"
#include "platform/config/ConfigReport.h"

namespace content {
namespace {

using plat::ConfigNode;

constexpr float kBig = 1e30f;

plat::Color colorOf(const ConfigNode& n, const char* key) {
  return plat::Color(n.color(key));
}

void readProducts(const ConfigNode& root, GameData& d) {
  std::set<std::string> ids;
  const std::vector<ConfigNode> items = root.array("products");
  for (size_t i = 0; i < items.size(); ++i) {
    const ConfigNode& n = items[i];
    auto p = std::make_shared<bakery::OvenProductSO>();
    p->id = n.text("id");
    if (!p->id.empty() && !ids.insert(p->id).second) n.fail("id", "'" + p->id + "' comes twice");
    p->productName = n.text("name");
    p->productNamePlural = n.text("plural", p->productName);
    p->tileNameFormat = n.text("tileNameFormat");
    if (p->tileNameFormat.find("{0}") == std::string::npos)
      n.fail("tileNameFormat", "must hold {0}, the floor number");
    p->color = colorOf(n, "color");
    p->accentColor = colorOf(n, "accent");
    p->diameter = n.number("diameter", 0.05f, 2.0f);
    p->displayDiameter = n.number("displayDiameter", 0.05f, 2.0f);
    p->height = n.number("height", 0.01f, 2.0f);
    d.products.list.push_back(std::move(p));
  }
  // No list at all is reported by array(); an empty one would leave floors with nothing to bake.
  if (root.has("products") && static_cast<int>(items.size()) < bakery::ProductListSO::kMinProducts)
    root.fail("products", "needs at least " + std::to_string(bakery::ProductListSO::kMinProducts) +
                              " products to offer two on every floor, has " +
                              std::to_string(items.size()));
}

void readProfiles(const ConfigNode& root, GameData& d) {
  const std::vector<ConfigNode> items = root.array("profiles");
  if (items.empty() && root.has("profiles")) root.fail("profiles", "needs at least one profile");
  for (const ConfigNode& n : items) {
    auto p = std::make_unique<bakery::WorldTileProfileSO>();
    p->name = n.text("name");
    p->surfaceColor = colorOf(n, "surface");
    p->sideColor = colorOf(n, "side");
    p->collectibleColor = colorOf(n, "collectible");
    p->progressBar = colorOf(n, "progressBar");
    p->ornamentalItems = colorOf(n, "ornamental");
    p->evenItems = colorOf(n, "even");
    p->oddItems = colorOf(n, "odd");
    d.profiles.push_back(std::move(p));
  }
}

void readFormula(const ConfigNode& formulas, const char* key, bakery::PriceFormulaSO& f) {
  const ConfigNode n = formulas.child(key);
  f.setParams(n.number("basePrice", 0.0f, kBig), n.number("increment", 0.0f, kBig),
              n.number("inflationFactorB", 0.0f, 1000.0f),
              n.number("inflationFactorI", 0.0f, 1000.0f));
}

void readSteps(const ConfigNode& root, GameData& d) {
  const std::vector<ConfigNode> items = root.array("steps");
  if (items.size() != 4 && root.has("steps"))
    root.fail("steps", "needs the four steps (golden pans, cashier, office, portal), has " +
                           std::to_string(items.size()));
  int previous = -1;
  for (const ConfigNode& n : items) {
    bakery::ProgressStep s;
    s.level = n.integer("level", 1, 1000000);
    if (s.level <= previous) n.fail("level", "must be above the step before it");
    previous = s.level;
    s.sprite = n.text("sprite");
    s.infoText = n.text("infoText");
    s.windowSubtitle = n.text("windowSubtitle");
    s.windowDescrip = n.text("windowDescrip");
    s.notify = n.boolean("notify", true);
    d.steps.list.push_back(std::move(s));
  }
  d.progress.steps = &d.steps;
}

void readTexts(const ConfigNode& n, GameData& d) {
  bakery::WorldConfigSO& w = d.world;
  w.tileName = n.text("tileName");
  w.elementName = n.text("elementName");
  w.infoTextFormat = n.text("infoTextFormat");
  w.petBoostMessage = n.text("petBoostMessage");
  w.secondWayText = n.text("secondWayText");
  w.heigthDesctip = n.text("heightSign");
  w.priceFormat = n.text("priceFormat");
  w.unlockedTitle = n.text("unlockedTitle");
  w.worldName = n.text("worldName");
  d.workersFirstText = n.text("workersFirst");
  GameData::WindowTexts& t = d.windows;
  t.chooseTitle = n.text("chooseTitle");
  t.chooseButton = n.text("chooseButton");
  t.stepTitle = n.text("stepTitle");
  t.stepButton = n.text("stepButton");
  t.newTitleTitle = n.text("newTitleTitle");
  t.newTitleLevel = n.text("newTitleLevel");
  t.closeButton = n.text("closeButton");
  GameData::LevelTexts& l = d.levelTexts;
  l.title = n.text("levelUpTitle");
  l.capacity = n.text("capacityChoice");
  l.speed = n.text("speedChoice");
  l.pick = n.text("upgradeButton");
  GameData::OrderTexts& o = d.orderTexts;
  o.title = n.text("ordersTitle");
  o.button = n.text("ordersButton");
  o.card = n.text("orderCard");
}

void readWorld(const ConfigNode& n, GameData& d) {
  bakery::WorldConfigSO& w = d.world;
  w.collectorGridSize = n.vec3("collectorGridSize");
  w.coinSprite = n.integer("coinSprite", 0, 1000);
  w.seaLevel = n.number("seaLevel", -100.0f, 100.0f);
  w.maxFallStep = n.number("maxFallStep", 0.0f, 100.0f);
  w.minWorkerCapacity = n.integer("minWorkerCapacity", 1, 1000);
  w.incrementWorkerCapacity = n.integer("incrementWorkerCapacity", 0, 1000);
  w.minPlayerCapacity = n.integer("minPlayerCapacity", 1, 1000);
  w.incrementPlayerCapacity = n.integer("incrementPlayerCapacity", 0, 1000);
  w.gemPosibility = n.number("gemPosibility", 0.0f, 1.0f);
  w.cookieMonsterUnlockLevel = n.integer("cookieMonsterUnlockLevel", 0, 1000000);
  w.defaultPoolSize = n.integer("defaultPoolSize", 0, 1000);
  w.grandmasLetterCount = n.integer("grandmasLetterCount", 0, 1000);
  w.heightUp = n.boolean("heightUp");
  w.heightInterval = n.number("heightInterval", 0.01f, 1000.0f);
  d.tagDelay = n.number("tagDelay", 0.0f, 10.0f);
  const ConfigNode f = n.child("floor");
  bakery::TileSO& t = d.floorShape;
  t.cornerRadius = f.number("cornerRadius", 0.0f, 10.0f);
  t.cornerSteps = f.integer("cornerSteps", 1, 64);
  t.frontBorder = f.number("frontBorder", 0.5f, 100.0f);
  t.rightBorder = f.number("rightBorder", 0.5f, 100.0f);
  t.backBorder = f.number("backBorder", 0.5f, 100.0f);
  t.leftBorder = f.number("leftBorder", 0.5f, 100.0f);
  t.thickness = f.number("thickness", 0.01f, 10.0f);
  t.extraTickness = f.number("extraTickness", 0.0f, 10.0f);
  const float smallest = std::min({t.frontBorder, t.backBorder, t.leftBorder, t.rightBorder});
  if (t.cornerRadius > smallest) f.fail("cornerRadius", "is larger than the smallest border");
}

void readWorkers(const ConfigNode& n, GameData& d) {
  GameData::Workers& w = d.workers;
  w.minSpeed = n.number("minSpeed", 0.01f, 100.0f);
  w.speedIncrement = n.integer("speedIncrement", 0, 1000);
  readFormula(n, "hirePrices", w.hirePrices);
  readFormula(n, "upgradePrices", w.upgradePrices);
  const ConfigNode t = n.child("texts");
  w.title = t.text("title");
  w.hire = t.text("hire");
  w.sign = t.text("sign");
  w.speed = t.text("speed");
  w.carry = t.text("carry");
  const std::vector<ConfigNode> sets = n.array("names");
  if (sets.empty() && n.has("names")) n.fail("names", "needs at least one set of names");
  for (const ConfigNode& set : sets) {
    bakery::WorkerNamesSO names;
    for (const ConfigNode& e : set.array("people"))
      names.value.push_back({e.text("name"), e.text("description")});
    // Four workers, the cashier and the manager.
    if (names.value.size() < 6)
      set.fail("people", "needs six names (four workers, the cashier, the manager)");
    w.names.names.push_back(std::move(names));
  }
}

void readTitles(const ConfigNode& root, GameData& d) {
  GameData::Titles& t = d.titles;
  t.firstLevel = root.integer("firstLevel", 1, 1000000);
  t.levelSteps = root.integer("levelSteps", 0, 1000000);
  t.levelUpIncrement = root.integer("levelUpIncrement", 0, 1000000);
  t.defaultDescription = root.text("defaultDescription");
  const std::vector<ConfigNode> items = root.array("titles");
  if (items.empty() && root.has("titles")) root.fail("titles", "needs at least one title");
  int previous = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const ConfigNode& n = items[i];
    bakery::PlayerLevelData l;
    l.level = n.integer("level", 1, 10000);
    if (i == 0 && l.level != 1) n.fail("level", "the first title is the one of level 1");
    if (i > 0 && l.level <= previous) n.fail("level", "must be above the title before it");
    previous = l.level;
    l.name = n.text("name");
    if (const std::optional<ConfigNode> o = n.optionalChild("order")) {
      l.bigOrders = true;
      l.jobDescription = o->text("description");
      l.jobNameFormat = o->text("nameFormat");
      if (l.jobNameFormat.find("{0}") == std::string::npos)
        o->fail("nameFormat", "must hold {0}, the customer's name");
      l.rewardPercentage = o->number("rewardPercentage", 0.0f, 1000.0f);
      l.timer = o->number("timer", 1.0f, 1e7f);
      l.goal = o->number("goal", 1.0f, 1e6f);
    }
    t.levels.push_back(std::move(l));
  }
}

void readOrders(const ConfigNode& root, GameData& d) {
  GameData::Orders& o = d.orders;
  o.customers = root.texts("customers");
  if (o.customers.empty() && root.has("customers"))
    root.fail("customers", "needs at least one customer name");
  for (const ConfigNode& n : root.array("batches"))
    o.batches.push_back({n.integer("orders", 1, 1000000), n.integer("gems", 0, 1000000)});
  if (o.batches.empty() && root.has("batches")) root.fail("batches", "needs at least one batch");
  o.unavailable = root.text("unavailable");
}

void readAwards(const ConfigNode& root, GameData& d) {
  for (const ConfigNode& n : root.array("awards")) {
    bakery::Award a;
    a.name = n.text("name");
    a.amount1 = n.integer("amount1", 1, 1000000000);
    a.amount2 = n.integer("amount2", 1, 1000000000);
    a.amount3 = n.integer("amount3", 1, 1000000000);
    if (a.amount2 < a.amount1 || a.amount3 < a.amount2)
      n.fail("amount3", "the amounts must not fall from bronze to gold");
    a.reward1 = n.integer("reward1", 0, 1000000);
    a.reward2 = n.integer("reward2", 0, 1000000);
    a.reward3 = n.integer("reward3", 0, 1000000);
    a.startInOne = n.boolean("startInOne", false);
    a.grantAtFirstStartUp = n.boolean("grantAtFirstStartUp", false);
    a.infinite = n.boolean("infinite", false);
    if (a.infinite && a.reward3 <= 0)
      n.fail("reward3", "an infinite award grows its goal by reward3, which must be above 0");
    d.awards.push_back(std::move(a));
  }
  d.awardTexts.title = root.text("title");
  d.awardTexts.button = root.text("button");
}

void readServices(const ConfigNode& n, GameData& d) {
  GameData::Services& s = d.services;
  s.consentState = n.integer("consentState", -1, 100);
  s.interstitialSeconds = n.number("interstitialSeconds", 0.0f, 60.0f);
  s.interstitials = n.boolean("interstitials");
  const std::string sim = n.text("sim");
  if (sim == "NotchedPhone")
    s.simulateNotchedPhone = true;
  else if (sim != "None")
    n.fail("sim", "is \"" + sim + "\"; it must be \"None\" or \"NotchedPhone\"");
}

}  // namespace

std::vector<const bakery::WorldTileProfileSO*> GameData::profileList() const {
  std::vector<const bakery::WorldTileProfileSO*> out;
  for (const auto& p : profiles) out.push_back(p.get());
  return out;
}

std::unique_ptr<GameData> GameData::load(const std::filesystem::path& dir,
                                         plat::ConfigReport& report) {
  auto d = std::make_unique<GameData>();
  auto read = [&](const char* file, auto&& fn) {
    std::optional<plat::ConfigFile> f = plat::ConfigFile::load((dir / file).string(), report);
    if (f) fn(f->root(), *d);
  };
  read(kProducts, readProducts);
  read(kProfiles, readProfiles);
  read(kPrices, [](const ConfigNode& root, GameData& g) {
    const ConfigNode formulas = root.child("formulas");
    readFormula(formulas, "floors", g.floorPrices);
    readFormula(formulas, "workersHut", g.workersHutPrices);
    readFormula(formulas, "petShop", g.petShopPrices);
    readFormula(formulas, "cookieMonster", g.cookieMonsterPrices);
  });
  read(kProgress, readSteps);
  read(kTexts, readTexts);
  read(kWorld, readWorld);
  read(kWorkers, readWorkers);
  read(kTitles, readTitles);
  read(kOrders, readOrders);
  read(kAwards, readAwards);
  read(kSettings,
       [](const ConfigNode& n, GameData& g) { SettingsData::readSettings(n, g.settings); });
  read(kSounds, [](const ConfigNode& n, GameData& g) { SoundsData::read(n, g.sounds); });
  // The service package's settings and the publisher's site, in one file.
  read(kServices, [](const ConfigNode& n, GameData& g) {
    readServices(n, g);
    SettingsData::readServices(n, g.settings);
  });
  if (!report.ok()) return nullptr;
  return d;
}

}  // namespace content
