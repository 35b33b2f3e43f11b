#include "game/services/BannerSafeArea.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace bakery {

plat::ScreenRect BannerSafeArea::areaFor(const plat::ScreenRect& safeArea, int width, int height,
                                         SimDevice sim, bool developmentRun) {
  if (!developmentRun || sim != SimDevice::NotchedPhone) return safeArea;
  const plat::ScreenRect& n = width < height ? kNotchedPortrait : kNotchedLandscape;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  return {n.x * w, n.y * h, n.width * w, n.height * h};
}

void BannerSafeArea::onCreate() {
  screen_ = &need<plat::ScreenMetrics>();
  if (!panel) panel.reset(gameObject().getComponent<plat::RectTransform>());
  refresh();
}

void BannerSafeArea::onUpdate(float) {
  refresh();
}

void BannerSafeArea::refresh() {
  const plat::ScreenRect area =
      areaFor(screen_->safeArea(), screen_->width(), screen_->height(), sim, developmentRun);
  if (area == last_) return;
  last_ = area;
  plat::RectTransform* rt = panel.get();
  if (!rt) return;
  const glm::vec2 size = screen_->size();
  rt->setAnchors(glm::vec2(area.x, area.y) / size,
                 glm::vec2(area.x + area.width, area.y + area.height) / size);
  ++changes_;
}

}  // namespace bakery
