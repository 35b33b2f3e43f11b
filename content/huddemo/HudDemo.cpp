/*
 * Builds the demo HUD into a scene and owns the signals, variables and behaviors its parts share.
 * A column button asks the popup manager, found through popupManager_, to open its template;
 * popupActive_ reaches the buttons, the counters and the blocker, and popupClosed_ runs from the
 * windows back to the manager. The order in build matters: services are checked first, the kit
 * comes before the templates that refer to it, later children of the canvas lie above earlier
 * ones, and the status is told to report only when all listeners exist. Scene objects keep
 * pointers to the demo's members, so it must outlive them.
 */
#include "content/huddemo/HudDemo.h"

#include <string>
#include <vector>

#include "content/huddemo/DemoWindows.h"
#include "content/kit/CurrencyCounter.h"
#include "content/kit/DebugPage.h"
#include "content/kit/HudKit.h"
#include "game/debug/Log.h"
#include "game/services/GameSounds.h"
#include "game/services/Music.h"
#include "game/services/SFX.h"
#include "game/signals/GameEventListener.h"
#include "game/status/GameStatusSO.h"
#include "game/tick/Move.h"
#include "game/tick/Movers.h"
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

// What one build leaves for later calls. The windows are in the order openWindow promises, and the
// debug tool is held weakly because it belongs to its scene object; the reference stays empty when
// the debug page is off.
struct HudDemo::Built {
  plat::Template windows[3];
  plat::Weak<bakery::DebugTool> debug;
};

// The status and both signals are kept by reference and the sound manager gets the status's
// address, so all three must outlive the demo.
HudDemo::HudDemo(bakery::GameStatusSO& status, bakery::GameEventFloatSO& coinsUpdated,
                 bakery::GameEventFloatSO& gemsUpdated, Options options)
    : status_(status),
      coinsUpdated_(coinsUpdated),
      gemsUpdated_(gemsUpdated),
      options_(options),
      sfx_(&status) {}

// Defined here, where Built, HudKit and GameSounds are complete types; the header only declares
// them, and unique_ptr needs the full type to delete its object.
HudDemo::~HudDemo() = default;

// Null before the first build, when the debug page is turned off, and once the tool's object is
// gone.
bakery::DebugTool* HudDemo::debugTool() const {
  return built_ ? built_->debug.get() : nullptr;
}

void HudDemo::registerLevel(plat::Scene& scene) {
  // The level callback drops the result of build, so here a missing service shows only in the
  // scene's log.
  scene.registerLevel(kLevel, [this](plat::Scene& s) { build(s); });
}

void HudDemo::openWindow(int which) {
  // The range test guards the three-entry array; a call before the first successful build is
  // ignored too.
  if (!built_ || which < 0 || which > 2) return;
  if (bakery::PopupManager* m = popupManager()) m->open(built_->windows[which], true);
}

bool HudDemo::build(plat::Scene& scene) {
  plat::UiSystem* uiSystem = scene.service<plat::UiSystem>();
  // Tested before anything is created, so a failed build leaves the scene without half a HUD and
  // keeps the kit and templates of an earlier build. If both services are missing, the message
  // names UiSystem.
  if (!uiSystem || !scene.service<bakery::Movers>()) {
    bakery::Log::reportIn(scene, std::string("HudDemo needs the scene's ") +
                                     (uiSystem ? "Movers" : "UiSystem") + " service");
    return false;
  }
  const plat::IconSheet* icons = &uiSystem->resources().icons();
  scene.createObject("Move").addComponent<bakery::Move>();

  // Sound: one object of channels and the music, when there is an audio system.
  plat::AudioSystem* audio = scene.service<plat::AudioSystem>();
  // Made by the first build that finds an audio system and kept for later ones, while the sound
  // and music objects below are created anew in each build.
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
  // Null when no sounds have been made; the kit is still built and the HUD works without a click
  // sound.
  bakery::SoundEffectSO* click = sounds_ ? &sounds_->click() : nullptr;
  // The window templates hold a reference to this kit, so a build replaces kit_ and built_
  // together; templates from an earlier build must not be used after this.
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
    // Ties a bool handler on the object to popupActive_. The method type is left open so that one
    // helper serves both UIPopupTrigger and Disabler.
    obj.addComponent<bakery::GameEventBoolListener>(
        popupActive_, GameAction<bool>::bind(obj, method, component, name));
  };

  // Backdrop: sky over a cream bakery floor with a darker edge.
  {
    const float scale = bakery::UI::designerScale(scene);
    RectTransform& sky = kit.fill("Sky", root);
    auto& shape = sky.gameObject().addComponent<bakery::UIRoundRect>();
    // Square corners, as the sky fills the whole screen and rounded ones would leave gaps.
    shape.topLeft = shape.topRight = shape.bottomLeft = shape.bottomRight = false;
    shape.setVerticalGradient(HudColors::of(HudColors::kSkyTop),
                              HudColors::of(HudColors::kSkyBottom));
    // None of the backdrop shapes is a raycast target, so they do not catch touches.
    shape.setRaycastTarget(false);
    // Anchored by fractions of the screen, so the floor keeps its share on every screen.
    RectTransform& floor = kit.fill("Floor", root);
    floor.setAnchors({0, 0}, {1, 0.42f});
    auto& f = floor.gameObject().addComponent<bakery::UIRoundRect>();
    // Only the top corners stay rounded; the bottom ones meet the screen's edge.
    f.bottomLeft = f.bottomRight = false;
    f.cornerRadius = 80;
    f.setVerticalGradient(HudColors::of(HudColors::kCream), HudColors::lighter(0xF9D3B5, 0.2f));
    f.setRaycastTarget(false);
    RectTransform& edge = kit.fill("Edge", root);
    // Equal lower and upper anchors give the strip no height of its own, so the size delta
    // supplies it: 28 * scale high, and 60 * scale narrower than the screen. It lies at 0.4, a
    // little under the floor's top at 0.42.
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
    // Both counters share counterBehavior_, which is RemainVisible, whereas the column buttons use
    // buttonBehavior_, which is Normal.
    CurrencyCounter::build(kit, root, name, anchor, pos,
                           {&iconTag, &signal, &counterBehavior_, &popupActive_});
  };
  counter("Coins", {0, 1}, {60, -120}, coinIcon_, coinsUpdated_);
  counter("Gems", {1, 1}, {-40, -120}, gemIcon_, gemsUpdated_);

  // The windows and the button column that opens them.
  const DemoWindowLinks links{&screenCenter_, &popupClosed_, &status_};
  // These indexes are shared by openWindow and by the rows of the column below; reorder all of
  // them together.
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
    // The rows sit at 420, 170 and -80: a step of 250 for boxes 210 high leaves 40 between them.
    RectTransform& rt = kit.node(en.name, root, {1, 0.5f}, {190, 210}, {-40, 420 - 250.0f * i});
    // The button hangs under this child, so whatever shifts the child carries the button along
    // while the outer node keeps its place in the column.
    RectTransform& slide = kit.fill("Anchor", rt.transform());
    // Takes the address of the variable, not a manager, because the popup manager is added only
    // further down.
    rt.gameObject().addComponent<bakery::UIPopupTrigger>(
        bakery::UIBasicElement::Layout{&slide, {360, 0}, 0, &buttonBehavior_}, &popupManager_,
        built_->windows[i]);
    listen(rt.gameObject(), &bakery::UIBasicElement::popupStatusChanged, "UIPopupTrigger",
           "popupStatusChanged");
    // Built without a caption of its own; the icon and a smaller caption are placed on its face
    // below.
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
    // The dimming image is a separate child so that it can be switched off while the Disabler and
    // its listener on the parent stay active and still hear popupActive_.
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
    // Completes the round trip: the windows were given popupClosed_ in their links, and this
    // passes it on to the manager.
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
    // Every entry binds to the debug object, where the tool itself is added only by
    // DebugPage::build, after the list is complete.
    const auto call = [&](auto method, const char* name) {
      return DebugPage::call(dbgObj, method, name);
    };
    using bakery::DebugTool;
    const std::vector<DebugPage::Entry> entries = {
        {"+25K coins", call(&DebugTool::giveCoins, "giveCoins"), HudColors::kPrimary, true},
        {"+2.5M coins", call(&DebugTool::giveMoreCoins, "giveMoreCoins"), HudColors::kPrimary,
         true},
        {"+1000 gems", call(&DebugTool::giveGems, "giveGems"), HudColors::kPrimary, true},
        {"All workers", call(&DebugTool::giveAllWorkers, "giveAllWorkers"), HudColors::kSecondary,
         false},
        {"All pets", call(&DebugTool::giveAllPets, "giveAllPets"), HudColors::kSecondary, false},
        {"Floor +10", call(&DebugTool::advance10Levels, "advance10Levels"), HudColors::kSecondary,
         false},
        {"Floor +100", call(&DebugTool::advance100Levels, "advance100Levels"),
         HudColors::kSecondary, false},
        {"Alt. way", call(&DebugTool::alternProgress, "alternProgress"), HudColors::kSecondary,
         false},
        {"Unlock floor", call(&DebugTool::unlockTile, "unlockTile"), HudColors::kSecondary, false},
        {"Unlock all", call(&DebugTool::unlockAllItems, "unlockAllItems"), HudColors::kSecondary,
         false},
        {"Player +10", call(&DebugTool::advancePlayer10Levels, "advancePlayer10Levels"),
         HudColors::kSecondary, false},
        {"Finish order", call(&DebugTool::completeBigOrder, "completeBigOrder"),
         HudColors::kSecondary, false},
        {"+5 minutes", call(&DebugTool::advanceTime5Minutes, "advanceTime5Minutes"),
         HudColors::kSecondary, false},
    };
    // Only the status and the popup signal are linked; the members not named here keep their
    // defaults.
    auto& tool = DebugPage::build(kit, dbgObj, 1480, entries,
                                  {.status = &status_, .popupActive = &popupActive_}, {});
    built_->debug.reset(&tool);
    dbgObj.setActive(true);
  }

  // Layout comes first, then the status report, which must stay last: parts added after it would
  // miss the amounts it sends out.
  canvas.layout();
  status_.systemReady();  // the counters take the current amounts
  return true;
}

}  // namespace content
