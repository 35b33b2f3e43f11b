/*
 * Builds the loading view and hands its progress bar to the Loading component that drives it. The
 * canvas and its camera come first, then a sky that covers the whole canvas, then a group of fixed
 * design size holding the badge, title, bar and words. Loading is attached to the canvas object at
 * the end, with the services' start function and a callback that sets how much of the bar is
 * shown.
 */
#include "content/kit/LoadingScreen.h"

#include "content/kit/HudKit.h"
#include "game/ui/Loading.h"
#include "game/ui/UI.h"
#include "game/ui/UIPill.h"
#include "game/ui/UIRoundRect.h"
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
namespace {
// The rig and the UI component both get this angle and have to agree on it.
constexpr float kFieldOfView = 40.0f;
}  // namespace

bakery::Loading* LoadingScreen::build(plat::Scene& scene, std::function<void()> startServices) {
  plat::UiSystem* ui = scene.service<plat::UiSystem>();
  // Leaves before anything is created; `startServices` is then dropped without being called.
  if (!ui) return nullptr;
  const plat::IconSheet& icons = ui->resources().icons();
  // No click sound is needed, as this screen has no buttons.
  HudKit kit(scene, &icons, nullptr);
  plat::Canvas& canvas = plat::makeCanvas(scene, "LoadingScreen");
  // A camera canvas is drawn by a UI camera: the screen's own rig, as the HUD has.
  plat::CameraRig rig = plat::CameraRig::create(scene, "LoadingCamera", kFieldOfView);
  // The links are empty, so the component is told of its camera by a direct call, which needs the
  // rig to exist already.
  canvas.gameObject()
      .addComponent<bakery::UI>(bakery::UI::Links{})
      .cameraActivated(rig.ui->gameObject(), rig.root->transform(), kFieldOfView);
  plat::Transform& root = canvas.transform();

  plat::RectTransform& sky = kit.fill("Sky", root);
  auto& bg = sky.gameObject().addComponent<bakery::UIRoundRect>();
  // The sky runs to the screen's edges, where rounded corners would leave gaps.
  bg.topLeft = bg.topRight = bg.bottomLeft = bg.bottomRight = false;
  bg.setVerticalGradient(HudColors::of(HudColors::kSkyTop), HudColors::of(0xF9D3B5));

  // Everything else is laid out at design size and scaled to the screen as one group.
  const float s = bakery::UI::designerScale(scene);
  // One scale on the group resizes all its children together: at 0.5 the 760 wide track covers
  // 380. The sky stays outside, since the scaled group need not cover the screen.
  plat::RectTransform& group = kit.node("Group", root, {0.5f, 0.5f}, {1080, 2400});
  group.transform().setLocalScale(glm::vec3(s));

  kit.shadow(group.transform(), {0.5f, 0.5f}, {380, 380}, {0, 320}, 190, true);
  plat::RectTransform& badge =
      kit.node("Badge", group.transform(), {0.5f, 0.5f}, {380, 380}, {0, 320});
  kit.pill(badge, 0xFFFFFF, false);
  kit.icon(badge.transform(), plat::Icon::kCookie, {0.5f, 0.5f}, 300);
  plat::RectTransform& title =
      kit.node("Title", group.transform(), {0.5f, 0.5f}, {1000, 180}, {0, 20});
  kit.text(title.transform(), "Bakery", 120, plat::HAlign::kCenter, 0xFFFFFF, 8);

  // The bar: a dark track, an orange fill cut from the left, the words over it.
  plat::RectTransform& track =
      kit.node("Track", group.transform(), {0.5f, 0.5f}, {760, 84}, {0, -260});
  kit.pill(track, HudColors::kInk, false).setColor(plat::Color(1, 1, 1, 0.55f));
  // 16 smaller than the track both ways, which leaves a rim of 8 all round.
  plat::RectTransform& fillRt = kit.node("Fill", track.transform(), {0.5f, 0.5f}, {744, 68});
  auto& fill = fillRt.gameObject().addComponent<plat::UiImage>();
  fill.setSprite(&icons.roundedRect());
  // The filled type cuts the image instead of resizing it, so the rounded left end keeps its
  // shape: an amount of 0.5 shows 372 of the 744.
  fill.setType(plat::UiImage::Type::kFilled);
  fill.setFillMethod(plat::UiImage::FillMethod::kHorizontal);
  fill.setColor(HudColors::of(HudColors::kSecondary));
  fill.setFillAmount(0.0f);
  plat::RectTransform& words =
      kit.node("Words", group.transform(), {0.5f, 0.5f}, {760, 80}, {0, -370});
  kit.text(words.transform(), "Warming up the ovens...", 44, plat::HAlign::kCenter, 0xFFFFFF, 4);

  // Comes after all the nodes are in place, so that this pass includes them.
  canvas.layout();
  // The callback is stored in the component and could be called after the bar is gone. The weak
  // pointer then yields null and the update is skipped, where a plain reference would dangle.
  plat::Weak<plat::UiImage> bar(&fill);
  return &canvas.gameObject().addComponent<bakery::Loading>(std::move(startServices),
                                                            [bar](float f) {
                                                              if (auto* b = bar.get())
                                                                b->setFillAmount(f);
                                                            });
}

}  // namespace content
