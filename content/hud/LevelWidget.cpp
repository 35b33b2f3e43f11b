#include "content/hud/LevelWidget.h"

#include <string>

#include "content/characters/Character.h"
#include "content/characters/CharacterLook.h"
#include "content/data/GameData.h"
#include "content/hud/HudAssets.h"
#include "content/hud/WorldWindows.h"
#include "content/kit/HudKit.h"
#include "content/kit/WindowFrame.h"
#include "content/progression/ProgressionRun.h"
#include "content/units/UnitKit.h"
#include "content/world/WorldKit.h"
#include "game/core/Constants.h"
#include "game/services/Analytics.h"
#include "game/services/GameSounds.h"
#include "game/signals/GameEventListener.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIPill.h"
#include "game/units/LevelUp.h"
#include "game/units/LevelUpEquip.h"
#include "game/units/PlayerLevel.h"
#include "game/world/World.h"
#include "platform/anim/Animator.h"
#include "platform/base/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Renderable.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace content {
namespace {

using bakery::GameAction;
using plat::HAlign;
using plat::Icon;
using plat::RectTransform;

constexpr glm::vec2 kCenter{0.5f, 0.5f};

// Keeps a label on the player's carry capacity.
class CapacityLabel : public plat::Component {
 public:
  CapacityLabel(plat::Label& text, const bakery::VariableFloatSO& capacity)
      : text_(&text), capacity_(capacity) {}
  void onUpdate(float) override {
    const int c = static_cast<int>(capacity_.value);
    if (c == shown_) return;
    shown_ = c;
    if (plat::Label* l = text_.get()) l->setText(std::to_string(c));
  }

 private:
  plat::Weak<plat::Label> text_;
  const bakery::VariableFloatSO& capacity_;
  int shown_ = -1;
};

// A 3D model inside a window: the window's panel is drawn without depth over everything before
// it, so the model's renderers (the cosmetics put on it when it was made included) draw after
// the interface, testing depth only against themselves.
class OverWindow : public plat::Component {
 public:
  void onStart() override {
    for (plat::Renderable* r : gameObject().getComponentsInChildren<plat::Renderable>(true))
      for (const std::shared_ptr<plat::Material>& m : r->materials()) {
        m->setRenderQueue(plat::Material::kQueueTransparent + 100);
        m->setDepthTest(true);
        m->setDepthWrite(true);
      }
  }
};

// One upgrade to choose: its name, what the baker has now and what it will have, a button.
struct Choice {
  plat::Label* was;
  plat::Label* will;
};
Choice choiceCard(HudKit& k, plat::Transform& parent, const std::string& name, glm::vec2 pos,
                  uint32_t color, Icon icon, const std::string& caption, const std::string& button,
                  GameAction<> action) {
  const glm::vec2 size{380, 470};
  RectTransform& rt = k.node(name, parent, kCenter, size, pos);
  k.shadow(rt.transform(), kCenter, size, {0, 0}, 48);
  RectTransform& face = k.fill("Face", rt.transform());
  k.roundRect(face, HudColors::kCream, 48, false);
  RectTransform& disc = k.node("Disc", rt.transform(), {0.5f, 1}, {130, 130}, {0, -24});
  k.pill(disc, color);
  k.icon(disc.transform(), icon, kCenter, 90).setColor(plat::Color::white());
  RectTransform& capBox = k.node("Caption", rt.transform(), {0.5f, 1}, {360, 64}, {0, -164});
  k.text(capBox.transform(), caption, 44, HAlign::kCenter, HudColors::kInk);
  RectTransform& wasBox = k.node("Was", rt.transform(), {0.5f, 1}, {140, 80}, {-112, -228});
  auto& was = k.text(wasBox.transform(), "", 52, HAlign::kCenter, 0x8A7A6E);
  // Untinted: the arrow is drawn orange, and a tint only darkens it.
  auto& arrow = k.icon(rt.transform(), Icon::kArrow, {0.5f, 1}, 56, {0, -250});
  arrow.transform().setLocalEulerAngles({0, 0, -90});  // the icon points up: this way, on
  RectTransform& willBox = k.node("Will", rt.transform(), {0.5f, 1}, {140, 80}, {112, -228});
  auto& will = k.text(willBox.transform(), "", 60, HAlign::kCenter, color, 0);
  k.button("Pick", rt.transform(), {0.5f, 0}, {300, 110}, {0, 30}, HudColors::kPrimary, button,
           std::move(action), 44, 46);
  return {&was, &will};
}

plat::Template levelUpWindow(HudKit& ui, HudAssets& hud, WorldKit& kit,
                             bakery::GameStatusSO& status, ProgressionRun& progression) {
  HudKit* k = &ui;
  HudAssets* h = &hud;
  WorldKit* wk = &kit;
  bakery::GameStatusSO* gs = &status;
  ProgressionRun* run = &progression;
  bakery::Analytics* analytics = &ui.scene().require<bakery::Analytics>("the level-up window");
  return plat::Template(
      "LevelUp", [k, h, wk, gs, run, analytics](plat::Scene& s) -> plat::GameObject& {
        const GameData& data = wk->data;
        WindowFrame f = WindowFrame::build(*k, "LevelUp", {900, 1220}, data.levelTexts.title,
                                           HudColors::kSecondary);
        plat::GameObject& root = f.root->gameObject();
        plat::Transform& p = f.panel->transform();
        RectTransform& lvBox = k->node("Level", p, {0.5f, 1}, {600, 90}, {0, -100});
        auto& level = k->text(lvBox.transform(), "", 64, HAlign::kCenter, HudColors::kInk, 0);
        // The baker on a warm glow, dressed as the player is, cheering.
        RectTransform& stage = k->node("Stage", p, {0.5f, 1}, {400, 400}, {0, -215});
        k->pill(stage, 0xFFF1C2, false);
        RectTransform& feet = k->node("Feet", stage.transform(), {0.5f, 0}, {10, 10}, {0, 40});
        CharacterLook look = CharacterLook::baker();
        look.hat = CharacterLook::Hat::None;
        plat::GameObject& baker = Character::build(s, look, "Baker");
        baker.transform().setParent(&feet.transform(), false);
        baker.transform().setLocalScale(glm::vec3(270.0f));
        baker.transform().setLocalEulerAngles({-10, 180, 0});
        baker.setLayerRecursive(bakery::Constants::layerUI);
        plat::Transform* hatSlot = baker.transform().find("HatSlot");
        const bakery::WorldVariables* vars = &wk->variables;
        auto& equip = baker.addComponent<bakery::LevelUpEquip>();
        equip.jacketContainer.reset(&baker);
        equip.hatContainer.reset(hatSlot ? &hatSlot->gameObject() : nullptr);
        equip.sRenderer.reset(baker.getComponent<plat::SkinnedMeshRenderer>());
        equip.gameStatus = gs;
        equip.presentTemplate = [vars](int n) -> const plat::Template* {
          const bakery::World* w = vars->world.value.get();
          return w ? w->presentTemplate(n) : nullptr;
        };
        equip.defaultHat = &vars->defaultHat;
        baker.addComponent<OverWindow>();
        const auto pick = [&](auto method, const char* name) {
          return GameAction<>::bind(root, method, "LevelUp", name);
        };
        const Choice capacity =
            choiceCard(*k, p, "Capacity", {-215, -300}, HudColors::kSecondary, Icon::kPlus,
                       data.levelTexts.capacity, data.levelTexts.pick,
                       pick(&bakery::LevelUp::levelUpCapacity, "levelUpCapacity"));
        const Choice speed =
            choiceCard(*k, p, "Speed", {215, -300}, 0x4D96FF, Icon::kArrow, data.levelTexts.speed,
                       data.levelTexts.pick, pick(&bakery::LevelUp::levelUpSpeed, "levelUpSpeed"));
        root.addComponent<bakery::LevelUp>(
            bakery::PopupWindow::Links{f.panel, &h->screenCenter, &h->popupClosed},
            bakery::LevelUp::Texts{
                .level = &level,
                .oldCapacity = capacity.was,
                .newCapacity = capacity.will,
                .oldSpeed = speed.was,
                .newSpeed = speed.will,
                .animator = baker.getComponent<plat::Animator>(),
                .animationToPlay = "Cheer",
                .choiceMade = [run, analytics](int plevel, bakery::LevelUp::Choice choice) {
                  analytics->levelUpChoice(run->lastFloor(), plevel, choice);
                }});
        return root;
      });
}

}  // namespace

bakery::PlayerLevel& LevelWidget::build(HudKit& ui, plat::Transform& root, HudAssets& hud,
                                        WorldKit& kit, bakery::GameStatusSO& status,
                                        ProgressionRun& progression) {
  plat::Scene& s = ui.scene();
  RectTransform& rt = ui.node("PlayerLevel", root, {1, 1}, {210, 250}, {-30, -430});
  // Under the settings button. The badge: a gold disc with the level, a star over it.
  RectTransform& badge = ui.node("Badge", rt.transform(), {0.5f, 1}, {170, 170}, {0, 0});
  ui.shadow(badge.transform(), kCenter, {170, 170}, {0, 0}, 85, true);
  ui.pill(badge, HudColors::kCoin);
  RectTransform& numBox = ui.fill("Number", badge.transform());
  auto& number = ui.text(numBox.transform(), "1", 80, HAlign::kCenter, 0xFFFFFF, 6);
  ui.icon(badge.transform(), Icon::kStar, {0.5f, 1}, 64, {0, 24});
  // The points towards the next level.
  RectTransform& track = ui.node("Track", rt.transform(), {0.5f, 1}, {190, 40}, {0, -180});
  auto& trackPill = track.gameObject().addComponent<bakery::UIPill>();
  trackPill.setVerticalGradient(plat::Color(0.23f, 0.18f, 0.16f, 0.62f),
                                plat::Color(0.23f, 0.18f, 0.16f, 0.5f));
  RectTransform& fillRt = ui.node("Fill", track.transform(), {0, 0.5f}, {174, 26}, {8, 0});
  auto& fill = fillRt.gameObject().addComponent<plat::UiImage>();
  fill.setColor(HudColors::of(HudColors::kCoin));
  fill.setType(plat::UiImage::Type::kFilled);
  fill.setFillMethod(plat::UiImage::FillMethod::kHorizontal);
  fill.setFillAmount(0);
  // The carry capacity, shown from the first point on.
  RectTransform& cap = ui.node("Capacity", rt.transform(), {0.5f, 1}, {150, 64}, {0, -230});
  ui.pill(cap, HudColors::kInk, false);
  ui.icon(cap.transform(), Icon::kCookie, {0, 0.5f}, 52, {6, 0});
  RectTransform& capBox = ui.node("Count", cap.transform(), {1, 0.5f}, {90, 60}, {-8, 0});
  auto& capText = ui.text(capBox.transform(), "", 40, HAlign::kCenter, 0xFFFFFF, 4);
  cap.gameObject().addComponent<CapacityLabel>(capText, UnitKit::of(s).playerCapacity);

  plat::Template window = levelUpWindow(ui, hud, kit, status, progression);
  WorldWindows* windows = hud.windows.get();
  bakery::LevelUpManagerSO* levels = &progression.levels;
  if (windows) {
    windows->titleOf = [levels](int) {
      return bakery::NewTilePopup::Title{levels->descrptionPopup(), levels->jobDescriptionPopup()};
    };
    windows->newTitleOpened = [levels] { levels->unlock(); };
  }
  auto& level = rt.gameObject().addComponent<bakery::PlayerLevel>();
  level.levelNo.reset(&number);
  level.levelProgress.reset(&fill);
  level.capacityUI.reset(&cap.gameObject());
  level.levelUpPopup = window;
  level.openNewTitle = [windows] {
    if (windows) windows->openNewTitle();
  };
  level.gameStatus = &status;
  level.popupManager = &hud.popupManager;
  level.messagePool = &hud.messagePool;
  level.levelUpManager = levels;
  level.jobsManager = progression.jobs.get();
  level.levelUpSound = hud.sounds ? &hud.sounds->levelUp() : nullptr;
  level.report = progression.awards.get();
  UnitKit::of(s).playerLevel.value.reset(&level);
  return level;
}

}  // namespace content
