#include "game/production/PanStack.h"

#include "game/production/ICarrier.h"
#include "game/production/PanSO.h"
#include "game/units/Unit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace bakery {

void PanStack::onCreate() {
  initialize();
}

void PanStack::initialize() {
  if (initialized_) return;
  initialized_ = true;
  position_ = transform().localPosition();
  if (plat::BoxCollider* b = bCollider.get()) {
    boxSize_ = b->size();
    thickness_ = b->size().y;
  }
  buildMesh(0.0f);
}

void PanStack::buildMesh(float h) {
  plat::MeshRenderer* r = mRenderer.get();
  if (!param || !r) return;
  TileMeshData data =
      param->create(CornerType::Round, CornerType::Round, CornerType::Round, CornerType::Round);
  TileSO::growUp(data, h);
  r->setMesh(TileSO::mesh(data));
}

void PanStack::setHeight(float h) {
  height_ = h;
  plat::BoxCollider* box = bCollider.get();
  plat::MeshRenderer* r = mRenderer.get();
  if (h < 0.0f) {
    if (r) r->setEnabled(false);
    if (box) box->setEnabled(false);
  } else {
    // Rebuilt only when another pan joins.
    const int pans = static_cast<int>(h / kPanHeight + 0.5f);
    if (pans != builtPans_) {
      builtPans_ = pans;
      buildMesh(h);
    }
    if (r) r->setEnabled(true);
    if (box) {
      box->setEnabled(true);
      box->setCenter({0.0f, h * 0.5f - thickness_, 0.0f});
      box->setSize({boxSize_.x, h, boxSize_.z});
    }
  }
  transform().setLocalPosition({position_.x, -h, position_.z});
}

void PanStack::onCollisionEnter(plat::Collision& contact) {
  if (auto* c = contact.gameObject().getComponent<ICarrier>())
    c->ground(height_ + 1.0f);
  else if (auto* u = contact.gameObject().getComponent<Unit>())
    u->ground(height_ + 1.0f);
}

}  // namespace bakery
