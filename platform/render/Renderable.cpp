#include "platform/render/Renderable.h"

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace plat {

Renderable::~Renderable() {
  if (renderer_) renderer_->remove(*this);
}

void Renderable::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderable::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderable::setSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    owned_[0] = false;
  }
}

const std::vector<std::shared_ptr<Material>>& Renderable::materials() {
  for (size_t i = 0; i < materials_.size(); ++i)
    if (!owned_[i] && materials_[i]) {
      materials_[i] = materials_[i]->clone();
      owned_[i] = true;
    }
  return materials_;
}

std::shared_ptr<Material> Renderable::material() {
  const auto& m = materials();
  return m.empty() ? nullptr : m.front();
}

void Renderable::setMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), true);
}

void Renderable::setColor(const Color& c) {
  for (const auto& m : materials())
    if (m) m->setColor(c);
}

int Renderable::replaceColor(const Color& from, const Color& to) {
  int n = 0;
  for (const auto& m : materials())
    if (m && m->color() == from) {
      m->setColor(to);
      ++n;
    }
  return n;
}

void Renderable::onCreate() {
  sceneRenderer_ = &need<Renderer>();
}

void Renderable::onEnable() {
  sceneRenderer_->add(*this);
}

void Renderable::onDisable() {
  if (renderer_) renderer_->remove(*this);
}

void Renderable::collectMesh(const Mesh& mesh, const glm::mat4& model, const CameraView& view,
                             std::vector<DrawItem>& out, const glm::mat4* bones,
                             int boneCount) const {
  const glm::vec3 centre = glm::vec3(model * glm::vec4(mesh.bounds().center, 1.0f));
  const float distance = glm::dot(centre - view.position, view.forward);
  const int subs = mesh.subMeshCount();
  for (int i = 0; i < subs && i < static_cast<int>(materials_.size()); ++i) {
    if (!materials_[static_cast<size_t>(i)] || mesh.triangles(i).empty()) continue;
    DrawItem item;
    item.mesh = &mesh;
    item.subMesh = i;
    item.material = materials_[static_cast<size_t>(i)].get();
    item.model = model;
    item.bones = bones;
    item.boneCount = boneCount;
    item.distance = distance;
    item.sortingOrder = sortingOrder_;
    item.sequence = sequence_;
    item.clip = clip_;
    out.push_back(item);
  }
}

}  // namespace plat
