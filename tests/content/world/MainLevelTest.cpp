#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "content/data/ContentDir.h"
#include "content/data/GameData.h"
#include "content/levels/GameRun.h"
#include "content/levels/Levels.h"
#include "game/core/BakeryTileStatus.h"
#include "game/core/Database.h"
#include "game/production/Customer.h"
#include "game/production/CustomerQueue.h"
#include "game/world/BakeSelection.h"
#include "game/world/BakeryWorld.h"
#include "game/world/PriceTag.h"
#include "game/world/WorldTile.h"
#include "platform/config/ConfigReport.h"
#include "platform/engine/Engine.h"
#include "platform/physics/MeshCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {
namespace {

TEST(GameDataFiles, TheShippedConfigurationLoads) {
  plat::ConfigReport report;
  auto data = GameData::load(contentDir(), report);
  ASSERT_TRUE(data) << report.text();
  EXPECT_EQ(data->products.count(), 8);
  EXPECT_EQ(data->profiles.size(), 4u);
  EXPECT_FLOAT_EQ(data->floorPrices.getPrice(0), 100);
  EXPECT_FLOAT_EQ(2 * data->floorPrices.getPrice(1), 1500);
  EXPECT_FLOAT_EQ(2 * data->floorPrices.getPrice(2), 4000);
  EXPECT_FLOAT_EQ(data->floorShape.tileDistance(), 6.5f);
}

// A copy of the shipped files with one of them changed.
struct BrokenData {
  explicit BrokenData(const std::string& file, const std::string& text) {
    dir = std::filesystem::temp_directory_path() /
          ("bakery-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + file);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const auto& e : std::filesystem::directory_iterator(contentDir()))
      if (e.path().extension() == ".json")
        std::filesystem::copy(e.path(), dir / e.path().filename());
    if (text.empty())
      std::filesystem::remove(dir / file);
    else
      std::ofstream(dir / file) << text;
  }
  ~BrokenData() { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

struct BrokenCase {
  const char* file;
  const char* text;  // empty: the file is missing
  const char* expected;
};

class BrokenConfiguration : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenConfiguration, StopsWithTheFileTheFieldAndWhatIsWrong) {
  const BrokenCase& c = GetParam();
  BrokenData data(c.file, c.text);
  plat::ConfigReport report;
  EXPECT_EQ(GameData::load(data.dir, report), nullptr);
  ASSERT_FALSE(report.ok());
  EXPECT_NE(report.text().find(c.file), std::string::npos) << report.text();
  EXPECT_NE(report.text().find(c.expected), std::string::npos) << report.text();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenConfiguration,
    ::testing::Values(
        BrokenCase{"prices.json", "", "prices.json"},
        BrokenCase{"profiles.json", "{\"profiles\": [", "profiles.json"},
        BrokenCase{"prices.json",
                   R"({"formulas": {"floors": {"basePrice": "a lot", "increment": 1,
                       "inflationFactorB": 1, "inflationFactorI": 1}}})",
                   "basePrice"},
        BrokenCase{"products.json", R"({"products": []})", "needs at least 4 products"},
        BrokenCase{"products.json",
                   R"({"products": [{"id": "a", "name": "A", "tileNameFormat": "{0} A",
                       "color": "#123456", "accent": "#123456", "diameter": 0.4,
                       "displayDiameter": 0.4, "height": 0.1}]})",
                   "at least 4"},
        BrokenCase{"products.json",
                   R"({"products": [{"id": "a", "name": "A", "tileNameFormat": "A",
                       "color": "#123456", "accent": "#123456", "diameter": 0.4,
                       "displayDiameter": 0.4, "height": 0.1}]})",
                   "tileNameFormat"},
        BrokenCase{"progress.json",
                   R"({"steps": [{"level": 10, "sprite": "", "infoText": "", "windowSubtitle": "",
                       "windowDescrip": ""}, {"level": 5, "sprite": "", "infoText": "",
                       "windowSubtitle": "", "windowDescrip": ""}]})",
                   "level"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The main level on an offscreen engine with an in-memory save.
struct MainRun {
  MainRun() {
    plat::EngineOptions o;
    o.display = plat::EngineOptions::Display::Offscreen;
    o.sound = false;
    o.dataDir = "-";
    o.seed = 3;
    std::string error;
    engine = plat::Engine::create(o, error);
    if (!engine) return;
    registerLevels(engine->scene());
    engine->scene().loadLevel("Overview");
    engine->scene().applyPendingLevel();
    engine->loop().runSteps(2);
  }
  ~MainRun() {
    if (engine) engine->shutdown();
  }
  bakery::BakeryWorld* world() {
    return dynamic_cast<bakery::BakeryWorld*>(content::GameRun::worldOf(engine->scene()));
  }
  std::unique_ptr<plat::Engine> engine;
};

TEST(MainLevel, BuyingFloorOneBuildsItsBridgeAndLoadsFloorTwo) {
  MainRun run;
  if (!run.engine) GTEST_SKIP() << "no offscreen GL here";
  bakery::BakeryWorld* w = run.world();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->tile(0), nullptr);
  EXPECT_EQ(w->tile(2), nullptr);
  w->debugUnlockTile();  // floor 1: it asks for its product
  run.engine->loop().runSteps(30);
  plat::GameObject* window = run.engine->scene().find("BakeSelection");
  ASSERT_NE(window, nullptr);
  window->getComponent<bakery::BakeSelection>()->choose(0);
  run.engine->loop().runSteps(80);
  ASSERT_NE(w->tile(2), nullptr);
  EXPECT_TRUE(w->tile(1)->isActive());
  EXPECT_TRUE(w->tileStatus(1).unlocked);
  auto* rundata = GameRun::of(run.engine->scene());
  EXPECT_TRUE(rundata->database().load<bakery::BakeryTileStatus>("wt", 1).unlocked);

  const plat::Image picture = run.engine->renderer().readPixels();
  const std::string out = std::string(BAKERY_BINARY_DIR) + "/main-floors.png";
  EXPECT_EQ(picture.writePng(out), "");
}

// What a floor object is made of: each object's depth, name, whether it is switched on, and its
// components' types and whether they are on, in hierarchy order. The root's name (it carries the
// floor number) and the goods' names (they carry the floor's product) are left out.
std::string outline(const plat::GameObject& o, int depth = 0) {
  const bool named = depth > 0 && o.name().rfind("p:", 0) != 0;
  std::string out = std::string(static_cast<size_t>(depth), ' ') +
                    (named ? o.name() : std::string("-")) + (o.activeSelf() ? "" : " off");
  for (const auto& c : o.components())
    out += std::string(" ") + typeid(*c).name() + (c->enabled() ? "" : "-");
  out += "\n";
  for (const plat::Transform* t : o.transform().children())
    out += outline(t->gameObject(), depth + 1);
  return out;
}

template <class T>
int countAll(plat::Scene& s) {
  int n = 0;
  for (const auto& o : s.objects())
    if (o->getComponent<T>()) ++n;
  return n;
}

// Buys the loaded floor still for sale, as a player does: the purchase, then its product.
void buyNextFloor(MainRun& run) {
  run.world()->debugUnlockTile();
  run.engine->loop().runSteps(30);
  plat::GameObject* window = run.engine->scene().find("BakeSelection");
  ASSERT_NE(window, nullptr);
  window->getComponent<bakery::BakeSelection>()->choose(0);
  run.engine->loop().runSteps(80);
}

// Buying a floor builds nothing in the step: the next floor object and every customer of the
// bought floor's line were made while the level loaded. What the purchase switches on is what a
// floor built on the spot has: floor 2 (made beforehand) ends as floor 1 (made on the spot) with
// the same objects, customers and records.
TEST(MainLevel, BuyingAFloorSwitchesOnWhatLoadingBuilt) {
  MainRun run;
  if (!run.engine) GTEST_SKIP() << "no offscreen GL here";
  plat::Scene& scene = run.engine->scene();
  bakery::BakeryWorld* w = run.world();
  ASSERT_NE(w, nullptr);
  const int floors = countAll<bakery::WorldTile>(scene);
  const int customers = countAll<bakery::Customer>(scene);
  EXPECT_EQ(floors, 3);
  buyNextFloor(run);
  buyNextFloor(run);
  EXPECT_EQ(countAll<bakery::WorldTile>(scene), floors);
  EXPECT_EQ(countAll<bakery::Customer>(scene), customers);
  ASSERT_NE(w->tile(1), nullptr);
  ASSERT_NE(w->tile(2), nullptr);
  EXPECT_EQ(outline(w->tile(2)->gameObject()), outline(w->tile(1)->gameObject()));
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    const auto queues = w->tile(n)->gameObject().getComponentsInChildren<bakery::CustomerQueue>();
    ASSERT_EQ(queues.size(), 1u);
    const bakery::CustomerQueue& q = *queues.front();
    EXPECT_TRUE(q.initialized());
    ASSERT_EQ(static_cast<int>(q.customers().size()), q.queueSize());
    for (const auto& c : q.customers()) {
      ASSERT_NE(c.get(), nullptr);
      EXPECT_TRUE(c->gameObject().activeInHierarchy());
    }
    const auto record = GameRun::of(scene)->database().load<bakery::BakeryTileStatus>("wt", n);
    EXPECT_TRUE(record.unlocked);
    EXPECT_EQ(record.waySell, w->tileStatus(1).waySell);
    EXPECT_EQ(record.wayWork, w->tileStatus(1).wayWork);
  }
}

// The slabs collide in pieces about a cell wide, so that a trigger on a floor meets only the few
// under it.
TEST(MainLevel, FloorSlabsCollideInCellSizedPieces) {
  MainRun run;
  if (!run.engine) GTEST_SKIP() << "no offscreen GL here";
  bakery::BakeryWorld* w = run.world();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->tile(0), nullptr);
  const auto slabs = w->tile(0)->gameObject().getComponentsInChildren<plat::MeshCollider>(true);
  plat::MeshCollider* slab = nullptr;
  for (plat::MeshCollider* c : slabs)
    if (c->gameObject().name() == "Slab") slab = c;
  ASSERT_NE(slab, nullptr);
  const auto& p = slab->positions();
  const auto& tris = slab->indices();
  ASSERT_FALSE(tris.empty());
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const glm::vec3 lo = glm::min(p[tris[i]], glm::min(p[tris[i + 1]], p[tris[i + 2]]));
    const glm::vec3 hi = glm::max(p[tris[i]], glm::max(p[tris[i + 1]], p[tris[i + 2]]));
    ASSERT_LE(std::max(hi.x - lo.x, hi.z - lo.z), 1.0001f) << "triangle " << i / 3;
  }
}

}  // namespace
}  // namespace content
