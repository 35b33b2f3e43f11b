#include "content/units/BakerTemplate.h"

#include "content/characters/Character.h"
#include "content/production/CarryStackBuilder.h"
#include "content/units/UnitKit.h"
#include "game/core/Constants.h"
#include "game/production/Cookie.h"
#include "game/services/GameSounds.h"
#include "game/signals/GameEventListener.h"
#include "game/signals/ReadySignalListener.h"
#include "game/units/JoyStickListener.h"
#include "game/units/Player.h"
#include "game/units/PlayerLevel.h"
#include "game/world/Spend.h"
#include "game/world/World.h"
#include "game/world/WorldSignals.h"
#include "game/world/WorldVariables.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shapes.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {
namespace {

using plat::Color;

const std::shared_ptr<plat::Material>& propMaterial() {
  static const std::shared_ptr<plat::Material> m = plat::Material::lit(Color::white(), "baker");
  return m;
}

std::shared_ptr<plat::Mesh> toqueMesh() {
  plat::MeshBuilder b;
  b.setColor(Color::fromRgbHex(0xF1F1F1));
  b.setTransform({0, 0.05f, 0});
  plat::Shapes::roundedCylinder(b, 0.165f, 0.13f, 0.03f, 16, 2);
  // A tall puffy crown of overlapping balls.
  b.setColor(Color::fromRgbHex(0xFAFAFA));
  const glm::vec3 puffs[] = {{0, 0.27f, 0},          {0.1f, 0.22f, 0.05f},    {-0.1f, 0.22f, 0.05f},
                             {0.06f, 0.23f, -0.09f}, {-0.07f, 0.23f, -0.08f}, {0, 0.36f, 0}};
  for (const auto& p : puffs) {
    b.setTransform(p);
    plat::Shapes::sphere(b, 0.125f, 14, 8);
  }
  return b.build("toque");
}

std::shared_ptr<plat::Mesh> spatulaMesh() {
  plat::MeshBuilder b;
  b.setColor(Color::fromRgbHex(0xB07A4A));
  b.setTransform({0, -0.02f, 0.1f}, {90, 0, 0});
  plat::Shapes::cylinder(b, 0.018f, 0.22f, 8);
  b.setColor(Color::fromRgbHex(0xD9D4CC));
  b.setTransform({0, -0.02f, 0.27f});
  plat::Shapes::roundedBox(b, {0.11f, 0.02f, 0.13f}, 0.01f, 1);
  return b.build("spatula");
}

// Gold stars thrown up around the baker at a level-up.
plat::ParticleSettings levelBurst() {
  plat::ParticleSettings p;
  p.duration = 0.8f;
  p.bursts.push_back({0.0f, 36});
  p.lifetimeMin = 0.8f;
  p.lifetimeMax = 1.3f;
  p.speedMin = 2.0f;
  p.speedMax = 3.6f;
  p.sizeMin = 0.08f;
  p.sizeMax = 0.15f;
  p.colorMin = plat::Color::fromRgbHex(0xFFC83D);
  p.colorMax = plat::Color::fromRgbHex(0xFFF1C2);
  p.shape = plat::ParticleSettings::Shape::Cone;
  p.radius = 0.35f;
  p.coneAngle = 40.0f;
  p.gravity = glm::vec3(0, -5.0f, 0);
  p.sizeEnd = 0.2f;
  return p;
}

}  // namespace

plat::Template BakerTemplate::toque() {
  return plat::Template("Toque", [](plat::Scene& s) -> plat::GameObject& {
    plat::GameObject& o = s.createObject("Toque");
    o.transform().setLocalPosition({0, -0.16f, 0});
    o.addComponent<plat::MeshRenderer>(toqueMesh(), propMaterial());
    return o;
  });
}

plat::Template BakerTemplate::spatula() {
  return plat::Template("Spatula", [](plat::Scene& s) -> plat::GameObject& {
    plat::GameObject& o = s.createObject("Spatula");
    o.addComponent<plat::MeshRenderer>(spatulaMesh(), propMaterial());
    return o;
  });
}

plat::Template BakerTemplate::make(const BakerLinks& links) {
  return plat::Template("Player", [links](plat::Scene& s) -> plat::GameObject& {
    CharacterLook look = CharacterLook::baker();
    look.hat = CharacterLook::Hat::None;  // the hat is a cosmetic the player wears
    plat::GameObject& root = Character::build(s, look, "Player");
    root.setLayerRecursive(bakery::Constants::layerPlayer);

    auto& body = root.addComponent<plat::Rigidbody>();
    body.setKinematic(true);  // moved by the unit's own probes, never by the solver
    root.addComponent<plat::CapsuleCollider>(0.25f, 1.0f, 1, glm::vec3(0, 0.5f, 0));

    plat::GameObject& detector = s.createObject("Detector", &root.transform());
    // The carry stack's place: the goods ride in front of the baker's hands.
    plat::GameObject& stack = s.createObject("Stack", &root.transform());
    stack.transform().setLocalPosition({0, 0.42f, 0.32f});
    plat::Transform* hatSlot = root.transform().find("HatSlot");
    plat::Transform* toolSlot = root.transform().find("ToolSlot");

    root.addComponent<bakery::Spend>();  // the baker is the one who pays at price tags
    auto& p = root.addComponent<bakery::Player>();
    p.walkSpeed = 3.6f;
    p.climbSpeed = 2.0f;
    p.detectorPosition = {0.0f, 0.5f, 0.3f};
    p.detectorRadius = 0.18f;
    p.animator.reset(root.getComponent<plat::Animator>());
    p.detectorBase.reset(&detector);
    if (toolSlot) p.toolContainer.reset(&toolSlot->gameObject());
    if (hatSlot) p.hatContainer.reset(&hatSlot->gameObject());
    p.jacketContainer.reset(&root);
    p.sRenderer.reset(root.getComponent<plat::SkinnedMeshRenderer>());
    p.gameStatus = links.gameStatus;
    p.database = links.database;
    if (links.sounds) p.scoop = &links.sounds->scoop();
    if (UnitKit* kit = links.kit) {
      p.inputController = &kit->joyStick;
      p.playerReady = &kit->playerReady;
      p.lockAltitude = &kit->lockAltitude;
      p.playerMoved = &kit->playerMoved;
      p.cameraDistance = &kit->cameraDistance;
      p.workAreaHeight = &kit->workAreaHeight;
      p.playerCapacity = &kit->playerCapacity;
      p.storageType = kit->storage;
      root.addComponent<bakery::JoyStickListener>(
          kit->joyStick,
          bakery::GameAction<>::bind(root, &bakery::Player::startMoving, "Player", "startMoving"),
          bakery::GameAction<>::bind(root, &bakery::Player::stopMoving, "Player", "stopMoving"),
          bakery::GameAction<glm::vec2>::bind(root, &bakery::Player::moveTowards, "Player",
                                              "moveTowards"));
    }
    if (bakery::WorldVariables* v = links.variables) {
      CarryStackWiring carry;
      carry.grid = &v->collectorGrid;
      carry.initialCapacity = &v->playerInitialCapacity;
      carry.capacityIncrement = &v->playerCapacityIncrement;
      carry.gameStatus = links.gameStatus;
      bakery::GameSounds* sounds = links.sounds;
      if (UnitKit* kit = links.kit) {
        carry.packIsEmpty = &kit->packIsEmpty;
        carry.packIsFull = &kit->packIsFull;
        carry.counter = true;
        carry.cameraReady = &kit->uiCameraReady;
        carry.uiCamera = &kit->uiCamera;
      }
      carry.packFullSound = sounds ? &sounds->packFull() : nullptr;
      carry.world = &v->world;
      CarryStackBuilder::attach(s, stack, carry);
      p.playerTransform = &v->playerTrans;
      p.maxFallDistance = &v->maxFallDistance;
      p.workTool = &v->playerToolTemplate;
      p.defaultHat = &v->defaultHat;
      p.presentTemplate = [v](int n) -> const plat::Template* {
        const bakery::World* w = v->world.value.get();
        return w ? w->presentTemplate(n) : nullptr;
      };
    }
    if (UnitKit* kit = links.kit) {
      // Every good the baker picks up is a point of the player level and may count towards a
      // Big Order; the level widget applies the upgrades once the baker stands.
      bakery::VariableRefSO<bakery::PlayerLevel>* level = &kit->playerLevel;
      p.levelItemCollected = [level](plat::Component& item) {
        bakery::PlayerLevel* l = level->value.get();
        if (!l) return;
        l->itemCollected(item);
        if (dynamic_cast<bakery::Cookie*>(&item)) l->playerProgress();
      };
      plat::GameObject& burst = s.createObject("LevelBurst", &root.transform());
      burst.transform().setLocalPosition({0, 1.1f, 0});
      auto& particles = burst.addComponent<plat::ParticleSystem>(levelBurst());
      plat::Weak<bakery::Player> player(&p);
      plat::Weak<plat::ParticleSystem> sparkle(&particles);
      root.addComponent<bakery::ReadySignalListener>(
          kit->playerReady, bakery::GameAction<>::call(
                                [level, player, sparkle] {
                                  if (bakery::PlayerLevel* l = level->value.get())
                                    l->setPlayer(player.get(), sparkle.get());
                                },
                                "setPlayer"));
    }
    if (bakery::WorldSignals* sig = links.signals) {
      root.addComponent<bakery::ReadySignalListener>(
          sig->uiReady,
          bakery::GameAction<>::bind(root, &bakery::Player::uiReady, "Player", "uiReady"));
      // A ladder being climbed moves with the world.
      root.addComponent<bakery::GameEventFloatListener>(
          sig->worldMoved,
          bakery::GameAction<float>::bind(root, &bakery::Unit::worldMoved, "Player", "worldMoved"));
    }
    return root;
  });
}

}  // namespace content
