#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Renderable.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasDrawList.h"

namespace plat {

// Hands a canvas to the renderer: once a frame its draw list becomes one dynamic mesh, a
// sub-mesh per draw command, with unlit vertex-colour transparent materials over textures that
// mirror the glyph pages and the icon sheet. Draws in the canvas's sort order and the list's
// own order; camera canvases clip scroll views with a scissor in screen pixels.
class CanvasRenderable : public Renderable {
 public:
  CanvasRenderable();

  Bounds bounds() const override;
  void prepareFrame() override;
  void collect(const CameraView& view, std::vector<DrawItem>& out) override;

  const CanvasDrawList& drawList() const { return list_; }

 private:
  struct Mirror {
    std::shared_ptr<Texture> texture;
    uint64_t version = 0;
    std::shared_ptr<Material> material;
  };
  std::shared_ptr<Material> materialFor(const Bitmap* bitmap);

  CanvasDrawList list_;
  std::shared_ptr<Mesh> mesh_;
  std::vector<std::optional<ClipRect>> clips_;
  std::unordered_map<const Bitmap*, Mirror> mirrors_;
  std::shared_ptr<Material> plain_;
};

}  // namespace plat
