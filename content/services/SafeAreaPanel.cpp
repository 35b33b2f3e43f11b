#include "content/services/SafeAreaPanel.h"

#include "content/kit/HudKit.h"
#include "game/services/BannerSafeArea.h"
#include "platform/scene/GameObject.h"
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
  plat::RectTransform& elements = kit.fill(kElementsName, safe.transform());
  safe.gameObject().setActive(true);
  return {&safe.transform(), &elements.transform()};
}

}  // namespace content
