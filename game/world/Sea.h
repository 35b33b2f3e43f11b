#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class Mesh;
class MeshRenderer;
}  // namespace plat

namespace bakery {

template <class T>
class Variable;

// One large quad of water under the floors. When the world recentres, its texture moves the
// other way, so the water looks continuous.
class Sea : public plat::Component {
 public:
  float top = 6.0f;
  float bottom = 6.0f;
  float left = 30.0f;
  float right = 30.0f;
  float y = -1.0f;
  plat::Weak<plat::MeshRenderer> mFilter;
  const Variable<float>* height = nullptr;

  float adjust() const { return adjust_; }
  const std::shared_ptr<plat::Mesh>& mesh() const { return mesh_; }
  void adjustUVs(float distance);

  void onCreate() override;
  void onStart() override;

 private:
  std::shared_ptr<plat::Mesh> mesh_;
  float adjust_ = 0.0f;
};

}  // namespace bakery
