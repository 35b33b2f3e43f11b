#include "game/save/DatabaseJson.h"

#include <cstddef>
#include <string>

#include "game/save/Database.h"

namespace bakery {
namespace {

// Records nest three levels at most; far deeper JSON is no record and would only cost stack later.
constexpr std::size_t kMaxRecordDepth = 32;

}  // namespace

plat::Outcome<plat::Json> DatabaseJson::parse(std::string_view text) {
  auto parsed = plat::parseJson(text);
  if (parsed.ok() && plat::jsonDepth(parsed.value()) > kMaxRecordDepth) {
    return plat::Outcome<plat::Json>::failure("json: nested deeper than " +
                                              std::to_string(kMaxRecordDepth) + " levels");
  }
  return parsed;
}

plat::Outcome<plat::Json> DatabaseJson::decode(std::string_view stored) {
  auto json = Database::decompress(stored);
  if (!json.ok()) return plat::Outcome<plat::Json>::failure(json.error());
  return parse(json.value());
}

}  // namespace bakery
