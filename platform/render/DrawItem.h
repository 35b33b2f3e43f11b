#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "platform/base/Frustum.h"

namespace plat {

class Material;
class Mesh;

// A scissor rectangle in pixels, origin at the bottom left of the screen (scroll views).
struct ClipRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ClipRect&) const = default;
};

// What a renderer hands over for one camera: the camera's axes for billboards, its volume and
// the screen size.
struct CameraView {
  glm::vec3 position{0.0f};
  glm::vec3 forward{0, 0, 1};
  glm::vec3 right{1, 0, 0};
  glm::vec3 up{0, 1, 0};
  glm::mat4 viewProjection{1.0f};
  const Frustum* frustum = nullptr;
  uint32_t cullingMask = 0xffffffffu;
  int pixelWidth = 0;
  int pixelHeight = 0;
};

// One sub-mesh with one material at one place (or posed by bones).
struct DrawItem {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  glm::mat4 model{1.0f};
  const glm::mat4* bones = nullptr;  // skinned: one matrix a bone
  int boneCount = 0;
  float distance = 0.0f;  // along the camera's forward
  int sortingOrder = 0;
  uint64_t sequence = 0;  // registration order, the last tie-break
  std::optional<ClipRect> clip;
};

// Consecutive items the backend draws with one call: instances of one mesh and material, or a
// single skinned item.
struct DrawBatch {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  const glm::mat4* matrices = nullptr;  // instance models, or bone matrices when skinned
  int count = 0;
  bool skinned = false;
  std::optional<ClipRect> clip;
};

}  // namespace plat
