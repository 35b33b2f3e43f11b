#include "content/units/FloorWays.h"

#include <initializer_list>
#include <string>

#include <glm/vec3.hpp>

#include "content/world/FloorStations.h"
#include "game/units/Way.h"
#include "game/units/WayManager.h"
#include "game/units/WayPoint.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {
namespace {

bakery::Way& way(plat::Scene& s, plat::GameObject& parent, const std::string& name,
                 std::initializer_list<glm::vec3> points) {
  plat::GameObject& o = s.createObject(name, &parent.transform());
  auto& w = o.addComponent<bakery::Way>();
  int i = 0;
  for (const glm::vec3& p : points) {
    plat::GameObject& pt = s.createObject(name + "." + std::to_string(i++), &o.transform());
    pt.transform().setLocalPosition(p);
    w.loopPoints.emplace_back(&pt.addComponent<bakery::WayPoint>());
  }
  return w;
}

}  // namespace

bakery::WayManager& FloorWays::addTo(plat::Scene& s, plat::GameObject& floorRoot) {
  plat::GameObject& root = s.createObject("Ways", &floorRoot.transform());
  auto& m = root.addComponent<bakery::WayManager>();
  // Workers come in over the left bridge and join the loop at the pans.
  m.wayEnter.reset(&way(s, root, "Enter", {{-2.6f, 0, 0.0f}, {-1.8f, 0, 0.4f}, {-1.0f, 0, 0.9f}}));
  // Pans (in front of the oven) to the display and back, on two lanes.
  // The carriers' side of the display, where goods are put in.
  const glm::vec3 unload = ShopPlan::display + glm::vec3(-0.75f, 0, 0);
  m.wayWork.emplace_back(&way(s, root, "Work0", {{-1.0f, 0, 0.9f}, unload}));
  m.wayWork.emplace_back(&way(s, root, "Work1",
                              {{-0.7f, 0, 1.05f},
                               unload + glm::vec3(0, 0, 0.3f),
                               unload + glm::vec3(-0.15f, 0, -0.3f)}));
  // A full stack that the display cannot take goes past the register and comes back.
  m.waySell.emplace_back(&way(s, root, "Sell0",
                              {unload,
                               {0.6f, 0, 0.1f},
                               ShopPlan::cashRegister,
                               {0.4f, 0, 0.5f}}));
  return m;
}

}  // namespace content
