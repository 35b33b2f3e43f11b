#include "content/world/FloorTemplate.h"

#include "content/data/GameData.h"
#include "content/kit/Props.h"
#include "content/world/FloorLadder.h"
#include "content/world/FloorSign.h"
#include "content/world/TagView.h"
#include "content/world/WorldKit.h"
#include "game/core/Constants.h"
#include "game/records/RecordNames.h"
#include "game/services/PlayerOptionsSO.h"
#include "game/signals/GameEventListener.h"
#include "game/ui/AmountText.h"
#include "game/ui/CompactAmount.h"
#include "game/world/AwakeTrigger.h"
#include "game/world/BakeryTile.h"
#include "game/world/Bridge.h"
#include "game/world/FloorOffice.h"
#include "game/world/PlotSubtile.h"
#include "game/world/PriceTag.h"
#include "game/world/Tile.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace content {
namespace {

using plat::Color;
using plat::GameObject;
using plat::Material;
using plat::MeshRenderer;
using plat::Scene;

// The colours a new floor is painted with before its profile: replaced on its first set-up.
const Color kNeutralSurface{0.9f, 0.9f, 0.9f, 1};
const Color kNeutralSide{0.7f, 0.7f, 0.7f, 1};
const Color kBiscuit = Color::fromRgbHex(0xC99A6B);  // the lower band: a biscuit base

const std::shared_ptr<Material>& propMaterial() {
  static const std::shared_ptr<Material> m = Material::lit(Color::white(), "floor prop");
  return m;
}

GameObject& prop(Scene& s, const char* name, GameObject& parent, std::shared_ptr<plat::Mesh> mesh,
                 const glm::vec3& at, float yaw = 0.0f, float shadow = 0.0f) {
  GameObject& o = s.createObject(name, &parent.transform());
  o.transform().setLocalPosition(at);
  o.transform().setLocalEulerAngles({0, yaw, 0});
  o.addComponent<MeshRenderer>(std::move(mesh), propMaterial());
  if (shadow > 0.0f) o.addComponent<plat::BlobShadow>(shadow);
  return o;
}

std::shared_ptr<plat::Mesh> coloured(const Color& c, auto&& shape) {
  plat::MeshBuilder b;
  b.setColor(c);
  shape(b);
  return b.build();
}

// A tag: the plate, its fill ring, the price label on a world canvas lying on the plate, and the
// trigger the payer stands in.
bakery::PriceTag& makeTag(Scene& s, GameObject& parent, WorldKit& kit, const glm::vec3& at,
                          const glm::vec3& triggerSize, float radius = 0.62f) {
  GameObject& root = s.createObject("PriceTag", &parent.transform());
  root.transform().setLocalPosition(at);
  auto& tag = root.addComponent<bakery::PriceTag>();
  auto& view = root.addComponent<TagView>();
  tag.delay = kit.data.tagDelay;
  tag.amountText = [](float a) { return bakery::compactAmount(std::ceil(a)); };
  tag.view.reset(&view);
  view.radius = radius;

  GameObject& scalable = s.createObject("Scalable", &root.transform());
  tag.scalable.reset(&scalable);
  GameObject& priceView = s.createObject("PriceView", &scalable.transform());
  view.priceView.reset(&priceView);
  prop(s, "Plate", priceView,
       coloured(Color::fromRgbHex(0x3A2E28),
                [&](plat::MeshBuilder& b) {
                  b.setTransform({0, 0.015f, 0});
                  plat::Shapes::roundedCylinder(b, view.radius + 0.06f, 0.03f, 0.012f, 28, 2);
                  b.setColor(Color::fromRgbHex(0xFFFFFF));
                  b.setTransform({0, 0.034f, 0});
                  plat::Shapes::roundedCylinder(b, view.radius, 0.012f, 0.005f, 28, 1);
                }),
       {0, 0, 0});
  GameObject& fill = s.createObject("Fill", &priceView.transform());
  fill.transform().setLocalPosition({0, 0.042f, 0});
  auto& fillRenderer = fill.addComponent<MeshRenderer>(
      TagView::fillMesh(0, 0.5f, 0.6f), Material::lit(Color::fromRgbHex(0x4CC36B), "tag fill"));
  view.fillRenderer.reset(&fillRenderer);

  plat::Canvas& canvas =
      plat::makeCanvas(s, "PriceCanvas", plat::CanvasMode::kWorld, &priceView.transform());
  canvas.transform().setLocalPosition({0, 0.05f, 0});
  canvas.transform().setLocalEulerAngles({90, 0, 0});
  canvas.transform().setLocalScale(0.0045f * radius / 0.62f);
  canvas.setTextPixelScale(1.0f);
  canvas.gameObject().getComponent<plat::RectTransform>()->setSize({240, 110});
  plat::RectTransform& labelRect = plat::makeUiObject(s, "Price", &canvas.transform());
  labelRect.setAnchors({0, 0}, {1, 1});
  labelRect.setSizeDelta({0, 0});
  auto& label = labelRect.gameObject().addComponent<plat::Label>();
  label.setFontSize(64);
  label.setAlignment(plat::HAlign::kCenter, plat::VAlign::kMiddle);
  label.setColor(Color::fromRgbHex(0x3A2E28));
  view.priceLabel.reset(&label);

  GameObject& lockView = s.createObject("LockView", &scalable.transform());
  lockView.setActive(false);
  view.lockView.reset(&lockView);
  prop(s, "LockPlate", lockView,
       coloured(Color::fromRgbHex(0xB9B9B9),
                [&](plat::MeshBuilder& b) {
                  b.setTransform({0, 0.02f, 0});
                  plat::Shapes::roundedCylinder(b, view.radius, 0.04f, 0.012f, 28, 2);
                }),
       {0, 0, 0});

  auto& trigger = root.addComponent<plat::BoxCollider>(triggerSize, glm::vec3(0, 0.5f, 0));
  trigger.setTrigger(true);
  tag.colliders.emplace_back(trigger);
  return tag;
}

// The tag writes its price in the player's notation, again whenever it changes.
void writePrices(bakery::PriceTag& tag, bakery::PlayerOptionsSO& options) {
  const bakery::PlayerOptionsSO* o = &options;
  tag.amountText = [o](float a) { return bakery::amountText(std::ceil(a), o); };
  tag.gameObject().addComponent<bakery::GameEventListener>(
      options.changed, bakery::GameAction<>::bind(tag.gameObject(), &bakery::PriceTag::rewrite,
                                                  "PriceTag", "rewrite"));
}

void makePlot(Scene& s, bakery::BakeryTile& floor, GameObject& content, WorldKit& kit,
              const char* recordName, const char* name, const char* shopType, const glm::vec3& at,
              const bakery::PriceFormulaSO& prices, auto&& decorate,
              const AreaBuilder* builder = nullptr) {
  GameObject& root = s.createObject(name, &content.transform());
  root.transform().setLocalPosition(at);
  GameObject& areaContent = s.createObject("Content", &root.transform());
  // A registered builder makes the area's own component and content; else a plain plot.
  bakery::PlotSubtile& plot = builder && *builder
                                  ? (*builder)(AreaSite{s, floor, root, areaContent, kit})
                                  : root.addComponent<bakery::PlotSubtile>(recordName);
  if (!builder || !*builder) decorate(areaContent);
  plot.priceFormula = &prices;
  plot.eventDesciption = shopType;  // what analytics hears when it is bought
  // The raised plot, tinted like its floor.
  GameObject& slab = s.createObject("Plot", &root.transform());
  slab.transform().setLocalPosition({0, 0.08f, 0});
  auto& tile = slab.addComponent<bakery::Tile>();
  tile.param = &kit.plotShape;
  auto& r = slab.addComponent<MeshRenderer>(nullptr, nullptr);
  r.setSharedMaterials({Material::litGround(kNeutralSide, "plot top"),
                        Material::litGround(kNeutralSide, "plot side")});
  tile.mFilter.reset(&r);
  plot.tile.reset(&tile);
  plot.renderers.emplace_back(r);
  plot.content.reset(&areaContent);
  plot.priceTag.reset(&makeTag(s, root, kit, {0, 0.09f, 0}, {1.2f, 1.0f, 1.2f}, 0.46f));
  floor.subtiles.emplace_back(plot);
}

std::shared_ptr<plat::Mesh> hutMesh(const Color& roof) {
  plat::MeshBuilder b;
  b.setColor(Color::fromRgbHex(0xF3E3C3));
  b.setTransform({0, 0.35f, 0});
  plat::Shapes::roundedBox(b, {0.8f, 0.6f, 0.7f}, 0.06f, 2);
  b.setColor(roof);
  b.setTransform({0, 0.82f, 0});
  plat::Shapes::cone(b, 0.62f, 0.42f, 4);
  b.setColor(Color::fromRgbHex(0x8A4F2A));
  b.setTransform({0, 0.22f, -0.36f});
  plat::Shapes::roundedBox(b, {0.22f, 0.36f, 0.04f}, 0.02f, 1);
  return b.build("hut");
}

std::shared_ptr<plat::Mesh> petShopMesh() {
  plat::MeshBuilder b;
  b.setColor(Color::fromRgbHex(0xFFFFFF));
  b.setTransform({0, 0.3f, 0});
  plat::Shapes::roundedBox(b, {0.9f, 0.5f, 0.6f}, 0.06f, 2);
  for (int i = 0; i < 5; ++i) {
    b.setColor(Color::fromRgbHex(i % 2 ? 0xFFFFFF : 0x39D5FF));
    b.setTransform({-0.36f + i * 0.18f, 0.62f, -0.34f}, {-25, 0, 0});
    plat::Shapes::box(b, {0.18f, 0.04f, 0.3f});
  }
  b.setColor(Color::fromRgbHex(0xFF5FD2));
  b.setTransform({0, 0.3f, -0.31f});
  plat::Shapes::sphere(b, 0.09f, 10, 6);
  return b.build("pet shop");
}

std::shared_ptr<plat::Mesh> cageMesh() {
  plat::MeshBuilder b;
  b.setColor(Color::fromRgbHex(0x3D3B40));
  b.setTransform({0, 0.03f, 0});
  plat::Shapes::roundedCylinder(b, 0.5f, 0.06f, 0.02f, 16, 1);
  b.setTransform({0, 0.9f, 0});
  plat::Shapes::roundedCylinder(b, 0.5f, 0.06f, 0.02f, 16, 1);
  for (int i = 0; i < 10; ++i) {
    const float a = i * 0.628f;
    b.setTransform({std::sin(a) * 0.46f, 0.46f, std::cos(a) * 0.46f});
    plat::Shapes::cylinder(b, 0.025f, 0.84f, 6);
  }
  b.setColor(Color::fromRgbHex(0x4D96FF));
  b.setTransform({0, 0.35f, 0});
  plat::Shapes::sphere(b, 0.28f, 12, 8);
  b.setColor(Color::white());
  for (int side : {-1, 1}) {
    b.setTransform({side * 0.1f, 0.45f, -0.24f});
    plat::Shapes::sphere(b, 0.06f, 8, 5);
  }
  return b.build("monster cage");
}

std::shared_ptr<plat::Mesh> registerMesh() {
  plat::MeshBuilder b;
  b.setColor(Color::fromRgbHex(0xC8553D));
  b.setTransform({0, 0.4f, 0});
  plat::Shapes::roundedBox(b, {0.7f, 0.8f, 0.5f}, 0.06f, 2);
  b.setColor(Color::fromRgbHex(0x3D3B40));
  b.setTransform({0.05f, 0.92f, 0}, {-20, 0, 0});
  plat::Shapes::roundedBox(b, {0.4f, 0.22f, 0.3f}, 0.04f, 1);
  b.setColor(Color::fromRgbHex(0x5FBF6A));
  b.setTransform({0.05f, 0.99f, -0.09f}, {-20, 0, 0});
  plat::Shapes::box(b, {0.3f, 0.1f, 0.02f});
  return b.build("register");
}

std::shared_ptr<plat::Mesh> panMesh() {
  plat::MeshBuilder b;
  b.setColor(Color::fromRgbHex(0x9AA0A6));
  b.setTransform({0, 0.04f, 0});
  plat::Shapes::roundedBox(b, {1.4f, 0.08f, 1.1f}, 0.03f, 1);
  b.setColor(Color::fromRgbHex(0x7D838A));
  b.setTransform({0, 0.081f, 0});
  plat::Shapes::box(b, {1.25f, 0.004f, 0.95f});
  return b.build("pan");
}

std::shared_ptr<plat::Mesh> cashMat() {
  plat::MeshBuilder b;
  b.setColor(Color::fromRgbHex(0x4FA85A));
  b.setTransform({0, 0.01f, 0});
  plat::Shapes::roundedBox(b, {1.3f, 0.02f, 1.0f}, 0.01f, 1);
  b.setColor(Color::fromRgbHex(0x5FBF6A));
  b.setTransform({0, 0.021f, 0});
  plat::Shapes::roundedBox(b, {1.15f, 0.004f, 0.85f}, 0.002f, 1);
  return b.build("cash mat");
}

void makeBridge(Scene& s, bakery::BakeryTile& floor, GameObject& root, WorldKit& kit) {
  GameObject& obj = s.createObject("Bridge", &root.transform());
  auto& bridge = obj.addComponent<bakery::Bridge>();
  bridge.seaHeight = &kit.variables.seaHeight;
  const float gap = bakery::TileSO::kBridgeLength;
  const int blocks = 5;
  const float w = gap / blocks;
  auto plank = coloured(Color::fromRgbHex(0xD9A066), [&](plat::MeshBuilder& b) {
    b.setTransform({0, -0.07f, 0});
    plat::Shapes::roundedBox(b, {w * 0.92f, 0.14f, 1.7f}, 0.03f, 1);
  });
  for (int i = 0; i < blocks; ++i) {
    GameObject& block = prop(s, "Block", obj, plank, {-gap * 0.5f + w * (i + 0.5f), 0, 0});
    bridge.blocks.emplace_back(block);
  }
  // Walkable as one plank across the gap, a little longer to meet both slabs.
  plat::MeshBuilder b;
  plat::Shapes::box(b, {gap + 0.4f, 0.14f, 1.7f});
  auto deck = b.build("bridge deck");
  auto& collider = obj.addComponent<plat::MeshCollider>(deck->vertices(), deck->triangles(0));
  bridge.collider.reset(&collider);
  obj.setLayer(bakery::Constants::layerGround);
  // Seen only once its floor is bought; floor 0 has none.
  obj.setActive(false);
  floor.bridge.reset(&bridge);
}

void makeEdge(Scene& s, bakery::BakeryTile& floor, GameObject& root, WorldKit& kit, bool left) {
  GameObject& edge = s.createObject(left ? "AwakeLeft" : "AwakeRight", &root.transform());
  // Forward points into the floor.
  edge.transform().setLocalEulerAngles({0, left ? 90.0f : -90.0f, 0});
  auto& c = edge.addComponent<plat::BoxCollider>(
      glm::vec3(kit.data.floorShape.dimentionZ(), 2.0f, 0.4f), glm::vec3(0, 1.0f, 0));
  c.setTrigger(true);
  auto& trigger = edge.addComponent<bakery::AwakeTrigger>();
  trigger.tile.reset(&floor);
  trigger.playerTransform = &kit.variables.playerTrans;
  trigger.playerTile = &kit.variables.playerTile;
  trigger.tileAwoke = &kit.signals.tileAwoke;
  (left ? floor.awakeTriggerLeft : floor.awakeTriggerRight).reset(&edge);
}

}  // namespace

plat::Template FloorTemplate::make(WorldKit& kit, const Links& links) {
  return plat::Template("WorldTile", [&kit, links](Scene& s) -> GameObject& {
    const GameData& data = kit.data;
    GameObject& root = s.createObject("WorldTile");
    auto& floor = root.addComponent<bakery::BakeryTile>();
    floor.surfaceNeutralColor = kNeutralSurface;
    floor.sideNeutralColor = kNeutralSide;

    // The slab.
    GameObject& slab = s.createObject("Slab", &root.transform());
    slab.setLayer(bakery::Constants::layerGround);
    auto& tile = slab.addComponent<bakery::Tile>();
    tile.param = &data.floorShape;
    auto& slabRenderer = slab.addComponent<MeshRenderer>(nullptr, nullptr);
    slabRenderer.setSharedMaterials({Material::litGround(kNeutralSurface, "floor top"),
                                     Material::litGround(kNeutralSide, "floor side"),
                                     Material::litGround(kBiscuit, "floor base")});
    auto& slabCollider = slab.addComponent<plat::MeshCollider>();
    tile.mFilter.reset(&slabRenderer);
    tile.mCollider.reset(&slabCollider);
    floor.tile.reset(&tile);
    floor.renderers.emplace_back(slabRenderer);

    // What the floor shows once it is bought.
    GameObject& content = s.createObject("Content", &root.transform());
    floor.content.reset(&content);
    const float back = data.floorShape.frontBorder;
    // The working places: the registered builders, or stand-ins until there are some.
    const auto station = [&](Station which, const char* name, const glm::vec3& at,
                             float yaw) -> GameObject& {
      GameObject& spot = s.createObject(name, &content.transform());
      spot.transform().setLocalPosition(at);
      spot.transform().setLocalEulerAngles({0, yaw, 0});
      if (!kit.stations.build(which, StationSite{s, floor, spot, kit})) {
        switch (which) {
          case Station::Oven:
            prop(s, "Stand-in", spot, Props::oven(), {0, 0, 0}, 0, 1.2f);
            for (int i = 0; i < 2; ++i)
              prop(s, "Pan", spot, panMesh(), {0, i * 0.085f, -1.7f}, 0, i ? 0 : 0.9f);
            break;
          case Station::Display:
            prop(s, "Stand-in", spot, Props::counter(), {0, 0, 0}, 0, 1.2f);
            break;
          case Station::Register:
            prop(s, "Stand-in", spot, registerMesh(), {0, 0, 0}, 0, 0.5f);
            break;
          case Station::CashArea:
            prop(s, "Stand-in", spot, cashMat(), {0, 0, 0});
            prop(s, "CashPile", spot, Props::cashPile(), {-0.15f, 0.02f, 0}, 12.0f, 0.4f);
            break;
        }
      }
      return spot;
    };
    floor.oven.reset(&station(Station::Oven, "Oven", {-1.0f, 0, back - 1.3f}, 0));
    // The way up to the oven's work area; flat floors keep it folded away.
    FloorLadder::build(s, floor, content, {-1.0f, 0, back - 4.0f}, kit,
                       {0.0f, links.uiCameraReady, links.uiCamera});
    floor.display.reset(&station(Station::Display, "Display", ShopPlan::display, -90.0f));
    station(Station::Register, "Register", ShopPlan::cashRegister, 0);
    station(Station::CashArea, "CashArea", ShopPlan::cashArea, 0);
    prop(s, "Plant", content, Props::plant(), {2.0f, 0, back - 0.5f}, 0, 0.35f);
    {
      // The progress sign hovers over the back of the floor, between the oven and the display.
      FloorSign::Wiring sign;
      sign.progress = &data.progress;
      sign.gameStatus = links.gameStatus;
      sign.icons = &s.require<plat::UiSystem>("the floor sign").resources().icons();
      sign.cameraReady = links.uiCameraReady;
      sign.uiCamera = links.uiCamera;
      FloorSign::build(s, floor, content.transform(), {0.85f, 1.45f, back - 1.9f}, 3.6f, sign);
    }
    GameObject& office = s.createObject("Office", &content.transform());
    office.transform().setLocalPosition({1.6f, 0, back - 1.2f});
    floor.office.reset(&office.addComponent<bakery::FloorOffice>());

    const float front = -data.floorShape.backBorder + 0.9f;
    makePlot(
        s, floor, content, kit, bakery::record_names::kWorkersHut, "WorkersHut", "workersHut",
        {-1.55f, 0, front}, data.workersHutPrices,
        [&](GameObject& c) {
          prop(s, "Hut", c, hutMesh(Color::fromRgbHex(0x4CC36B)), {0, 0.16f, 0});
        },
        &kit.workersHut);
    makePlot(s, floor, content, kit, bakery::record_names::kPetShop, "PetShop", "petShop",
             {0.0f, 0, front}, data.petShopPrices, [&](GameObject& c) {
               prop(s, "Shop", c, petShopMesh(), {0, 0.16f, 0});
             });
    makePlot(s, floor, content, kit, bakery::record_names::kCookieMonster, "CookieMonster",
             "cookieMonster", {1.55f, 0, front}, data.cookieMonsterPrices, [&](GameObject& c) {
               prop(s, "Cage", c, cageMesh(), {0, 0.16f, 0});
             });

    // The floor's own tag at its left edge, reached from the floor before it.
    bakery::PriceTag& tag = makeTag(s, root, kit, {0, 0.02f, 0}, {2.6f, 1.0f, 1.8f});
    floor.priceTag.reset(&tag);
    floor.priceTagCollider = tag.colliders.front();

    if (links.options)
      for (bakery::PriceTag* t : root.getComponentsInChildren<bakery::PriceTag>(true))
        writePrices(*t, *links.options);

    makeBridge(s, floor, root, kit);
    makeEdge(s, floor, root, kit, true);
    makeEdge(s, floor, root, kit, false);
    return root;
  });
}

}  // namespace content
