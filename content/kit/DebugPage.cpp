/*
 * Lays out the debug window and joins its buttons to a DebugTool placed on the given object. The
 * buttons come first and bind to methods of a tool that does not exist yet; the tool is added last
 * because its links point at the finished pieces. The open button and the page are siblings, so
 * hiding the page leaves the button in place.
 */
#include "content/kit/DebugPage.h"

#include "content/kit/HudKit.h"
#include "game/ui/UIButton.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace content {

using plat::RectTransform;

// The method's name travels beside its pointer and nothing here compares the two, so change them
// together.
bakery::GameAction<> DebugPage::call(plat::GameObject& obj, void (bakery::DebugTool::*method)(),
                                     const char* name) {
  return bakery::GameAction<>::bind(obj, method, "DebugTool", name);
}

bakery::DebugTool& DebugPage::build(HudKit& kit, plat::GameObject& obj, float windowHeight,
                                    const std::vector<Entry>& entries,
                                    bakery::DebugTool::Links links,
                                    bakery::DebugTool::Actions actions) {
  plat::Transform& at = obj.transform();
  auto& open = kit.button("Open", at, {0, 0}, {150, 90}, {40, 40}, HudColors::kInk, "DEV",
                          call(obj, &bakery::DebugTool::debug, "debug"), 45, 36);
  RectTransform& page = kit.fill("Page", at);
  RectTransform& dimRt = kit.fill("Dim", page.transform());
  dimRt.gameObject().addComponent<plat::UiImage>().setColor(plat::Color(0.16f, 0.11f, 0.09f, 0.5f));
  const glm::vec2 size{940, windowHeight};
  RectTransform& window = kit.node("Window", page.transform(), {0.5f, 0.5f}, size);
  kit.shadow(window.transform(), {0.5f, 0.5f}, size, {0, 0}, 60);
  RectTransform& face = kit.fill("Face", window.transform());
  kit.roundRect(face, HudColors::kPanel, 60, false);
  // Title and close sit on the page, not in the window: the tool scales all three itself.
  const float top = windowHeight / 2;
  // Centred on the window's top edge, so half of the title stands above it: a height of 1200 puts
  // it at 600.
  RectTransform& title = kit.node("Title", page.transform(), {0.5f, 0.5f}, {600, 130}, {0, top});
  kit.pill(title, HudColors::kInk);
  kit.text(title.transform(), "Debug", 72, plat::HAlign::kCenter, 0xFFFFFF, 6);
  // The window reaches 470 to the right and this button 410 + 55 = 465, which leaves it 5 inside
  // the corner.
  auto& close =
      kit.button("Close", page.transform(), {0.5f, 0.5f}, {110, 110}, {410, top - 60},
                 HudColors::kWarning, "", call(obj, &bakery::DebugTool::close, "close"), 55);
  // "Face" is the child that HudKit::button creates; renaming it there breaks this lookup.
  kit.icon(*close.transform().find("Face"), plat::Icon::kCross, {0.5f, 0.5f}, 64)
      .setColor(plat::Color::white());
  RectTransform& altBox =
      kit.node("AltProgress", window.transform(), {0.5f, 0}, {800, 70}, {0, 40});
  auto& alt = kit.text(altBox.transform(), "", 36, plat::HAlign::kCenter, 0x8A7A6E);

  int i = 0;
  for (const Entry& e : entries) {
    // Entries 0, 1 and 2 land at (-215, -130), (215, -130) and (-215, -300). The window's height
    // does not follow the number of entries, so the caller must leave room for the last row and
    // the progress line.
    const float x = (i % 2 == 0 ? -215.0f : 215.0f), y = -130.0f - 170.0f * (i / 2);
    auto& b = kit.button(e.caption, window.transform(), {0.5f, 1}, {400, 140}, {x, y},
                         e.wired ? e.color : HudColors::kDisabled, e.caption, e.action, 44, 44);
    if (!e.wired) b.enable(false);
    ++i;
  }
  // `links` is a copy, so these assignments replace anything the caller put in the same fields
  // without touching the caller's own.
  links.debugPage = &page.gameObject();
  links.window = &window;
  links.title = &title;
  links.close = close.gameObject().getComponent<RectTransform>();
  links.button = open.gameObject().getComponent<RectTransform>();
  links.alternProgress = &alt;
  return obj.addComponent<bakery::DebugTool>(links, std::move(actions));
}

}  // namespace content
