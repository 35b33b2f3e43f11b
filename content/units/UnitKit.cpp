#include "content/units/UnitKit.h"

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {
namespace {

// Owns the kit and offers it to the scene while it lives.
class UnitKitHolder : public plat::Component {
 public:
  UnitKit kit;
  void onDestroy() override { scene().withdraw<UnitKit>(kit); }
};

}  // namespace

UnitKit& UnitKit::of(plat::Scene& scene) {
  if (UnitKit* kit = scene.service<UnitKit>()) return *kit;
  plat::GameObject& o = scene.createObject("Units");
  o.setKeepOnLevelLoad(true);
  auto& holder = o.addComponent<UnitKitHolder>();
  scene.provide<UnitKit>(holder.kit);
  return holder.kit;
}

}  // namespace content
