#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Renderable.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasDrawList.h"
#include "platform/ui/UiTextures.h"

namespace plat {

// Hands a canvas to the renderer: once a drawn frame its draw list becomes one dynamic mesh, a
// sub-mesh per draw command, with unlit vertex-colour transparent materials over the shared
// textures of the glyph pages and the icon sheet. The list is built again only when something
// below the canvas changed (its transform's subtree stamp) or the screen did, and the mesh (and
// so its upload) only when the list came out different. Draws in the canvas's sort order and
// the list's own order; camera canvases clip scroll views with a scissor in screen pixels.
class CanvasRenderable : public Renderable {
 public:
  CanvasRenderable();

  Bounds bounds() const override;
  void prepareFrame() override;
  void collect(const CameraView& view, std::vector<DrawItem>& out) override;

  const CanvasDrawList& drawList() const { return list_; }
  // How many times the mesh was rebuilt (a list that changed).
  uint64_t meshBuilds() const { return meshBuilds_; }
  // How many times the draw list was built (something below the canvas changed).
  uint64_t listBuilds() const { return listBuilds_; }

 private:
  UiTextures& textures();
  void rebuildMesh();
  void updateClips();

  CanvasDrawList list_;
  CanvasDrawList next_;
  std::shared_ptr<Mesh> mesh_;
  std::vector<std::optional<ClipRect>> clips_;
  // Used only without the interface service (a bare scene in a test).
  std::unique_ptr<UiTextures> ownTextures_;
  std::shared_ptr<Material> plain_;
  uint64_t meshBuilds_ = 0;
  uint64_t listBuilds_ = 0;
  // What the current list was built from.
  bool built_ = false;
  bool builtLive_ = false;
  uint64_t builtStamp_ = 0;
  glm::vec2 builtScreen_{0.0f};
};

}  // namespace plat
