#include "content/world/WorldKit.h"

namespace content {

WorldKit::WorldKit(const GameData& d) : data(d) {
  plotShape.cornerRadius = 0.25f;
  plotShape.cornerSteps = 4;
  plotShape.frontBorder = plotShape.backBorder = 0.65f;
  plotShape.leftBorder = plotShape.rightBorder = 0.65f;
  plotShape.thickness = 0.08f;
  plotShape.extraTickness = 0.0f;
}

}  // namespace content
