#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Template.h"

namespace bakery {

class Database;
class GameStatusSO;
class HUDBehaviorSO;
class OfficeProfileSO;
class PriceFormulaSO;
class ProductListSO;
class ProgessSO;
class ProgressStepListSO;
class TileSO;
class VariableDataStorageTypeSO;
class WorldConfigSO;
class WorldTileProfileSO;
struct WorldSignals;
struct WorldVariables;

// What a world is made with: the save, the configuration assets, the templates and the shared
// signals and variables. Everything pointed at must outlive the world.
struct WorldAssets {
  Database* database = nullptr;
  // The run's storage policy, for the owners the world hands it to. Floors and their areas ignore
  // it: their records are always loaded and saved.
  const VariableDataStorageTypeSO* storageType = nullptr;
  GameStatusSO* gameStatus = nullptr;
  const WorldConfigSO* config = nullptr;
  const PriceFormulaSO* priceFormula = nullptr;
  std::vector<const WorldTileProfileSO*> colorProfile;
  std::vector<const OfficeProfileSO*> officeProfile;
  const ProductListSO* productList = nullptr;
  const ProgressStepListSO* stepList = nullptr;
  ProgessSO* progressSteps = nullptr;
  const TileSO* tileShape = nullptr;  // the floor template's slab: it fixes the tile distance
  int panCapacity = 0;                // goods an oven's pan holds
  plat::Template tileTemplate;
  plat::Template playerTemplate;  // none until the player exists
  plat::Template workToolTemplate;
  plat::Template hatTemplate;
  glm::vec3 playerSpawnPoint{0.0f};
  WorldSignals* signals = nullptr;
  WorldVariables* variables = nullptr;
  // The HUD elements the world steers at start; each may be unset.
  HUDBehaviorSO* gemCounterBehavior = nullptr;
  HUDBehaviorSO* petButtonBehavior = nullptr;
  HUDBehaviorSO* jobsButtonBehavior = nullptr;
};

}  // namespace bakery
