#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"

namespace plat {
namespace {

std::shared_ptr<Material> defaultParticleMaterial() {
  static const std::shared_ptr<Material> m = [] {
    auto mat = Material::unlitTransparent(Color::white(), "particle");
    mat->setMainTexture(Texture::softDisc(32, 0.2f));
    return mat;
  }();
  return m;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, std::shared_ptr<Material> material)
    : settings_(std::move(settings)) {
  setSharedMaterial(material ? std::move(material) : defaultParticleMaterial());
  mesh_->markDynamic();
}

void ParticleSystem::onEnable() {
  Renderable::onEnable();
  if (settings_.playOnEnable) play();
}

void ParticleSystem::play() {
  playing_ = true;
  time_ = 0.0f;
  std::stable_sort(settings_.bursts.begin(), settings_.bursts.end(),
                   [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
  emitDebt_ = 0.0f;
  nextBurst_ = 0;
}

void ParticleSystem::stop(bool clearParticles) {
  playing_ = false;
  if (clearParticles) clear();
}

void ParticleSystem::clear() {
  particles_.clear();
}

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) spawn();
}

void ParticleSystem::spawn() {
  if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
  const ParticleSettings& s = settings_;
  glm::vec3 pos(0.0f), dir(0, 1, 0);
  switch (s.shape) {
    case ParticleSettings::Shape::Point:
      dir = random_.onUnitSphere();
      break;
    case ParticleSettings::Shape::Sphere:
      dir = random_.onUnitSphere();
      pos = dir * s.radius * random_.value();
      break;
    case ParticleSettings::Shape::Cone: {
      const glm::vec2 disc = random_.insideUnitCircle();
      pos = glm::vec3(disc.x, 0, disc.y) * s.radius;
      const float spread = std::tan(glm::radians(std::clamp(s.coneAngle, 0.0f, 89.0f)));
      dir = glm::normalize(glm::vec3(disc.x * spread, 1.0f, disc.y * spread));
      break;
    }
    case ParticleSettings::Shape::Box:
      pos = (glm::vec3(random_.value(), random_.value(), random_.value()) - 0.5f) * s.boxSize;
      break;
  }
  Particle p;
  p.velocity = dir * random_.range(s.speedMin, s.speedMax);
  p.position = pos;
  if (s.worldSpace) {
    p.position = transform().transformPoint(pos);
    p.velocity = transform().transformDirection(p.velocity);
  }
  p.color = Color::lerp(s.colorMin, s.colorMax, random_.value());
  p.size = random_.range(s.sizeMin, s.sizeMax);
  p.rotation = random_.range(0.0f, 360.0f);
  p.spin = random_.range(s.spinMin, s.spinMax);
  p.age = 0.0f;
  p.lifetime = std::max(random_.range(s.lifetimeMin, s.lifetimeMax), 1e-3f);
  particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0.0f) return;
  const ParticleSettings& s = settings_;
  // Age and move what is alive.
  const glm::vec3 gravity =
      s.worldSpace ? s.gravity : transform().inverseTransformDirection(s.gravity);
  const float keep = std::max(0.0f, 1.0f - s.drag * dt);
  size_t w = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    particles_[w++] = p;
  }
  particles_.resize(w);

  if (playing_) {
    time_ += dt;
    while (nextBurst_ < s.bursts.size() && s.bursts[nextBurst_].time <= time_) {
      emit(s.bursts[nextBurst_].count);
      ++nextBurst_;
    }
    emitDebt_ += s.rate * dt;
    while (emitDebt_ >= 1.0f) {
      spawn();
      emitDebt_ -= 1.0f;
    }
    if (time_ >= s.duration) {
      if (s.looping) {
        time_ = std::fmod(time_, std::max(s.duration, 1e-3f));
        nextBurst_ = 0;
        while (nextBurst_ < s.bursts.size() && s.bursts[nextBurst_].time < time_) {
          emit(s.bursts[nextBurst_].count);
          ++nextBurst_;
        }
      } else {
        playing_ = false;
      }
    }
  }

  // Bounds in the world, grown by the largest quad.
  if (particles_.empty()) {
    bounds_ = Bounds(transform().position(), glm::vec3(0.0f));
    return;
  }
  glm::vec3 lo(1e30f), hi(-1e30f);
  float biggest = 0.0f;
  for (const Particle& p : particles_) {
    const glm::vec3 at = s.worldSpace ? p.position : transform().transformPoint(p.position);
    lo = glm::min(lo, at);
    hi = glm::max(hi, at);
    biggest = std::max(biggest, sizeOf(p));
  }
  bounds_ = Bounds::fromMinMax(lo - glm::vec3(biggest), hi + glm::vec3(biggest));
}

Color ParticleSystem::colorOf(const Particle& p) const {
  const auto& keys = settings_.colorOverLife;
  if (keys.empty()) return p.color;
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  if (t <= keys.front().time) return p.color * keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      const float span = std::max(keys[i].time - keys[i - 1].time, 1e-6f);
      return p.color * Color::lerp(keys[i - 1].color, keys[i].color, (t - keys[i - 1].time) / span);
    }
  return p.color * keys.back().color;
}

float ParticleSystem::sizeOf(const Particle& p) const {
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  const float e = t * t * (3.0f - 2.0f * t);
  return p.size * (settings_.sizeStart + (settings_.sizeEnd - settings_.sizeStart) * e);
}

Bounds ParticleSystem::bounds() const {
  return bounds_;
}

void ParticleSystem::collect(const CameraView& view, std::vector<DrawItem>& out) {
  if (particles_.empty()) return;
  const size_t n = particles_.size();
  std::vector<glm::vec3> pos;
  std::vector<glm::vec2> uv;
  std::vector<glm::u8vec4> col;
  std::vector<uint32_t> idx;
  pos.reserve(n * 4);
  uv.reserve(n * 4);
  col.reserve(n * 4);
  idx.reserve(n * 6);
  // Back to front within the system, so soft spots blend in the right order.
  std::vector<std::pair<float, size_t>> order(n);
  for (size_t i = 0; i < n; ++i) {
    const Particle& p = particles_[i];
    const glm::vec3 at = settings_.worldSpace ? p.position : transform().transformPoint(p.position);
    order[i] = {glm::dot(at - view.position, view.forward), i};
  }
  std::sort(order.begin(), order.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [depth, i] : order) {
    const Particle& p = particles_[i];
    const glm::vec3 at = settings_.worldSpace ? p.position : transform().transformPoint(p.position);
    const float half = sizeOf(p) * 0.5f;
    const float a = glm::radians(p.rotation);
    const glm::vec3 r = (view.right * std::cos(a) + view.up * std::sin(a)) * half;
    const glm::vec3 u = (view.up * std::cos(a) - view.right * std::sin(a)) * half;
    uint8_t c[4];
    colorOf(p).toBytes(c);
    const glm::u8vec4 cc(c[0], c[1], c[2], c[3]);
    const uint32_t base = static_cast<uint32_t>(pos.size());
    pos.insert(pos.end(), {at - r - u, at - r + u, at + r + u, at + r - u});
    uv.insert(uv.end(), {{0, 1}, {0, 0}, {1, 0}, {1, 1}});
    col.insert(col.end(), {cc, cc, cc, cc});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  mesh_->clear();
  mesh_->setVertices(std::move(pos));
  mesh_->setUVs(std::move(uv));
  mesh_->setColors32(std::move(col));
  mesh_->setTriangles(std::move(idx));
  collectMesh(*mesh_, glm::mat4(1.0f), view, out);
}

}  // namespace plat
