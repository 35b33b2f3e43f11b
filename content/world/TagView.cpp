#include "content/world/TagView.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace content {

std::shared_ptr<plat::Mesh> TagView::fillMesh(float fill, float inner, float outer) {
  auto m = std::make_shared<plat::Mesh>("tag fill");
  // The fill comes from paid / price: bound it before it turns into a segment count, so no
  // value (NaN, an infinity, far past 1) can reach the cast or the angles. NaN shows empty.
  fill = std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f);
  const int segments = std::max(1, static_cast<int>(std::ceil(48.0f * fill)));
  std::vector<glm::vec3> v;
  std::vector<uint32_t> t;
  if (fill > 0.0f) {
    for (int i = 0; i <= segments; ++i) {
      const float a = glm::two_pi<float>() * fill * static_cast<float>(i) / segments;
      const glm::vec2 d(std::sin(a), std::cos(a));
      v.emplace_back(d.x * inner, 0.0f, d.y * inner);
      v.emplace_back(d.x * outer, 0.0f, d.y * outer);
    }
    for (int i = 0; i < segments; ++i) {
      const auto k = static_cast<uint32_t>(2 * i);
      t.insert(t.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
    }
  }
  m->setVertices(std::move(v));
  m->setTriangles(std::move(t));
  m->recalculateNormals();
  return m;
}

void TagView::showIcon(const std::string& iconText) {
  icon_ = iconText;
  refreshLabel();
}

void TagView::showPrice(const std::string& priceText) {
  price_ = priceText;
  refreshLabel();
}

void TagView::refreshLabel() {
  if (plat::Label* l = priceLabel.get()) l->setText(icon_ + price_);
}

void TagView::showFill(float fill) {
  if (plat::MeshRenderer* r = fillRenderer.get())
    r->setMesh(fillMesh(fill, radius * 0.78f, radius * 0.98f));
}

void TagView::showLock(const std::string& message) {
  const bool locked = !message.empty();
  if (plat::GameObject* o = lockView.get()) o->setActive(locked);
  if (plat::GameObject* o = priceView.get()) o->setActive(!locked);
  if (plat::Label* l = lockLabel.get()) l->setText(message);
}

}  // namespace content
