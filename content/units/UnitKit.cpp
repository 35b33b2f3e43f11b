/*
 * Fetches the kit from the scene, which must already hold one.
 */
#include "content/units/UnitKit.h"

#include "platform/scene/Scene.h"

namespace content {

UnitKit& UnitKit::of(plat::Scene& scene) {
  return scene.require<UnitKit>("the units' builders");
}

}  // namespace content
