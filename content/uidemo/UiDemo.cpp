#include "content/uidemo/UiDemo.h"

#include <string>

#include "content/uidemo/UiDemoController.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace content {
namespace {

using plat::Color;
using plat::HAlign;
using plat::RectTransform;
using plat::UiImage;
using plat::VAlign;

constexpr float kFov = 40.0f;
constexpr float kDepth = 10.0f;
const Color kInk = Color::fromRgbHex(0x3A2E28);

struct Builder {
  plat::Scene& scene;
  const plat::IconSheet* icons;

  RectTransform& node(const std::string& name, plat::Transform& parent, glm::vec2 anchor,
                      glm::vec2 size, glm::vec2 pos) {
    RectTransform& rt = plat::makeUiObject(scene, name, &parent);
    rt.place(anchor, size, pos);
    return rt;
  }
  UiImage& panel(RectTransform& rt, uint32_t rgb) {
    auto& img = rt.gameObject().addComponent<UiImage>();
    if (icons) img.setSprite(&icons->roundedRect());
    img.setType(UiImage::Type::kSliced);
    img.setColor(Color::fromRgbHex(rgb));
    return img;
  }
  void shadow(plat::Transform& parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 pos) {
    RectTransform& rt =
        node("shadow", parent, anchor, size + glm::vec2(24), pos + glm::vec2(0, -8));
    auto& img = rt.gameObject().addComponent<UiImage>();
    if (icons) img.setSprite(&icons->softShadow());
    img.setType(UiImage::Type::kSliced);
    img.setColor(Color(0, 0, 0, 0.16f));
    img.setRaycastTarget(false);
  }
  plat::Label& text(plat::Transform& parent, const std::string& s, float size,
                    HAlign h = HAlign::kCenter, uint32_t rgb = 0xFFFFFF, float outline = 0) {
    RectTransform& rt = plat::makeUiObject(scene, "text", &parent);
    rt.stretchToParent();
    auto& l = rt.gameObject().addComponent<plat::Label>();
    l.setText(s);
    l.setFontSize(size);
    l.setAlignment(h, VAlign::kMiddle);
    l.setColor(Color::fromRgbHex(rgb));
    if (outline > 0) l.setOutline(outline, kInk);
    return l;
  }
  plat::Button& button(plat::Transform& parent, const std::string& caption, uint32_t rgb,
                       glm::vec2 size, glm::vec2 pos) {
    shadow(parent, {.5f, 1}, size, pos);
    RectTransform& rt = node(caption, parent, {.5f, 1}, size, pos);
    panel(rt, rgb);
    text(rt.transform(), caption, 52, HAlign::kCenter, 0xFFFFFF, 4);
    auto& b = rt.gameObject().addComponent<plat::Button>();
    b.setPressScale(1.1f);
    return b;
  }
};

}  // namespace

plat::Canvas& buildUiDemo(plat::Scene& scene, plat::Transform* camera) {
  plat::UiSystem* ui = scene.service<plat::UiSystem>();
  Builder b{scene, ui ? &ui->resources().icons() : nullptr};
  plat::Canvas& canvas = plat::makeCanvas(scene, "UiDemoCanvas", plat::CanvasMode::kCamera, camera);
  if (camera) canvas.fitToView(kFov, kDepth);
  plat::Transform& root = canvas.transform();
  auto& controller = canvas.gameObject().addComponent<UiDemoController>();

  // Everything sits in a 1080 x 2400 design frame scaled to the screen.
  const float scale = ui ? ui->screen().designerScale() : 1.0f;
  RectTransform& frame = b.node("frame", root, {.5f, .5f}, {1080, 2400}, {0, 0});
  frame.transform().setLocalScale(scale);
  plat::Transform& f = frame.transform();

  // Top bar: the coin counter and a title in both languages.
  RectTransform& counter = b.node("coins", f, {.5f, 1}, {420, 110}, {-250, -60});
  b.panel(counter, 0xFFFFFF);
  plat::Label& coins = b.text(counter.transform(), "<sprite=0> 0", 64, HAlign::kCenter, 0x3A2E28);
  RectTransform& title = b.node("title", f, {.5f, 1}, {1000, 120}, {0, -200});
  b.text(title.transform(), "Bakery <color=#FF9F2E>UI</color> 关卡 1", 72, HAlign::kCenter,
         0xFFFFFF, 5);

  // Rich text in English and Chinese with icons.
  b.shadow(f, {.5f, 1}, {960, 300}, {0, -350});
  RectTransform& card = b.node("card", f, {.5f, 1}, {960, 300}, {0, -350});
  b.panel(card, 0xFFFFFF);
  RectTransform& cardText = b.node("cardText", card.transform(), {.5f, .5f}, {900, 260}, {0, 0});
  plat::Label& rich = b.text(cardText.transform(),
                             "Collect <sprite=1> gems, hatch <sprite=2> eggs and serve <sprite=4> "
                             "customers! <color=#4CC36B>升级!</color> 装满了 <sprite=3> +5/s",
                             44, HAlign::kLeft, 0x3A2E28);
  rich.setWrap(true);

  // The bar and its caption.
  RectTransform& track = b.node("track", f, {.5f, 1}, {800, 70}, {0, -700});
  b.panel(track, 0xD9B98C);
  RectTransform& fillRt = b.node("fill", track.transform(), {.5f, .5f}, {800, 70}, {0, 0});
  fillRt.stretchToParent();
  UiImage& bar = b.panel(fillRt, 0xFF9F2E);
  bar.setType(UiImage::Type::kFilled);
  plat::Label& barText = b.text(track.transform(), "30%", 44, HAlign::kCenter, 0xFFFFFF, 4);

  // Buttons and the toggle.
  plat::Button& collect = b.button(f, "Collect", 0x4CC36B, {420, 140}, {-230, -820});
  collect.onClick.add([&controller] { controller.collect(); });
  plat::Button& reset = b.button(f, "Reset", 0xFF9F2E, {420, 140}, {230, -820});
  reset.onClick.add([&controller] { controller.reset(); });

  RectTransform& toggleRt = b.node("toggle", f, {.5f, 1}, {300, 110}, {0, -1000});
  b.panel(toggleRt, 0xB9B9B9);
  RectTransform& mark = b.node("on", toggleRt.transform(), {.5f, .5f}, {300, 110}, {0, 0});
  mark.stretchToParent();
  b.panel(mark, 0x4CC36B);
  plat::Label& toggleText = b.text(toggleRt.transform(), "OFF", 52, HAlign::kCenter, 0xFFFFFF, 4);
  auto& toggle = toggleRt.gameObject().addComponent<plat::Toggle>();
  toggle.setMark(&mark.gameObject());

  // The list of 50 items.
  RectTransform& listFrame = b.node("listFrame", f, {.5f, 1}, {960, 1080}, {0, -1200});
  b.panel(listFrame, 0xF6E7C8);
  plat::ScrollView& list = plat::ScrollView::create(scene, listFrame.transform(), "list");
  list.gameObject().getComponent<RectTransform>()->place({.5f, .5f}, {920, 1040});
  constexpr float kRow = 130;
  list.setContentHeight(50 * kRow + 10);
  static const char* const kNames[] = {"Cookie", "曲奇", "Croissant", "可颂", "Donut"};
  for (int i = 0; i < 50; ++i) {
    RectTransform& row = b.node("item" + std::to_string(i), list.content()->transform(), {.5f, 1},
                                {880, kRow - 14}, {0, -10 - kRow * static_cast<float>(i)});
    b.panel(row, i % 2 ? 0xFFFFFF : 0xFFF8EA);
    auto& rowButton = row.gameObject().addComponent<plat::Button>();
    rowButton.onClick.add([&controller] { controller.collect(); });
    RectTransform& label = b.node("label", row.transform(), {.5f, .5f}, {820, kRow - 14}, {0, 0});
    const int icon = 1 + i % 4;
    b.text(label.transform(),
           "<sprite=" + std::to_string(icon) + ">  " + kNames[i % 5] + " " + std::to_string(i + 1) +
               "   <color=#4CC36B><sprite=0> " + std::to_string((i + 1) * 10) + "</color>",
           44, HAlign::kLeft, 0x3A2E28);
  }
  RectTransform& listCaption = b.node("listCaption", f, {.5f, 1}, {960, 60}, {0, -1130});
  plat::Label& listText =
      b.text(listCaption.transform(), "List 100%", 40, HAlign::kRight, 0x3A2E28);

  controller.wire(&coins, &bar, &barText, &toggle, &toggleText, &list, &listText);
  return canvas;
}

void registerUiDemoLevel(plat::Scene& scene) {
  scene.registerLevel("UiDemo", [](plat::Scene& s) {
    plat::GameObject& cam = s.createObject("UiCamera");
    auto& camera = cam.addComponent<plat::Camera>();
    camera.setFieldOfView(kFov);
    camera.setClearFlags(plat::Camera::Clear::SolidColor);
    camera.setBackground(Color::fromRgbHex(0xBEE3F8));
    camera.setCullingMask(plat::Camera::layerBit(5));
    buildUiDemo(s, &cam.transform());
  });
}

}  // namespace content
