#include "content/units/FloorWays.h"

#include <initializer_list>
#include <string>

#include <glm/vec3.hpp>

#include "content/world/FloorStations.h"
#include "game/units/IdleSpot.h"
#include "game/units/Way.h"
#include "game/units/WayManager.h"
#include "game/units/WayPoint.h"
#include "game/world/BakeryTile.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {
namespace {

struct Place {
  glm::vec3 at;
  float yaw = 0.0f;
};

bakery::WayPoint& point(plat::Scene& s, plat::GameObject& parent, const std::string& name,
                        const glm::vec3& at, float yaw = 0.0f) {
  plat::GameObject& pt = s.createObject(name, &parent.transform());
  pt.transform().setLocalPosition(at);
  pt.transform().setLocalEulerAngles({0, yaw, 0});
  return pt.addComponent<bakery::WayPoint>();
}

bakery::Way& way(plat::Scene& s, plat::GameObject& parent, const std::string& name,
                 std::initializer_list<glm::vec3> points) {
  plat::GameObject& o = s.createObject(name, &parent.transform());
  auto& w = o.addComponent<bakery::Way>();
  int i = 0;
  for (const glm::vec3& p : points)
    w.loopPoints.emplace_back(&point(s, o, name + "." + std::to_string(i++), p));
  return w;
}

bakery::IdleSpot& spot(plat::Scene& s, plat::GameObject& parent, const std::string& name,
                       const std::string& trigger, std::initializer_list<Place> places) {
  plat::GameObject& o = s.createObject(name, &parent.transform());
  auto& spot = o.addComponent<bakery::IdleSpot>();
  spot.animationTrigger = trigger;
  int i = 0;
  for (const Place& p : places)
    spot.idlePoints.emplace_back(&point(s, o, name + "." + std::to_string(i++), p.at, p.yaw));
  return spot;
}

// A wooden bench for three, its seat at the sitting height of a character.
std::shared_ptr<plat::Mesh> benchMesh() {
  plat::MeshBuilder b;
  b.setColor(plat::Color::fromRgbHex(0xB07A4A));
  b.setTransform({0, 0.2f, 0});
  plat::Shapes::roundedBox(b, {0.36f, 0.06f, 1.5f}, 0.02f, 1);
  b.setColor(plat::Color::fromRgbHex(0x8A5A33));
  for (float z : {-0.62f, 0.62f})
    for (float x : {-0.12f, 0.12f}) {
      b.setTransform({x, 0.09f, z});
      plat::Shapes::box(b, {0.05f, 0.18f, 0.05f});
    }
  return b.build("bench");
}

}  // namespace

bakery::WayManager& FloorWays::addTo(plat::Scene& s, plat::GameObject& floorRoot) {
  plat::GameObject& root = s.createObject("Ways", &floorRoot.transform());
  auto& m = root.addComponent<bakery::WayManager>();
  // From the hut at the front left, past the cash area, to the pans.
  m.wayEnter.reset(&way(s, root, "Enter",
                        {{-1.55f, 0, -1.8f},
                         {-0.7f, 0, -1.7f},
                         {-0.45f, 0, -0.9f},
                         {-0.45f, 0, 0.3f},
                         {-0.9f, 0, 0.8f}}));
  // Four loops over the pans in front of the oven, one a hut slot.
  m.wayWork.emplace_back(&way(s, root, "Work0", {{-1.45f, 0, 1.15f}, {-0.55f, 0, 1.15f}}));
  m.wayWork.emplace_back(&way(s, root, "Work1", {{-0.55f, 0, 1.85f}, {-1.45f, 0, 1.85f}}));
  m.wayWork.emplace_back(&way(s, root, "Work2", {{-1.0f, 0, 0.95f}, {-1.0f, 0, 2.0f}}));
  m.wayWork.emplace_back(&way(s, root, "Work3", {{-1.4f, 0, 1.8f}, {-0.6f, 0, 1.2f}}));
  // The carriers' side of the display, where goods are put in.
  const glm::vec3 unload = ShopPlan::display + glm::vec3(-0.75f, 0, 0);
  // Sell way 0: to the display and back towards the pans; a worker called back from resting
  // joins it at its point 4.
  m.waySell.emplace_back(
      &way(s, root, "Sell0",
           {{-0.4f, 0, 1.0f}, {0.1f, 0, 1.3f}, unload, {0.2f, 0, 1.0f}, {-0.3f, 0, 0.8f}}));
  // Sell way 1: to the floor's other delivery point, the cookie monster's area at the front right.
  m.waySell.emplace_back(&way(s, root, "Sell1",
                              {{-0.4f, 0, 1.0f},
                               {-0.2f, 0, -0.2f},
                               {0.3f, 0, -1.7f},
                               {1.3f, 0, -1.9f},
                               {0.2f, 0, -1.0f},
                               {-0.3f, 0, 0.5f}}));
  // Where workers rest while the display is full: a bench of three left of the pans, and a
  // standing spot of two in front of them.
  m.idleSpots.emplace_back(&spot(
      s, root, "Bench", "Sit",
      {{{-2.15f, 0, 0.95f}, 90.0f}, {{-2.15f, 0, 1.45f}, 90.0f}, {{-2.15f, 0, 1.95f}, 90.0f}}));
  m.idleSpots.emplace_back(&spot(s, root, "Standing", "Idle",
                                 {{{-2.0f, 0, 0.3f}, 150.0f}, {{-1.6f, 0, 0.35f}, 190.0f}}));
  // The bench itself shows with the floor's content.
  if (auto* floor = floorRoot.getComponent<bakery::BakeryTile>())
    if (plat::GameObject* content = floor->content.get()) {
      plat::GameObject& bench = s.createObject("Bench", &content->transform());
      bench.transform().setLocalPosition({-2.27f, 0, 1.45f});
      static const std::shared_ptr<plat::Material> wood =
          plat::Material::lit(plat::Color::white(), "bench");
      bench.addComponent<plat::MeshRenderer>(benchMesh(), wood);
      bench.addComponent<plat::BlobShadow>(0.5f);
    }
  return m;
}

}  // namespace content
