// Every input a fuzzer ever broke a rule with, fed again to the same entry point. Adding one is
// dropping its file into inputs/<fuzzer>/ (or pending/<fuzzer>/ while its fix is outstanding).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/entries/ConfigLoaderFuzz.h"
#include "fuzz/entries/ContentDataFuzz.h"
#include "fuzz/entries/KeyDirectoryFuzz.h"
#include "fuzz/entries/RecordDecoderFuzz.h"
#include "fuzz/entries/RichTextFuzz.h"
#include "fuzz/entries/SaveImportFuzz.h"
#include "fuzz/entries/WorldLoadFuzz.h"

namespace bakery::fuzz {
namespace {

namespace fs = std::filesystem;

struct Fuzzer {
  const char* name;
  std::string (*entry)(std::string_view);
};

void PrintTo(const Fuzzer& f, std::ostream* os) {
  *os << f.name;
}

const Fuzzer kFuzzers[] = {
    {"config_loader", &ConfigLoaderFuzz::run}, {"content_data", &ContentDataFuzz::run},
    {"key_directory", &KeyDirectoryFuzz::run}, {"record_decoder", &RecordDecoderFuzz::run},
    {"rich_text", &RichTextFuzz::run},         {"save_import", &SaveImportFuzz::run},
    {"world_load", &WorldLoadFuzz::run},
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<fs::path> filesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  if (fs::is_directory(folder)) {
    for (const auto& e : fs::directory_iterator(folder)) {
      if (e.is_regular_file()) files.push_back(e.path());
    }
  }
  return files;
}

class KeptInputs : public testing::TestWithParam<Fuzzer> {};

TEST_P(KeptInputs, BreakNoRuleAnyMore) {
  const fs::path root = fs::path(BAKERY_SOURCE_DIR) / "tests/fuzz/regressions/inputs";
  for (const auto& file : filesIn(root / GetParam().name)) {
    EXPECT_EQ(GetParam().entry(readFile(file)), "") << file;
  }
}

// Inputs whose fault waits for its owner's fix; each moves to inputs/ when it passes.
TEST_P(KeptInputs, DISABLED_PendingBreakNoRule) {
  const fs::path root = fs::path(BAKERY_SOURCE_DIR) / "tests/fuzz/regressions/pending";
  for (const auto& file : filesIn(root / GetParam().name)) {
    EXPECT_EQ(GetParam().entry(readFile(file)), "") << file;
  }
}

// The seed corpora are the game's own output: every seed must pass cleanly too.
TEST_P(KeptInputs, SeedsBreakNoRule) {
  const fs::path root = fs::path(BAKERY_SOURCE_DIR) / "fuzz/corpus";
  const auto seeds = filesIn(root / GetParam().name);
  EXPECT_FALSE(seeds.empty()) << "no seeds for " << GetParam().name;
  for (const auto& file : seeds) EXPECT_EQ(GetParam().entry(readFile(file)), "") << file;
}

INSTANTIATE_TEST_SUITE_P(Fuzzers, KeptInputs, testing::ValuesIn(kFuzzers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bakery::fuzz
