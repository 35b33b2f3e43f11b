/*
 * Creates the level's worker manager and connects it to the huts, the floors and the player. The
 * manager, its events and the window template live in one shared state, held by a scene object and
 * by the functions that build huts and floors. The floor and player templates are wrapped, so each
 * copy gets its worker wiring as it is built. Both templates must therefore be set before this
 * runs, and the player's comes from UnitsSetup::addTo, which would overwrite the wrapper if it ran
 * later.
 */
#include "content/workers/WorkersSetup.h"

#include <memory>

#include "content/data/GameData.h"
#include "content/hud/HudAssets.h"
#include "content/units/UnitKit.h"
#include "content/workers/WorkerBody.h"
#include "content/workers/WorkersHutBuilder.h"
#include "content/workers/WorkersWindow.h"
#include "content/world/WorldKit.h"
#include "game/production/Display.h"
#include "game/services/GameSounds.h"
#include "game/status/GameStatusReportSO.h"
#include "game/units/AIUnit.h"
#include "game/workers/AnalyticsWorkerEvents.h"
#include "game/workers/WorkerManagerSO.h"
#include "game/workers/WorkersHutClient.h"
#include "game/world/BakeryTile.h"
#include "game/world/WorldAssets.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {
namespace {

// Everything the level's workers need for as long as a floor or the world may ask.
struct WorkersState {
  // The links are taken by value and moved into the manager, so later changes to the caller's copy
  // don't reach it.
  WorkersState(bakery::WorkerManagerLinks links, bakery::Analytics& analytics)
      : events(analytics), manager(std::move(links)) {}
  bakery::AnalyticsWorkerEvents events;
  bakery::WorkerManagerSO manager;
  plat::Template window;
};

// Keeps the state as long as the level lives.
class WorkersHolder : public plat::Component {
 public:
  explicit WorkersHolder(std::shared_ptr<WorkersState> state) : state_(std::move(state)) {}

 private:
  // Never read: holding it is the whole purpose, as it keeps the manager reference returned by
  // addTo valid while this component exists.
  std::shared_ptr<WorkersState> state_;
};

}  // namespace

bakery::WorkerManagerSO& WorkersSetup::addTo(plat::Scene& s, bakery::WorldAssets& a, WorldKit& kit,
                                             const Run& run) {
  const GameData& data = run.data;
  HudAssets& hud = run.hud;
  UnitKit& units = UnitKit::of(s);
  WorkerBodyLinks body{&units, &kit.variables, &kit.signals};

  bakery::WorkerManagerLinks links;
  links.database = &run.database;
  links.storageType = &run.storageType;
  links.gameStatus = &run.gameStatus;
  links.nameManager = &data.workers.names;
  links.variables = &kit.variables;
  links.random = &s.require<plat::Random>("the workers");
  if (hud.sounds) links.workerHired = &hud.sounds->workerHired();
  // Workers made from this template have no parent and use variant 0, unlike those in a hut, which
  // stand in slots. The body links are copied into the lambda, but the kits they point to have to
  // outlive it.
  links.workerTemplate = plat::Template("Worker", [body](plat::Scene& sc) -> plat::GameObject& {
    return WorkerBody::build(sc, body, plat::Color::fromRgbHex(0xFF9F2E), 0, nullptr).gameObject();
  });
  // Every link has to be filled in by now. The speeds are set on the manager itself afterwards.
  auto state = std::make_shared<WorkersState>(links, s.require<bakery::Analytics>("the workers"));
  state->events.report = run.report;
  bakery::WorkerManagerSO& manager = state->manager;
  manager.minSpeed = data.workers.minSpeed;
  manager.speedIncrement = data.workers.speedIncrement;
  s.createObject("Workers").addComponent<WorkersHolder>(state);

  // Without a HUD kit the window template stays empty, yet huts are still built and still receive
  // its address.
  if (hud.kit)
    state->window = WorkersWindow::make({.ui = hud.kit.get(),
                                         .hud = &hud,
                                         .kit = &kit,
                                         .gameStatus = &run.gameStatus,
                                         .workers = &manager,
                                         .events = &state->events});
  WorkersHutBuilder::Links hut;
  hut.body = body;
  hut.workers = &manager;
  hut.names = &data.workers.names;
  hut.popupManager = &hud.popupManager;
  // This points into the shared state, so it stays valid only because the builder below captures
  // that state as well.
  hut.window = &state->window;
  hut.signText = &data.workers.sign;
  // The builder keeps the state: a floor made later still finds its manager and window.
  kit.workersHut = [state, build = WorkersHutBuilder::make(hut)](
                       const AreaSite& site) -> bakery::PlotSubtile& { return build(site); };

  // Each floor's display sends the floor's workers to rest while it is full.
  if (a.tileTemplate.valid())
    a.tileTemplate = plat::Template(
        a.tileTemplate.name(),
        [floor = a.tileTemplate, state](plat::Scene& sc) -> plat::GameObject& {
          plat::GameObject& root = floor.build(sc);
          bakery::WorkerManagerSO* m = &state->manager;
          // The `true` includes inactive children, so a display that is still asleep on a new
          // floor gets its callbacks too.
          for (bakery::Display* d : root.getComponentsInChildren<bakery::Display>(true)) {
            plat::Weak<bakery::Display> dw(d);
            // The tile is looked up at each call, so the display may be given its tile after this
            // point. A call without a display or a tile does nothing. The manager is a plain
            // pointer here, kept alive by the shared state.
            d->goIdle = [m, dw](bool hard) {
              if (bakery::Display* x = dw.get())
                if (bakery::BakeryTile* t = x->tile.get()) m->goIdle(*t, hard);
            };
            d->goBackToWork = [m, dw] {
              if (bakery::Display* x = dw.get())
                if (bakery::BakeryTile* t = x->tile.get()) m->goBackToWork(*t);
            };
          }
          return root;
        });
  // Only the player opens a hut.
  if (a.playerTemplate.valid())
    a.playerTemplate = plat::Template(
        a.playerTemplate.name(), [player = a.playerTemplate](plat::Scene& sc) -> plat::GameObject& {
          plat::GameObject& p = player.build(sc);
          // The hut client is added to the built player and not to the worker template, so workers
          // crossing a hut's zone carry no such component.
          p.addComponent<bakery::WorkersHutClient>();
          return p;
        });
  return manager;
}

}  // namespace content
