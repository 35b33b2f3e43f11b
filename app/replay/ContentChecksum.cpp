/*
 * Folds the configuration files, one after another, into a single hash.
 */
#include "app/replay/ContentChecksum.h"

#include <fstream>
#include <iterator>
#include <string>

#include "app/replay/Hash64.h"
#include "content/data/GameData.h"

namespace app {

std::uint64_t contentChecksum(const std::filesystem::path& dir) {
  using content::GameData;
  Hash64 h;
  for (const char* name : {GameData::kProducts, GameData::kProfiles, GameData::kPrices,
                           GameData::kProgress, GameData::kTexts, GameData::kWorld}) {
    std::ifstream f(dir / name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    h.add(name);
    // The length fixes where each file ends, so bytes moved from one file to the next still count
    // as a change. A file that cannot be opened adds length 0.
    h.addValue(static_cast<std::uint64_t>(bytes.size()));
    h.add(bytes);
  }
  return h.value();
}

}  // namespace app
