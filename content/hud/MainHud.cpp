/*
 * Assembles the level's HUD on one canvas and connects it to the signals and variables of the
 * world. Sound comes first, then the widget kit, the canvas and the windows; elements that must
 * stay clear of screen edges hang under the safe area, while the dimming screen and debug page
 * hang from the canvas itself. Afterwards control runs through listeners: popup, floor and
 * currency signals reach the components made here. Much of this wiring keeps addresses inside the
 * HUD assets, the world kit and the status, so those three must outlive the scene's HUD.
 */
#include "content/hud/MainHud.h"

#include <string>
#include <vector>

#include "content/data/GameData.h"
#include "content/hud/AwardsHud.h"
#include "content/hud/BigOrdersHud.h"
#include "content/hud/FloatingTexts.h"
#include "content/hud/HudAssets.h"
#include "content/hud/LevelWidget.h"
#include "content/hud/RewardCollectors.h"
#include "content/hud/RingWalk.h"
#include "content/hud/SaveNotice.h"
#include "content/hud/SettingsWindow.h"
#include "content/hud/SteeringHand.h"
#include "content/hud/WorldWindows.h"
#include "content/kit/CurrencyCounter.h"
#include "content/kit/DebugPage.h"
#include "content/kit/HudKit.h"
#include "content/services/ServiceScreens.h"
#include "content/units/UnitKit.h"
#include "content/world/WorldKit.h"
#include "game/debug/Log.h"
#include "game/save/Database.h"
#include "game/services/GameSounds.h"
#include "game/services/Music.h"
#include "game/services/SFX.h"
#include "game/signals/GameEventListener.h"
#include "game/status/GameStatusSO.h"
#include "game/tick/Movers.h"
#include "game/ui/DebugTool.h"
#include "game/ui/Disabler.h"
#include "game/ui/PopupManager.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/UI.h"
#include "game/ui/UIButton.h"
#include "game/ui/UICounter.h"
#include "game/ui/UIPill.h"
#include "game/world/BakeryWorld.h"
#include "game/world/ProgessSO.h"
#include "game/world/World.h"
#include "game/world/WorldTile.h"
#include "game/world/WorldTileProfileSO.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundBank.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/LocalServicePackage.h"
#include "platform/storage/SettingsStore.h"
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
// Shared by the code that creates the canvas and the lookup that finds it again, so the two must
// keep using the same name.
constexpr const char* kCanvasName = "HUD";

// The sound object and the music, each following its switch: the sound switch cuts what is
// playing, the music switch (also raised by the world around an advert) stops and starts the tune.
void addSound(plat::Scene& scene, HudAssets& hud, WorldKit& kit, bakery::GameStatusSO& status) {
  plat::AudioSystem& audio = scene.require<plat::AudioSystem>("the main HUD's sound");
  // Done before the kit is made in MainHud::build, which takes its click sound from hud.sounds
  // afterwards.
  hud.makeSounds(audio, kit.data.sounds.effects);
  plat::GameObject& sfxObj = scene.createObject("SFX");
  // One source per configured channel, all on the same object, so several effects can sound
  // together; with 8 channels SFX receives 8 sources.
  std::vector<plat::AudioSource*> sources;
  for (int i = 0; i < kit.data.sounds.channels; ++i)
    sources.push_back(&sfxObj.addComponent<plat::AudioSource>());
  sfxObj.addComponent<bakery::SFX>(hud.sfx, sources);
  // Added after the SFX component it binds to. The listener sits on the same object, so the two
  // share a lifetime.
  sfxObj.addComponent<bakery::GameEventBoolListener>(
      hud.useSoundToggled, GameAction<bool>::bind(sfxObj, &bakery::SFX::toggle, "SFX", "toggle"));
  plat::GameObject& musicObj = scene.createObject("Music");
  // The tune has its own bus and source, apart from the effect channels, so its volume and switch
  // leave the effects alone. The same source goes to the options and to the Music component.
  auto& musicSource = musicObj.addComponent<plat::AudioSource>(plat::AudioBus::Music);
  musicSource.setVolume(0.5f);
  hud.options.loop = &scene.require<plat::GameLoop>("the main HUD's options");
  hud.options.attach(scene.require<bakery::Database>("the main HUD's options"), hud.sfx,
                     musicSource);
  musicObj.addComponent<bakery::Music>(musicSource, audio.clip(plat::SoundBank::kMusic), &status);
  musicObj.addComponent<bakery::GameEventBoolListener>(
      kit.signals.useMusicToggled,
      GameAction<bool>::bind(musicObj, &bakery::Music::toggle, "Music", "toggle"));
}

// Carries the references the element builders share, so each method needs just its own arguments.
// The root decides where elements land: MainHud::build makes one Builder on the safe area for the
// counters and floor bar, and another on the full canvas for the blocker, popup manager and debug
// page.
struct Builder {
  plat::Scene& scene;
  HudAssets& hud;
  WorldKit& kit;
  bakery::GameStatusSO& status;
  HudKit& ui;
  plat::Transform& root;

  // Lets a component follow the opening and closing of popups. The method parameter is generic, so
  // any component with a bool handler fits; callers add that component to the object before
  // calling this.
  void listenPopups(plat::GameObject& obj, auto method, const char* component, const char* name) {
    obj.addComponent<bakery::GameEventBoolListener>(
        kit.signals.popupActive, GameAction<bool>::bind(obj, method, component, name));
  }

  // Coins and gems differ in their tag, signal and behaviour, while the popup signal and the
  // options are common to both. Addresses are handed over, so the arguments must live as long as
  // the counter.
  bakery::UICounter& counter(const char* name, glm::vec2 anchor, glm::vec2 pos,
                             bakery::VariableStringSO& iconTag, bakery::GameEventFloatSO& signal,
                             const bakery::HUDBehaviorSO& behavior) {
    return CurrencyCounter::build(
        ui, root, name, anchor, pos,
        {&iconTag, &signal, &behavior, &kit.signals.popupActive, &hud.options});
  }

  // The player's floor: its name over a bar filling towards the next progress step.
  void progressBar() {
    // Nested from back to front: shadow, face, then the name at the top and the track at the
    // bottom, with the fill and the count on the track. The ProgressBar sits on the outermost node
    // and gets pointers to the inner parts.
    RectTransform& rt = ui.node("FloorProgress", root, {0.5f, 1}, {520, 150}, {0, -290});
    ui.shadow(rt.transform(), {0.5f, 0.5f}, {520, 150}, {0, 0}, 40, true);
    RectTransform& face = ui.fill("Face", rt.transform());
    ui.roundRect(face, HudColors::kPanel, 40, false);
    RectTransform& nameBox = ui.node("Name", face.transform(), {0.5f, 1}, {480, 64}, {0, -10});
    auto& name = ui.text(nameBox.transform(), "", 44, HAlign::kCenter, HudColors::kInk);
    RectTransform& track = ui.node("Track", face.transform(), {0.5f, 0}, {460, 52}, {0, 18});
    ui.pill(track, 0xEADBC8, false);
    // A 440 by 36 fill in a 460 by 52 track leaves 20 across and 16 down; the offset of 10 splits
    // the width evenly between the two ends.
    RectTransform& fillRt = ui.node("Fill", track.transform(), {0, 0.5f}, {440, 36}, {10, 0});
    auto& fill = fillRt.gameObject().addComponent<plat::UiImage>();
    fill.setColor(HudColors::of(HudColors::kPrimary));
    fill.setType(plat::UiImage::Type::kFilled);
    fill.setFillMethod(plat::UiImage::FillMethod::kHorizontal);
    fill.setFillAmount(0);
    RectTransform& advBox = ui.fill("Advance", track.transform());
    auto& advance = ui.text(advBox.transform(), "", 36, HAlign::kCenter, 0xFFFFFF, 4);
    // The lambda below keeps this pointer instead of copying the table, so the level limits are
    // looked up in the kit's data whenever the bar asks.
    const bakery::ProgessSO* steps = &kit.data.progress;
    auto& bar = rt.gameObject().addComponent<bakery::ProgressBar>(
        bakery::ProgressBar::Links{.tileName = &name,
                                   .advance = &advance,
                                   .progressFill = &fill,
                                   .maxLevelFor = [steps](int lvl) { return steps->maxLevel(lvl); },
                                   .tileNameFormat = &kit.variables.tileNameFormat});
    listenPopups(rt.gameObject(), &bakery::ProgressBar::popupStatusChanged, "ProgressBar",
                 "popupStatusChanged");
    // Both callbacks below hold the bar weakly and test it on each signal, so a signal that
    // arrives after the bar is gone does nothing.
    plat::Weak<bakery::ProgressBar> weak(&bar);
    bakery::WorldVariables* vars = &kit.variables;
    rt.gameObject().addComponent<bakery::GameEventListener>(
        kit.signals.tileAwoke,
        GameAction<>::call(
            [weak, vars] {
              // The player's floor is read when the signal comes, not when the HUD is built, since
              // no floor exists yet at that time. The bar takes the floor's number and colour
              // before its count, so the count applies to the new floor. A floor without a profile
              // gets the primary colour. With 5 records, floor 4 has its pans read, while a floor
              // numbered 5 leaves the count untouched.
              bakery::ProgressBar* b = weak.get();
              bakery::WorldTile* t = vars->playerTile.value.get();
              if (!b || !t) return;
              const bakery::WorldTileProfileSO* p = t->profile();
              b->tileChanged(t->number, p ? p->progressBar : HudColors::of(HudColors::kPrimary));
              // The new floor's pans so far; its oven raises
              // the count from here on.
              if (auto* w = dynamic_cast<bakery::BakeryWorld*>(vars->world.value.get());
                  w && t->number < w->recordCount())
                b->progress(w->tileStatus(t->number).pans);
            },
            "tileChanged"));
    // The signal carries a float but the bar counts whole pans, so the cast drops any fraction:
    // 12.0 arrives as 12.
    rt.gameObject().addComponent<bakery::GameEventFloatListener>(
        hud.floorProgress, GameAction<float>::call(
                               [weak](float pans) {
                                 if (bakery::ProgressBar* b = weak.get())
                                   b->progress(static_cast<int>(pans));
                               },
                               "progress"));
  }

  // Two nested nodes, because the Disabler and its popup listener must stay on an active object
  // while the inner Screen is switched off and on. Putting them on Screen would tie the listener
  // to the very object it has to wake.
  void blockerAndManager() {
    RectTransform& block = ui.fill("Blocker", root);
    RectTransform& screen = ui.fill("Screen", block.transform());
    screen.gameObject().addComponent<plat::UiImage>().setColor(Color(0.16f, 0.11f, 0.09f, 0.45f));
    block.gameObject().addComponent<bakery::Disabler>(screen.gameObject(), &hud.focusingCamera);
    listenPopups(block.gameObject(), &bakery::Disabler::popupStatusChanged, "Disabler",
                 "popupStatusChanged");
    // No popup is open at the start, so the dimming begins hidden and waits for the signal.
    screen.gameObject().setActive(false);

    // Created after the blocker. The manager is also handed hud.popupManager, and the popupClosed
    // signal leads back to its closed method.
    RectTransform& m = ui.fill("PopupManager", root);
    m.gameObject().addComponent<bakery::PopupManager>(
        bakery::PopupManager::Links{&kit.signals.popupActive, &hud.popupManager, false});
    m.gameObject().addComponent<bakery::GameEventListener>(
        hud.popupClosed, GameAction<>::bind(m.gameObject(), &bakery::PopupManager::closed,
                                            "PopupManager", "closed"));
  }

  // Takes the actions by value because they end up inside the page. The order matters: sleep the
  // object, add RingWalk, list the entries, build the page, then wake it.
  void debugPage(bakery::DebugTool::Actions actions) {
    RectTransform& dbg = ui.fill("Debug", root);
    plat::GameObject& dbgObj = dbg.gameObject();
    // Built asleep: the buttons bind to the tool when they wake, so it must be there first.
    dbgObj.setActive(false);
    // Receives the address of the world variable and not the world itself, so a step acts on
    // whichever world is current when the button is pressed, and does nothing while there is none.
    dbgObj.addComponent<RingWalk>().world = &kit.variables.world;
    // Captures by reference, which is fine for a helper used only while the entries are being
    // listed; the actions it returns are what the page keeps.
    const auto call = [&](auto method, const char* name) {
      return DebugPage::call(dbgObj, method, name);
    };
    // The last value of an entry is true where the button needs nothing from the level, and
    // otherwise tells whether the level supplied that action. With advanceTime unset, "+5 minutes"
    // gets false. These tests must come before the build call below, which moves the actions away.
    const std::vector<DebugPage::Entry> entries = {
        {"+25K coins", call(&bakery::DebugTool::giveCoins, "giveCoins"), HudColors::kPrimary, true},
        {"+2.5M coins", call(&bakery::DebugTool::giveMoreCoins, "giveMoreCoins"),
         HudColors::kPrimary, true},
        {"+1000 gems", call(&bakery::DebugTool::giveGems, "giveGems"), HudColors::kPrimary, true},
        {"Pay tags", call(&bakery::DebugTool::unlockTile, "unlockTile"), HudColors::kSecondary,
         bool(actions.unlockTile)},
        {"Walk the ring", GameAction<>::bind(dbgObj, &RingWalk::step, "RingWalk", "step"),
         HudColors::kSecondary, true},
        {"Unlock all", call(&bakery::DebugTool::unlockAllItems, "unlockAllItems"),
         HudColors::kSecondary, bool(actions.unlockAllItems)},
        {"Floor +10", call(&bakery::DebugTool::advance10Levels, "advance10Levels"),
         HudColors::kSecondary, bool(actions.advanceLevels)},
        {"Player +10", call(&bakery::DebugTool::advancePlayer10Levels, "advancePlayer10Levels"),
         HudColors::kSecondary, bool(actions.advancePlayer10Levels)},
        {"+5 minutes", call(&bakery::DebugTool::advanceTime5Minutes, "advanceTime5Minutes"),
         HudColors::kSecondary, bool(actions.advanceTime)},
        {"All workers", call(&bakery::DebugTool::giveAllWorkers, "giveAllWorkers"),
         HudColors::kSecondary, bool(actions.giveAllWorkers)},
        {"All pets", call(&bakery::DebugTool::giveAllPets, "giveAllPets"), HudColors::kSecondary,
         bool(actions.giveAllPets)},
        {"Finish order", call(&bakery::DebugTool::completeBigOrder, "completeBigOrder"),
         HudColors::kSecondary, bool(actions.completeBigOrder)},
    };
    DebugPage::build(ui, dbgObj, 1160, entries,
                     {.status = &status,
                      .popupActive = &kit.signals.popupActive,
                      .alternativeWay = &kit.variables.alternativeWay},
                     std::move(actions));
    dbgObj.setActive(true);
  }
};

}  // namespace

// Null when no object has the canvas name, and also when the object found has no Canvas on it, so
// callers must check before use.
plat::Canvas* MainHud::canvas(plat::Scene& scene) {
  plat::GameObject* obj = scene.find(kCanvasName);
  return obj ? obj->getComponent<plat::Canvas>() : nullptr;
}

// Returns false just for a rig without an interface camera or root, and that test comes before
// anything is built. The options are taken by value, since the debug actions are moved out of them
// near the end.
bool MainHud::build(plat::Scene& scene, HudAssets& hud, WorldKit& kit, bakery::GameStatusSO& status,
                    const plat::CameraRig& rig, Options options) {
  plat::UiSystem* uiSystem = &scene.require<plat::UiSystem>("the main HUD");
  if (!rig.ui || !rig.root) {
    bakery::Log::reportIn(scene, "the main HUD needs a camera rig with an interface camera");
    return false;
  }
  addSound(scene, hud, kit, status);
  hud.sfx.setGameStatus(&status);
  // Owned by hud, so building again replaces the kit. It must exist before the windows and widgets
  // below, which all draw through it; without sounds it gets a null click.
  hud.kit = std::make_unique<HudKit>(scene, &uiSystem->resources().icons(),
                                     hud.sounds ? &hud.sounds->click() : nullptr);

  plat::Canvas& canvas = plat::makeCanvas(scene, kCanvasName);
  auto& root = canvas.gameObject().addComponent<bakery::UI>(
      bakery::UI::Links{&hud.screenCenter, &kit.signals.uiReady, &hud.ui});
  root.cameraActivated(rig.ui->gameObject(), rig.root->transform(), kFov);

  // Made once and kept: a later build reuses the same WorldWindows, still tied to the hud, kit and
  // status of the first, and has it build with the new kit.
  if (!hud.windows) hud.windows = std::make_unique<WorldWindows>(hud, kit, status);
  hud.windows->build(*hud.kit);

  // The elements keep to the safe area, above the banner's space.
  const SafeAreaPanel::Parts safe =
      SafeAreaPanel::build(*hud.kit, canvas.transform(), options.safeArea);
  Builder top{scene, hud, kit, status, *hud.kit, *safe.elements};
  bakery::UICounter& coins = top.counter("Coins", {0, 1}, {60, -120}, hud.coinIcon,
                                         hud.coinsUpdated, hud.coinCounterBehavior);
  bakery::UICounter& gems = top.counter("Gems", {1, 1}, {-40, -120}, hud.gemIcon, hud.gemsUpdated,
                                        hud.gemCounterBehavior);
  // Gems and coins flown in from the world land on the counters' discs.
  RewardCollectors::attachAll(coins, gems, kit.signals);
  top.progressBar();
  // Without a progression run these three are skipped and the rest of the HUD still stands.
  if (options.progression) {
    LevelWidget::build(*hud.kit, *safe.elements, hud, kit, status, *options.progression);
    BigOrdersHud::build(*hud.kit, *safe.elements, hud, kit, status, *options.progression);
    AwardsHud::build(*hud.kit, *safe.elements, hud, kit, status, *options.progression);
  }
  SaveNotice::build(*hud.kit, *safe.elements, scene.require<plat::SettingsStore>("the main HUD"));
  SteeringHand::build(*hud.kit, canvas.transform(),
                      {&status, &hud.disableEightTrace, &UnitKit::of(scene).firstTouch});
  // Rooted at the canvas, so the dimming also covers the margins outside the safe area. It is used
  // after the safe-area elements are made, which places the blocker over them.
  Builder b{scene, hud, kit, status, *hud.kit, canvas.transform()};
  // The settings window's privacy buttons follow the service package's consent.
  plat::ServicePackage& services = scene.require<plat::ServicePackage>("the main HUD");
  // Both callbacks are set before the settings window is built from hud. They hold the service
  // package by reference, so they must not be called once the scene has dropped it.
  hud.consentState = [&services] { return services.consentState(); };
  hud.privacyScreen = [&services] { services.showPrivacySettings(); };
  SettingsWindow::build(*hud.kit, *safe.elements, hud, kit.data.settings, status,
                        kit.signals.popupActive);
  b.blockerAndManager();
  FloatingTexts::build(scene, hud.messagePool, &UnitKit::of(scene).cameraRig);
  // Comes after the popup manager and blocker, and consumes the debug actions; nothing below may
  // read them.
  if (options.debugPage) b.debugPage(std::move(options.debugActions));
  // The local service package's banner bar and placeholder advert, over everything.
  if (auto* local = dynamic_cast<plat::LocalServicePackage*>(scene.service<plat::ServicePackage>()))
    ServiceScreens::build(*hud.kit, canvas.transform(), safe, *local);

  // The counters take the amounts when the HUD is ready and the world has loaded them (the
  // player's listener of the ready signal); told now, they would start from an unloaded status.
  canvas.layout();
  return true;
}

}  // namespace content
