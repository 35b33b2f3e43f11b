#include "platform/ui/CanvasRenderable.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace plat {

CanvasRenderable::CanvasRenderable() : mesh_(std::make_shared<Mesh>()) {
  mesh_->markDynamic();
  plain_ = Material::unlitTransparent(Color::white(), "ui");
  plain_->setMainTexture(Texture::white());
  plain_->setDepthWrite(false);
  plain_->setDepthTest(false);
}

std::shared_ptr<Material> CanvasRenderable::materialFor(const Bitmap* bitmap) {
  if (!bitmap) return plain_;
  Mirror& m = mirrors_[bitmap];
  if (!m.texture || m.texture->width() != bitmap->width || m.texture->height() != bitmap->height) {
    m.texture = std::make_shared<Texture>(
        bitmap->width, bitmap->height,
        bitmap->channels == 1 ? Texture::Format::R8 : Texture::Format::Rgba8);
    m.version = 0;
    m.material = Material::unlitTransparent(Color::white(), "ui");
    m.material->setMainTexture(m.texture);
    m.material->setDepthWrite(false);
    m.material->setDepthTest(false);
  }
  if (m.version != bitmap->version) {
    m.texture->setPixels(bitmap->pixels);
    m.version = bitmap->version;
  }
  return m.material;
}

void CanvasRenderable::prepareFrame() {
  Canvas* canvas = gameObject().getComponent<Canvas>();
  list_.clear();
  if (canvas && canvas->isActiveAndEnabled()) {
    canvas->buildDrawList(list_);
    setSortingOrder(canvas->sortOrder());
  }
  std::vector<glm::vec3> positions;
  std::vector<glm::vec2> uvs;
  std::vector<glm::u8vec4> colors;
  positions.reserve(list_.vertices.size());
  for (const UiVertex& v : list_.vertices) {
    positions.push_back(v.position);
    uvs.push_back(v.uv);
    colors.push_back({v.color.r, v.color.g, v.color.b, v.color.a});
  }
  mesh_->clear();
  mesh_->setVertices(std::move(positions));
  mesh_->setUVs(std::move(uvs));
  mesh_->setColors32(std::move(colors));
  mesh_->setSubMeshCount(static_cast<int>(list_.commands.size()));

  std::vector<std::shared_ptr<Material>> materials;
  clips_.clear();
  const RectTransform* rt = canvas ? gameObject().getComponent<RectTransform>() : nullptr;
  const bool camera = canvas && canvas->mode() == CanvasMode::kCamera && rt;
  const Rect canvasRect = rt ? rt->rect() : Rect{};
  const glm::vec2 screen = canvas ? canvas->screenSize() : glm::vec2(1);
  for (size_t i = 0; i < list_.commands.size(); ++i) {
    const CanvasDrawCommand& cmd = list_.commands[i];
    mesh_->setTriangles(
        std::vector<uint32_t>(list_.indices.begin() + cmd.firstIndex,
                              list_.indices.begin() + cmd.firstIndex + cmd.indexCount),
        static_cast<int>(i));
    materials.push_back(materialFor(cmd.texture));
    std::optional<ClipRect> clip;
    if (cmd.clipped && camera && !canvasRect.empty()) {
      const glm::vec2 k = screen / canvasRect.size();
      const glm::vec2 lo = glm::floor((cmd.clip.min - canvasRect.min) * k);
      const glm::vec2 hi = glm::ceil((cmd.clip.max - canvasRect.min) * k);
      clip = ClipRect{static_cast<int>(lo.x), static_cast<int>(lo.y),
                      std::max(0, static_cast<int>(hi.x - lo.x)),
                      std::max(0, static_cast<int>(hi.y - lo.y))};
    }
    clips_.push_back(clip);
  }
  setSharedMaterials(std::move(materials));
}

Bounds CanvasRenderable::bounds() const {
  return mesh_->bounds().transformed(transform().localToWorld());
}

void CanvasRenderable::collect(const CameraView& view, std::vector<DrawItem>& out) {
  const size_t first = out.size();
  collectMesh(*mesh_, transform().localToWorld(), view, out);
  // One item a command, in order; each takes its own scissor.
  for (size_t i = first; i < out.size(); ++i) {
    const auto sub = static_cast<size_t>(out[i].subMesh);
    if (sub < clips_.size()) out[i].clip = clips_[sub];
  }
}

}  // namespace plat
