/*
 * Builds a floor's progress sign: a tilted world canvas with a rail, a row of step frames and an
 * orange box for the next step. build() lays out the canvas, then gives the pieces to a
 * GameLoopInfo, which is linked with the floor in both directions. SignGift watches that
 * GameLoopInfo and changes the box's icon when the shown step changes. stepIcon() turns a step's
 * sprite name into an icon for both the frames and the box. faceUiCamera() ties a world canvas to
 * the UI camera's ready signal and can serve other signs as well.
 */
#include "content/world/FloorSign.h"

#include <array>

#include "content/kit/HudKit.h"
#include "game/effects/Rotor.h"
#include "game/signals/GameAction.h"
#include "game/signals/ReadySignalListener.h"
#include "game/ui/UIRoundRect.h"
#include "game/world/BakeryTile.h"
#include "game/world/GameLoopInfo.h"
#include "game/world/GameLoopInfoUnlocked.h"
#include "game/world/ProgessSO.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiImage.h"

namespace content {
namespace {

using plat::Color;
using plat::GameObject;
using plat::HAlign;
using plat::RectTransform;

constexpr glm::vec2 kCenter{0.5f, 0.5f};
constexpr uint32_t kReached = 0x4CC36B;
constexpr uint32_t kLocked = 0xCFC4B8;
constexpr uint32_t kNext = 0xFF9F2E;
constexpr uint32_t kRail = 0xEFE4D6;
// The follow camera looks down about 50 degrees: the sign leans back as much until the
// camera takes over, so it reads the same in a level without one.
constexpr float kDefaultTilt = 50.0f;

// Turns a world canvas with the UI camera: bound to the camera's ready signal.
class CanvasCameraFollow : public plat::Component {
 public:
  // Keeps the variable and not the camera in it, so cameraReady() picks up whichever camera is
  // there when the signal comes. The variable must outlive this component.
  CanvasCameraFollow(plat::Canvas& canvas, const bakery::VariableRefSO<plat::Camera>& camera)
      : canvas_(canvas), camera_(&camera) {}
  void cameraReady() {
    plat::Canvas* c = canvas_.get();
    plat::Camera* cam = camera_->value.get();
    if (c) c->setCamera(cam ? &cam->gameObject() : nullptr);
  }
  void cameraGone() {
    if (plat::Canvas* c = canvas_.get()) c->setCamera(nullptr);
  }

 private:
  plat::Weak<plat::Canvas> canvas_;
  const bakery::VariableRefSO<plat::Camera>* camera_;
};

// The next step's icon in the orange box: follows the step the sign shows.
class SignGift : public plat::Component {
 public:
  SignGift(bakery::GameLoopInfo& info, plat::UiImage& icon, const bakery::ProgessSO* progress,
           const plat::IconSheet* icons)
      : info_(info), icon_(icon), progress_(progress), icons_(icons) {}
  // Polls on each update and leaves at once while the step is unchanged. The step is noted before
  // the other checks, so one that can't be drawn is skipped and not tried again until the step
  // changes.
  void onUpdate(float) override {
    const bakery::GameLoopInfo* info = info_.get();
    if (!info || info->stepShown() == shown_) return;
    shown_ = info->stepShown();
    plat::UiImage* img = icon_.get();
    if (!img || !icons_ || !progress_ || shown_ < 0) return;
    img->setSprite(&icons_->sprite(FloorSign::stepIcon(progress_->step(shown_).sprite)));
  }

 private:
  plat::Weak<bakery::GameLoopInfo> info_;
  plat::Weak<plat::UiImage> icon_;
  const bakery::ProgessSO* progress_;
  const plat::IconSheet* icons_;
  // Starting at -2 makes a first stepShown() of -1 count as a change as well as 0 does; -1 is
  // noted once and, being negative, stops before step() is asked for it.
  int shown_ = -2;
};

// A rounded tile with a soft shadow and an icon in its middle.
plat::UiImage& iconTile(HudKit& k, plat::Transform& parent, const char* name, glm::vec2 pos,
                        float size, uint32_t rgb, plat::Icon icon, float iconSize) {
  RectTransform& tile = k.panel(name, parent, kCenter, {size, size}, pos, rgb, size * 0.26f);
  plat::UiImage& img = k.icon(tile.transform(), icon, kCenter, iconSize);
  img.setColor(Color::white());
  return img;
}

// One step's frame: its reached view (icon tile, tick and name) and its locked view.
bakery::GameLoopInfoUnlocked& frame(HudKit& k, plat::Transform& strip, int index) {
  RectTransform& root =
      k.node("Frame" + std::to_string(index + 1), strip, {0, 0.5f}, {220, 320}, {0, 0});
  // With the pivot in the middle, a frame's x is the x of its centre, so a frame moved to a point
  // on the rail sits centred on it.
  root.setPivot(kCenter);
  RectTransform& reached = k.fill("Reached", root.transform());
  plat::UiImage& icon =
      iconTile(k, reached.transform(), "Tile", {0, 40}, 170, kReached, plat::Icon::kStar, 112);
  RectTransform& tick = k.node("Tick", reached.transform(), kCenter, {64, 64}, {66, 106});
  k.pill(tick, 0xFFFFFF, false);
  k.icon(tick.transform(), plat::Icon::kTick, kCenter, 46).setColor(HudColors::of(kReached));
  RectTransform& nameBox = k.node("Name", reached.transform(), kCenter, {232, 70}, {0, -96});
  plat::Label& name = k.text(nameBox.transform(), "", 50, HAlign::kCenter, HudColors::kInk);
  name.setAutoSize(true, 30, 50);

  RectTransform& locked = k.fill("Locked", root.transform());
  iconTile(k, locked.transform(), "Tile", {0, 40}, 150, kLocked, plat::Icon::kLock, 84);
  locked.gameObject().setActive(false);

  // The icon lambda lives on in the frame, while the HudKit is a local of build(). It therefore
  // takes the sheet's pointer and a weak handle to the image, and not k, which would dangle.
  const plat::IconSheet* icons = k.icons();
  plat::Weak<plat::UiImage> iconRef(icon);
  auto& frame = root.gameObject().addComponent<bakery::GameLoopInfoUnlocked>();
  frame.iconContainer.reset(&reached.gameObject());
  frame.lockContainer.reset(&locked.gameObject());
  frame.reward.reset(&name);
  frame.icon = [iconRef, icons](const std::string& sprite) {
    if (plat::UiImage* img = iconRef.get(); img && icons)
      img->setSprite(&icons->sprite(FloorSign::stepIcon(sprite)));
  };
  return frame;
}

}  // namespace

// Names are matched exactly, and a name not listed here gets the star, so a new kind of step still
// shows an icon: "cashier" gives kCash, but "Cashier" gives kStar.
plat::Icon FloorSign::stepIcon(const std::string& sprite) {
  if (sprite == "goldPan") return plat::Icon::kCookie;
  if (sprite == "cashier") return plat::Icon::kCash;
  if (sprite == "office") return plat::Icon::kClock;
  if (sprite == "portal") return plat::Icon::kArrow;
  return plat::Icon::kStar;
}

// The follower is added before the listener because both actions are bound to that component on
// the canvas object. Call this once per canvas, as each call adds both components again.
void FloorSign::faceUiCamera(plat::Canvas& canvas, bakery::ReadySignalSO& cameraReady,
                             const bakery::VariableRefSO<plat::Camera>& uiCamera) {
  GameObject& o = canvas.gameObject();
  o.addComponent<CanvasCameraFollow>(canvas, uiCamera);
  o.addComponent<bakery::ReadySignalListener>(
      cameraReady,
      bakery::GameAction<>::bind(o, &CanvasCameraFollow::cameraReady, "CanvasCameraFollow",
                                 "cameraReady"),
      bakery::GameAction<>::bind(o, &CanvasCameraFollow::cameraGone, "CanvasCameraFollow",
                                 "cameraGone"));
}

bakery::GameLoopInfo& FloorSign::build(plat::Scene& s, bakery::BakeryTile& floor,
                                       plat::Transform& parent, const glm::vec3& at,
                                       float worldWidth, const Wiring& w) {
  HudKit k(s, w.icons, nullptr);
  GameObject& root = s.createObject("FloorSign", &parent);
  root.transform().setLocalPosition(at);
  // GameLoopInfo sits on the root and gets this container, so the visible sign can be switched off
  // while the component on the root stays active.
  GameObject& container = s.createObject("Container", &root.transform());

  plat::Canvas& canvas =
      plat::makeCanvas(s, "SignCanvas", plat::CanvasMode::kWorld, &container.transform());
  canvas.transform().setLocalEulerAngles({kDefaultTilt, 0, 0});
  // Scales the canvas so that kWidth of its units span worldWidth; the layout below stays in
  // canvas units whatever size the sign has in the world.
  canvas.transform().setLocalScale(worldWidth / kWidth);
  canvas.setTextPixelScale(0.5f);
  canvas.gameObject().getComponent<RectTransform>()->setSize({kWidth, kHeight});
  if (w.cameraReady && w.uiCamera) faceUiCamera(canvas, *w.cameraReady, *w.uiCamera);
  plat::Transform& board = canvas.transform();

  k.panel("Board", board, kCenter, {1080, 372}, {0, 0}, HudColors::kPanel, 70);
  // The rail the steps sit on, from the first frame to the last.
  RectTransform& rail =
      k.node("Rail", board, kCenter,
             {bakery::GameLoopInfo::kRight - bakery::GameLoopInfo::kLeft, 22}, {0, 40});
  // The rail's middle is 40 up, the same as that of the tiles in the frames, so it runs through
  // the line of their centres.
  k.pill(rail, kRail, false);

  RectTransform& strip = k.fill("Steps", board);
  std::array<bakery::GameLoopInfoUnlocked*, bakery::GameLoopInfo::kFrames> frames{};
  for (int i = 0; i < bakery::GameLoopInfo::kFrames; ++i)
    frames[static_cast<size_t>(i)] = &frame(k, strip.transform(), i);

  // The next step: a bigger orange box with its icon, the pans to go under it.
  RectTransform& counter = k.node("Counter", strip.transform(), {0, 0.5f}, {240, 340}, {0, 0});
  counter.setPivot(kCenter);
  RectTransform& giftBase = k.fill("GiftBase", counter.transform());
  plat::UiImage& giftIcon =
      iconTile(k, giftBase.transform(), "Box", {0, 44}, 200, kNext, plat::Icon::kStar, 136);
  // The gift waiting at the next step turns slowly in its box.
  giftIcon.gameObject().addComponent<bakery::Rotor>().speed = {0, 90, 0};
  RectTransform& gifts = k.node("Gift", counter.transform(), kCenter, {150, 150}, {0, 44});
  RectTransform& badge = k.node("Pending", counter.transform(), kCenter, {224, 96}, {0, -106});
  k.pill(badge, HudColors::kInk, false);
  RectTransform& countBox = k.node("Count", badge.transform(), {0, 0.5f}, {128, 96}, {6, 0});
  // The count spans 6 to 134 on the 224 wide badge and the unit 132 to 218. Aligned towards each
  // other, they keep the number next to its unit whether it has one digit or two.
  plat::Label& pending = k.text(countBox.transform(), "", 78, HAlign::kRight, 0xFFFFFF, 6);
  RectTransform& unitBox = k.node("Unit", badge.transform(), {1, 0.5f}, {86, 96}, {-6, 0});
  k.text(unitBox.transform(), "锅", 50, HAlign::kLeft, 0xFFE3B8);

  auto& info = root.addComponent<bakery::GameLoopInfo>(
      bakery::GameLoopInfo::Links{.container = &container,
                                  .giftBase = &giftBase.gameObject(),
                                  .giftContainer = &gifts.gameObject(),
                                  .counter = &counter.gameObject(),
                                  .pending = &pending,
                                  .frames = frames,
                                  .gameStatus = w.gameStatus,
                                  .progress = w.progress});
  info.tile.reset(&floor);
  // Sits on the counter, so it is updated only while the counter is active. The first update after
  // a pause catches up, as it compares with the last step noted.
  counter.gameObject().addComponent<SignGift>(info, giftIcon, w.progress, w.icons);
  floor.loopInfo.reset(&info);
  return info;
}

}  // namespace content
