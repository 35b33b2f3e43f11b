#include "content/units/FloorWays.h"

#include <initializer_list>
#include <string>

#include <glm/vec3.hpp>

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
  m.wayWork.emplace_back(&way(s, root, "Work0", {{-1.0f, 0, 0.9f}, {0.55f, 0, 0.9f}}));
  m.wayWork.emplace_back(
      &way(s, root, "Work1", {{-0.7f, 0, 1.05f}, {0.55f, 0, 1.2f}, {0.4f, 0, 0.6f}}));
  // A full stack that the display cannot take goes past the register and comes back.
  m.waySell.emplace_back(&way(
      s, root, "Sell0", {{0.55f, 0, 0.9f}, {0.6f, 0, -0.3f}, {0.8f, 0, -0.8f}, {0.4f, 0, 0.3f}}));
  // Customers queue up the right side to the display; the cashier walks behind the register.
  // Theirs are plain ways found by name: the queue and the register own them.
  way(s, root, "Customers", {{2.2f, 0, -3.0f}, {2.1f, 0, -1.2f}, {2.0f, 0, 0.9f}});
  way(s, root, "Cashier", {{1.9f, 0, -0.8f}, {2.0f, 0, -1.4f}});
  return m;
}

}  // namespace content
