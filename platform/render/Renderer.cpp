#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/GlBackend.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/Renderable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace plat {

Renderer::Renderer(Scene& scene, RenderSurface* surface) : scene_(scene), surface_(surface) {
  if (surface_)
    backend_ = std::make_unique<GlBackend>(*surface_);
  else
    backend_ = std::make_unique<RenderBackend>();
}

Renderer::~Renderer() {
  for (Renderable* r : renderables_) r->renderer_ = nullptr;
  for (Camera* c : cameras_) c->renderer_ = nullptr;
  if (surface_) surface_->makeCurrent();
  backend_.reset();
}

int Renderer::screenWidth() const {
  return surface_ ? surface_->width() : nullWidth_;
}
int Renderer::screenHeight() const {
  return surface_ ? surface_->height() : nullHeight_;
}

void Renderer::setNullScreenSize(int w, int h) {
  nullWidth_ = std::max(w, 1);
  nullHeight_ = std::max(h, 1);
}

Image Renderer::readPixels() {
  return surface_ ? surface_->readPixels() : Image();
}

void Renderer::add(Renderable& r) {
  if (r.renderer_ == this) return;
  if (r.renderer_) r.renderer_->remove(r);
  r.renderer_ = this;
  r.slot_ = renderables_.size();
  if (r.sequence_ == 0) r.sequence_ = nextSequence_++;
  renderables_.push_back(&r);
}

void Renderer::remove(Renderable& r) {
  if (r.renderer_ != this) return;
  const size_t i = r.slot_;
  renderables_[i] = renderables_.back();
  renderables_[i]->slot_ = i;
  renderables_.pop_back();
  r.renderer_ = nullptr;
}

void Renderer::add(Camera& c) {
  if (c.renderer_ == this) return;
  if (c.renderer_) c.renderer_->remove(c);
  c.renderer_ = this;
  c.slot_ = cameras_.size();
  cameras_.push_back(&c);
}

void Renderer::remove(Camera& c) {
  if (c.renderer_ != this) return;
  const size_t i = c.slot_;
  cameras_[i] = cameras_.back();
  cameras_[i]->slot_ = i;
  cameras_.pop_back();
  c.renderer_ = nullptr;
}

void Renderer::frame(float dt) {
  // Copy: a simulation may stop and disable its own object.
  std::vector<Renderable*> list = renderables_;
  for (Renderable* r : list)
    if (r->renderer_ == this) r->advance(dt);
}

void Renderer::render() {
  if (!headless_) return draw();
  const int w = screenWidth(), h = screenHeight();
  for (Camera* c : cameras_) c->setPixelSize(w, h);
}

bool Renderer::seen(const Bounds& box, int layer) const {
  for (const Camera* c : cameras_)
    if ((c->cullingMask() & Camera::layerBit(layer)) && c->isVisible(box)) return true;
  return false;
}

void Renderer::draw() {
  stats_ = {};
  const int w = screenWidth(), h = screenHeight();
  if (surface_) surface_->makeCurrent();
  for (Renderable* r : renderables_) r->prepareFrame();
  std::vector<Camera*> order = cameras_;
  std::stable_sort(order.begin(), order.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  backend_->beginFrame(w, h);
  for (Camera* c : order) drawCamera(*c, w, h);
  backend_->endFrame();
  if (surface_) surface_->present();
}

void Renderer::drawCamera(Camera& camera, int width, int height) {
  camera.setPixelSize(width, height);
  ++stats_.cameras;
  const Transform& t = camera.transform();
  CameraView view;
  view.position = t.position();
  view.forward = t.forward();
  view.right = t.right();
  view.up = t.up();
  view.viewProjection = camera.viewProjection();
  view.frustum = &camera.frustum();
  view.cullingMask = camera.cullingMask();
  view.pixelWidth = width;
  view.pixelHeight = height;

  CameraPass pass;
  pass.viewProjection = view.viewProjection;
  pass.position = view.position;
  pass.clear = static_cast<int>(camera.clearFlags());
  pass.background = camera.background();
  pass.skyTop = camera.skyTop();
  pass.skyBottom = camera.skyBottom();
  pass.light = light_;
  backend_->beginCamera(pass);
  if (camera.clearFlags() == Camera::Clear::Sky) ++stats_.drawCalls;

  items_.clear();
  for (Renderable* r : renderables_) {
    if (!(view.cullingMask & Camera::layerBit(r->gameObject().layer()))) continue;
    if (!view.frustum->intersects(r->bounds())) {
      ++stats_.culled;
      continue;
    }
    ++stats_.visible;
    r->collect(view, items_);
  }
  // A stable split: a renderer's transparent sub-meshes (a canvas's panel, then its text) keep
  // the order they were collected in, which the back-to-front sort keeps for equal distances.
  transparent_.clear();
  size_t opaque = 0;
  for (DrawItem& d : items_) {
    if (d.material->transparent())
      transparent_.push_back(d);
    else
      items_[opaque++] = d;
  }
  items_.resize(opaque);
  flushBatches(items_, false, true);
  backend_->drawSky();
  flushBatches(transparent_, true, camera.sortByDistance());
}

namespace {

bool mergeable(const DrawItem& a, const DrawItem& b) {
  return !a.bones && !b.bones && a.mesh == b.mesh && a.subMesh == b.subMesh &&
         a.material == b.material && a.clip == b.clip;
}

}  // namespace

void Renderer::flushBatches(std::vector<DrawItem>& items, bool transparent, bool byDistance) {
  if (items.empty()) return;
  struct Group {
    size_t start, count;
    int queue;
    float nearest;
  };
  std::vector<Group> groups;
  if (!transparent) {
    // Gather instances of one mesh and material, then draw the groups front to back.
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
      const int qa = a.material->renderQueue(), qb = b.material->renderQueue();
      if (qa != qb) return qa < qb;
      if (a.material->id() != b.material->id()) return a.material->id() < b.material->id();
      if (a.mesh->id() != b.mesh->id()) return a.mesh->id() < b.mesh->id();
      if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
      return a.distance < b.distance;
    });
    for (size_t i = 0; i < items.size();) {
      size_t j = i + 1;
      if (instancing_)
        while (j < items.size() && mergeable(items[i], items[j])) ++j;
      groups.push_back({i, j - i, items[i].material->renderQueue(), items[i].distance});
      i = j;
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
      if (a.queue != b.queue) return a.queue < b.queue;
      return a.nearest < b.nearest;
    });
  } else {
    std::stable_sort(items.begin(), items.end(),
                     [byDistance](const DrawItem& a, const DrawItem& b) {
                       const int qa = a.material->renderQueue(), qb = b.material->renderQueue();
                       if (qa != qb) return qa < qb;
                       if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
                       if (byDistance && a.distance != b.distance) return a.distance > b.distance;
                       return a.sequence < b.sequence;
                     });
    for (size_t i = 0; i < items.size();) {
      size_t j = i + 1;
      if (instancing_)
        while (j < items.size() && mergeable(items[i], items[j])) ++j;
      groups.push_back({i, j - i, 0, 0.0f});
      i = j;
    }
  }
  for (const Group& g : groups) {
    const DrawItem& first = items[g.start];
    DrawBatch batch;
    batch.mesh = first.mesh;
    batch.subMesh = first.subMesh;
    batch.material = first.material;
    batch.clip = first.clip;
    if (first.bones) {
      batch.skinned = true;
      batch.matrices = first.bones;
      batch.count = first.boneCount;
      emit(batch);
      continue;
    }
    instanceScratch_.resize(g.count);
    for (size_t k = 0; k < g.count; ++k) instanceScratch_[k] = items[g.start + k].model;
    batch.matrices = instanceScratch_.data();
    batch.count = static_cast<int>(g.count);
    if (g.count > 1) stats_.instanced += static_cast<int>(g.count);
    emit(batch);
  }
}

void Renderer::emit(const DrawBatch& batch) {
  ++stats_.drawCalls;
  const int64_t tris = static_cast<int64_t>(batch.mesh->triangles(batch.subMesh).size() / 3);
  stats_.triangles += tris * (batch.skinned ? 1 : batch.count);
  backend_->draw(batch);
}

}  // namespace plat
