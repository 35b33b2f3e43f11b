/*
 * Makes a function that builds one complete hut each time it is given a site. The hut component
 * goes on the site's root, and the visible parts go under the site's content. Workers and manager
 * are children of the platform, so they rise and sink with it, while the sign and the entry zone
 * hang beside it and stay put. The zone's trigger passes each enter and exit on to the hut. The
 * links are kept by value but hold pointers, so what they point to must live as long as huts can
 * be built.
 */
#include "content/workers/WorkersHutBuilder.h"

#include <string>

#include "content/characters/Character.h"
#include "content/units/UnitKit.h"
#include "content/world/WorldKit.h"
#include "game/signals/ReadySignalListener.h"
#include "game/ui/UIPill.h"
#include "game/units/AIUI.h"
#include "game/units/AIUnit.h"
#include "game/units/IdleUnit.h"
#include "game/units/UnitUI.h"
#include "game/workers/WorkersHut.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TriggerForwarder.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"

namespace content {
namespace {

using plat::Color;
using plat::GameObject;

// The top of the deck in the platform's own space. The deck is this thick and starts at zero, so
// everything standing on it adds this height.
constexpr float kDeckTop = 0.1f;
// The four waiting workers stand in a row at the front of the deck, facing the camera.
constexpr float kSlotX[] = {-0.45f, -0.15f, 0.15f, 0.45f};
// Negative z is the front of the hut. The back wall stands at 0.57 and the manager's stool at
// 0.42.
constexpr float kSlotZ = -0.2f;
const Color kApron = Color::fromRgbHex(0xFF9F2E);

// One material shared by every hut, created on first use. It is white because the colours come
// from the mesh itself.
const std::shared_ptr<plat::Material>& hutMaterial() {
  static const std::shared_ptr<plat::Material> m = plat::Material::lit(Color::white(), "hut");
  return m;
}

// The deck with its back wall, the striped awning over the back and the manager's desk.
std::shared_ptr<plat::Mesh> deckMesh() {
  plat::MeshBuilder b;
  b.setColor(Color::fromRgbHex(0xD9A066));
  b.setTransform({0, kDeckTop * 0.5f, 0});
  plat::Shapes::roundedBox(b, {1.24f, kDeckTop, 1.24f}, 0.04f, 2);
  b.setColor(Color::fromRgbHex(0xB07A4A));
  for (int i = 0; i < 5; ++i) {
    // Five thin seams at x = -0.5, -0.25, 0, 0.25 and 0.5. Raised by half their 0.004 height, they
    // rest on the deck's top instead of sharing its surface, which would flicker.
    b.setTransform({-0.5f + 0.25f * static_cast<float>(i), kDeckTop + 0.002f, 0});
    plat::Shapes::box(b, {0.012f, 0.004f, 1.2f});
  }
  // The back wall, low enough to see the manager over it.
  b.setColor(Color::fromRgbHex(0xF3E3C3));
  // The wall is 0.6 high and centred 0.3 above the deck, so it runs from 0.1 to 0.7.
  b.setTransform({0, kDeckTop + 0.3f, 0.57f});
  plat::Shapes::roundedBox(b, {1.2f, 0.6f, 0.08f}, 0.03f, 1);
  // Two posts and the awning.
  b.setColor(Color::fromRgbHex(0x8A4F2A));
  for (float x : {-0.56f, 0.56f}) {
    // The posts are 1.4 long and centred 0.7 above the deck, so their feet rest on it and their
    // tops reach 1.5.
    b.setTransform({x, kDeckTop + 0.7f, 0.55f});
    plat::Shapes::cylinder(b, 0.035f, 1.4f, 8);
  }
  for (int i = 0; i < 6; ++i) {
    b.setColor(Color::fromRgbHex(i % 2 ? 0xFFFFFF : 0x4CC36B));
    // The step of 0.22 equals the strip width, so the six strips join without gaps from x = -0.66
    // to 0.66, green on even indices and white on odd ones. Change the step and the width
    // together.
    b.setTransform({-0.55f + 0.22f * static_cast<float>(i), kDeckTop + 1.38f, 0.38f}, {-28, 0, 0});
    plat::Shapes::box(b, {0.22f, 0.04f, 0.5f});
  }
  // The desk.
  b.setColor(Color::fromRgbHex(0xB07A4A));
  b.setTransform({0.3f, kDeckTop + 0.2f, 0.2f});
  plat::Shapes::roundedBox(b, {0.42f, 0.04f, 0.26f}, 0.01f, 1);
  // The leg runs from 0.1 to 0.28, exactly to the underside of the desk top, which is 0.04 thick
  // around 0.3.
  b.setTransform({0.3f, kDeckTop + 0.09f, 0.2f});
  plat::Shapes::box(b, {0.05f, 0.18f, 0.05f});
  b.setColor(Color::fromRgbHex(0x8A5A33));
  // The stool shares its x and z with the manager's position in manager(), so move both together.
  b.setTransform({0.3f, kDeckTop + 0.1f, 0.42f});
  plat::Shapes::roundedCylinder(b, 0.11f, 0.2f, 0.02f, 12, 1);
  return b.build("workers hut");
}

// The hiring sign floating over the hut: the word on an orange pill, turned to the camera.
GameObject& sign(plat::Scene& s, GameObject& parent, const std::string& text, float height,
                 UnitKit* units) {
  plat::Canvas& canvas =
      plat::makeCanvas(s, "WorkSign", plat::CanvasMode::kWorld, &parent.transform());
  canvas.transform().setLocalPosition({0, height, 0});
  canvas.transform().setLocalScale(0.004f);
  canvas.setTextPixelScale(1.0f);
  // Scaled by 0.004, the sign measures 0.96 by 0.4 in its parent's space.
  canvas.gameObject().getComponent<plat::RectTransform>()->setSize({240, 100});
  plat::RectTransform& back = plat::makeUiObject(s, "Pill", &canvas.transform());
  back.setAnchors({0, 0}, {1, 1});
  back.setSizeDelta({0, 0});
  auto& pill = back.gameObject().addComponent<bakery::UIPill>();
  pill.setVerticalGradient(Color::fromRgbHex(0xFFB558), Color::fromRgbHex(0xFF9F2E));
  plat::RectTransform& labelRect = plat::makeUiObject(s, "Text", &canvas.transform());
  labelRect.setAnchors({0, 0}, {1, 1});
  labelRect.setSizeDelta({0, 0});
  auto& label = labelRect.gameObject().addComponent<plat::Label>();
  label.setFontSize(60);
  label.setAlignment(plat::HAlign::kCenter, plat::VAlign::kMiddle);
  label.setColor(Color::white());
  label.setOutline(5, Color::fromRgbHex(0x3A2E28));
  label.setText(text);
  // The same camera wiring as a worker's name tag, but with the plain UnitUI, since the sign's
  // text is fixed when it is built.
  if (units) {
    plat::GameObject& o = canvas.gameObject();
    auto& tag = o.addComponent<bakery::UnitUI>();
    tag.canvas.reset(&canvas);
    tag.uiCamera = &units->uiCamera;
    o.addComponent<bakery::ReadySignalListener>(
        units->uiCameraReady,
        bakery::GameAction<>::bind(o, &bakery::UnitUI::cameraActivated, "UnitUI",
                                   "cameraActivated"),
        bakery::GameAction<>::bind(o, &bakery::UnitUI::cameraDeactivated, "UnitUI",
                                   "cameraDeactivated"));
  }
  return canvas.gameObject();
}

// The manager, sitting on the stool behind the desk, tag always on.
bakery::IdleUnit& manager(plat::Scene& s, GameObject& deck, const WorkerBodyLinks& body) {
  // A worker's look in a blue apron and without a hat, which sets the manager apart from the
  // orange workers for hire.
  CharacterLook look = CharacterLook::worker(Color::fromRgbHex(0x4D96FF), 3);
  look.hat = CharacterLook::Hat::None;
  GameObject& m = Character::build(s, look, "Manager");
  m.transform().setParent(&deck.transform(), false);
  m.transform().setLocalPosition({0.3f, kDeckTop + 0.04f, 0.42f});
  m.transform().setLocalEulerAngles({0, 180, 0});
  auto& idle = m.addComponent<bakery::IdleUnit>();
  idle.animator.reset(m.getComponent<plat::Animator>());
  // Its tag is a worker's tag, kept on.
  bakery::AIUI& tag = WorkerBody::nameTag(s, m, body.units, {1.12f, 0.0035f, 46});
  idle.ui.reset(&tag);
  return idle;
}

}  // namespace

// Nothing is built here. The returned function does the work once per site, and each link it finds
// unset leaves that part of the hut without it.
AreaBuilder WorkersHutBuilder::make(Links l) {
  return [l](const AreaSite& site) -> bakery::PlotSubtile& {
    plat::Scene& s = site.scene;
    auto& hut = site.root.addComponent<bakery::WorkersHut>();
    hut.workerManager = l.workers;
    hut.nameManager = l.names;
    hut.popupManager = l.popupManager;
    // The window is read when a hut is built, not when make() runs, so the template behind the
    // pointer has to be filled before the first floor is made.
    if (l.window) hut.workersPopup = *l.window;
    // The platform travels 0.46 between these heights. At the low one the deck's top lies at -0.3
    // + 0.1 = -0.2, below the content's origin, and at the high one it is at 0.26.
    hut.platformLow = -0.3f;
    hut.platformHigh = 0.16f;
    hut.platformMoveTime = 1.0f;

    GameObject& deck = s.createObject("Platform", &site.content.transform());
    deck.transform().setLocalPosition({0, hut.platformHigh, 0});
    deck.addComponent<plat::MeshRenderer>(deckMesh(), hutMaterial());
    hut.platform.reset(&deck);
    // kSlotX has four entries, so kWorkersPerTile must not grow past four without adding
    // positions.
    for (int i = 0; i < bakery::WorkersHut::kWorkersPerTile; ++i) {
      GameObject& slot = s.createObject("Slot" + std::to_string(i), &deck.transform());
      slot.transform().setLocalPosition({kSlotX[i], kDeckTop, kSlotZ});
      slot.transform().setLocalEulerAngles({0, 180, 0});
      // The slot index doubles as the character variant, so the workers in a row are built from
      // different variants.
      bakery::AIUnit& u = WorkerBody::build(s, l.body, kApron, i, &slot.transform());
      u.transform().setLocalPosition(glm::vec3(0.0f));
      hut.units.emplace_back(&u);
    }
    hut.idleUnit.reset(&manager(s, deck, l.body));

    // The sign hangs from the content, not the deck. Its height is given again as signHeight
    // below, and the two have to agree.
    GameObject& signObj =
        sign(s, site.content, l.signText ? *l.signText : std::string(), 2.5f, l.body.units);
    hut.workSign.reset(&signObj);
    hut.signHeight = 2.5f;

    // Walking in opens the window.
    GameObject& zone = s.createObject("HutZone", &site.content.transform());
    // The zone covers x from -0.75 to 0.75 and z from -0.7 to 0.9, a little beyond the deck's 0.62
    // on each side, so the player triggers it just before reaching the deck.
    auto& trigger =
        zone.addComponent<plat::BoxCollider>(glm::vec3(1.5f, 1.0f, 1.6f), glm::vec3(0, 0.5f, 0.1f));
    trigger.setTrigger(true);
    auto& forward = zone.addComponent<plat::TriggerForwarder>();
    // The forwarder's callbacks hold the hut weakly, so a contact reported after the hut is gone
    // is ignored.
    plat::Weak<bakery::WorkersHut> hutW(&hut);
    forward.setEnter([hutW](plat::Collider& other) {
      if (bakery::WorkersHut* h = hutW.get()) h->enterShop(other);
    });
    forward.setExit([hutW](plat::Collider& other) {
      if (bakery::WorkersHut* h = hutW.get()) h->exitShop(other);
    });
    return hut;
  };
}

}  // namespace content
