#include "content/sales/SalesKit.h"

#include "content/characters/Character.h"
#include "content/characters/CharacterLook.h"
#include "content/kit/HudKit.h"
#include "content/production/CarryStackBuilder.h"
#include "content/sales/SalesMeshes.h"
#include "content/sales/ShopSigns.h"
#include "content/units/UnitKit.h"
#include "game/core/Constants.h"
#include "game/production/CashPile.h"
#include "game/production/Cashier.h"
#include "game/production/Customer.h"
#include "game/units/SpeechBubble.h"
#include "platform/anim/Animator.h"
#include "platform/base/Format.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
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
using plat::Scene;

const Color kGoldTint{1.0f, 0.86f, 0.42f, 1.0f};
constexpr float kBarWidth = 0.5f;

GameObject& meshObject(Scene& s, const char* name, GameObject& parent,
                       std::shared_ptr<plat::Mesh> mesh, std::shared_ptr<plat::Material> m,
                       const glm::vec3& at) {
  GameObject& o = s.createObject(name, &parent.transform());
  o.transform().setLocalPosition(at);
  o.addComponent<plat::MeshRenderer>(std::move(mesh), std::move(m));
  return o;
}

// A label on a small world canvas that turns to the camera.
plat::Label& worldLabel(Scene& s, GameObject& parent, const glm::vec3& at, float fontSize) {
  plat::Canvas& canvas = plat::makeCanvas(s, "Text", plat::CanvasMode::kWorld, &parent.transform());
  canvas.transform().setLocalPosition(at);
  canvas.transform().setLocalScale(0.004f);
  canvas.setTextPixelScale(1.0f);
  canvas.gameObject().getComponent<plat::RectTransform>()->setSize({120, 70});
  plat::RectTransform& r = plat::makeUiObject(s, "Label", &canvas.transform());
  r.setAnchors({0, 0}, {1, 1});
  r.setSizeDelta({0, 0});
  auto& label = r.gameObject().addComponent<plat::Label>();
  label.setFontSize(fontSize);
  label.setRichText(true);
  label.setAlignment(plat::HAlign::kCenter, plat::VAlign::kMiddle);
  label.setColor(Color::fromRgbHex(0x3A2E28));
  return label;
}

}  // namespace

SalesKit::SalesKit() {
  props = plat::Material::lit(Color::white(), "shop prop");
  gold = plat::Material::lit(kGoldTint, "gold");

  bakery::CashCollectSO* policy = &cashPolicy;
  auto billsMesh = SalesMeshes::bills();
  auto barMesh = SalesMeshes::goldBar();
  auto mat = props;
  pile = plat::Template("CashPile", [=](Scene& s) -> GameObject& {
    GameObject& o = s.createObject("CashPile");
    o.setLayer(bakery::Constants::layerCollectable);
    auto& body = o.addComponent<plat::Rigidbody>(0.2f);
    auto& box = o.addComponent<plat::BoxCollider>(glm::vec3(0.32f, 0.06f, 0.2f));
    auto& p = o.addComponent<bakery::CashPile>();
    GameObject& bills = meshObject(s, "Bills", o, billsMesh, mat, {0, 0, 0});
    GameObject& bar = meshObject(s, "GoldBar", o, barMesh, mat, {0, 0, 0});
    bar.setActive(false);
    p.bills.reset(&bills);
    p.goldBar.reset(&bar);
    p.type = policy;
    p.body.reset(&body);
    p.collider.reset(&box);
    p.renderer.reset(bills.getComponent<plat::MeshRenderer>());
    p.dropScale = 1.0f;
    p.normalScale = 1.0f;
    return o;
  });

  auto variant = std::make_shared<int>(0);
  auto crownMesh = SalesMeshes::crown();
  auto bubbleMesh = SalesMeshes::bubble();
  auto barBack = SalesMeshes::bar(kBarWidth + 0.04f);
  auto barFill = SalesMeshes::bar(kBarWidth);
  SalesKit* self = this;
  customer = plat::Template("Customer", [=](Scene& s) -> GameObject& {
    CharacterLook look = CharacterLook::customer((*variant)++);
    GameObject& root = Character::build(s, look, "Customer");
    auto normal = Character::bodyMesh(look);
    look.bodyWidth = 1.3f;
    auto fat = Character::bodyMesh(look);
    auto& c = root.addComponent<bakery::Customer>();
    c.frustum = &UnitKit::of(s).frustum;  // a sale out of view skips its flights
    c.walkSpeed = 2.6f;
    c.skinnyCookies = 10;
    c.sendCash = self->sendCash;

    GameObject& mouth = s.createObject("Mouth", &root.transform());
    mouth.transform().setLocalPosition({0, 0.82f, 0.18f});
    GameObject& wallet = s.createObject("Wallet", &root.transform());
    wallet.transform().setLocalPosition({0, 0.55f, 0.1f});
    c.mouth.reset(&mouth);
    c.wallet.reset(&wallet);

    plat::Transform* hatSlot = root.transform().find("HatSlot");
    GameObject& crown = meshObject(s, "Crown", hatSlot ? hatSlot->gameObject() : root, crownMesh,
                                   mat, hatSlot ? glm::vec3(0, 0.02f, 0) : glm::vec3(0, 1.1f, 0));
    crown.setActive(false);
    // A gold customer's badge: how many times it pays.
    UnitKit& units = UnitKit::of(s);
    const ShopSigns::Facing facing{&units.uiCameraReady, &units.uiCamera};
    auto badge = ShopSigns::pill(s, root, "GoldBadge", {-0.34f, 1.58f, 0}, HudColors::kSecondary,
                                 40, facing, 2.6f);
    auto badgeWords = std::make_shared<std::string>(plat::format(c.goldFormat, c.goldMultiplier));
    c.badgeText = [badgeWords](const std::string& t) { *badgeWords = t; };

    // The order: a bubble with the goods still wanted, and a bar filling as they arrive.
    GameObject& bubble = meshObject(s, "Bubble", root, bubbleMesh, mat, {0.32f, 1.55f, 0});
    plat::Label& count = worldLabel(s, bubble, {0, 0.01f, -0.03f}, 40);
    GameObject& bar = s.createObject("Bar", &root.transform());
    bar.transform().setLocalPosition({0, 1.28f, 0});
    meshObject(s, "Back", bar, barBack, plat::Material::unlit(Color::fromRgbHex(0x3A2E28)),
               {0, 0, 0.005f});
    GameObject& fill =
        meshObject(s, "Fill", bar, barFill, plat::Material::unlit(Color::white()), {0, 0, 0});
    bar.setActive(false);
    c.progressBar.reset(&bar);

    plat::Weak<plat::SkinnedMeshRenderer> skin(root.getComponent<plat::SkinnedMeshRenderer>());
    plat::Weak<plat::Animator> anim(root.getComponent<plat::Animator>());
    plat::Weak<GameObject> crownW(crown), bubbleW(bubble), barW(bar), fillW(fill);
    plat::Weak<plat::Label> countW(count);
    c.renderer.reset(skin.get());
    c.look = [skin, normal, fat, crownW, badge, badgeWords](bool gold, bool isFat) {
      if (auto* r = skin.get()) {
        r->setSharedMesh(isFat ? fat : normal);
        r->setColor(gold ? kGoldTint : Color::white());
      }
      if (auto* cr = crownW.get()) cr->setActive(gold);
      badge(gold ? *badgeWords : std::string());
    };
    c.walkAnimation = [anim](bool on) {
      if (auto* a = anim.get()) a->setBool("Walk", on);
    };
    c.counterText = [countW, bubbleW](const std::string& t) {
      if (auto* l = countW.get()) l->setText(t);
      if (auto* b = bubbleW.get()) b->setActive(!t.empty());
    };
    plat::Weak<bakery::SpeechBubble> speech(
        ShopSigns::speechBubble(s, root, {0.32f, 1.62f, 0}, 44, facing));
    c.say = [speech](const std::string& t) {
      if (auto* b = speech.get()) b->say(t);
    };
    c.showBar = [barW](bool on) {
      if (auto* b = barW.get()) b->setActive(on);
    };
    c.barFill = [fillW](float f) {
      if (auto* o = fillW.get()) {
        const float w = std::max(0.001f, f);
        o->transform().setLocalScale({w, 1.0f, 1.0f});
        o->transform().setLocalPosition({-kBarWidth * 0.5f * (1.0f - w), 0, 0});
      }
    };
    c.barColor = [fillW](const Color& col) {
      if (auto* o = fillW.get())
        if (auto* r = o->getComponent<plat::MeshRenderer>()) r->setColor(col);
    };
    return root;
  });

  cashier = plat::Template("Cashier", [](Scene& s) -> GameObject& {
    GameObject& root =
        Character::build(s, CharacterLook::worker(Color::fromRgbHex(0xE9A1B7), 2), "Cashier");
    root.setLayerRecursive(bakery::Constants::layerContainer);
    auto& body = root.addComponent<plat::Rigidbody>();
    body.setKinematic(true);
    auto& capsule = root.addComponent<plat::CapsuleCollider>(0.25f, 1.0f, 1, glm::vec3(0, 0.5f, 0));
    capsule.setTrigger(true);
    auto& c = root.addComponent<bakery::Cashier>();
    c.renderer.reset(root.getComponent<plat::SkinnedMeshRenderer>());
    plat::Weak<plat::Animator> anim(root.getComponent<plat::Animator>());
    c.walkAnimation = [anim](bool on) {
      if (auto* a = anim.get()) a->setBool("Walk", on);
    };
    GameObject& slot = s.createObject("Stack", &root.transform());
    slot.transform().setLocalPosition({0, 0.42f, 0.32f});
    CarryStackWiring w;
    w.player = false;
    CarryStackBuilder::attach(s, slot, w);
    UnitKit& units = UnitKit::of(s);
    c.nameLabel = ShopSigns::pill(s, root, "NameLabel", {0, 1.5f, 0}, HudColors::kInk, 34,
                                  {&units.uiCameraReady, &units.uiCamera}, 7.0f);
    return root;
  });
}

SalesKit& SalesKit::of(Scene& scene) {
  return scene.require<SalesKit>("the shop's builders");
}

}  // namespace content
