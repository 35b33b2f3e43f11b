#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/base/Color.h"
#include "platform/render/DrawItem.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace plat {

class Renderer;

// Base of everything the renderer draws (mesh, skinned, particles, blob shadows). It joins the
// scene's Renderer while active and enabled; setEnabled(false) hides it.
//
// Materials follow the usual two views of one list: sharedMaterials() are the assets as
// assigned (changing one changes every user); materials() turns each slot into this renderer's
// own copy on first use, so colour changes through it touch this renderer alone.
class Renderable : public Component {
 public:
  Renderable() = default;
  ~Renderable() override;

  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> sharedMaterial() const;
  // Replaces slot 0 (adds it when there is none).
  void setSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copies, made on first use.
  const std::vector<std::shared_ptr<Material>>& materials();
  std::shared_ptr<Material> material();
  void setMaterials(std::vector<std::shared_ptr<Material>> materials);

  // The main colour of every material (own copies).
  void setColor(const Color& c);
  // Every own material whose main colour equals `from` (within the colour tolerance) gets
  // `to`; returns how many changed.
  int replaceColor(const Color& from, const Color& to);

  // World-space box for culling.
  virtual Bounds bounds() const = 0;

  // Draw order among transparent things of one queue (UI draws in hierarchy order this way).
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  // A scissor in screen pixels, or none.
  const std::optional<ClipRect>& clipRect() const { return clip_; }
  void setClipRect(std::optional<ClipRect> clip) { clip_ = clip; }

  // Called by the renderer: once a frame before any camera, then for each camera that sees it.
  virtual void prepareFrame() {}
  virtual void collect(const CameraView& view, std::vector<DrawItem>& out) = 0;
  // Per frame, for simulations (particles).
  virtual void advance(float /*dt*/) {}

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 protected:
  // One item a sub-mesh with its material slot; slots past the sub-meshes are not drawn.
  void collectMesh(const Mesh& mesh, const glm::mat4& model, const CameraView& view,
                   std::vector<DrawItem>& out, const glm::mat4* bones = nullptr,
                   int boneCount = 0) const;

 private:
  friend class Renderer;
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;
  int sortingOrder_ = 0;
  std::optional<ClipRect> clip_;
  Renderer* sceneRenderer_ = nullptr;  // fetched at creation
  Renderer* renderer_ = nullptr;       // set while registered there
  size_t slot_ = 0;
  uint64_t sequence_ = 0;
};

}  // namespace plat
