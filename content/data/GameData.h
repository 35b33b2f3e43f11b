#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/data/SettingsData.h"
#include "content/data/SoundsData.h"
#include "game/progression/Batch.h"
#include "game/units/PlayerLevelData.h"
#include "game/workers/WorkerNameManagerSO.h"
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
  static constexpr const char* kWorkers = "workers.json";
  static constexpr const char* kTitles = "titles.json";
  static constexpr const char* kOrders = "orders.json";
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
  // The workers: their pace, the hut's prices, names and words.
  struct Workers {
    float minSpeed = 2.0f;
    int speedIncrement = 2;
    bakery::PriceFormulaSO hirePrices;
    bakery::PriceFormulaSO upgradePrices;
    bakery::WorkerNameManagerSO names;
    std::string title;  // the window's
    std::string hire;   // the buy button of a slot to hire
    std::string sign;   // over a hut with slots to fill
    std::string speed;
    std::string carry;
  } workers;
  struct LevelTexts {
    std::string title;     // the level-up window's
    std::string capacity;  // the two upgrades
    std::string speed;
    std::string pick;  // under each
  } levelTexts;
  struct OrderTexts {
    std::string title;   // the Big Orders window's
    std::string button;  // the HUD button's caption
    std::string card;    // the HUD card's heading
  } orderTexts;

  // The baker's titles over the player levels, and the points a level asks for.
  struct Titles {
    int firstLevel = 30;
    int levelSteps = 20;
    int levelUpIncrement = 10;
    std::string defaultDescription;
    std::vector<bakery::PlayerLevelData> levels;
  } titles;
  // The Big Orders' customers and the batches that pay gems.
  struct Orders {
    std::vector<std::string> customers;
    std::vector<bakery::Batch> batches;
    std::string unavailable;
  } orders;

  // The local advert and analytics package's settings, and the notched phone a development run
  // may simulate.
  struct Services {
    int consentState = 0;
    float interstitialSeconds = 3.0f;
    bool interstitials = true;
    bool simulateNotchedPhone = false;  // "sim": "None" or "NotchedPhone"
  } services;

  SoundsData sounds;      // the mixer's channels and the effects
  SettingsData settings;  // the settings window, grandma's letters, the publisher's site

  std::vector<const bakery::WorldTileProfileSO*> profileList() const;
};

}  // namespace content
