#pragma once

#include <cstdint>

namespace plat {
class Scene;
}

namespace app {

// One sum over the state that decides how a run goes on, in a fixed order: the step, the
// scene's random generator, the game status record, the world's floor records and where it
// stands, and the live characters and goods (each one's name and world position) in the scene's
// own order. What is only drawn (poses, particles, tweened labels) is left out, so a run played
// in the window and again headless sums the same.
std::uint64_t stateChecksum(plat::Scene& scene);

}  // namespace app
