#include "content/levels/MainLevel.h"

#include "content/data/GameData.h"
#include "content/hud/HudAssets.h"
#include "content/hud/MainHud.h"
#include "content/hud/PurchaseFeedback.h"
#include "content/hud/WorldWindows.h"
#include "content/levels/DebugActions.h"
#include "content/levels/GameRun.h"
#include "content/levels/MainLoader.h"
#include "content/levels/WorldEvents.h"
#include "content/production/ProductionKit.h"
#include "content/production/ProductionRunKit.h"
#include "content/production/ProductionSetup.h"
#include "content/progression/ProgressionRun.h"
#include "content/sales/SalesSetup.h"
#include "content/units/UnitKit.h"
#include "content/units/UnitsSetup.h"
#include "content/workers/WorkersSetup.h"
#include "content/world/FloorTemplate.h"
#include "content/world/WorldKit.h"
#include "content/world/WorldTemplate.h"
#include "game/debug/Log.h"
#include "game/save/DatabaseDiagnostic.h"
#include "game/services/GameSounds.h"
#include "game/services/RewardedAds.h"
#include "game/signals/ReadySignalListener.h"
#include "game/status/GameStatusSO.h"
#include "game/tick/Move.h"
#include "game/workers/WorkerManagerSO.h"
#include "game/world/IWorkerManagement.h"
#include "game/world/ProgessSO.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Random.h"
#include "platform/base/Rotations.h"
#include "platform/render/CameraRig.h"
#include "platform/scene/Scene.h"
#include "platform/storage/SettingsStore.h"

namespace content {
namespace {
constexpr const char* kWho = "the main level";
}  // namespace

void buildMainLevel(plat::Scene& s, LevelOptions options, bool overview) {
  GameRun* run = GameRun::of(s);
  if (!run) return;  // the reason is in the log: the level stays empty
  s.createObject("Move").addComponent<bakery::Move>();
  // The key directory file beside the save; a save kept only in memory has no folder for it.
  if (auto& store = s.require<plat::SettingsStore>(kWho); store.persistent()) {
    bakery::Log* log = &s.require<bakery::Log>(kWho);
    s.createObject("DatabaseDiagnostic")
        .addComponent<bakery::DatabaseDiagnostic>(
            store.file().parent_path() / bakery::DatabaseFile::kFileName,
            [log](std::string_view line) { log->info(line); });
  }

  WorldKit& kit = run->kit();
  GameData& data = run->data();
  bakery::WorldAssets a;
  a.database = &run->database();
  a.storageType = &run->storageType();
  a.gameStatus = &run->gameStatus();
  a.config = &data.world;
  a.priceFormula = &data.floorPrices;
  a.colorProfile = data.profileList();
  a.productList = &data.products;
  a.stepList = &data.steps;
  a.progressSteps = &data.progress;
  a.tileShape = &data.floorShape;
  a.signals = &kit.signals;
  a.variables = &kit.variables;
  bakery::WorldLinks links;
  links.random = &s.require<plat::Random>(kWho);
  // The hiring system the scene offers (a test's), else the level's own, made below.
  links.workers = s.service<bakery::IWorkerManagement>();
  if (links.workers || overview) kit.workersHut = {};
  links.bigOrders = run->progression().jobs.get();
  links.analytics = &run->worldEvents();
  bakery::AwardManagerSO* awards = run->progression().awards.get();
  links.awards = awards;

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
  }
  UnitKit& units = UnitKit::of(s);
  a.tileTemplate = FloorTemplate::make(
      kit, {&run->gameStatus(), &units.uiCameraReady, &units.uiCamera, &run->hud().options});
  HudAssets& hud = run->hud();
  hud.options.storageType = &run->storageType();
  if (!overview) {
    // The baker, the ways on every floor, the camera that follows and the joystick. The baker
    // scoops with the run's sounds, so they are made first.
    hud.makeSounds(s.require<plat::AudioSystem>("the main level's sounds"), data.sounds.effects);
    rig = UnitsSetup::addTo(
        s, a, kit, {&run->gameStatus(), &run->database(), hud.sounds.get(), awards, &hud.options});
  }
  // Before the world: a floor set up fully paid asks for its product at once.
  MainHud::Options hudOptions;
  hudOptions.debugPage = options.debugPage;
  hudOptions.safeArea = {.developmentRun = options.debugPage,
                         .simulateNotchedPhone = data.services.simulateNotchedPhone};
  if (options.debugPage)
    hudOptions.debugActions = DebugActions::make(kit.variables, units, run->progression());
  hudOptions.progression = &run->progression();
  if (MainHud::build(s, hud, kit, run->gameStatus(), rig, std::move(hudOptions))) {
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
    bakery::ProductListSO& products = data.products;
    ProductionSetup::Links ovens;
    ovens.floorProgress = &hud.floorProgress;
    if (hud.sounds) ovens.ovenFinished = &hud.sounds->ovenBell();
    ovens.messages = &hud.messagePool;
    ovens.workAreaHeight = &units.workAreaHeight;
    ovens.uiCameraReady = &units.uiCameraReady;
    ovens.uiCamera = &units.uiCamera;
    ovens.panCleared = [awards](int pans) { awards->panCleared(pans); };
    ProductionSetup::addTo(s, kit, a, products, ovens);
    a.panCapacity = s.require<ProductionRunKit>(kWho).kit.panShape.capacity();
  }
  // The shop on every floor: display, customers, register, cash area and cashier.
  SalesSetup::addTo(s, a, kit, hud, run->gameStatus(),
                    [awards](bool gold) { awards->customerServed(gold); });
  // Workers: the huts, their window, and the displays sending them to rest.
  if (!links.workers && !overview)
    links.workers = &WorkersSetup::addTo(
        s, a, kit,
        {run->data(), hud, run->database(), run->storageType(), run->gameStatus(), awards});
  // Paying ticks, buying rings and throws confetti.
  a.tileTemplate = PurchaseFeedback::wrap(a.tileTemplate, hud.sounds.get());

  s.createObject("Loader").addComponent<MainLoader>(WorldTemplate::make(kit, a, links),
                                                    run->share());
  // The world is set up: its banner shows.
  s.require<bakery::RewardedAds>(kWho).initializeBannerAds();
}

}  // namespace content
