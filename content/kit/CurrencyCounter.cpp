/*
 * Assembles the counter's objects under one root and puts the logic on that same root. The visible
 * parts hang from an inner stretched node, and the UICounter's layout is given that node rather
 * than the root, so the position chosen by the caller stays apart from the sliding. The listeners
 * live on the counter's object too and call its methods when the linked signals are raised.
 */
#include "content/kit/CurrencyCounter.h"

#include <string>

#include "content/kit/HudKit.h"
#include "game/services/PlayerOptionsSO.h"
#include "game/signals/GameEventListener.h"
#include "game/ui/UICounter.h"
#include "game/ui/UIPill.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace content {

using bakery::GameAction;
using plat::RectTransform;

bakery::UICounter& CurrencyCounter::build(HudKit& kit, plat::Transform& parent, const char* name,
                                          glm::vec2 anchor, glm::vec2 pos, const Links& links) {
  RectTransform& rt = kit.node(name, parent, anchor, {400, 120}, pos);
  RectTransform& slide = kit.fill("Anchor", rt.transform());
  kit.shadow(slide.transform(), {0.5f, 0.5f}, {400, 110}, {0, 0}, 55);
  RectTransform& body = kit.node("Body", slide.transform(), {0.5f, 0.5f}, {400, 110});
  auto& pill = body.gameObject().addComponent<bakery::UIPill>();
  pill.setVerticalGradient(plat::Color(0.23f, 0.18f, 0.16f, 0.62f),
                           plat::Color(0.23f, 0.18f, 0.16f, 0.5f));
  RectTransform& disc = kit.node("Disc", slide.transform(), {0, 0.5f}, {130, 130}, {-10, 0});
  kit.pill(disc, 0xFFFFFF, false);
  RectTransform& iconBox = kit.node("IconBox", disc.transform(), {0.5f, 0.5f}, {110, 110});
  // The icon is a label, not an image: it starts empty and is handed to the counter together with
  // the icon tag.
  auto& icon = kit.text(iconBox.transform(), "", 96);
  icon.setSpriteScale(1.15f);
  RectTransform& number =
      kit.node(std::string(name) + "Number", slide.transform(), {1, 0.5f}, {270, 110}, {-36, 0});
  // Right alignment keeps the last digit in place while a longer number grows left, toward the
  // disc.
  auto& count = kit.text(number.transform(), "0", 64, plat::HAlign::kRight, 0xFFFFFF, 6);
  plat::GameObject& obj = rt.gameObject();
  auto& counter = obj.addComponent<bakery::UICounter>(
      bakery::UIBasicElement::Layout{&slide, {0, 320}, 0, links.behavior}, &icon, &count,
      links.iconTag);
  // The listener takes the event by reference, so a null link has to be skipped here. The amount
  // below follows the same rule.
  if (links.popupActive)
    obj.addComponent<bakery::GameEventBoolListener>(
        *links.popupActive, GameAction<bool>::bind(obj, &bakery::UIBasicElement::popupStatusChanged,
                                                   "UICounter", "popupStatusChanged"));
  // The options are stored as well as listened to, so a change rewrites the amount already shown
  // without waiting for a new one.
  if (links.options) {
    counter.options = links.options;
    obj.addComponent<bakery::GameEventListener>(
        links.options->changed,
        GameAction<>::bind(obj, &bakery::UICounter::refresh, "UICounter", "refresh"));
  }
  if (links.amount)
    obj.addComponent<bakery::GameEventFloatListener>(
        *links.amount, GameAction<float>::bind(obj, &bakery::UICounter::updateCounter, "UICounter",
                                               "updateCounter"));
  return counter;
}

}  // namespace content
