/*
 * Puts a working oven into a bare scene so that tests can deliver pan after pan. A test first
 * changes the record, the interval or the step list, then calls build(), which wires the oven to
 * this fixture's own variables and starts the floor. From there playerOnFloor() and
 * emptyDeliveryPan() move things along, the second by taking the goods and stepping time until the
 * next pan has arrived. The oven's callbacks leave their traces in plain fields, and saved() reads
 * the record back through the database.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/production/Oven.h"
#include "game/production/Pan.h"
#include "game/production/PanSO.h"
#include "game/production/PanStack.h"
#include "game/records/BakeryTileStatus.h"
#include "game/save/Database.h"
#include "game/world/BakeryTile.h"
#include "game/world/OvenProductSO.h"
#include "game/world/ProductListSO.h"
#include "game/world/ProgessSO.h"
#include "game/world/ProgressStepListSO.h"
#include "game/world/WorldTileProfileSO.h"
#include "game/world/WorldVariables.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/SettingsStore.h"
#include "tests/game/production/ProductionFixture.h"

namespace bakery::testing {

// One floor standing alone with its oven, three pans and the stack of used pans, over an
// in-memory save. What the oven calls beyond the floor is counted in `calls`.
struct OvenFixture : ProductionFixture {
  OvenFixture() {
    // Borders of 0.7 and 0.55 to either side make a pan 1.4 wide and 1.1 deep, the size build()
    // gives the colliders. Two rows of three make six goods to a full pan.
    pan.leftBorder = pan.rightBorder = 0.7f;
    pan.frontBorder = pan.backBorder = 0.55f;
    pan.thickness = 0.06f;
    pan.extraTickness = 0.0f;
    pan.rows = 2;
    pan.columns = 3;
    auto p = std::make_shared<OvenProductSO>();
    p->id = "cookie";
    p->productName = "Cookie";
    p->tileNameFormat = "{0}. Cookie Corner";
    p->diameter = 0.42f;
    p->imprintTemplate = plat::Template("imprint", [](plat::Scene& s) -> plat::GameObject& {
      plat::GameObject& o = s.createObject("imprint");
      o.addComponent<Imprint>();
      return o;
    });
    products.list.push_back(p);
    // The levels are copied here, in the constructor, so a test that wants other steps has to
    // change stepList: stepLevels is not read again.
    for (int i = 0; i < 4; ++i) {
      ProgressStep st;
      st.level = stepLevels[static_cast<size_t>(i)];
      st.notify = false;
      stepList.list.push_back(st);
    }
    progress.steps = &stepList;
    profile.evenItems = plat::Color(1, 0, 0, 1);
    profile.oddItems = plat::Color(0, 0, 1, 1);
  }

  // The scene goes first: its objects point into this fixture.
  ~OvenFixture() {
    std::vector<plat::GameObject*> roots;
    for (const auto& o : scene.objects())
      if (!o->transform().parent()) roots.push_back(o.get());
    for (plat::GameObject* o : roots) scene.destroy(*o);
    // Flushed here because this fixture's members die after this body but before the base class,
    // which owns the scene. Left until then, the oven and tile would be torn down with pointers to
    // variables already gone.
    scene.flushDestroyed();
  }

  // Builds the floor with the record as it is now, and starts it.
  Oven& build() {
    plat::GameObject& floor = scene.createObject("floor");
    // Inactive until the pointers below are set, so that nothing starts on a half-wired oven.
    floor.setActive(false);
    tile = &floor.addComponent<BakeryTile>();
    tile->database = &db;
    plat::GameObject& ovenObj = scene.createObject("oven", &floor.transform());
    plat::GameObject& box = scene.createObject("container", &ovenObj.transform());
    oven = &ovenObj.addComponent<Oven>();
    oven->ovenContainer.reset(&box);
    oven->productList = &products;
    oven->progressSteps = &progress;
    // Read once here, so a test must change the interval before build().
    oven->goldenPanInterval = goldenPanInterval;
    oven->gemProbability = &gemChance;
    oven->unlockCookieMonsterLevel = &monsterLevel;
    oven->playerTile = &vars.playerTile;
    oven->playerTrans = &vars.playerTrans;
    oven->tileNameFormat = &vars.tileNameFormat;
    oven->workAreaHeight = &workArea;
    oven->progress = &panSignal;
    oven->tileChanged = &tileChanged;
    oven->gemTemplate = goodTemplate(true);
    oven->confetiiTemplate = plat::Template("confetti", [](plat::Scene& s) -> plat::GameObject& {
      plat::GameObject& o = s.createObject("confetti");
      o.addComponent<GemConfetii>().lifeTime = 0.5f;
      return o;
    });
    oven->links.cookiePool = [this](int) { return &goods; };
    oven->links.enableCashier = [this](bool on, int n) {
      calls.push_back(std::string("cashier ") + (on ? "on " : "off ") + std::to_string(n));
    };
    oven->links.ghostOffice = [this] { calls.push_back("ghost office"); };
    oven->links.unlockOffice = [this] { calls.push_back("office"); };
    oven->links.unlockPortal = [this] { calls.push_back("portal"); };
    oven->links.unlockCookieMonster = [this] { calls.push_back("monster"); };
    oven->links.panCleared = [this](int n) { cleared += n; };
    oven->links.signProgress = [this](int lvl) { sign = lvl; };
    for (int i = 0; i < 3; ++i) {
      plat::GameObject& po = scene.createObject("pan" + std::to_string(i), &box.transform());
      plat::GameObject& goods = scene.createObject("goods", &po.transform());
      auto& p = po.addComponent<Pan>();
      p.param = &pan;
      p.cookieContainer.reset(&goods);
      p.imprintContainer.reset(&goods);
      p.oven.reset(oven);
      p.panCollider.reset(&po.addComponent<plat::BoxCollider>(glm::vec3(1.4f, 0.06f, 1.1f)));
      p.renderer.reset(&po.addComponent<plat::MeshRenderer>());
      p.renderers.emplace_back(p.renderer.get());
      oven->pans.emplace_back(p);
    }
    plat::GameObject& stackObj = scene.createObject("pan stack", &floor.transform());
    stackObj.transform().setLocalPosition({0, 0, -1.6f});
    auto& ps = stackObj.addComponent<PanStack>();
    ps.param = &pan;
    ps.bCollider.reset(&stackObj.addComponent<plat::BoxCollider>(glm::vec3(1.4f, 0.3f, 1.1f)));
    ps.mRenderer.reset(&stackObj.addComponent<plat::MeshRenderer>());
    oven->panStack.reset(&ps);
    plat::GameObject& knob = scene.createObject("knob", &ovenObj.transform());
    oven->knobs.emplace_back(knob);
    floor.setActive(true);
    // Tests read the pan count from this same record after a delivery, and write to it before a
    // recycle.
    tile->initialize({0, 0, 0}, profile, 0.0f, record, number, true);
    return *oven;
  }

  // A player next to the floor (or on it) and a stack that takes goods at once.
  void playerOnFloor(bool here, float y = 0.5f) {
    if (!player) {
      carrier = makeStack({0, y, -1.6f}, true, 1);
      // Room is needed beyond the base capacity of 5: a full pan alone holds six goods, and a test
      // may leave earlier ones on the stack.
      carrier.stack->hardUpgrade(1000);
      carrier.unit->effects = false;
      player = &carrier.unit->gameObject();
      vars.playerTrans.setValue(&player->transform());
    }
    player->transform().setPosition({0, y, -1.6f});
    // The tile and the height are set separately, so the player can be on this floor and yet down
    // at y 0. The tile is null before build().
    vars.playerTile.value.reset(here ? tile : nullptr);
  }

  // Empties the delivery pan into the player's stack and lets the delivery run out.
  void emptyDeliveryPan() {
    if (!player) playerOnFloor(false);
    // The pan is looked up once, before the loop, because taking its last good already makes
    // another pan the delivery pan.
    for (Cookie* c : oven->deliverPan()->cookieList()) carrier.stack->take(*c);
    carrier.stack->reset();
    // 40 steps of 0.02 s are 0.8 s, enough for a slide that is over by 0.78 s.
    steps(40);
  }

  int goldOn(const Pan& p) const {
    int n = 0;
    for (Cookie* c : p.cookieList()) n += c->isGold() ? 1 : 0;
    return n;
  }
  BakeryTileStatus saved() { return db.load<BakeryTileStatus>("wt", number); }

  std::unique_ptr<plat::SettingsStore> store = plat::SettingsStore::inMemory();
  // Built from *store, so the store must be declared above it: members are initialised in order of
  // declaration.
  Database db{*store};
  PanSO pan;
  ProductListSO products;
  std::vector<int> stepLevels{2, 3, 5, 7};
  ProgressStepListSO stepList;
  ProgessSO progress;
  WorldTileProfileSO profile;
  WorldVariables vars;
  VariableFloatSO gemChance{0.0f};
  // Lies between the steps at 3 and 5, so its call shows up at a pan of its own.
  VariableFloatSO monsterLevel{4.0f};
  VariableFloatSO workArea{0.0f};
  GameEventFloatSO panSignal;
  GameEventSO tileChanged;
  int goldenPanInterval = 3;
  BakeryTileStatus record;
  int number = 0;
  BakeryTile* tile = nullptr;
  Oven* oven = nullptr;
  plat::GameObject* player = nullptr;
  // Its pointers are null until the first playerOnFloor() call.
  Stack carrier{};
  std::vector<std::string> calls;
  int cleared = 0;
  int sign = 0;
};

}  // namespace bakery::testing
