/*
 * Builds the on-screen joystick as a small tree of UI objects: a full-screen touch area on its own
 * canvas, a pad inside it, and a rim and knob inside the pad. The touch area also carries the
 * stick component, which gets the pad, the knob and their images along with shared values from the
 * kit. Popup state and the player's options reach the stick through listeners on that same object.
 * The object sleeps while all of this is attached and wakes as the last step.
 */
#include "content/units/JoystickHud.h"

#include "content/units/UnitKit.h"
#include "game/services/PlayerOptionsSO.h"
#include "game/signals/GameEventListener.h"
#include "game/units/JoyStick.h"
#include "platform/render/CameraRig.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/IconSheet.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace content {

bakery::JoyStick& JoystickHud::build(plat::Scene& scene, UnitKit& kit, plat::Transform* rig,
                                     bakery::GameEventBoolSO* popupActive,
                                     bakery::PlayerOptionsSO* options) {
  plat::Canvas& canvas = plat::makeCanvas(scene, "JoystickCanvas", plat::CanvasMode::kCamera, rig);
  if (rig) canvas.fitToView(40.0f, 10.0f);
  canvas.setSortOrder(-10);  // under every other HUD element: they take the pointer first
  plat::UiSystem* ui = scene.service<plat::UiSystem>();
  // Without a UI service there is no disc sprite, and the three images below are built without
  // one.
  const plat::Sprite* disc = ui ? &ui->resources().icons().circle() : nullptr;

  plat::RectTransform& area = plat::makeUiObject(scene, "Touch", &canvas.transform());
  area.stretchToParent();
  area.gameObject().addComponent<plat::TouchArea>();

  plat::RectTransform& pad = plat::makeUiObject(scene, "Pad", &area.transform());
  pad.place({0.5f, 0.5f}, {kPadSize, kPadSize});
  auto& padImage = pad.gameObject().addComponent<plat::UiImage>();
  if (disc) padImage.setSprite(disc);
  padImage.setColor(plat::Color(0.23f, 0.18f, 0.16f, 0.22f));
  // The pad, rim and knob images all refuse the pointer, so a finger landing on them still reaches
  // the touch area behind.
  padImage.setRaycastTarget(false);
  plat::RectTransform& rim = plat::makeUiObject(scene, "Rim", &pad.transform());
  // At 0.86 of the pad the rim is 258 design pixels across, which leaves a 21 pixel band of pad
  // around it.
  rim.place({0.5f, 0.5f}, {kPadSize * 0.86f, kPadSize * 0.86f});
  auto& rimImage = rim.gameObject().addComponent<plat::UiImage>();
  if (disc) rimImage.setSprite(disc);
  rimImage.setColor(plat::Color(1, 1, 1, 0.18f));
  rimImage.setRaycastTarget(false);

  plat::RectTransform& knob = plat::makeUiObject(scene, "Knob", &pad.transform());
  knob.place({0.5f, 0.5f}, {kKnobSize, kKnobSize});
  auto& knobImage = knob.gameObject().addComponent<plat::UiImage>();
  if (disc) knobImage.setSprite(disc);
  knobImage.setColor(plat::Color(1, 1, 1, 0.92f));
  knobImage.setRaycastTarget(false);

  // Wired while asleep: the stick reads its pad and colours when it wakes.
  area.gameObject().setActive(false);
  auto& stick = area.gameObject().addComponent<bakery::JoyStick>();
  stick.joystick.reset(&pad);
  stick.stick.reset(&knob);
  stick.joyStick.reset(&kit.joyStick);
  stick.cameraAngleY = &kit.cameraAngleY;
  stick.firstTouch = &kit.firstTouch;
  stick.iPad.reset(&padImage);
  stick.iStick.reset(&knobImage);
  if (popupActive)
    area.gameObject().addComponent<bakery::GameEventBoolListener>(
        *popupActive,
        bakery::GameAction<bool>::bind(area.gameObject(), &bakery::JoyStick::popupStatusChanged,
                                       "JoyStick", "popupStatusChanged"));
  if (options) {
    // The player's place for it, from the loaded options on.
    const bakery::PlayerOptionsSO* o = options;
    // The callback holds the stick weakly and does nothing once it is gone. The options are held
    // by plain pointer, so they have to outlive this listener.
    plat::Weak<bakery::JoyStick> self(&stick);
    area.gameObject().addComponent<bakery::GameEventListener>(
        options->changed,
        bakery::GameAction<>::call(
            [o, self] {
              if (bakery::JoyStick* j = self.get())
                j->setPlacement(static_cast<bakery::JoyStick::Placement>(o->joystick()));
            },
            "setPlacement"));
  }
  // This has to stay after the last field and listener, or the stick would wake half wired.
  area.gameObject().setActive(true);
  return stick;
}

}  // namespace content
