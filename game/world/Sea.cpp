#include "game/world/Sea.h"

#include "game/signals/Variable.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace bakery {

void Sea::onCreate() {
  mesh_ = std::make_shared<plat::Mesh>("sea");
  mesh_->setVertices({{-left, y, top}, {right, y, top}, {right, y, -bottom}, {-left, y, -bottom}});
  mesh_->setUVs({{-left, top}, {right, top}, {right, -bottom}, {-left, -bottom}});
  mesh_->setTriangles({0, 1, 2, 0, 2, 3});
  mesh_->recalculateNormals();
  adjust_ = 0.0f;
  if (plat::MeshRenderer* r = mFilter.get()) r->setMesh(mesh_);
}

void Sea::onStart() {
  transform().setLocalPosition({0.0f, height ? height->value : 0.0f, 0.0f});
}

void Sea::adjustUVs(float distance) {
  adjust_ -= distance;
  if (!mesh_) return;
  auto uv = mesh_->editUVs();
  if (uv.size() < 4) return;
  uv[0] = {adjust_ - left, top};
  uv[1] = {adjust_ + right, top};
  uv[2] = {adjust_ + right, -bottom};
  uv[3] = {adjust_ - left, -bottom};
}

}  // namespace bakery
