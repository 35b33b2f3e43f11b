#include "fuzz/entries/ContentDataFuzz.h"

#include <fstream>
#include <sstream>

#include "content/data/ContentDir.h"
#include "content/data/GameData.h"
#include "fuzz/entries/Findings.h"
#include "fuzz/entries/ScratchFile.h"
#include "platform/config/ConfigReport.h"

namespace bakery::fuzz {
namespace {

using content::GameData;

std::vector<std::string> realTexts() {
  std::vector<std::string> texts;
  for (const auto& name : ContentDataFuzz::files()) {
    std::ifstream in(content::contentDir() / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    texts.push_back(text.str());
  }
  return texts;
}

}  // namespace

const std::vector<std::string>& ContentDataFuzz::files() {
  static const std::vector<std::string> kFiles = {
      GameData::kProducts, GameData::kProfiles, GameData::kPrices,   GameData::kProgress,
      GameData::kTexts,    GameData::kWorld,    GameData::kWorkers,  GameData::kTitles,
      GameData::kOrders,   GameData::kServices, GameData::kSettings, GameData::kSounds,
      GameData::kAwards,
  };
  return kFiles;
}

std::string ContentDataFuzz::run(std::string_view input) {
  static const std::vector<std::string> real = realTexts();
  static const ScratchFile scratch("content");
  const ScratchFile::Clearing clearing(scratch);
  if (input.empty()) return {};
  const std::size_t pick = static_cast<unsigned char>(input[0]) % files().size();

  Findings found;
  scratch.write("");  // makes the folder
  for (std::size_t i = 0; i < files().size(); ++i) {
    std::ofstream out(scratch.folder() / files()[i], std::ios::binary);
    const std::string_view text = i == pick ? input.substr(1) : std::string_view(real[i]);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }

  plat::ConfigReport report;
  const auto data = GameData::load(scratch.folder(), report);
  found.expect((data != nullptr) == report.ok(), "the content loads exactly when nothing is wrong",
               report.text());
  for (const auto& line : report.errors()) {
    // Every fault names its file: the game's own files are sound, so it is the replaced one.
    found.expect(line.rfind(files()[pick], 0) == 0 ||
                     line.rfind((scratch.folder() / files()[pick]).string(), 0) == 0,
                 "every fault names the file it is in", line);
  }
  return found.text();
}

}  // namespace bakery::fuzz
