/*
 * Builds one button at the right edge of the HUD and wires it to the signals in its spec. A press
 * opens the spec's window through the popup manager, one ready signal shows and hides the warning
 * dot, another enables and disables the whole element, and the popup event tells it when to slide.
 * The two ready signals and the popup event are dereferenced during the build, so they must be
 * set.
 */
#include "content/hud/SideButton.h"

#include "content/kit/HudKit.h"
#include "game/signals/GameEventListener.h"
#include "game/signals/ReadySignalListener.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIBasicElement.h"
#include "game/ui/UIButton.h"
#include "game/ui/WarningIcon.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace content {

using bakery::GameAction;
using plat::RectTransform;

bakery::UIButton& SideButton::build(HudKit& ui, plat::Transform& root, const Spec& spec) {
  RectTransform& rt = ui.node(spec.name, root, {1, 1}, {170, 200}, {-50, spec.top});
  RectTransform& slide = ui.fill("Anchor", rt.transform());
  // The action gets its own copies, because the spec may be gone by the time of a press. The
  // manager is looked up through its variable at each press, so it may be registered after the
  // button is built; with no manager the press does nothing.
  bakery::VariableRefSO<bakery::PopupManager>* manager = spec.popupManager;
  plat::Template popup = spec.popup;
  auto& b =
      ui.button(spec.buttonName, slide.transform(), {0.5f, 1}, {160, 160}, {0, 0}, spec.color, "",
                GameAction<>::call(
                    [manager, popup] {
                      if (bakery::PopupManager* m = manager->value.get()) m->open(popup, false);
                    },
                    spec.actionName),
                80);
  // The button takes the upper 160 units of the 200-high slot and the caption the lower 56, so the
  // caption overlaps the button by 16.
  RectTransform& capBox = ui.node("Caption", slide.transform(), {0.5f, 0}, {170, 56}, {0, 0});
  ui.text(capBox.transform(), spec.caption, 38, plat::HAlign::kCenter, 0xFFFFFF, 5);

  RectTransform& dot = ui.node(spec.warningName, b.transform(), {1, 1}, {64, 64}, {8, 8});
  // The face is a separate child so that it can be hidden while the outer dot, which carries the
  // listener, stays awake for the next signal.
  RectTransform& dotFace = ui.fill("Dot", dot.transform());
  ui.pill(dotFace, HudColors::kWarning);
  ui.text(dotFace.transform(), "!", 46, plat::HAlign::kCenter, 0xFFFFFF, 3);
  plat::GameObject& d = dot.gameObject();
  d.addComponent<bakery::WarningIcon>(dotFace.gameObject());
  d.addComponent<bakery::ReadySignalListener>(
      *spec.warn, GameAction<>::bind(d, &bakery::WarningIcon::show, "WarningIcon", "show"),
      GameAction<>::bind(d, &bakery::WarningIcon::hide, "WarningIcon", "hide"));

  plat::GameObject& o = rt.gameObject();
  // The slot spans 220 to 50 units inside the right edge, so moving by 320 takes it 100 units past
  // that edge. autoEnable is off because the `shown` signal decides when the element is enabled.
  o.addComponent<bakery::UIBasicElement>(bakery::UIBasicElement::Layout{.anchor = &slide,
                                                                        .hidePoint = {320, 0},
                                                                        .alternativePosition = 0,
                                                                        .behavior = spec.behavior,
                                                                        .autoEnable = false});
  o.addComponent<bakery::GameEventBoolListener>(
      *spec.popupActive, GameAction<bool>::bind(o, &bakery::UIBasicElement::popupStatusChanged,
                                                "UIBasicElement", "popupStatusChanged"));
  o.addComponent<bakery::ReadySignalListener>(
      *spec.shown,
      GameAction<>::bind(o, &bakery::UIBasicElement::enable, "UIBasicElement", "enable"),
      GameAction<>::bind(o, &bakery::UIBasicElement::disable, "UIBasicElement", "disable"));
  return b;
}

}  // namespace content
