#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/data/SettingsData.h"
#include "content/data/SoundsData.h"
#include "game/world/PriceFormulaSO.h"
#include "game/world/ProductListSO.h"
#include "game/world/ProgessSO.h"
#include "game/world/ProgressStepListSO.h"
#include "game/world/TileSO.h"
#include "game/world/WorldConfigSO.h"
#include "game/world/WorldTileProfileSO.h"

namespace plat {
class ConfigReport;
}

namespace content {

// Every configuration asset of the game, read from the data folder at start and alive for the
// run. One file per kind of asset; designers tune the game there.
class GameData {
 public:
  static constexpr const char* kProducts = "products.json";
  static constexpr const char* kProfiles = "profiles.json";
  static constexpr const char* kPrices = "prices.json";
  static constexpr const char* kProgress = "progress.json";
  static constexpr const char* kTexts = "texts.json";
  static constexpr const char* kWorld = "world.json";
  static constexpr const char* kSettings = "settings.json";
  static constexpr const char* kServices = "services.json";
  static constexpr const char* kSounds = "sounds.json";

  // Null when a file is missing or wrong; every fault goes to `report` with its file and field.
  static std::unique_ptr<GameData> load(const std::filesystem::path& dir,
                                        plat::ConfigReport& report);

  bakery::ProductListSO products;
  std::vector<std::unique_ptr<bakery::WorldTileProfileSO>> profiles;
  bakery::PriceFormulaSO floorPrices;
  bakery::PriceFormulaSO workersHutPrices;
  bakery::PriceFormulaSO petShopPrices;
  bakery::PriceFormulaSO cookieMonsterPrices;
  bakery::ProgressStepListSO steps;
  bakery::ProgessSO progress;
  bakery::WorldConfigSO world;
  bakery::TileSO floorShape;
  float tagDelay = 0.0f;
  std::string workersFirstText;
  // The windows' own words.
  struct WindowTexts {
    std::string chooseTitle;    // the product choice's title
    std::string chooseButton;   // under each card
    std::string stepTitle;      // a progress step reached
    std::string stepButton;     // closes that window
    std::string newTitleTitle;  // a new title for the baker
    std::string newTitleLevel;  // "{0}": the new player level
    std::string closeButton;
  } windows;
  SoundsData sounds;      // the mixer's channels and the effects
  SettingsData settings;  // the settings window, grandma's letters, the publisher's site

  std::vector<const bakery::WorldTileProfileSO*> profileList() const;
};

}  // namespace content
