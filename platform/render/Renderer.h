#pragma once

#include <memory>
#include <vector>

#include "platform/render/DrawItem.h"
#include "platform/render/Image.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/LoopSystem.h"

namespace plat {

class Camera;
class Renderable;
class RenderSurface;
class Scene;

// Draws the scene at the end of every frame: for each enabled camera in depth order, the
// enabled renderers on its layers whose bounds meet its frustum; opaque things front to back
// (instances of one mesh and material in one call), then transparent ones back to front.
// Registers itself as the scene's Renderer service; renderers and cameras join it when they are
// enabled. Without a surface it is the null renderer: same culling, sorting and counts, no GL.
// A headless renderer (no display at all) does no drawing work in the loop: its render hook
// only keeps the cameras' pixel sizes, which screen-space game rules read; draw() still does
// the whole frame on request.
class Renderer : public LoopSystem {
 public:
  // `surface` may be null (no GL). The renderer does not own it.
  Renderer(Scene& scene, RenderSurface* surface);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Loop hooks: particles advance per frame; render() draws and presents.
  void frame(float dt) override;
  void render() override;
  // The whole frame: every renderer prepared, culled, sorted and drawn (counted without GL).
  void draw();
  bool headless() const { return headless_; }
  void setHeadless(bool on) { headless_ = on; }

  // The screen size in pixels (the surface's, or the null renderer's set size).
  int screenWidth() const;
  int screenHeight() const;
  void setNullScreenSize(int width, int height);
  bool hasGl() const { return surface_ != nullptr; }
  RenderSurface* surface() const { return surface_; }
  // The last presented frame; empty without GL.
  Image readPixels();

  const RenderStats& stats() const { return stats_; }
  LightSettings& light() { return light_; }
  // Instancing on by default; off draws each item alone (for comparison).
  void setInstancing(bool on) { instancing_ = on; }

  // Membership, kept by the components themselves.
  void add(Renderable& r);
  void remove(Renderable& r);
  void add(Camera& c);
  void remove(Camera& c);
  size_t renderableCount() const { return renderables_.size(); }
  // Whether any camera that draws `layer` has `box` in view; what nobody sees need not move.
  bool seen(const Bounds& box, int layer) const;

 private:
  void drawCamera(Camera& camera, int width, int height);
  void flushBatches(std::vector<DrawItem>& items, bool transparent, bool byDistance);
  void emit(const DrawBatch& batch);

  Scene& scene_;
  RenderSurface* surface_;
  std::unique_ptr<RenderBackend> backend_;
  std::vector<Renderable*> renderables_;
  std::vector<Camera*> cameras_;
  uint64_t nextSequence_ = 1;
  int nullWidth_ = 540;
  int nullHeight_ = 1200;
  bool instancing_ = true;
  bool headless_ = false;
  LightSettings light_;
  RenderStats stats_;
  // Reused each frame.
  std::vector<DrawItem> items_;
  std::vector<DrawItem> transparent_;
  std::vector<glm::mat4> instanceScratch_;
};

}  // namespace plat
