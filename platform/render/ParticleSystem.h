#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/base/Color.h"
#include "platform/base/Random.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderable.h"

namespace plat {

struct ParticleBurst {
  float time = 0.0f;  // seconds into the cycle
  int count = 10;
};

struct ParticleColorKey {
  float time = 0.0f;  // 0..1 of a particle's life
  Color color = Color::white();
};

// How a particle system emits and moves its particles.
struct ParticleSettings {
  float duration = 1.0f;  // one cycle
  bool looping = false;
  bool playOnEnable = false;
  float rate = 0.0f;  // particles a second while playing
  std::vector<ParticleBurst> bursts;
  int maxParticles = 200;

  float lifetimeMin = 0.8f, lifetimeMax = 1.2f;
  float speedMin = 1.0f, speedMax = 2.0f;
  float sizeMin = 0.15f, sizeMax = 0.25f;
  float spinMin = 0.0f, spinMax = 0.0f;  // degrees a second
  Color colorMin = Color::white(), colorMax = Color::white();

  enum class Shape { Point, Sphere, Cone, Box };
  Shape shape = Shape::Cone;
  float radius = 0.1f;      // sphere and cone base
  float coneAngle = 25.0f;  // degrees around the local +y axis
  glm::vec3 boxSize{1.0f};

  glm::vec3 gravity{0.0f, -4.0f, 0.0f};  // world units a second squared
  float drag = 0.0f;                     // fraction of speed lost a second
  // Particles live in the world (a trail left behind) or move with the transform.
  bool worldSpace = true;

  // Multiplies the start colour over a particle's life; empty: no change.
  std::vector<ParticleColorKey> colorOverLife;
  // Size multiplier at birth and at death, eased between.
  float sizeStart = 1.0f, sizeEnd = 1.0f;
};

// Particles simulated on the CPU and drawn as camera-facing quads in one call.
class ParticleSystem : public Renderable {
 public:
  // Without a material: a soft white spot, alpha-blended.
  explicit ParticleSystem(ParticleSettings settings = {},
                          std::shared_ptr<Material> material = nullptr);

  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }

  // Starts a cycle from its beginning (bursts fire again).
  void play();
  // Stops emitting; live particles finish their lives unless `clear`.
  void stop(bool clear = false);
  void clear();
  // Emits `count` particles now, playing or not.
  void emit(int count);
  bool isPlaying() const { return playing_; }
  // Playing, or particles still alive.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  size_t particleCount() const { return particles_.size(); }
  float time() const { return time_; }
  void setSeed(uint64_t seed) { random_.setSeed(seed); }

  // Advances the simulation; the renderer calls it every frame.
  void simulate(float dt);
  void advance(float dt) override { simulate(dt); }

  Bounds bounds() const override;
  void collect(const CameraView& view, std::vector<DrawItem>& out) override;
  void onEnable() override;

  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    Color color;
    float size;
    float rotation;
    float spin;
    float age;
    float lifetime;
  };
  const std::vector<Particle>& particles() const { return particles_; }
  // A particle's colour and size now, after the over-life changes.
  Color colorOf(const Particle& p) const;
  float sizeOf(const Particle& p) const;

 private:
  void spawn();

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  Random random_;
  bool playing_ = false;
  float time_ = 0.0f;
  float emitDebt_ = 0.0f;
  size_t nextBurst_ = 0;
  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>("particles");
  Bounds bounds_;
};

}  // namespace plat
