#include "platform/render/Material.h"

#include <algorithm>
#include <atomic>

namespace plat {
namespace {
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kMainTex = "_MainTex";
constexpr std::string_view kEmissionColor = "_EmissionColor";
constexpr std::string_view kEmission = "_Emission";
constexpr std::string_view kShine = "_ShnIntense";
constexpr std::string_view kEmissionKeyword = "_EMISSION";
}  // namespace

uint64_t Material::nextId() {
  static std::atomic<uint64_t> counter{1};
  return counter++;
}

Material::Material(std::string name, Shading shading)
    : name_(std::move(name)), id_(nextId()), shading_(shading) {}

std::shared_ptr<Material> Material::lit(const Color& c, std::string name) {
  auto m = std::make_shared<Material>(std::move(name), Shading::Lit);
  m->setColor(c);
  return m;
}

std::shared_ptr<Material> Material::litGround(const Color& c, std::string name) {
  auto m = lit(c, std::move(name));
  m->setRenderQueue(kQueueGround);
  return m;
}

std::shared_ptr<Material> Material::unlit(const Color& c, std::string name) {
  auto m = std::make_shared<Material>(std::move(name), Shading::Unlit);
  m->setColor(c);
  return m;
}

std::shared_ptr<Material> Material::unlitTransparent(const Color& c, std::string name) {
  auto m = unlit(c, std::move(name));
  m->setBlend(Blend::Alpha);
  m->setCull(Cull::Off);
  return m;
}

std::shared_ptr<Material> Material::clone() const {
  auto m = std::make_shared<Material>(*this);
  m->id_ = nextId();
  return m;
}

void Material::setBlend(Blend b) {
  blend_ = b;
  if (b == Blend::Opaque) {
    if (queue_ >= 2500) queue_ = kQueueOpaque;
    depthWrite_ = true;
  } else {
    if (queue_ < 2500) queue_ = kQueueTransparent;
    depthWrite_ = false;
  }
}

Material::Extra* Material::extra(std::string_view name, bool create) {
  for (auto& e : extras_)
    if (e.name == name) return &e;
  if (!create) return nullptr;
  extras_.push_back({std::string(name), {}, nullptr, {1, 1, 0, 0}});
  return &extras_.back();
}

const Material::Extra* Material::extra(std::string_view name) const {
  for (const auto& e : extras_)
    if (e.name == name) return &e;
  return nullptr;
}

void Material::setColor(std::string_view name, const Color& c) {
  if (name == kColor)
    color_ = c;
  else if (name == kEmissionColor)
    emissionColor_ = c;
  else if (name == kEmission)
    emissionExtra_ = c;
  else
    extra(name, true)->value = c.vec();
}

Color Material::getColor(std::string_view name) const {
  if (name == kColor) return color_;
  if (name == kEmissionColor) return emissionColor_;
  if (name == kEmission) return emissionExtra_;
  const Extra* e = extra(name);
  return e ? Color(e->value) : Color::black();
}

void Material::setFloat(std::string_view name, float v) {
  if (name == kShine)
    shine_ = v;
  else
    extra(name, true)->value.x = v;
}

float Material::getFloat(std::string_view name) const {
  if (name == kShine) return shine_;
  const Extra* e = extra(name);
  return e ? e->value.x : 0.0f;
}

bool Material::hasProperty(std::string_view name) const {
  return name == kColor || name == kEmissionColor || name == kEmission || name == kShine ||
         name == kMainTex || extra(name) != nullptr;
}

void Material::setTexture(std::string_view name, std::shared_ptr<Texture> t) {
  if (name == kMainTex)
    mainTex_ = std::move(t);
  else
    extra(name, true)->texture = std::move(t);
}

const std::shared_ptr<Texture>& Material::texture(std::string_view name) const {
  static const std::shared_ptr<Texture> kNone;
  if (name == kMainTex) return mainTex_;
  const Extra* e = extra(name);
  return e ? e->texture : kNone;
}

void Material::setTextureOffset(std::string_view name, const glm::vec2& o) {
  if (name == kMainTex)
    mainOffset_ = o;
  else {
    Extra* e = extra(name, true);
    e->st.z = o.x;
    e->st.w = o.y;
  }
}

glm::vec2 Material::textureOffset(std::string_view name) const {
  if (name == kMainTex) return mainOffset_;
  const Extra* e = extra(name);
  return e ? glm::vec2(e->st.z, e->st.w) : glm::vec2(0.0f);
}

void Material::setTextureScale(std::string_view name, const glm::vec2& s) {
  if (name == kMainTex)
    mainScale_ = s;
  else {
    Extra* e = extra(name, true);
    e->st.x = s.x;
    e->st.y = s.y;
  }
}

glm::vec2 Material::textureScale(std::string_view name) const {
  if (name == kMainTex) return mainScale_;
  const Extra* e = extra(name);
  return e ? glm::vec2(e->st.x, e->st.y) : glm::vec2(1.0f);
}

void Material::enableKeyword(std::string_view k) {
  if (k == kEmissionKeyword) emissionOn_ = true;
  if (!isKeywordEnabled(k)) keywords_.emplace_back(k);
}

void Material::disableKeyword(std::string_view k) {
  if (k == kEmissionKeyword) emissionOn_ = false;
  keywords_.erase(std::remove(keywords_.begin(), keywords_.end(), k), keywords_.end());
}

bool Material::isKeywordEnabled(std::string_view k) const {
  return std::find(keywords_.begin(), keywords_.end(), k) != keywords_.end();
}

}  // namespace plat
