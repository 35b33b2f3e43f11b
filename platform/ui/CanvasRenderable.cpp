#include "platform/ui/CanvasRenderable.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace plat {
namespace {

bool sameVertices(const std::vector<UiVertex>& a, const std::vector<UiVertex>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].position != b[i].position || a[i].uv != b[i].uv || !(a[i].color == b[i].color))
      return false;
  return true;
}

bool sameCommands(const std::vector<CanvasDrawCommand>& a,
                  const std::vector<CanvasDrawCommand>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].texture != b[i].texture || a[i].firstIndex != b[i].firstIndex ||
        a[i].indexCount != b[i].indexCount || a[i].clipped != b[i].clipped ||
        (a[i].clipped && !(a[i].clip == b[i].clip)))
      return false;
  return true;
}

}  // namespace

CanvasRenderable::CanvasRenderable() : mesh_(std::make_shared<Mesh>()) {
  mesh_->markDynamic();
  plain_ = UiTextures::canvasMaterial(Texture::white());
}

UiTextures& CanvasRenderable::textures() {
  if (UiSystem* ui = scene().service<UiSystem>()) return ui->resources().textures();
  if (!ownTextures_) ownTextures_ = std::make_unique<UiTextures>();
  return *ownTextures_;
}

void CanvasRenderable::prepareFrame() {
  Canvas* canvas = gameObject().getComponent<Canvas>();
  const bool live = canvas && canvas->isActiveAndEnabled();
  if (live) setSortingOrder(canvas->sortOrder());
  // Taken before the build: what the layout moves while building shows next frame.
  const uint64_t stamp = transform().takeSubtreeStamp();
  const glm::vec2 screen = live ? canvas->screenSize() : glm::vec2(0.0f);
  const bool still = built_ && live == builtLive_ && stamp == builtStamp_ && screen == builtScreen_;
  built_ = true;
  builtLive_ = live;
  builtStamp_ = stamp;
  builtScreen_ = screen;
  if (!still) {
    next_.clear();
    if (live) {
      canvas->buildDrawList(next_);
      ++listBuilds_;
    }
  }
  const CanvasDrawList& current = still ? list_ : next_;
  // Glyph pages and sheets may have grown even when this list stayed the same.
  for (const CanvasDrawCommand& cmd : current.commands)
    if (cmd.texture) textures().materialFor(*cmd.texture);
  if (still) return;
  const bool same = meshBuilds_ > 0 && next_.indices == list_.indices &&
                    sameCommands(next_.commands, list_.commands) &&
                    sameVertices(next_.vertices, list_.vertices);
  std::swap(list_, next_);
  if (!same) rebuildMesh();
  updateClips();
}

void CanvasRenderable::rebuildMesh() {
  ++meshBuilds_;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec2> uvs;
  std::vector<glm::u8vec4> colors;
  positions.reserve(list_.vertices.size());
  uvs.reserve(list_.vertices.size());
  colors.reserve(list_.vertices.size());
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
  materials.reserve(list_.commands.size());
  for (size_t i = 0; i < list_.commands.size(); ++i) {
    const CanvasDrawCommand& cmd = list_.commands[i];
    mesh_->setTriangles(
        std::vector<uint32_t>(list_.indices.begin() + cmd.firstIndex,
                              list_.indices.begin() + cmd.firstIndex + cmd.indexCount),
        static_cast<int>(i));
    materials.push_back(cmd.texture ? textures().materialFor(*cmd.texture) : plain_);
  }
  setSharedMaterials(std::move(materials));
}

void CanvasRenderable::updateClips() {
  clips_.clear();
  const Canvas* canvas = gameObject().getComponent<Canvas>();
  const RectTransform* rt = canvas ? gameObject().getComponent<RectTransform>() : nullptr;
  const bool camera = canvas && canvas->mode() == CanvasMode::kCamera && rt;
  const Rect canvasRect = rt ? rt->rect() : Rect{};
  const glm::vec2 screen = canvas ? canvas->screenSize() : glm::vec2(1);
  for (const CanvasDrawCommand& cmd : list_.commands) {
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
