#pragma once

namespace bakery::record_names {

// The names records are saved under; with an index they form the entry key "name[index]".
inline constexpr const char* kGameStatus = "gs";       // GameStatus, index 0
inline constexpr const char* kWorldTile = "wt";        // BakeryTileStatus, by floor
inline constexpr const char* kPetShop = "ps";          // UnlockableStatus, by floor
inline constexpr const char* kWorkersHut = "wh";       // UnlockableStatus, by floor
inline constexpr const char* kCookieMonster = "cm";    // CookieMonsterStatus, by floor
inline constexpr const char* kWorkers = "ai";          // WorkerManager, index 0
inline constexpr const char* kPets = "pm";             // PetManager, index 0
inline constexpr const char* kAwardGoals = "awg";      // Goal: 0 the header, then one per goal
inline constexpr const char* kJobs = "jls";            // Job: 0 the batch header, then the orders
inline constexpr const char* kPlayerUpgrades = "plu";  // PlayerUpgradeProgess, index 0
inline constexpr const char* kOnboarding = "osn";      // OnboardingStatus, index 0
inline constexpr const char* kPlayerOptions = "po";    // PlayerOptions, index 0
// What an unlockable area is saved under until it names itself.
inline constexpr const char* kUnlockableDefault = "file";

}  // namespace bakery::record_names
