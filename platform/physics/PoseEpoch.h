#pragma once

#include <cstdint>
#include <memory>

namespace plat {

class GameObject;
class Scene;

// Tells whether any transform in the run may have moved since a mark, without visiting them.
//
// Transforms draw their pose versions from one counter shared by all of them; touching a
// private transform reads that counter. Whether the counter really is shared is checked once
// at start: if it is not, available() is false and the caller must look at every transform.
class PoseEpoch {
 public:
  explicit PoseEpoch(Scene& scene);
  ~PoseEpoch();

  bool available() const { return available_; }
  // A mark for now; read it right after the work it stands for.
  uint64_t mark();
  // True when no transform changed since `m` was taken (false whenever unsure).
  bool unchangedSince(uint64_t m);

 private:
  std::unique_ptr<GameObject> probe_;
  std::unique_ptr<GameObject> other_;
  bool available_ = false;
};

}  // namespace plat
