#pragma once

#include "platform/base/Color.h"

namespace plat {
class GameObject;
class Scene;
class Transform;
}  // namespace plat

namespace bakery {
class AIUI;
class AIUnit;
struct WorldSignals;
struct WorldVariables;
}  // namespace bakery

namespace content {

struct UnitKit;

// What a worker's body is wired to; anything left unset is not used.
struct WorkerBodyLinks {
  UnitKit* units = nullptr;                     // the frustum and the UI camera
  bakery::WorldVariables* variables = nullptr;  // capacities, fall limit, the work tool
  bakery::WorldSignals* signals = nullptr;      // popups shrink the tag
};

// A worker: the generated character in an apron, a kinematic capsule, the AIUnit with its probe,
// a carry stack that stops when full and then sends it off to deliver, the work tool's slot and
// a name tag over its head (hidden until it is hired).
struct WorkerBody {
  static bakery::AIUnit& build(plat::Scene& scene, const WorkerBodyLinks& links,
                               const plat::Color& apron, int variant, plat::Transform* parent);

  // A name tag in white with a dark outline, `height` over `head`'s feet, turned to the UI
  // camera. The workers' and the manager's.
  struct TagLook {
    float height;
    float scale;
    float fontSize;
  };
  static bakery::AIUI& nameTag(plat::Scene& scene, plat::GameObject& head, UnitKit* units,
                               TagLook look);
};

}  // namespace content
