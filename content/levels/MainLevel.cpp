#include "content/levels/MainLevel.h"

#include "content/data/GameData.h"
#include "content/hud/HudAssets.h"
#include "content/hud/MainHud.h"
#include "content/hud/PurchaseFeedback.h"
#include "content/hud/WorldWindows.h"
#include "content/levels/GameRun.h"
#include "content/levels/MainLoader.h"
#include "content/production/ProductionKit.h"
#include "content/production/ProductionSetup.h"
#include "content/sales/SalesSetup.h"
#include "content/units/UnitsSetup.h"
#include "content/workers/WorkersSetup.h"
#include "content/world/FloorTemplate.h"
#include "content/world/WorldKit.h"
#include "content/world/WorldTemplate.h"
#include "game/core/DatabaseDiagnostic.h"
#include "game/core/debug/Log.h"
#include "game/core/events/Move.h"
#include "game/core/events/ReadySignalListener.h"
#include "game/core/status/GameStatusSO.h"
#include "game/services/GameSounds.h"
#include "game/workers/WorkerManagerSO.h"
#include "game/world/IWorkerManagement.h"
#include "game/world/ProgessSO.h"
#include "platform/base/Random.h"
#include "platform/base/Rotations.h"
#include "platform/render/CameraRig.h"
#include "platform/scene/Scene.h"
#include "platform/storage/SettingsStore.h"

namespace content {

void buildMainLevel(plat::Scene& s, LevelOptions options, bool overview) {
  GameRun* run = GameRun::of(s);
  if (!run) return;  // the reason is in the log: the level stays empty
  s.createObject("Move").addComponent<bakery::Move>();
  // The key directory file beside the save; a save kept only in memory has no folder for it.
  if (auto* store = s.service<plat::SettingsStore>(); store && store->persistent()) {
    bakery::Log* log = s.service<bakery::Log>();
    s.createObject("DatabaseDiagnostic")
        .addComponent<bakery::DatabaseDiagnostic>(
            store->file().parent_path() / bakery::DatabaseFile::kFileName,
            [log](std::string_view line) {
              if (log) log->info(line);
            });
  }

  WorldKit& kit = run->kit();
  const GameData& data = run->data();
  bakery::WorldAssets a;
  a.database = &run->database();
  a.storageType = &run->storageType();
  a.gameStatus = &run->gameStatus();
  a.config = &data.world;
  a.priceFormula = &data.floorPrices;
  a.colorProfile = data.profileList();
  a.productList = &data.products;
  a.stepList = &data.steps;
  a.progressSteps = const_cast<bakery::ProgessSO*>(&data.progress);
  a.tileShape = &data.floorShape;
  a.tileTemplate = FloorTemplate::make(kit);
  a.signals = &kit.signals;
  a.variables = &kit.variables;
  bakery::WorldLinks links;
  links.random = s.service<plat::Random>();
  // The hiring system the scene offers (a test's), else the level's own, made below.
  links.workers = s.service<bakery::IWorkerManagement>();
  if (links.workers || overview) kit.workersHut = {};

  plat::CameraRig rig;
  if (overview) {
    // The overview looks down the row from beside floor 0, so three floors fit a phone's height.
    rig = plat::CameraRig::create(s);
    const float d = data.floorShape.tileDistance();
    rig.root->transform().setPosition(glm::vec3(-d * 2.0f, 17.0f, 0.5f));
    rig.root->transform().setRotation(plat::math::quatFromEuler(glm::vec3(40.0f, 90.0f, 0.0f)));
    // No baker to tell the counters the loaded amounts when the HUD is ready: this does.
    bakery::GameStatusSO* status = &run->gameStatus();
    s.createObject("StatusReady")
        .addComponent<bakery::ReadySignalListener>(
            kit.signals.uiReady,
            bakery::GameAction<>::call([status] { status->systemReady(); }, "systemReady"));
  } else {
    // The baker, the ways on every floor, the camera that follows and the joystick.
    rig = UnitsSetup::addTo(s, a, kit, *run);
  }
  // Before the world: a floor set up fully paid asks for its product at once.
  HudAssets& hud = run->hud();
  if (MainHud::build(s, hud, kit, run->gameStatus(), rig, {.debugPage = options.debugPage})) {
    links.popups = hud.windows.get();
    WorldWindows* windows = hud.windows.get();
    a.progressSteps->unlockPopup = [windows](const bakery::ProgressWindowParam& p) {
      windows->openUnlockStep(p);
    };
  }
  a.gemCounterBehavior = &hud.gemCounterBehavior;
  a.petButtonBehavior = &hud.petButtonBehavior;
  a.jobsButtonBehavior = &hud.jobsButtonBehavior;
  {
    // Ovens on every floor. The run's catalogue gets its goods' templates once, before the
    // world makes its pools from them.
    auto& products = const_cast<bakery::ProductListSO&>(data.products);
    ProductionSetup::Links ovens;
    ovens.floorProgress = &hud.floorProgress;
    if (hud.sounds) ovens.ovenFinished = &hud.sounds->ovenBell();
    ovens.messages = &hud.messagePool;
    ProductionSetup::addTo(s, kit, a, products, ovens);
    if (const ProductionKit* production = s.service<ProductionKit>())
      a.panCapacity = production->panShape.capacity();
  }
  // The shop on every floor: display, customers, register, cash area and cashier.
  SalesSetup::addTo(s, a, kit, *run);
  // Workers: the huts, their window, and the displays sending them to rest.
  if (!links.workers && !overview) links.workers = &WorkersSetup::addTo(s, a, kit, *run);
  // Paying ticks, buying rings and throws confetti.
  a.tileTemplate = PurchaseFeedback::wrap(a.tileTemplate, hud.sounds.get());

  s.createObject("Loader").addComponent<MainLoader>(WorldTemplate::make(kit, a, links),
                                                    run->share());
}

}  // namespace content
