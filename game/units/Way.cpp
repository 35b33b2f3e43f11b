#include "game/units/Way.h"

#include "game/units/WayPoint.h"
#include "platform/base/Vectors.h"
#include "platform/scene/GameObject.h"

namespace bakery {

void Way::getPoints(std::vector<glm::vec3>& out) const {
  out.clear();
  for (const auto& w : loopPoints)
    if (const WayPoint* p = w.get()) {
      glm::vec3 at = p->position();
      at.y = 0.0f;
      out.push_back(at);
    }
  float sum = 0.0f;
  for (size_t i = 1; i < out.size(); ++i) sum += plat::math::horizontalDistance(out[i - 1], out[i]);
  distance_ = sum;
}

std::vector<glm::vec3> Way::getPoints() const {
  std::vector<glm::vec3> out;
  getPoints(out);
  return out;
}

float Way::calcDistance() const {
  std::vector<glm::vec3> scratch;
  getPoints(scratch);
  return distance_;
}

bool Way::canSkipPoint(int ix) const {
  if (ix < 0 || ix >= points()) return false;
  const WayPoint* p = loopPoints[static_cast<size_t>(ix)].get();
  return p && p->canSkip();
}

plat::Transform* Way::spawnPoint() const {
  if (loopPoints.empty()) return nullptr;
  WayPoint* p = loopPoints.front().get();
  return p ? &p->transform() : nullptr;
}

}  // namespace bakery
