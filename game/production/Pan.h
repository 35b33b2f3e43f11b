#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "game/pool/Pool.h"
#include "game/production/GemConfetii.h"
#include "game/production/Imprint.h"
#include "game/tick/IMove.h"
#include "platform/base/Color.h"
#include "platform/base/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/Weak.h"

namespace plat {
class Collider;
class MeshRenderer;
class Renderable;
}  // namespace plat

namespace bakery {

class Movers;

class Collectible;
class Cookie;
class Dropable;
class Oven;
class PanSO;

// One of an oven's three pans: it holds a batch of goods that grow as they bake, leaves an
// imprint where a good was taken, and tells its oven when it is empty.
class Pan : public plat::Component, public IMove {
 public:
  float goldProbability = 0.02f;
  int goldMultiplier = 2;
  // An unbaked good starts at this fraction of its size.
  float spawnScale = 0.25f;
  float bakeTime = 5.0f;
  glm::vec3 hidePosition{0.0f, -2.0f, 1.0f};
  const PanSO* param = nullptr;
  plat::Weak<plat::MeshRenderer> renderer;
  plat::Weak<Oven> oven;
  plat::Weak<plat::GameObject> cookieContainer;
  plat::Weak<plat::GameObject> imprintContainer;
  plat::Weak<plat::Collider> panCollider;
  // Lets units jump onto the pan while it slides out.
  plat::Weak<plat::Collider> jumpTrigger;
  std::vector<plat::Weak<plat::Renderable>> renderers;
  // The player stepped on the pan (the tutorial listens); floor number given.
  std::function<void(int)> playerTouched;

  void initialize(const plat::Template& imprintTemplate, Pool<Dropable>* gemPool,
                  Pool<GemConfetii>* confetiiPool, int num, float yang);
  // A new batch, every slot filled.
  void fill(Pool<PoolItem>& pool, int bgood, float gemChance, float diameter, float pz, float py,
            const plat::Color& color, int val, bool bkd, bool goldPan);
  // A saved batch: goods where `occupation` says, imprints elsewhere.
  void fill(Pool<PoolItem>& pool, int bgood, const std::vector<bool>& occupation, float gemChance,
            float diameter, float pz, float py, const plat::Color& color, int val);
  void prepareForDeliver();
  void prepareForCollect();
  void enter(float advance);
  void deliver(float advance);
  void lift(float y);
  void moveUp(float y) { lift(y); }
  void hide();
  void show();
  void forceGold();
  // Bakes what is still baking, at once.
  void bake();
  // A good was taken from slot ix; pos is where it lay.
  void imprint(const glm::vec3& pos, int ix);
  const std::vector<bool>& occupation() const { return occupied_; }

  // Where a pan comes in (z) and where it is delivered.
  float entrance() const;
  float destination() const;
  int spaces() const { return spaces_; }
  int cookies() const { return cookies_; }
  bool baked() const { return baked_; }
  float height() const { return height_; }
  std::vector<Cookie*> cookieList() const;
  glm::vec3 slotPosition(int slot, float diameter) const;
  Pool<Imprint>* imprints() { return imprints_ ? &*imprints_ : nullptr; }

  void move(float deltaTime) override;
  void onCreate() override;
  void onDestroy() override;
  void onCollisionEnter(plat::Collision& contact) override;

 private:
  void addCookie(Pool<PoolItem>& pool, int bgood, float gemChance, int val, const glm::vec3& pos,
                 int ix, bool bkd, bool goldPan);
  void spawnGem(Dropable& item);
  void clearImprints();
  plat::Transform* imprintParent();
  void tint(const plat::Color& color);
  void setTicking(bool on);
  void grow(float k);
  plat::Random& random();
  bool gemsUnlocked() const;
  bool goldUnlocked() const;

  std::vector<plat::Weak<Cookie>> cookieList_;
  std::optional<Pool<Imprint>> imprints_;
  Pool<Dropable>* gems_ = nullptr;
  Pool<GemConfetii>* confetii_ = nullptr;
  std::vector<bool> occupied_;
  int spaces_ = 0;
  int rows_ = 1;
  int columns_ = 1;
  float diameter_ = 0.4f;
  float height_ = 0.0f;
  int cookies_ = 0;
  float scaleTime_ = 0.0f;
  bool baked_ = true;
  bool ticking_ = false;
  int number_ = 0;
  float yAngle_ = 0.0f;
  Movers* movers_ = nullptr;        // fetched at creation
  plat::Random* random_ = nullptr;  // fetched at creation
};

}  // namespace bakery
