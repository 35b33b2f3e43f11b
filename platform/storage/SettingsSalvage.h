#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace plat {

// What still reads from a damaged settings file. SQLite stops a whole scan at the first bad page,
// so the rows are reached three ways (in rowid order, resuming past a bad stretch; through the
// key index; then key by key), and a row is lost only when none of them reads it.
struct SettingsSalvage {
  using Value = std::variant<std::string, std::int64_t>;

  std::map<std::string, Value, std::less<>> rows;
  std::vector<std::string> lostKeys;  // named by the index, but their values do not read
  bool lostUnnamed = false;           // some stretch could not be read at all

  // Reads `file` without writing to it.
  static SettingsSalvage from(const std::filesystem::path& file);
  // "salvaged 10 of its entries; lost: wt[3], wt[4] and what could not be read"
  std::string summary() const;
};

// A path as an SQLite file URI, so the file can be opened with URI parameters.
std::string sqliteUri(const std::filesystem::path& file, const char* parameters);

}  // namespace plat
