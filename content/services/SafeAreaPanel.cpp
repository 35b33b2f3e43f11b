#include "content/services/SafeAreaPanel.h"

#include "content/kit/HudKit.h"
#include "game/services/BannerSafeArea.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace content {

SafeAreaPanel::Parts SafeAreaPanel::build(HudKit& kit, plat::Transform& canvasRoot,
                                          Options options) {
  plat::RectTransform& safe = kit.fill(kSafeAreaName, canvasRoot);
  safe.gameObject().setActive(false);
  auto& area = safe.gameObject().addComponent<bakery::BannerSafeArea>();
  area.developmentRun = options.developmentRun;
  area.sim = options.simulateNotchedPhone ? bakery::BannerSafeArea::SimDevice::NotchedPhone
                                          : bakery::BannerSafeArea::SimDevice::None;
  // What slides out of the panel to hide (a counter not yet met) must not show in the notch.
  safe.gameObject().addComponent<plat::RectMask>();
  plat::RectTransform& elements = kit.fill(kElementsName, safe.transform());
  safe.gameObject().setActive(true);
  return {&safe.transform(), &elements.transform()};
}

}  // namespace content
