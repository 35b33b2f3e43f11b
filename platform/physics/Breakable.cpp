#include "platform/physics/Breakable.h"

#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShardVisuals.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace plat {

void Breakable::activate() {
  if (shards_.empty()) shards_ = fracture_.build();
}

GameObject* Breakable::demolish() {
  if (broken_) return nullptr;
  activate();
  broken_ = true;
  Scene& s = scene();
  GameObject& model = gameObject();
  GameObject* storage = s.find(kStorageName);
  if (!storage) storage = &s.createObject(kStorageName);

  GameObject& root = s.createObject(model.name() + kRootSuffix, &storage->transform());
  const Transform& from = model.transform();
  root.transform().setPosition(from.position());
  root.transform().setRotation(from.rotation());
  root.transform().setLocalScale(from.lossyScale() / storage->transform().lossyScale());
  root.setLayer(model.layer());

  ShardVisuals* visuals = s.service<ShardVisuals>();
  const float pieceMass = mass_ / static_cast<float>(shards_.size());
  for (size_t i = 0; i < shards_.size(); ++i) {
    const ShardGeometry& shard = shards_[i];
    GameObject& piece = s.createObject("piece" + std::to_string(i), &root.transform());
    piece.transform().setLocalPosition(shard.center);
    piece.setLayer(model.layer());
    piece.addComponent<MeshCollider>(shard.positions, shard.indices, true);
    piece.addComponent<Rigidbody>(pieceMass);
    if (visuals) visuals->dress(piece, shard, model);
  }
  model.setActive(false);
  return &root;
}

}  // namespace plat
