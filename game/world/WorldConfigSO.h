#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/scene/Object.h"

namespace bakery {

// The world's own tuning and texts, published to shared variables at start.
class WorldConfigSO : public plat::Object {
 public:
  glm::vec3 collectorGridSize{3, 6, 1};
  std::string elementName;     // "{0} pans", the step window's element text
  std::string tileName;        // the default floor-name format
  std::string infoTextFormat;  // value signs
  int coinSprite = 0;          // the coin icon in rich texts: "<sprite={0}>"
  std::string petBoostMessage;
  std::string secondWayText;
  float seaLevel = -1.0f;
  float maxFallStep = 0.5f;
  int minWorkerCapacity = 3;
  int incrementWorkerCapacity = 1;
  int minPlayerCapacity = 5;
  int incrementPlayerCapacity = 1;
  float gemPosibility = 0.05f;
  int cookieMonsterUnlockLevel = 30;
  int defaultPoolSize = 20;
  int grandmasLetterCount = 5;
  std::string heigthDesctip;  // the height signs by the ladder
  bool heightUp = true;
  float heightInterval = 10.0f;
  std::string worldName = "Crumbleton";
  // Texts of the floor unlock.
  std::string priceFormat;    // the good's price in the selection window, {0} = coins
  std::string unlockedTitle;  // a step reached
};

}  // namespace bakery
