/*
 * Prepares the templates the world will later build from, then builds the camera rig and the
 * joystick at once. The baker's template is replaced outright, while the hat and work tool are
 * filled in only when none was set. The floor template is wrapped rather than replaced, so
 * whatever it built before still gets built.
 */
#include "content/units/UnitsSetup.h"

#include "content/units/BakerTemplate.h"
#include "content/units/FloorWays.h"
#include "content/units/GameCameraRig.h"
#include "content/units/JoystickHud.h"
#include "content/units/UnitKit.h"
#include "content/world/WorldKit.h"
#include "game/units/WayManager.h"
#include "game/world/WorldAssets.h"
#include "game/world/WorldTile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {

plat::CameraRig UnitsSetup::addTo(plat::Scene& s, bakery::WorldAssets& a, WorldKit& kit,
                                  const Links& links) {
  UnitKit& units = UnitKit::of(s);
  units.storage = a.storageType;
  a.playerTemplate = BakerTemplate::make({&units, &kit.variables, links.gameStatus, links.database,
                                          &kit.signals, links.sounds, links.report});
  if (!a.hatTemplate.valid()) a.hatTemplate = BakerTemplate::toque();
  if (!a.workToolTemplate.valid()) a.workToolTemplate = BakerTemplate::spatula();
  // Every floor gets its ways, laid out in its own space so they move with it.
  if (a.tileTemplate.valid())
    a.tileTemplate = plat::Template(a.tileTemplate.name(),
                                    [floor = a.tileTemplate](plat::Scene& sc) -> plat::GameObject& {
                                      // The lambda holds its own copy of the earlier template, so
                                      // this call builds the plain floor and doesn't come back
                                      // here.
                                      plat::GameObject& root = floor.build(sc);
                                      bakery::WayManager& ways = FloorWays::addTo(sc, root);
                                      // A root without a WorldTile still gets its ways, but
                                      // nothing is linked to them.
                                      if (auto* t = root.getComponent<bakery::WorldTile>())
                                        t->wayManager.reset(&ways);
                                      return root;
                                    });
  plat::CameraRig rig =
      GameCameraRig::build(s, units, kit.variables.playerTrans, &kit.signals.worldMoved);
  // The rig has to exist first, since the joystick's canvas hangs under its root.
  JoystickHud::build(s, units, &rig.root->transform(), &kit.signals.popupActive, links.options);
  return rig;
}

}  // namespace content
