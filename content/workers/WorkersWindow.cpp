/*
 * Builds the template of the workers' window and connects its controls to the game. make() returns
 * a recipe that lays out the panel, has card() build one WorkerInfo per slot, then adds the
 * WorkersPopup that takes the slots, the price tables and the shared signals. Texts that depend on
 * the worker start empty and are handed to the slot's WorkerInfo. Taps on a card go to its
 * WorkerInfo, while the close button and the coin signal go to the WorkersPopup. Pointers from
 * Links are kept for later use, so what they point to must outlive the window.
 */
#include "content/workers/WorkersWindow.h"

#include <array>
#include <string>

#include "content/data/GameData.h"
#include "content/hud/HudAssets.h"
#include "content/kit/HudKit.h"
#include "content/world/WorldKit.h"
#include "game/signals/GameEventListener.h"
#include "game/ui/ToggleSlider.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIPill.h"
#include "game/workers/WorkerInfo.h"
#include "game/workers/WorkersPopup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiImage.h"

namespace content {
namespace {

using bakery::GameAction;
using plat::HAlign;
using plat::RectTransform;

constexpr glm::vec2 kCenter{0.5f, 0.5f};
constexpr glm::vec2 kCard{900, 270};
constexpr uint32_t kToggleOff = 0xD9D2C8;

// The delivery switch: a pill track with a round knob that slides across.
bakery::ToggleSlider& slider(HudKit& k, plat::Transform& parent, glm::vec2 pos) {
  RectTransform& track = k.node("Toggle", parent, {0, 0.5f}, {120, 60}, pos);
  auto& back = k.pill(track, kToggleOff, false);
  // The knob starts at the off end: 50 wide and 30 left of the middle, it spans -55 to -5 on a
  // track that runs from -60 to 60.
  RectTransform& knob = k.node("Knob", track.transform(), kCenter, {50, 50}, {-30, 0});
  auto& knobShape = k.pill(knob, 0xFFFFFF, false);
  // The knob lies over the track, so it must let taps through to the track, whose object carries
  // the Toggle.
  knobShape.setRaycastTarget(false);
  auto& toggle = track.gameObject().addComponent<plat::Toggle>();
  auto& slider = track.gameObject().addComponent<bakery::ToggleSlider>();
  slider.handle.reset(&knob);
  slider.toggle.reset(&toggle);
  slider.background.reset(&back);
  slider.handleImg.reset(&knobShape);
  slider.backgroundDisabled = HudColors::of(kToggleOff);
  slider.backgroundEnabled = HudColors::of(HudColors::kPrimary);
  slider.handleDisabled = plat::Color::white();
  slider.handleEnabled = HudColors::of(0xFFF8EA);
  return slider;
}

// Builds one slot's card and returns its WorkerInfo, which make() stores at the same index. The
// order matters: first the nodes, then the component that points to them, then the responses that
// need the component.
bakery::WorkerInfo& card(HudKit& k, const WorkersWindow::Links& l, plat::Transform& parent,
                         int index) {
  const GameData& data = l.kit->data;
  // Cards hang from the panel's top and step down by their height plus a gap of 24, 294 in all:
  // slot 0 is at -190, slot 1 at -484, slot 2 at -778.
  RectTransform& rt = k.node("Worker" + std::to_string(index), parent, {0.5f, 1}, kCard,
                             {0, -190 - static_cast<float>(index) * (kCard.y + 24)});
  k.shadow(rt.transform(), kCenter, kCard, {0, 0}, 44);
  RectTransform& face = k.fill("Face", rt.transform());
  k.roundRect(face, HudColors::kCream, 44, false);
  plat::Transform& c = rt.transform();
  // The worker's face on a round plate.
  RectTransform& avatar = k.node("Avatar", c, {0, 0.5f}, {170, 170}, {30, 0});
  k.pill(avatar, 0xFFFFFF, false);
  k.icon(avatar.transform(), plat::Icon::kCustomer, kCenter, 130);

  // Not hired yet: the name and a line about them.
  RectTransform& details = k.node("Details", c, {0, 0.5f}, {410, 200}, {230, 0});
  RectTransform& nameBox = k.node("Name", details.transform(), {0, 1}, {420, 80}, {0, -10});
  auto& name = k.text(nameBox.transform(), "", 56, HAlign::kLeft, HudColors::kInk);
  RectTransform& descBox = k.node("Description", details.transform(), {0, 1}, {420, 90}, {0, -95});
  auto& description = k.text(descBox.transform(), "", 38, HAlign::kLeft, 0x8A7A6E);

  // Hired: speed bonus, goods a trip, and the delivery switch.
  RectTransform& stats = k.node("Stats", c, {0, 0.5f}, {420, 220}, {230, 0});
  RectTransform& speedRow = k.node("Speed", stats.transform(), {0, 1}, {420, 60}, {0, -20});
  k.text(speedRow.transform(), data.workers.speed, 38, HAlign::kLeft, 0x8A7A6E);
  RectTransform& speedValue =
      k.node("Value", speedRow.transform(), {1, 0.5f}, {200, 60}, {-110, 0});
  auto& speed = k.text(speedValue.transform(), "", 46, HAlign::kLeft, HudColors::kPrimary, 0);
  RectTransform& carryRow = k.node("Carry", stats.transform(), {0, 1}, {420, 60}, {0, -85});
  k.text(carryRow.transform(), data.workers.carry, 38, HAlign::kLeft, 0x8A7A6E);
  RectTransform& carryValue =
      k.node("Value", carryRow.transform(), {1, 0.5f}, {200, 60}, {-110, 0});
  auto& carry = k.text(carryValue.transform(), "", 46, HAlign::kLeft, HudColors::kInk, 0);
  RectTransform& wayRow = k.node("Way", stats.transform(), {0, 1}, {420, 70}, {0, -155});
  RectTransform& captionBox = k.node("Caption", wayRow.transform(), {0, 0.5f}, {270, 60}, {135, 0});
  auto& caption = k.text(captionBox.transform(), "", 34, HAlign::kLeft, 0x8A7A6E);
  RectTransform& control = k.node("Control", wayRow.transform(), {0, 0.5f}, {120, 60}, {0, 0});
  bakery::ToggleSlider& toggle = slider(k, control.transform(), {0, 0});
  RectTransform& lock = k.node("Lock", wayRow.transform(), {0, 0.5f}, {120, 60}, {0, 0});
  k.pill(lock, kToggleOff, false);
  k.icon(lock.transform(), plat::Icon::kLock, kCenter, 44).setColor(plat::Color::white());

  // The buy button: its caption (hire, or the level) over the price.
  const uint32_t buyRgb = HudColors::kPrimary;
  // Made with no caption and an empty action: the texts get their own boxes below, and the real
  // response needs the WorkerInfo, which doesn't exist yet.
  bakery::UIButton& button =
      k.button("Buy", c, {1, 0.5f}, {230, 190}, {-30, 0}, buyRgb, "", GameAction<>{}, 40);
  // The button must have a child named Face, as the result of find() is dereferenced straight
  // away; the caption, price and coin all go on it.
  plat::Transform& buttonFace = *button.transform().find("Face");
  RectTransform& capBox = k.node("Caption", buttonFace, {0.5f, 1}, {220, 70}, {0, -18});
  auto& buy = k.text(capBox.transform(), data.workers.hire, 46, HAlign::kCenter, 0xFFFFFF, 5);
  RectTransform& priceBox = k.node("Price", buttonFace, {0.5f, 0}, {150, 70}, {28, 18});
  auto& price = k.text(priceBox.transform(), "", 46, HAlign::kCenter, 0xFFFFFF, 5);
  k.icon(buttonFace, plat::Icon::kCoin, {0.5f, 0}, 50, {-62, 28});

  // Wired before it wakes: the slot writes its captions when it is created.
  plat::GameObject& slot = rt.gameObject();
  // The slot's own flag is remembered and put back after the wiring, so a slot that was off is not
  // switched on by it.
  const bool live = slot.activeSelf();
  slot.setActive(false);
  auto& info = slot.addComponent<bakery::WorkerInfo>();
  // Details and stats take the same place on the card, 230 from the left, so showing both would
  // print one over the other; WorkerInfo gets both objects to switch between them. The lock and
  // the delivery switch share a place in the same way.
  info.nameDetails.reset(&details.gameObject());
  info.capacity.reset(&stats.gameObject());
  info.speed.reset(&speed);
  info.carry.reset(&carry);
  info.workersName.reset(&name);
  info.description.reset(&description);
  info.priceTag.reset(&price);
  info.options = &l.hud->options;
  info.buy.reset(&buy);
  info.label.reset(&caption);
  info.buyButton.reset(&button);
  info.alternative.reset(&toggle);
  info.lockImg.reset(&lock.gameObject());
  info.controlObj.reset(&control.gameObject());
  info.buyColor = plat::Color::white();
  info.buyDisabledColor = plat::Color(1, 1, 1, 0.7f);
  info.alternativeWayText = &l.kit->variables.alternativeWay;
  info.slot = index;
  slot.setActive(live);
  // The responses hold a weak handle because the button or the toggle may fire after the
  // WorkerInfo is gone; get() then gives null and the tap does nothing.
  plat::Weak<bakery::WorkerInfo> self(&info);
  button.setResponse(GameAction<>::call(
      [self] {
        if (bakery::WorkerInfo* w = self.get()) w->select();
      },
      "select"));
  // The new value is ignored, so both directions of the switch end in the same alternativeWay()
  // call. The Toggle is found on the slider's object because slider() puts both components there.
  toggle.gameObject().getComponent<plat::Toggle>()->onValueChanged.add([self](bool) {
    if (bakery::WorkerInfo* w = self.get()) w->alternativeWay();
  });
  return info;
}

}  // namespace

// The lambda runs later, when the template is instantiated, so it captures the links by value; a
// reference to the caller's Links could dangle by then. The ui, hud and kit pointers must be set,
// as they are dereferenced without a check.
plat::Template WorkersWindow::make(const Links& l) {
  return plat::Template("WorkersPopup", [l](plat::Scene&) -> plat::GameObject& {
    HudKit& k = *l.ui;
    const GameData& data = l.kit->data;
    const glm::vec2 size{980, 1480};
    RectTransform& root = plat::makeUiObject(k.scene(), "WorkersPopup", nullptr);
    root.stretchToParent();
    RectTransform& panel = k.node("Panel", root.transform(), kCenter, size, {0, -40});
    k.shadow(panel.transform(), kCenter, size, {0, 0}, 64);
    RectTransform& face = k.fill("Face", panel.transform());
    k.roundRect(face, HudColors::kPanel, 64, false);
    k.shadow(panel.transform(), {0.5f, 1.0f}, {size.x * 0.7f, 130}, {0, 0}, 65, true);
    RectTransform& plate = k.node("Title", panel.transform(), {0.5f, 1.0f}, {size.x * 0.7f, 130});
    // With its pivot in the middle, the plate sits centred on the panel's top edge: 130 high, it
    // stands 65 above the edge and 65 below.
    plate.setPivot({0.5f, 0.5f});
    k.pill(plate, HudColors::kSecondary);
    k.text(plate.transform(), data.workers.title, 68, HAlign::kCenter, 0xFFFFFF, 6);
    plat::GameObject& window = root.gameObject();
    std::array<bakery::WorkerInfo*, bakery::WorkersPopup::kSlots> slots{};
    for (int i = 0; i < bakery::WorkersPopup::kSlots; ++i)
      slots[static_cast<size_t>(i)] = &card(k, l, panel.transform(), i);
    bakery::UIButton& close = k.closeButton(
        panel.transform(),
        GameAction<>::bind(window, &bakery::WorkersPopup::close, "WorkersPopup", "close"));
    bakery::WorkersPopup::Settings settings;
    settings.workers = slots;
    settings.closeButton = &close.gameObject();
    settings.workersPriceFormula = &data.workers.hirePrices;
    settings.upgradePriceFormula = &data.workers.upgradePrices;
    settings.nameManager = &data.workers.names;
    settings.workerManager = l.workers;
    settings.gameStatus = l.gameStatus;
    settings.events = l.events;
    settings.coinCounterBehavior = &l.hud->coinCounterBehavior;
    settings.initialCapacity = &l.kit->variables.workerInitialCapacity;
    settings.capacityIncrement = &l.kit->variables.workerCapacityIncrement;
    // The tutorial's finger stands in as a bouncing arrow over the button's corner.
    HudKit* kp = &k;
    // Makes the arrow as a child of the button it points at and returns its object to the popup.
    // The kit is captured as a plain pointer, so it must live as long as the popup may call this.
    settings.pointerFinger = [kp](plat::Transform& button) -> plat::GameObject* {
      plat::UiImage& arrow = kp->icon(button, plat::Icon::kArrow, {0, 1}, 90, {10, -10});
      return &arrow.gameObject();
    };
    // Added after the cards and the close button because the settings must already carry them.
    // They are moved in, so settings must not be read after this.
    auto& popup = window.addComponent<bakery::WorkersPopup>(
        bakery::PopupWindow::Links{&panel, &l.hud->screenCenter, &l.hud->popupClosed},
        std::move(settings));
    popup.setCloseButton(&close);
    window.addComponent<bakery::GameEventFloatListener>(
        l.hud->coinsUpdated,
        GameAction<float>::bind(window, &bakery::WorkersPopup::refresh, "WorkersPopup", "refresh"));
    return window;
  });
}

}  // namespace content
