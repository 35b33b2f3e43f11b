#include "platform/render/BlobShadow.h"

#include <algorithm>

#include "platform/render/MeshBuilder.h"
#include "platform/render/Shapes.h"
#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"

namespace plat {
namespace {

const std::shared_ptr<Mesh>& blobMesh() {
  static const std::shared_ptr<Mesh> mesh = [] {
    MeshBuilder b;
    Shapes::plane(b, 2.0f, 2.0f);
    return b.build("blob shadow");
  }();
  return mesh;
}

}  // namespace

const std::shared_ptr<Material>& BlobShadow::sharedBlobMaterial() {
  static const std::shared_ptr<Material> m = [] {
    auto mat = Material::unlitTransparent({0.18f, 0.1f, 0.05f, 0.3f}, "blob shadow");
    mat->setMainTexture(Texture::softDisc(64, 0.3f));
    // After the opaque world, before other transparent things; blobs of one colour blend the
    // same in any order, so they stay in the instanced opaque pass.
    mat->setRenderQueue(2450);
    return mat;
  }();
  return m;
}

BlobShadow::BlobShadow(float radius) : radius_(radius) {
  setSharedMaterial(sharedBlobMaterial());
}

glm::mat4 BlobShadow::placement() const {
  const glm::vec3 p = transform().position();
  const float ground = ground_.value_or(p.y);
  const float height = std::max(p.y - ground, 0.0f);
  const float r = radius_ / (1.0f + height * 0.6f);
  glm::mat4 m(1.0f);
  m[0][0] = r;
  m[2][2] = r;
  m[3] = glm::vec4(p.x, ground + 0.015f, p.z, 1.0f);
  return m;
}

Bounds BlobShadow::bounds() const {
  const glm::mat4 m = placement();
  return Bounds(glm::vec3(m[3]), glm::vec3(m[0][0] * 2.0f, 0.02f, m[2][2] * 2.0f));
}

void BlobShadow::collect(const CameraView& view, std::vector<DrawItem>& out) {
  collectMesh(*blobMesh(), placement(), view, out);
}

}  // namespace plat
