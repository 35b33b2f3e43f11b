#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "game/records/Record.h"
#include "game/records/RecordRegistry.h"
#include "platform/base/Outcome.h"
#include "platform/storage/JsonValues.h"

// A record as a JSON value: for the tools that show, export, import and check saved records,
// and for text the direct reader leaves to the parser. The game itself saves through the text.

namespace bakery {

// Members in saved order, base record first.
plat::Json toJson(const Record& record);

// Members present in `in` replace the current values; absent ones keep them; unknown ones are
// ignored. A member of the wrong kind throws plat::JsonValueError naming it. Returns how many of
// the record's own members `in` had.
std::size_t readJson(Record& record, const plat::Json& in);

// Checks that `json` is a valid record of the type saved under `name`: every member of the right
// kind and, when strict, no member the type does not have. Returns the record.
plat::Outcome<std::unique_ptr<Record>> checkJson(const RecordRegistry& registry,
                                                 std::string_view name, const plat::Json& json,
                                                 bool strict);

}  // namespace bakery
