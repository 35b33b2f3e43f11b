/*
 * Assembles one floor's oven as a tree of objects and connects the Oven component to them. The
 * sunk root carries the Oven; under it, the body holds the collider and a separate look that
 * shakes, while a container holds the pans and the pile of used ones. The oven reaches the flame,
 * the floor's sign and the labels through callbacks in its links, which hold weak references and
 * do nothing once their target is gone. The labels come last, because they attach to the done
 * message made earlier.
 */
#include "content/production/OvenBuilder.h"

#include <string>

#include "content/production/OvenLabels.h"
#include "content/production/ProductionKit.h"
#include "content/production/ProductionMeshes.h"
#include "game/core/Constants.h"
#include "game/effects/Shake.h"
#include "game/production/Oven.h"
#include "game/production/Pan.h"
#include "game/production/PanStack.h"
#include "game/world/BakeryTile.h"
#include "game/world/GameLoopInfo.h"
#include "game/world/WorldVariables.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

namespace content {
namespace {

using plat::Color;
using plat::GameObject;
using plat::Material;
using plat::MeshRenderer;
using plat::Scene;

// The oven stands 0.3 low, so a pan in its container sits 0.3 above the floor: one step up.
constexpr float kSink = 0.3f;
// How far the oven jolts at the peak of its shake.
constexpr float kShake = 0.08f;

// `at` is in the parent's space, so the same height is written differently under the root and
// under the look.
GameObject& part(Scene& s, const char* name, plat::Transform& parent, const glm::vec3& at) {
  GameObject& o = s.createObject(name, &parent);
  o.transform().setLocalPosition(at);
  return o;
}

}  // namespace

// The kit is required, unlike the optional links. Pans and stack keep pointers to its panShape, so
// the kit must outlive the oven.
bakery::Oven& OvenBuilder::build(Scene& s, bakery::BakeryTile& floor, plat::Transform& parent,
                                 const glm::vec3& at, const OvenWiring& w) {
  ProductionKit& kit = *w.kit;
  // With `at` at height 0 the root lands at -0.3, and the body's +0.3 brings the visible oven back
  // to 0.
  GameObject& root = part(s, "Oven", parent, at - glm::vec3(0, kSink, 0));
  GameObject& body = part(s, "Body", root.transform(), {0, kSink, 0});
  body.setLayer(bakery::Constants::layerObstacle);
  // The look apart from the collider: the oven gives a little shake every two seconds, which
  // nothing that bumps into it should feel.
  GameObject& look = part(s, "Look", body.transform(), {0, 0, 0});
  look.addComponent<MeshRenderer>(ProductionMeshes::ovenBody(),
                                  Material::lit(Color::white(), "oven"));
  auto& shake = look.addComponent<bakery::Shake>();
  shake.intensity = kShake;
  // Same size and centre as the brick body in ProductionMeshes::ovenBody; change them together, or
  // units will stop short of the bricks or walk into them.
  body.addComponent<plat::BoxCollider>(glm::vec3(1.9f, 1.7f, 1.5f), glm::vec3(0, 0.85f, 0.15f));
  body.addComponent<plat::BlobShadow>().setRadius(1.2f);

  GameObject& box = part(s, "Pans", root.transform(), {0, bakery::Oven::kPanHeight, 0});
  auto& oven = root.addComponent<bakery::Oven>();
  oven.tile.reset(&floor);
  oven.ovenContainer.reset(&box);
  oven.productList = w.products;
  oven.progressSteps = w.progressSteps;
  oven.workAreaHeight = w.workAreaHeight;
  oven.progress = w.progress;
  oven.tileChanged = w.tileChanged;
  oven.jobUpdate = w.jobUpdate;
  oven.ovenFinished = w.ovenFinished;
  // The oven keeps addresses of members of this struct, so it must stay in place for as long as
  // the oven lives.
  if (bakery::WorldVariables* v = w.variables) {
    oven.playerTile = &v->playerTile;
    oven.playerTrans = &v->playerTrans;
    oven.tileNameFormat = &v->tileNameFormat;
    oven.gemProbability = &v->gemProbability;
    oven.unlockCookieMonsterLevel = &v->unlockCookieMonsterLevel;
  }
  oven.gemTemplate = kit.gem;
  oven.confetiiTemplate = kit.confetti;
  oven.lightRed = Material::lit(Color::fromRgbHex(0xFF4D4D), "oven light red");
  oven.lightGreen = Material::lit(Color::fromRgbHex(0x4CC36B), "oven light green");

  // The knob panel, the light and the flame over the mouth.
  const float panel = kSink + 1.35f;
  for (int i = 0; i < 3; ++i) {
    // The knobs stand at x -0.4, -0.1 and 0.2, and the light follows at 0.48. The look is already
    // raised by the body, so kSink comes off again: 1.65 - 0.3 = 1.35, the centre of the mesh's
    // knob panel. At z -0.64 they sit just in front of its face at -0.63.
    GameObject& k = part(s, "Knob", look.transform(), {-0.4f + 0.3f * i, panel - kSink, -0.64f});
    k.addComponent<MeshRenderer>(ProductionMeshes::knob(), Material::lit(Color::white(), "knob"));
    oven.knobs.emplace_back(k);
  }
  GameObject& light = part(s, "Light", look.transform(), {0.48f, panel - kSink, -0.64f});
  // The light starts red, so both light materials must exist before this line.
  oven.ovenLight.reset(&light.addComponent<MeshRenderer>(ProductionMeshes::light(), oven.lightRed));
  // Flame and done message hang from the root rather than the look, so the shake leaves them
  // still; their heights therefore include kSink.
  GameObject& fire = part(s, "Flame", root.transform(), {0, kSink + 2.05f, -0.45f});
  auto& flame = fire.addComponent<MeshRenderer>(ProductionMeshes::flame(),
                                                Material::unlit(oven.fireColorLow, "flame"));
  oven.fireIcon.reset(&fire);
  // The callback can outlive the flame, so it holds a weak reference and checks it on each call.
  plat::Weak<MeshRenderer> flameRef(flame);
  oven.links.flameColor = [flameRef](const Color& c) {
    if (MeshRenderer* r = flameRef.get()) r->setColor(c);
  };
  GameObject& done = part(s, "Done", root.transform(), {0, kSink + 2.1f, -0.45f});
  done.addComponent<MeshRenderer>(ProductionMeshes::bell(), Material::lit(Color::white(), "done"));
  // Hidden from the start, and with it the pan count that OvenLabels puts underneath.
  done.setActive(false);
  oven.doneMessage.reset(&done);

  // Three pans that take turns; each tinted by the floor's pan colours.
  for (int i = 0; i < 3; ++i) {
    // Pan0 to Pan2 all begin at the container's origin; no offset keeps them apart here.
    GameObject& po = part(s, ("Pan" + std::to_string(i)).c_str(), box.transform(), {0, 0, 0});
    po.setLayer(bakery::Constants::layerGround);
    auto& pan = po.addComponent<bakery::Pan>();
    pan.param = &kit.panShape;
    pan.oven.reset(&oven);
    pan.hidePosition = {0, -1.0f, 0.2f};
    auto& r = po.addComponent<MeshRenderer>(ProductionMeshes::pan(),
                                            Material::lit(Color::white(), "pan"));
    // A pan has one renderer, so the single reference and the list both point to it.
    pan.renderer.reset(&r);
    pan.renderers.emplace_back(r);
    // The box is 0.06 thick and centred at -0.03, which puts its top at the pan's own height 0.
    pan.panCollider.reset(
        &po.addComponent<plat::BoxCollider>(glm::vec3(1.4f, 0.06f, 1.1f), glm::vec3(0, -0.03f, 0)));
    // The pan mesh's inlay ends at 0.002 + 0.005 = 0.007, so 0.012 keeps goods and imprints just
    // above it. Both share this one container.
    GameObject& goods = part(s, "Goods", po.transform(), {0, 0.012f, 0});
    pan.cookieContainer.reset(&goods);
    pan.imprintContainer.reset(&goods);
    oven.pans.emplace_back(pan);
  }

  // The used pans pile up under the delivery spot.
  GameObject& base =
      part(s, "StackBase", box.transform(), {0, bakery::Oven::kPanHeight - 0.06f, 0});
  // With the kit's distance of 1.5 the pile stands at z -1.5, on the mouth's side.
  GameObject& so = part(s, "PanStack", base.transform(), {0, 0, -kit.panShape.deliverDistance});
  so.setLayer(bakery::Constants::layerGround);
  auto& stack = so.addComponent<bakery::PanStack>();
  stack.param = &kit.panShape;
  stack.bCollider.reset(&so.addComponent<plat::BoxCollider>(glm::vec3(1.4f, 0.3f, 1.1f)));
  // The renderer starts without mesh or material; the next call fills the material slots, top
  // first and side second.
  auto& stackLook = so.addComponent<MeshRenderer>(nullptr, nullptr);
  stackLook.setSharedMaterials({Material::lit(Color::fromRgbHex(0xB9BEC6), "pan stack top"),
                                Material::lit(Color::fromRgbHex(0x8E949C), "pan stack side")});
  stack.mRenderer.reset(&stackLook);
  oven.panStack.reset(&stack);

  // One unit beyond the delivery spot: -1.5 - 1.0 = -2.5. kSink lifts it back to the height of
  // `at`.
  GameObject& spot = part(s, "OnboardingPoint", root.transform(),
                          {0, kSink, -kit.panShape.deliverDistance - 1.0f});
  oven.onboardingPoint.reset(&spot);

  // The floor's sign may be built after the oven: look it up on every call.
  plat::Weak<bakery::BakeryTile> floorRef(floor);
  oven.links.panCleared = w.panCleared;
  // Either the floor or its sign may be missing; the progress is then dropped.
  oven.links.signProgress = [floorRef](int level) {
    if (bakery::BakeryTile* t = floorRef.get())
      if (bakery::GameLoopInfo* sign = t->loopInfo.get()) sign->progress(level);
  };
  oven.links.signRemaining = [floorRef](int level) {
    const bakery::BakeryTile* t = floorRef.get();
    const bakery::GameLoopInfo* sign = t ? t->loopInfo.get() : nullptr;
    // Without a sign the answer is 0 remaining.
    return sign ? sign->remaining(level) : 0;
  };
  // Must follow the doneMessage assignment, which attach reads to place the pan count.
  OvenLabels::attach(s, oven, root, {0, kSink + 2.45f, -0.3f},
                     OvenLabels::Wiring{w.uiCameraReady, w.uiCamera});
  return oven;
}

}  // namespace content
