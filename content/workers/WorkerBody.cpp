/*
 * Assembles a worker from a generated character, adding physics, a probe, a carry stack and a name
 * tag, and joins them through the AIUnit on the root object. The root sleeps until the wiring is
 * done, so no component wakes with fields missing. While working, the stack calls back into the
 * unit when it fills up. The name tag is built by a separate method that can serve other
 * characters too, and the worker's version adds the popup listener and starts hidden.
 */
#include "content/workers/WorkerBody.h"

#include "content/characters/Character.h"
#include "content/production/CarryStackBuilder.h"
#include "content/units/UnitKit.h"
#include "game/core/Constants.h"
#include "game/production/Collector.h"
#include "game/signals/GameEventListener.h"
#include "game/signals/ReadySignalListener.h"
#include "game/units/AIUI.h"
#include "game/units/AIUnit.h"
#include "game/world/WorldSignals.h"
#include "game/world/WorldVariables.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"

namespace content {
namespace {

using bakery::GameAction;

// The worker's tag, shrinking while a window is open; hidden until the worker is hired.
bakery::AIUI& workerTag(plat::Scene& s, plat::GameObject& root, const WorkerBodyLinks& links) {
  bakery::AIUI& tag = WorkerBody::nameTag(s, root, links.units, {1.32f, 0.004f, 52});
  plat::GameObject& o = tag.gameObject();
  // The popup listener sits on the tag's own object, and without signals the tag simply keeps its
  // size when windows open.
  if (bakery::WorldSignals* sig = links.signals)
    o.addComponent<bakery::GameEventBoolListener>(
        sig->popupActive, GameAction<bool>::bind(o, &bakery::UnitUI::popupStatusChanged, "AIUI",
                                                 "popupStatusChanged"));
  o.setActive(false);
  return tag;
}

}  // namespace

// Builds the tag as a world canvas parented to `head`, so it follows the character without any
// code of its own. Without `units` the tag has no camera to turn to and no listener for one.
bakery::AIUI& WorkerBody::nameTag(plat::Scene& s, plat::GameObject& head, UnitKit* units,
                                  TagLook look) {
  plat::Canvas& canvas =
      plat::makeCanvas(s, "NameTag", plat::CanvasMode::kWorld, &head.transform());
  canvas.transform().setLocalPosition({0, look.height, 0});
  canvas.transform().setLocalScale(look.scale);
  canvas.setTextPixelScale(1.0f);
  // The canvas size is multiplied by the look's scale: at 0.004 a tag of 320 by 80 comes out 1.28
  // by 0.32 in the head's space.
  canvas.gameObject().getComponent<plat::RectTransform>()->setSize({320, 80});
  plat::RectTransform& labelRect = plat::makeUiObject(s, "Name", &canvas.transform());
  labelRect.setAnchors({0, 0}, {1, 1});
  labelRect.setSizeDelta({0, 0});
  auto& label = labelRect.gameObject().addComponent<plat::Label>();
  label.setFontSize(look.fontSize);
  label.setAlignment(plat::HAlign::kCenter, plat::VAlign::kMiddle);
  label.setColor(plat::Color::white());
  label.setOutline(5, plat::Color::fromRgbHex(0x3A2E28));
  plat::GameObject& o = canvas.gameObject();
  auto& tag = o.addComponent<bakery::AIUI>();
  tag.canvas.reset(&canvas);
  tag.unitName.reset(&label);
  if (units) {
    tag.uiCamera = &units->uiCamera;
    // The UI camera may become ready after the tag is built, or go away later, so the tag is told
    // of both instead of reading the camera once here.
    o.addComponent<bakery::ReadySignalListener>(
        units->uiCameraReady,
        GameAction<>::bind(o, &bakery::UnitUI::cameraActivated, "AIUI", "cameraActivated"),
        GameAction<>::bind(o, &bakery::UnitUI::cameraDeactivated, "AIUI", "cameraDeactivated"));
  }
  return tag;
}

bakery::AIUnit& WorkerBody::build(plat::Scene& s, const WorkerBodyLinks& links,
                                  const plat::Color& apron, int variant, plat::Transform* parent) {
  plat::GameObject& root = Character::build(s, CharacterLook::worker(apron, variant), "Worker");
  root.setActive(false);  // wired before it wakes
  if (parent) root.transform().setParent(parent, false);
  // This reaches only the objects the character already has. The detector, stack and tag are
  // created further down.
  root.setLayerRecursive(bakery::Constants::layerPlayer);
  auto& body = root.addComponent<plat::Rigidbody>();
  body.setKinematic(true);  // moved by the unit's own probes
  // With a height of 1 and its centre at 0.5, the capsule stands on the root's origin, at the
  // worker's feet.
  root.addComponent<plat::CapsuleCollider>(0.25f, 1.0f, 1, glm::vec3(0, 0.5f, 0));

  plat::GameObject& detector = s.createObject("Detector", &root.transform());
  plat::GameObject& stack = s.createObject("Stack", &root.transform());
  stack.transform().setLocalPosition({0, 0.42f, 0.32f});
  // The character may come without this slot, in which case the unit gets no tool container.
  plat::Transform* toolSlot = root.transform().find("ToolSlot");

  auto& u = root.addComponent<bakery::AIUnit>();
  u.walkSpeed = 2.0f;
  u.climbSpeed = 2.0f;
  u.detectorPosition = {0.0f, 0.5f, 0.3f};
  u.detectorRadius = 0.18f;
  u.animator.reset(root.getComponent<plat::Animator>());
  u.detectorBase.reset(&detector);
  u.renderer.reset(root.getComponent<plat::SkinnedMeshRenderer>());
  if (toolSlot) u.toolContainer.reset(&toolSlot->gameObject());
  if (UnitKit* kit = links.units) u.frustum = &kit->frustum;
  u.ui.reset(&workerTag(s, root, links));

  CarryStackWiring carry;
  carry.player = false;
  // The stack keeps this callback, so it holds the unit weakly and a late call after the unit is
  // destroyed does nothing.
  plat::Weak<bakery::AIUnit> self(&u);
  // A full stack sends the worker off to deliver.
  carry.full = [self] {
    if (bakery::AIUnit* a = self.get()) a->packIsFull();
  };
  // Without variables the stack gets no grid or capacities from here, and the unit no fall limit
  // or work tool.
  if (bakery::WorldVariables* v = links.variables) {
    carry.grid = &v->collectorGrid;
    carry.initialCapacity = &v->workerInitialCapacity;
    carry.capacityIncrement = &v->workerCapacityIncrement;
    u.maxFallDistance = &v->maxFallDistance;
    u.workTool = &v->workersToolTemplate;
  }
  // The stack's basket shows while it carries; a body sent home or to another floor drops it.
  u.basket.reset(CarryStackBuilder::attach(s, stack, carry).basket.get());
  root.setActive(true);
  return u;
}

}  // namespace content
