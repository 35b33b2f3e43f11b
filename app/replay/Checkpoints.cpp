/*
 * Hands the sink a state checksum at step counts divisible by every_, which must be nonzero.
 */
#include "app/replay/Checkpoints.h"

#include "app/replay/StateChecksum.h"
#include "platform/scene/Scene.h"

namespace app {

void Checkpoints::fixedStep(float) {
  const std::uint64_t step = scene_.time().stepCount;
  if (step % every_ == 0) sink_(step, stateChecksum(scene_));
}

}  // namespace app
