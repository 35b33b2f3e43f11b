#include "content/huddemo/HudDemo.h"

#include <string>
#include <vector>

#include "content/huddemo/DemoWindows.h"
#include "content/kit/HudKit.h"
#include "game/core/debug/Log.h"
#include "game/core/events/GameEventListener.h"
#include "game/core/events/Move.h"
#include "game/core/events/Movers.h"
#include "game/core/status/GameStatusSO.h"
#include "game/services/GameSounds.h"
#include "game/services/Music.h"
#include "game/services/SFX.h"
#include "game/ui/DebugTool.h"
#include "game/ui/Disabler.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UI.h"
#include "game/ui/UIButton.h"
#include "game/ui/UICounter.h"
#include "game/ui/UIPill.h"
#include "game/ui/UIPopupTrigger.h"
#include "game/ui/UIRoundRect.h"
#include "game/ui/WarningIcon.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundBank.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace content {

using bakery::GameAction;
using plat::Color;
using plat::HAlign;
using plat::Icon;
using plat::RectTransform;

namespace {
constexpr float kFov = 40.0f;
constexpr int kSoundChannels = 8;
}  // namespace

struct HudDemo::Built {
  plat::Template windows[3];
  plat::Weak<bakery::DebugTool> debug;
};

HudDemo::HudDemo(bakery::GameStatusSO& status, bakery::GameEventFloatSO& coinsUpdated,
                 bakery::GameEventFloatSO& gemsUpdated, Options options)
    : status_(status),
      coinsUpdated_(coinsUpdated),
      gemsUpdated_(gemsUpdated),
      options_(options),
      sfx_(&status) {}

HudDemo::~HudDemo() = default;

bakery::DebugTool* HudDemo::debugTool() const {
  return built_ ? built_->debug.get() : nullptr;
}

void HudDemo::registerLevel(plat::Scene& scene) {
  scene.registerLevel(kLevel, [this](plat::Scene& s) { build(s); });
}

void HudDemo::openWindow(int which) {
  if (!built_ || which < 0 || which > 2) return;
  if (bakery::PopupManager* m = popupManager()) m->open(built_->windows[which], true);
}

bool HudDemo::build(plat::Scene& scene) {
  plat::UiSystem* uiSystem = scene.service<plat::UiSystem>();
  if (!uiSystem || !scene.service<bakery::Movers>()) {
    bakery::Log::reportIn(scene, std::string("HudDemo needs the scene's ") +
                                     (uiSystem ? "Movers" : "UiSystem") + " service");
    return false;
  }
  const plat::IconSheet* icons = &uiSystem->resources().icons();
  scene.createObject("Move").addComponent<bakery::Move>();

  // Sound: one object of channels and the music, when there is an audio system.
  plat::AudioSystem* audio = scene.service<plat::AudioSystem>();
  if (audio && !sounds_) sounds_ = std::make_unique<bakery::GameSounds>(sfx_, audio->clips());
  if (audio) {
    plat::GameObject& sfxObj = scene.createObject("SFX");
    std::vector<plat::AudioSource*> sources;
    for (int i = 0; i < kSoundChannels; ++i)
      sources.push_back(&sfxObj.addComponent<plat::AudioSource>());
    sfxObj.addComponent<bakery::SFX>(sfx_, sources);
    plat::GameObject& musicObj = scene.createObject("Music");
    auto& musicSource = musicObj.addComponent<plat::AudioSource>(plat::AudioBus::Music);
    musicSource.setVolume(0.5f);
    musicObj.addComponent<bakery::Music>(musicSource, audio->clip(plat::SoundBank::kMusic),
                                         &status_);
  }
  bakery::SoundEffectSO* click = sounds_ ? &sounds_->click() : nullptr;
  kit_ = std::make_unique<HudKit>(scene, icons, click);
  HudKit& kit = *kit_;
  built_ = std::make_unique<Built>();

  // The canvas rides on the camera rig as the HUD root.
  plat::CameraRig rig = plat::CameraRig::create(scene);
  plat::Canvas& canvas = plat::makeCanvas(scene, "HUD");
  canvas_ = &canvas;
  auto& ui = canvas.gameObject().addComponent<bakery::UI>(
      bakery::UI::Links{&screenCenter_, &uiReady_, &ui_});
  ui.cameraActivated(rig.ui->gameObject(), rig.root->transform(), kFov);
  plat::Transform& root = canvas.transform();

  const auto listen = [&](plat::GameObject& obj, auto method, const char* component,
                          const char* name) {
    obj.addComponent<bakery::GameEventBoolListener>(
        popupActive_, GameAction<bool>::bind(obj, method, component, name));
  };

  // Backdrop: sky over a cream bakery floor with a darker edge.
  {
    const float scale = bakery::UI::designerScale(scene);
    RectTransform& sky = kit.fill("Sky", root);
    auto& shape = sky.gameObject().addComponent<bakery::UIRoundRect>();
    shape.topLeft = shape.topRight = shape.bottomLeft = shape.bottomRight = false;
    shape.setVerticalGradient(HudColors::of(HudColors::kSkyTop),
                              HudColors::of(HudColors::kSkyBottom));
    shape.setRaycastTarget(false);
    // Anchored by fractions of the screen, so the floor keeps its share on every screen.
    RectTransform& floor = kit.fill("Floor", root);
    floor.setAnchors({0, 0}, {1, 0.42f});
    auto& f = floor.gameObject().addComponent<bakery::UIRoundRect>();
    f.bottomLeft = f.bottomRight = false;
    f.cornerRadius = 80;
    f.setVerticalGradient(HudColors::of(HudColors::kCream), HudColors::lighter(0xF9D3B5, 0.2f));
    f.setRaycastTarget(false);
    RectTransform& edge = kit.fill("Edge", root);
    edge.setAnchors({0, 0.4f}, {1, 0.4f});
    edge.setSizeDelta({-60 * scale, 28 * scale});
    auto& e = edge.gameObject().addComponent<bakery::UIPill>();
    e.setVerticalGradient(HudColors::of(HudColors::kCreamSide),
                          HudColors::darker(HudColors::kCreamSide, 0.1f));
    e.setRaycastTarget(false);
  }

  // Counters: a dark pill, the currency's coin or gem in a disc, a bold outlined number.
  const auto counter = [&](const char* name, glm::vec2 anchor, glm::vec2 pos,
                           bakery::VariableStringSO& iconTag, bakery::GameEventFloatSO& signal) {
    RectTransform& rt = kit.node(name, root, anchor, {400, 120}, pos);
    RectTransform& slide = kit.fill("Anchor", rt.transform());
    kit.shadow(slide.transform(), {0.5f, 0.5f}, {400, 110}, {0, 0}, 55);
    RectTransform& body = kit.node("Body", slide.transform(), {0.5f, 0.5f}, {400, 110});
    auto& pill = body.gameObject().addComponent<bakery::UIPill>();
    pill.setVerticalGradient(Color(0.23f, 0.18f, 0.16f, 0.62f), Color(0.23f, 0.18f, 0.16f, 0.5f));
    RectTransform& disc = kit.node("Disc", slide.transform(), {0, 0.5f}, {130, 130}, {-10, 0});
    kit.pill(disc, 0xFFFFFF, false);
    RectTransform& iconBox = kit.node("IconBox", disc.transform(), {0.5f, 0.5f}, {110, 110});
    auto& icon = kit.text(iconBox.transform(), "", 96);
    icon.setSpriteScale(1.15f);
    RectTransform& number =
        kit.node(std::string(name) + "Number", slide.transform(), {1, 0.5f}, {270, 110}, {-36, 0});
    auto& count = kit.text(number.transform(), "0", 64, HAlign::kRight, 0xFFFFFF, 6);
    auto& c = rt.gameObject().addComponent<bakery::UICounter>(
        bakery::UIBasicElement::Layout{&slide, {0, 320}, 0, &counterBehavior_}, &icon, &count,
        &iconTag);
    listen(rt.gameObject(), &bakery::UIBasicElement::popupStatusChanged, "UICounter",
           "popupStatusChanged");
    rt.gameObject().addComponent<bakery::GameEventFloatListener>(
        signal, GameAction<float>::bind(rt.gameObject(), &bakery::UICounter::updateCounter,
                                        "UICounter", "updateCounter"));
    return &c;
  };
  counter("Coins", {0, 1}, {60, -120}, coinIcon_, coinsUpdated_);
  counter("Gems", {1, 1}, {-40, -120}, gemIcon_, gemsUpdated_);

  // The windows and the button column that opens them.
  const DemoWindowLinks links{&screenCenter_, &popupClosed_, &status_};
  built_->windows[0] = DemoWindows::orders(kit, links);
  built_->windows[1] = DemoWindows::pets(kit, links);
  built_->windows[2] = DemoWindows::daily(kit, links);
  struct Entry {
    const char* name;
    const char* caption;
    Icon icon;
    uint32_t color;
  };
  const Entry column[] = {{"Orders", "Orders", Icon::kClock, HudColors::kSecondary},
                          {"Pets", "Pets", Icon::kEgg, 0xB983FF},
                          {"Gift", "Gift", Icon::kStar, HudColors::kPrimary}};
  for (int i = 0; i < 3; ++i) {
    const Entry& en = column[i];
    RectTransform& rt = kit.node(en.name, root, {1, 0.5f}, {190, 210}, {-40, 420 - 250.0f * i});
    RectTransform& slide = kit.fill("Anchor", rt.transform());
    rt.gameObject().addComponent<bakery::UIPopupTrigger>(
        bakery::UIBasicElement::Layout{&slide, {360, 0}, 0, &buttonBehavior_}, &popupManager_,
        built_->windows[i]);
    listen(rt.gameObject(), &bakery::UIBasicElement::popupStatusChanged, "UIPopupTrigger",
           "popupStatusChanged");
    auto& b = kit.button("Button", slide.transform(), {0.5f, 1}, {190, 190}, {0, 0}, en.color, "",
                         GameAction<>::bind(rt.gameObject(), &bakery::UIPopupTrigger::showPopup,
                                            "UIPopupTrigger", "showPopup"),
                         52);
    plat::Transform& face = *b.transform().find("Face");
    kit.icon(face, en.icon, {0.5f, 0.5f}, 110, {0, 18}).setColor(Color::white());
    RectTransform& cap = kit.node("Caption", face, {0.5f, 0}, {190, 60}, {0, 4});
    kit.text(cap.transform(), en.caption, 40, HAlign::kCenter, 0xFFFFFF, 5);
    if (i == 2) {
      // A pulsing badge: the gift waits.
      RectTransform& holder = kit.node("Warning", b.transform(), {1, 1}, {64, 64}, {10, 10});
      RectTransform& badge = kit.fill("Badge", holder.transform());
      kit.pill(badge, HudColors::kWarning);
      kit.text(badge.transform(), "!", 48, HAlign::kCenter, 0xFFFFFF, 4);
      holder.gameObject().addComponent<bakery::WarningIcon>(badge.gameObject()).show();
    }
  }

  // The blocker and the popup manager above the HUD.
  {
    RectTransform& block = kit.fill("Blocker", root);
    RectTransform& screen = kit.fill("Screen", block.transform());
    auto& dim = screen.gameObject().addComponent<plat::UiImage>();
    dim.setColor(Color(0.16f, 0.11f, 0.09f, 0.45f));
    block.gameObject().addComponent<bakery::Disabler>(screen.gameObject(), &focusingCamera_);
    listen(block.gameObject(), &bakery::Disabler::popupStatusChanged, "Disabler",
           "popupStatusChanged");
    screen.gameObject().setActive(false);

    RectTransform& m = kit.fill("PopupManager", root);
    m.gameObject().addComponent<bakery::PopupManager>(
        bakery::PopupManager::Links{&popupActive_, &popupManager_, false});
    m.gameObject().addComponent<bakery::GameEventListener>(
        popupClosed_, GameAction<>::bind(m.gameObject(), &bakery::PopupManager::closed,
                                         "PopupManager", "closed"));
  }

  // The debug page, over everything, and the small button that opens it.
  if (options_.debugPage) {
    RectTransform& dbg = kit.fill("Debug", root);
    plat::GameObject& dbgObj = dbg.gameObject();
    // Built asleep: the buttons bind to the tool when they wake, so it must be there first.
    dbgObj.setActive(false);
    const auto call = [&](auto method, const char* name) {
      return GameAction<>::bind(dbgObj, method, "DebugTool", name);
    };
    auto& open = kit.button("Open", dbg.transform(), {0, 0}, {150, 90}, {40, 40}, HudColors::kInk,
                            "DEV", call(&bakery::DebugTool::debug, "debug"), 45, 36);
    RectTransform& page = kit.fill("Page", dbg.transform());
    RectTransform& dimRt = kit.fill("Dim", page.transform());
    dimRt.gameObject().addComponent<plat::UiImage>().setColor(Color(0.16f, 0.11f, 0.09f, 0.5f));
    RectTransform& window = kit.node("Window", page.transform(), {0.5f, 0.5f}, {940, 1480});
    kit.shadow(window.transform(), {0.5f, 0.5f}, {940, 1480}, {0, 0}, 60);
    RectTransform& face = kit.fill("Face", window.transform());
    kit.roundRect(face, HudColors::kPanel, 60, false);
    // Title and close sit on the page, not in the window: the tool scales all three itself.
    RectTransform& title = kit.node("Title", page.transform(), {0.5f, 0.5f}, {600, 130}, {0, 740});
    kit.pill(title, HudColors::kInk);
    kit.text(title.transform(), "Debug", 72, HAlign::kCenter, 0xFFFFFF, 6);
    auto& close = kit.button("Close", page.transform(), {0.5f, 0.5f}, {110, 110}, {410, 680},
                             HudColors::kWarning, "", call(&bakery::DebugTool::close, "close"), 55);
    kit.icon(*close.transform().find("Face"), Icon::kCross, {0.5f, 0.5f}, 64)
        .setColor(Color::white());

    RectTransform& altBox =
        kit.node("AltProgress", window.transform(), {0.5f, 0}, {800, 70}, {0, 40});
    auto& alt = kit.text(altBox.transform(), "", 36, HAlign::kCenter, 0x8A7A6E);
    struct Action {
      const char* caption;
      void (bakery::DebugTool::*method)();
      const char* name;
      bool wired;
    };
    const Action actions[] = {
        {"+25K coins", &bakery::DebugTool::giveCoins, "giveCoins", true},
        {"+2.5M coins", &bakery::DebugTool::giveMoreCoins, "giveMoreCoins", true},
        {"+1000 gems", &bakery::DebugTool::giveGems, "giveGems", true},
        {"All workers", &bakery::DebugTool::giveAllWorkers, "giveAllWorkers", false},
        {"All pets", &bakery::DebugTool::giveAllPets, "giveAllPets", false},
        {"Floor +10", &bakery::DebugTool::advance10Levels, "advance10Levels", false},
        {"Floor +100", &bakery::DebugTool::advance100Levels, "advance100Levels", false},
        {"Alt. way", &bakery::DebugTool::alternProgress, "alternProgress", false},
        {"Unlock floor", &bakery::DebugTool::unlockTile, "unlockTile", false},
        {"Unlock all", &bakery::DebugTool::unlockAllItems, "unlockAllItems", false},
        {"Player +10", &bakery::DebugTool::advancePlayer10Levels, "advancePlayer10Levels", false},
        {"Finish order", &bakery::DebugTool::completeBigOrder, "completeBigOrder", false},
        {"+5 minutes", &bakery::DebugTool::advanceTime5Minutes, "advanceTime5Minutes", false},
    };
    int i = 0;
    for (const Action& a : actions) {
      const float x = (i % 2 == 0 ? -215.0f : 215.0f), y = -130.0f - 170.0f * (i / 2);
      const bool primary = i < 3;
      auto& b = kit.button(
          a.caption, window.transform(), {0.5f, 1}, {400, 140}, {x, y},
          primary ? HudColors::kPrimary : (a.wired ? HudColors::kSecondary : HudColors::kDisabled),
          a.caption, call(a.method, a.name), 44, 44);
      if (!a.wired) b.enable(false);
      ++i;
    }
    auto& tool = dbgObj.addComponent<bakery::DebugTool>(
        bakery::DebugTool::Links{.debugPage = &page.gameObject(),
                                 .window = &window,
                                 .title = &title,
                                 .close = close.gameObject().getComponent<RectTransform>(),
                                 .button = open.gameObject().getComponent<RectTransform>(),
                                 .alternProgress = &alt,
                                 .status = &status_,
                                 .popupActive = &popupActive_,
                                 .alternativeWay = nullptr},
        bakery::DebugTool::Actions{});
    built_->debug.reset(&tool);
    dbgObj.setActive(true);
  }

  canvas.layout();
  status_.systemReady();  // the counters take the current amounts
  return true;
}

}  // namespace content
