#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "game/signals/Variable.h"
#include "game/signals/VariableObjectSO.h"
#include "game/signals/VariableTransformSO.h"

namespace bakery {

class World;
class WorldTile;

// The shared variables the world publishes at start and keeps up to date.
struct WorldVariables {
  VariableRefSO<World> world;
  VariableRefSO<WorldTile> playerTile;
  VariableTransformSO playerTrans;
  VariableTransformSO unitsRoot;
  VariableIntSO workersTile{0};  // the ring slot of the player's floor
  VariableStringSO tileNameFormat;
  VariableStringSO elementStepName;
  VariableStringSO infoFormat;
  VariableStringSO coinCountIcon;
  VariableStringSO coinBoostMessage;
  VariableStringSO alternativeWay;
  VariableVector3SO collectorGrid;
  VariableFloatSO seaHeight;
  VariableFloatSO maxFallDistance;
  VariableIntSO workerInitialCapacity;
  VariableIntSO workerCapacityIncrement;
  VariableIntSO playerInitialCapacity;
  VariableIntSO playerCapacityIncrement;
  VariableFloatSO gemProbability;
  VariableObjectSO workersToolTemplate;
  VariableObjectSO playerToolTemplate;
  VariableObjectSO defaultHat;
  VariableStringSO heightSignDescrip;
  VariableBoolSO heightSignUp;
  VariableFloatSO heightSingInterval;
  VariableFloatSO layerHeight;
  VariableFloatSO unlockCookieMonsterLevel;
  VariableIntSO cookieMonterTile{-1};
};

}  // namespace bakery
