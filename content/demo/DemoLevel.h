#pragma once

namespace plat {
class Scene;
}

namespace content {

// What the demo bakery holds. The defaults make the picture; the benchmark asks for more.
struct DemoOptions {
  int objects = 0;     // fill with props until this many mesh renderers stand (0: as authored)
  int characters = 7;  // the baker, a worker and customers (more walk the floor)
};

// Builds the demo bakery into the scene: a floor in warm cream tiles over the sea, an oven
// with smoke, pans of cookies, a display counter of goods, a cash pile, plants, the baker
// walking with the camera rig behind it, a worker digging and customers queueing, sitting,
// dancing and cheering.
void buildDemoLevel(plat::Scene& scene, const DemoOptions& options = {});

// Registers the level "Demo" (the default options) with the scene.
void registerDemoLevel(plat::Scene& scene);

}  // namespace content
