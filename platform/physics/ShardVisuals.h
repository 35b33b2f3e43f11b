#pragma once

namespace plat {

class GameObject;
struct ShardGeometry;

// What shows a broken model's pieces. Physics knows no meshes: whoever draws (a renderer
// adapter) offers itself as this scene service, and each new piece is handed to it to receive
// its mesh and material. Without one, pieces fly unseen.
class ShardVisuals {
 public:
  virtual ~ShardVisuals() = default;
  // `model` is the object that broke, for its colours and materials.
  virtual void dress(GameObject& piece, const ShardGeometry& shard, const GameObject& model) = 0;
};

}  // namespace plat
