#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace plat {

UiSystem* Canvas::system() const {
  return scene().service<UiSystem>();
}

void Canvas::onEnable() {
  if (UiSystem* s = system()) s->addCanvas(*this);
  // A canvas above stops drawing this subtree, or starts again.
  transform().markSubtreeChanged();
}

void Canvas::onDisable() {
  if (UiSystem* s = system()) s->removeCanvas(*this);
  transform().markSubtreeChanged();
}

void Canvas::onLateUpdate(float) {
  if (mode_ != CanvasMode::kWorld || !faceCamera_) return;
  if (GameObject* cam = camera_.get()) transform().setRotation(cam->transform().rotation());
}

glm::vec2 Canvas::screenSize() const {
  if (const UiSystem* s = system()) return s->screen().size();
  const RectTransform* rt = gameObject().getComponent<RectTransform>();
  return rt ? rt->size() : glm::vec2(1);
}

void Canvas::fitToView(float verticalFovDegrees, float depth) {
  const glm::vec2 screen = screenSize();
  if (RectTransform* rt = gameObject().getComponent<RectTransform>()) rt->setSize(screen);
  const float viewHeight = 2.0f * std::tan(glm::radians(verticalFovDegrees) * 0.5f);
  transform().setLocalPosition({0, 0, depth});
  transform().setLocalRotation(glm::quat(1, 0, 0, 0));
  transform().setLocalScale(viewHeight * depth / screen.y);
}

void Canvas::layout() {
  RectTransform* root = gameObject().getComponent<RectTransform>();
  if (mode_ == CanvasMode::kCamera && root && system()) {
    const glm::vec2 screen = screenSize();
    if (root->size() != screen) root->setSize(screen);
  }
  // Parents before children: each sync reads its parent's settled rectangle. Inactive
  // subtrees wait: each element syncs itself when it is enabled again.
  layoutStack_.assign(1, &transform());
  while (!layoutStack_.empty()) {
    const Transform* t = layoutStack_.back();
    layoutStack_.pop_back();
    if (const RectTransform* rt = t->gameObject().getComponent<RectTransform>()) rt->sync();
    for (auto it = t->children().rbegin(); it != t->children().rend(); ++it)
      if ((*it)->gameObject().activeSelf()) layoutStack_.push_back(*it);
  }
}

glm::mat4 Canvas::canvasFromLocal(const Transform& t) const {
  return transform().worldToLocal() * t.localToWorld();
}

void Canvas::collectFrom(const Transform& t, bool clipped, const Rect& clip,
                         std::vector<Item>& out) const {
  const GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  if (&t != &transform() && go.getComponent<Canvas>()) return;  // drawn on its own
  const RectMask* mask = go.getComponent<RectMask>();
  if (mask && mask->isActiveAndEnabled()) {
    if (const RectTransform* rt = go.getComponent<RectTransform>()) {
      const glm::mat4 m = canvasFromLocal(t);
      Rect r{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
      for (const glm::vec3& c : rt->localCorners()) {
        const glm::vec2 p(m * glm::vec4(c, 1.0f));
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
      }
      const Rect next = clipped ? clip.intersect(r) : r;
      return collectMasked(t, go, next, out);
    }
  }
  for (Graphic* g : go.getComponents<Graphic>())
    if (g->isActiveAndEnabled()) out.push_back({g, clipped, clip});
  for (const Transform* child : t.children()) collectFrom(*child, clipped, clip, out);
}

void Canvas::collectMasked(const Transform& t, const GameObject& go, const Rect& clip,
                           std::vector<Item>& out) const {
  // The mask's own graphic (a viewport's backing) is clipped too.
  for (Graphic* g : go.getComponents<Graphic>())
    if (g->isActiveAndEnabled()) out.push_back({g, true, clip});
  for (const Transform* child : t.children()) collectFrom(*child, true, clip, out);
}

void Canvas::collect(std::vector<Item>& out) const {
  out.clear();
  collectFrom(transform(), false, Rect{}, out);
}

void Canvas::buildDrawList(CanvasDrawList& out) {
  out.clear();
  layout();
  collect(items_);
  for (const Item& item : items_) {
    Graphic& g = *item.graphic;
    if (!(g.color().a > 0.0f)) continue;  // invisible, though it may still take touches
    const VertexBuilder& mesh = g.mesh();
    if (mesh.indices().empty()) continue;
    const glm::mat4 m = canvasFromLocal(g.transform());
    const uint32_t base = static_cast<uint32_t>(out.vertices.size());
    Rect bounds{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const UiVertex& v : mesh.vertices()) {
      UiVertex w = v;
      w.position = glm::vec3(m * glm::vec4(v.position, 1.0f));
      bounds.min = glm::min(bounds.min, glm::vec2(w.position));
      bounds.max = glm::max(bounds.max, glm::vec2(w.position));
      out.vertices.push_back(w);
    }
    if (item.clipped && !bounds.overlaps(item.clip)) {
      out.vertices.resize(base);  // scrolled out of its viewport
      continue;
    }
    for (const auto& section : mesh.sections()) {
      CanvasDrawCommand* last = out.commands.empty() ? nullptr : &out.commands.back();
      const bool merge = last && last->texture == section.texture &&
                         last->clipped == item.clipped &&
                         (!item.clipped || last->clip == item.clip) &&
                         last->firstIndex + last->indexCount == out.indices.size();
      if (!merge)
        out.commands.push_back({section.texture, static_cast<uint32_t>(out.indices.size()), 0,
                                item.clipped, item.clip});
      for (uint32_t i = 0; i < section.indexCount; ++i)
        out.indices.push_back(base + mesh.indices()[section.firstIndex + i]);
      out.commands.back().indexCount += section.indexCount;
    }
  }
}

std::optional<glm::vec2> Canvas::screenToCanvas(glm::vec2 pixels) const {
  if (mode_ != CanvasMode::kCamera) return std::nullopt;
  const RectTransform* rt = gameObject().getComponent<RectTransform>();
  if (!rt) return std::nullopt;
  const Rect r = rt->rect();
  const glm::vec2 screen = glm::max(screenSize(), glm::vec2(1));
  return r.min + pixels / screen * r.size();
}

std::optional<glm::vec2> Canvas::screenToLocal(const Transform& t, glm::vec2 pixels) const {
  const auto c = screenToCanvas(pixels);
  if (!c) return std::nullopt;
  const glm::mat4 localFromCanvas = glm::inverse(canvasFromLocal(t));
  return glm::vec2(localFromCanvas * glm::vec4(*c, 0.0f, 1.0f));
}

Graphic* Canvas::raycast(glm::vec2 pixels) {
  const auto c = screenToCanvas(pixels);
  if (!c) return nullptr;
  layout();
  collect(items_);
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    Graphic& g = *it->graphic;
    if (!g.raycastTarget()) continue;
    if (it->clipped && !it->clip.contains(*c)) continue;
    const glm::mat4 localFromCanvas = glm::inverse(canvasFromLocal(g.transform()));
    const glm::vec2 local(localFromCanvas * glm::vec4(*c, 0.0f, 1.0f));
    if (g.hit(local)) return &g;
  }
  return nullptr;
}

}  // namespace plat
