#pragma once

#include <vector>

#include "app/replay/ReplayRecord.h"

namespace plat {
class SettingsStore;
}

namespace app {

// Every entry of the save, in key order (what a recorded run started from).
std::vector<SaveEntry> takeSave(const plat::SettingsStore& store);
// Puts `entries` into an empty store, for a replay to start where the record did.
void putSave(plat::SettingsStore& store, const std::vector<SaveEntry>& entries);

}  // namespace app
