#include "fuzz/entries/KeyDirectoryFuzz.h"

#include <vector>

#include "fuzz/entries/Findings.h"
#include "fuzz/entries/ScratchFile.h"
#include "game/save/DatabaseFile.h"
#include "game/save/DatabaseList.h"

namespace bakery::fuzz {
namespace {

// The diagnostic's keys, then enough more to fill the first list and start a second.
std::vector<std::string> keysToAdd() {
  std::vector<std::string> keys = {"a", "b", "c"};
  for (int i = 0; i < DatabaseList::kRowsPerPage; ++i) keys.push_back("key" + std::to_string(i));
  return keys;
}

bool findsKey(const ScratchFile& scratch, const std::string& key) {
  auto opened = plat::BinaryFile::open(scratch.path());
  if (!opened) return false;
  auto& file = opened.value();
  DatabaseHeader header;
  if (!header.read(*file)) return false;
  DatabaseList list;
  const auto found = DatabaseList::findKey(*file, header, key, list);
  return found && found.value() != nullptr;
}

}  // namespace

std::string KeyDirectoryFuzz::run(std::string_view input) {
  static const ScratchFile scratch(DatabaseFile::kFileName);
  static const std::vector<std::string> keys = keysToAdd();
  const ScratchFile::Clearing clearing(scratch);
  Findings found;
  if (!scratch.write(input)) return "the scratch file cannot be written\n";

  std::vector<std::string> log;
  DatabaseFile file(scratch.path(), [&](std::string_view line) { log.emplace_back(line); });
  if (!file.open()) {
    found.expect(!log.empty(), "a refused file is logged");
    found.expect(scratch.read() == input, "a refused file is left untouched");
    return found.text();
  }
  found.expect(file.open(), "opening an open file succeeds");

  std::vector<std::string> added;
  for (const auto& key : keys) {
    const std::size_t before = log.size();
    // Elements are never stored: absent keys count 0, and adding one keeps what was there.
    const int items = file.keyItems(key);
    file.setKeyElement(key, 0, "Hello World");
    found.expect(file.keyItems(key) == items, "adding a key never changes its count", key);
    if (log.size() == before) added.push_back(key);
  }
  file.close();
  found.expect(!file.isOpen(), "a closed file is closed");

  DatabaseFile again(scratch.path());
  found.expect(again.open(), "a file written by the directory opens again");
  again.close();
  for (const auto& key : added) {
    found.expect(findsKey(scratch, key), "an added key is found after reopening", key);
  }
  return found.text();
}

}  // namespace bakery::fuzz
