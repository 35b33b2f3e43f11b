#include "content/hud/SteeringHand.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/HudKit.h"
#include "game/effects/EightTrace.h"
#include "game/signals/GameEventListener.h"
#include "game/ui/UIPill.h"
#include "game/ui/UIRoundRect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace content {
namespace {

using plat::RectTransform;

constexpr glm::vec2 kMiddle{0.5f, 0.5f};
constexpr uint32_t kSkin = 0xFFFFFF;
constexpr uint32_t kCuff = 0x4D96FF;
constexpr float kOutline = 9.0f;
constexpr int kDots = 32;

// A part of the hand: a dark outline under a light face, neither taking touches (the joystick
// lies beneath the HUD).
struct Part {
  glm::vec2 size;
  glm::vec2 at;  // centre, from the fingertip
  float turn;    // degrees, counter-clockwise
  bool pill;
  uint32_t rgb;
};

void shape(HudKit& k, plat::Transform& parent, const std::string& name, const Part& p, float grow,
           uint32_t rgb, bool gradient) {
  RectTransform& rt = k.node(name, parent, kMiddle, p.size + glm::vec2(grow), p.at);
  rt.transform().setLocalEulerAngles({0, 0, p.turn});
  plat::Graphic* g = nullptr;
  if (p.pill)
    g = &k.pill(rt, rgb, gradient);
  else
    g = &k.roundRect(rt, rgb, std::min(p.size.x, p.size.y) * 0.4f + grow * 0.5f, gradient);
  g->setRaycastTarget(false);
}

// A pointing hand drawn from rounded shapes, its fingertip at the parent's origin.
void hand(HudKit& k, plat::Transform& tip) {
  RectTransform& body = k.node("Drawing", tip, kMiddle, {0, 0});
  body.transform().setLocalEulerAngles({0, 0, 12});  // leaning a little, as a right hand does
  const Part parts[] = {
      {{118, 58}, {34, -232}, 0, false, kCuff},   // sleeve cuff
      {{126, 118}, {34, -158}, 0, false, kSkin},  // palm
      {{42, 96}, {-34, -150}, 48, true, kSkin},   // thumb
      {{40, 70}, {52, -96}, 0, true, kSkin},      // folded fingers
      {{40, 64}, {86, -104}, 0, true, kSkin},
      {{46, 130}, {0, -58}, 0, true, kSkin},  // the pointing finger
  };
  int i = 0;
  for (const Part& p : parts)
    shape(k, body.transform(), "Outline" + std::to_string(i++), p, kOutline * 2, HudColors::kInk,
          false);
  i = 0;
  for (const Part& p : parts)
    shape(k, body.transform(), "Part" + std::to_string(i++), p, 0, p.rgb, true);
}

}  // namespace

bakery::EightTrace& SteeringHand::build(HudKit& k, plat::Transform& hud, const Wiring& w) {
  RectTransform& area = k.node("SteeringHand", hud, {0.5f, 0}, {400, 160}, {0, 640});
  plat::GameObject& obj = area.gameObject();
  obj.setActive(false);  // wired before it wakes: it scales itself and reads the status then

  auto& trace = obj.addComponent<bakery::EightTrace>();
  // The path it traces, faint, so the eight reads even in a still picture.
  const plat::Sprite* disc = nullptr;
  if (auto* ui = k.scene().service<plat::UiSystem>()) disc = &ui->resources().icons().circle();
  for (int i = 0; i < kDots; ++i) {
    const float ang = 6.2831853f * static_cast<float>(i) / kDots;
    RectTransform& dot = k.node("Dot", area.transform(), kMiddle, {16, 16},
                                {std::cos(ang) * trace.width, std::sin(2 * ang) * trace.height});
    auto& img = dot.gameObject().addComponent<plat::UiImage>();
    if (disc) img.setSprite(disc);
    img.setColor(plat::Color(1, 1, 1, 0.7f));
    img.setRaycastTarget(false);
  }
  RectTransform& tip = k.node("Hand", area.transform(), kMiddle, {0, 0});
  hand(k, tip.transform());
  trace.point.reset(&tip);
  trace.gameStatus = w.status;
  for (bakery::GameEventSO* signal : {w.settingsOpened, w.firstSteer})
    if (signal)
      obj.addComponent<bakery::GameEventListener>(
          *signal, bakery::GameAction<>::bind(obj, &bakery::EightTrace::destroyOnTouch,
                                              "EightTrace", "destroyOnTouch"));
  obj.setActive(true);
  return trace;
}

}  // namespace content
