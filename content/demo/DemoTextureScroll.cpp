#include "content/demo/DemoTextureScroll.h"

#include <cmath>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace content {

void DemoTextureScroll::onUpdate(float dt) {
  auto* r = gameObject().getComponent<plat::MeshRenderer>();
  if (!r || !r->material()) return;
  offset_ -= speed_ * dt;
  offset_ = offset_ - glm::floor(offset_);
  r->material()->setMainTextureOffset(offset_);
}

}  // namespace content
