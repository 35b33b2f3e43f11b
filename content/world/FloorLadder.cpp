/*
 * Builds a floor's ladder with its triggers, model, height signs and elevator platforms, and ties
 * it to that floor. build() creates the parts under a switched-off root, hands them to the Ladder,
 * and wakes it once the wiring is done. Signs and platforms are passed as templates, so build()
 * makes none of them itself. LadderAlign sits on the floor object and turns the floor's setup and
 * recycling calls into calls on the Ladder. The Ladder keeps plain pointers to the kit's
 * variables, so the kit must outlive it.
 */
#include "content/world/FloorLadder.h"

#include "content/kit/HudKit.h"
#include "content/world/FloorSign.h"
#include "content/world/WorldKit.h"
#include "game/world/BakeryTile.h"
#include "game/world/ElevatorPlatform.h"
#include "game/world/HeightSign.h"
#include "game/world/IRecycle.h"
#include "game/world/Ladder.h"
#include "game/world/LadderSO.h"
#include "game/world/LadderTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiBuild.h"

namespace content {
namespace {

using plat::GameObject;

// At this scale the 360 by 200 canvas of a sign is about 1.22 by 0.68 world units.
constexpr float kSignScale = 0.0034f;  // world units per canvas unit
constexpr float kClimbDistance = 0.35f;
constexpr float kExitDistance = 0.8f;
constexpr float kAlignmentAngle = 45.0f;

// Re-measures the ladder whenever the floor object is set up as a floor, and sends its
// platforms and signs home when the floor object is recycled.
class LadderAlign : public plat::Component, public bakery::IRecycle {
 public:
  plat::Weak<bakery::BakeryTile> tile;
  plat::Weak<bakery::Ladder> ladder;
  float height = 1.0f;

  void initialize() override {
    if (bakery::Ladder* l = ladder.get()) l->requestAlign(height);
  }
  void saveStatus() override {}
  void recycle() override {
    if (bakery::Ladder* l = ladder.get()) l->recycle();
  }
  void onEnable() override {
    if (bakery::BakeryTile* t = tile.get()) {
      registered_.reset(t);
      t->registerRecycler(*this);
    }
  }
  // Leaves the tile it really registered with, which is remembered in registered_, and not
  // whatever tile points to by now.
  void onDisable() override {
    if (bakery::BakeryTile* t = registered_.get()) t->unregisterRecycler(*this);
    registered_.reset();
  }

 private:
  plat::Weak<bakery::BakeryTile> registered_;
};

// One profile with LadderSO's default values serves every ladder built here. It is static because
// the ladders keep its address, which has to stay valid after build() returns.
const bakery::LadderSO& profile() {
  static const bakery::LadderSO p;
  return p;
}

bakery::LadderTrigger& trigger(plat::Scene& s, GameObject& parent, bakery::Ladder& ladder,
                               const char* name, const glm::vec3& at, bool up, float yaw) {
  GameObject& o = s.createObject(name, &parent.transform());
  o.transform().setLocalPosition(at);
  o.transform().setLocalEulerAngles({0, yaw, 0});
  auto& box = o.addComponent<plat::BoxCollider>(glm::vec3(0.9f, 1.2f, 0.5f), glm::vec3(0, 0.6f, 0));
  box.setTrigger(true);
  auto& t = o.addComponent<bakery::LadderTrigger>();
  t.ladder.reset(&ladder);
  t.collider.reset(&box);
  t.up = up;
  t.alignmentAngle = kAlignmentAngle;
  return t;
}

// The template may run long after build() has returned, so it takes the wiring by value and the
// variables by pointer instead of keeping references to the parameters.
plat::Template heightSign(WorldKit& kit, const FloorLadder::Wiring& w) {
  bakery::WorldVariables* v = &kit.variables;
  return plat::Template("HeightSign", [v, w](plat::Scene& s) -> GameObject& {
    HudKit k(s, nullptr, nullptr);
    plat::Canvas& canvas = plat::makeCanvas(s, "HeightSign", plat::CanvasMode::kWorld);
    canvas.transform().setLocalScale(kSignScale);
    canvas.setTextPixelScale(0.5f);
    canvas.setFaceCamera(true);
    canvas.gameObject().getComponent<plat::RectTransform>()->setSize({360, 200});
    if (w.cameraReady && w.uiCamera) FloorSign::faceUiCamera(canvas, *w.cameraReady, *w.uiCamera);
    auto& sign = canvas.gameObject().addComponent<bakery::HeightSign>();
    plat::RectTransform& line = k.node("Line", canvas.transform(), {0.5f, 0.5f}, {120, 8});
    k.pill(line, HudColors::kInk, false);
    // Centred on 140, the board covers -10 to 290 across, so the left part of the line, from -60
    // to -10, sticks out beside it.
    plat::RectTransform& board = k.panel("Sign", canvas.transform(), {0.5f, 0.5f}, {300, 110},
                                         {140, 0}, HudColors::kSecondary, 40);
    plat::RectTransform& num =
        k.node("Height", board.transform(), {0.5f, 0.5f}, {280, 70}, {0, 12});
    plat::Label& height = k.text(num.transform(), "", 56, plat::HAlign::kCenter, 0xFFFFFF, 5);
    plat::RectTransform& txt =
        k.node("Descrip", board.transform(), {0.5f, 0.5f}, {280, 40}, {0, -32});
    plat::Label& descrip = k.text(txt.transform(), "", 30, plat::HAlign::kCenter, 0xFFFFFF, 3);
    sign.height.reset(&height);
    sign.descrip.reset(&descrip);
    sign.line.reset(&line);
    sign.sign.reset(&board);
    sign.heightSignDescrip = &v->heightSignDescrip;
    sign.heightSignUp = &v->heightSignUp;
    return canvas.gameObject();
  });
}

}  // namespace

bakery::Ladder& FloorLadder::build(plat::Scene& s, bakery::BakeryTile& floor, GameObject& parent,
                                   const glm::vec3& at, WorldKit& kit, const Wiring& w) {
  GameObject& root = s.createObject("Ladder", &parent.transform());
  const bool wasActive = root.activeSelf();
  root.setActive(false);  // wired before it wakes: the ladder reads its parts when created
  root.transform().setLocalPosition(at);
  auto& ladder = root.addComponent<bakery::Ladder>();
  ladder.exitDistanceUp = ladder.exitDistanceDown = kExitDistance;
  ladder.climbDistance = kClimbDistance;
  ladder.tile.reset(&floor);
  ladder.ladderProfile = &profile();
  ladder.heightSignInterval = &kit.variables.heightSingInterval;
  ladder.layerHeight = &kit.variables.layerHeight;
  ladder.playerTrans = &kit.variables.playerTrans;
  ladder.playerTile = &kit.variables.playerTile;
  // The bottom end on the floor in front, facing the ladder; the top end over the work area's
  // edge, facing out.
  ladder.bottomTrigger.reset(&trigger(s, root, ladder, "Bottom", {0, 0, -0.6f}, true, 0.0f));
  ladder.topTrigger.reset(&trigger(s, root, ladder, "Top", {0, 0, 0.45f}, false, 180.0f));
  // The model stands on the floor's ground level but is no ground itself.
  GameObject& model = s.createObject("Model", &root.transform());
  model.transform().setLocalPosition({0, 0, -0.02f});
  auto& renderer = model.addComponent<plat::MeshRenderer>(nullptr, nullptr);
  ladder.ladderModel.reset(&renderer);
  ladder.materialsLadder = {plat::Material::lit(plat::Color::fromRgbHex(0xC98B4B), "ladder")};
  ladder.materialsElevator = {plat::Material::lit(plat::Color::fromRgbHex(0x3D3B40), "guides"),
                              plat::Material::lit(plat::Color::fromRgbHex(0xFFC83D), "guide tops")};
  GameObject& signs = s.createObject("HeightSigns", &root.transform());
  signs.transform().setLocalPosition({0.75f, 0, -0.3f});
  ladder.heightSignRoot.reset(&signs);
  ladder.heightSignTemplate = heightSign(kit, w);
  ladder.platformTemplate = plat::Template("platform", [](plat::Scene& sc) -> GameObject& {
    GameObject& p = sc.createObject("platform");
    p.addComponent<plat::MeshRenderer>(
        plat::Shapes::boxMesh({0.9f, 0.08f, 0.9f}),
        plat::Material::lit(plat::Color::fromRgbHex(0xFFC83D), "elevator platform"));
    p.addComponent<bakery::ElevatorPlatform>();
    return p;
  });

  // On the floor itself: the content (and the ladder in it) may be hidden when the floor is set up.
  auto& align = floor.gameObject().addComponent<LadderAlign>();
  align.tile.reset(&floor);
  align.ladder.reset(&ladder);
  // Measuring starts one unit above the work area, so the area's top lies below the start: with a
  // top at 1.5 the height is 2.5.
  align.height = w.workAreaTop + 1.0f;
  // Wakes the ladder only now that its links are set, and only if the root was active to begin
  // with.
  root.setActive(wasActive);
  return ladder;
}

}  // namespace content
