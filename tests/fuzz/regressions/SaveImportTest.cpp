// Faults the save import fuzzer found, pinned down through `bakery save import` itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/SaveTool.h"
#include "fuzz/entries/SaveImportFuzz.h"
#include "fuzz/entries/ScratchFile.h"
#include "platform/storage/SettingsStore.h"

namespace bakery::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> keysOf(const fs::path& dataDir) {
  return plat::SettingsStore::open(dataDir / plat::SettingsStore::kFileName)->keys();
}

// A document whose header members have the wrong kind used to escape as an exception and end the
// tool; it must be refused like any other bad file, leaving the save as it was. So must a number
// where a record belongs, which the game would have replaced with the defaults.
TEST(SaveImportFuzzed, HeaderMembersOfTheWrongKindAreRefused) {
  const char* const kDocuments[] = {
      R"({"format": 5})",
      R"({"format": null, "version": 1, "entries": {}})",
      R"({"format": ["bakery-save"], "version": 1, "entries": {}})",
      R"({"format": "bakery-save", "version": "1", "entries": {}})",
      R"({"format": "bakery-save", "version": 1.0, "entries": {}})",
      R"({"format": "bakery-save", "version": 1, "entries": []})",
      R"({"format": "bakery-save", "version": 1, "entries": {"gs": 1, "gs[0]": 5}})",
  };
  const ScratchFile file("import.json");
  const fs::path data = file.folder() / "data";
  SaveImportFuzz::writeExistingSave(data.string());
  const auto before = keysOf(data);
  for (const char* doc : kDocuments) {
    ASSERT_TRUE(file.write(doc));
    std::ostringstream out, err;
    int rc = -1;
    EXPECT_NO_THROW(rc = app::runSaveTool(
                        {"import", file.path().string(), "--data-dir", data.string()}, out, err))
        << doc;
    EXPECT_EQ(rc, 2) << doc;
    EXPECT_NE(err.str().find("nothing was written"), std::string::npos) << doc << "\n" << err.str();
    EXPECT_EQ(keysOf(data), before) << doc;
  }
}

// The import checks that a record has no member its type lacks, so the game will read all of it.
// A member with an empty name slipped through that check.
TEST(SaveImportFuzzed, RecordsWithUnknownMembersAreRefused) {
  const char* const kRecords[] = {
      R"({"": 0})",
      R"({"": 0, "Ou": -11.0})",
      R"({"coins": 1, "": 2})",
      R"({"coins": 1, "bogus": 2})",
  };
  const ScratchFile file("import.json");
  const fs::path data = file.folder() / "data";
  for (const char* record : kRecords) {
    fs::remove_all(data);
    SaveImportFuzz::writeExistingSave(data.string());
    const auto before = keysOf(data);
    const std::string doc =
        std::string(R"({"format": "bakery-save", "version": 1, "entries": {"gs": 1, "gs[0]": )") +
        record + "}}";
    ASSERT_TRUE(file.write(doc));
    std::ostringstream out, err;
    EXPECT_EQ(
        app::runSaveTool({"import", file.path().string(), "--data-dir", data.string()}, out, err),
        2)
        << record;
    EXPECT_NE(err.str().find("gs[0]"), std::string::npos) << record << "\n" << err.str();
    EXPECT_EQ(keysOf(data), before) << record;
  }
}

}  // namespace
}  // namespace bakery::fuzz
