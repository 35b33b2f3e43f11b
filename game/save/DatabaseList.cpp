#include "game/save/DatabaseList.h"

#include <algorithm>
#include <set>

namespace bakery {
namespace {

bool overlaps(const DatabaseList::Span& a, const DatabaseList::Span& b) {
  return a.begin < b.end && b.begin < a.end;
}

// Lists are rewritten in place, so before a key is added every list (and the header) must stand
// clear of the others and of every key text; a foreign file may lay them over each other.
std::string checkLayout(std::vector<DatabaseList::Span> lists,
                        const std::vector<DatabaseList::Span>& texts) {
  lists.push_back({0, DatabaseHeader::kSize});
  std::sort(lists.begin(), lists.end(),
            [](const auto& a, const auto& b) { return a.begin < b.begin; });
  for (std::size_t i = 1; i < lists.size(); ++i) {
    if (lists[i].begin < lists[i - 1].end) {
      return "key lists at " + std::to_string(lists[i - 1].begin) + " and " +
             std::to_string(lists[i].begin) + " overlap";
    }
  }
  for (const auto& text : texts) {
    for (const auto& list : lists) {
      if (overlaps(text, list)) {
        return "a key text at " + std::to_string(text.begin) + " lies inside the block at " +
               std::to_string(list.begin);
      }
    }
  }
  return {};
}

}  // namespace

plat::Outcome<void> DatabaseList::read(plat::BinaryFile& file, std::vector<Span>* texts) {
  using Read = plat::Outcome<void>;
  const std::int64_t length = file.length();
  if (offset < DatabaseHeader::kSize || offset > length - kSize) {
    return Read::failure("key list at " + std::to_string(offset) + " lies outside the file (" +
                         std::to_string(length) + " bytes)");
  }
  file.seek(offset);
  const auto c = file.readInt32();
  const auto p = file.readInt64();
  const auto n = file.readInt64();
  if (!c || !p || !n) {
    return Read::failure("key list at " + std::to_string(offset) + " is truncated");
  }
  if (*c < 0 || *c > kRowsPerPage) {
    return Read::failure("key list at " + std::to_string(offset) + " claims " + std::to_string(*c) +
                         " keys");
  }
  count = *c;
  previous = *p;
  next = *n;
  for (auto& k : keys) {
    if (!k.read(file)) {
      return Read::failure("key list at " + std::to_string(offset) + " is truncated");
    }
    k.key.clear();
    k.saveKey = false;
  }
  for (int i = 0; i < count; ++i) {
    DatabaseKey& k = keys[static_cast<std::size_t>(i)];
    std::optional<std::string> text;
    if (k.keyOffset >= DatabaseHeader::kSize && k.keyOffset < length && file.seek(k.keyOffset)) {
      text = file.readString(kMaxKeyBytes);
    }
    if (!text) {
      return Read::failure("key " + std::to_string(i) + " of the list at " +
                           std::to_string(offset) + " has no readable text at " +
                           std::to_string(k.keyOffset));
    }
    k.key = std::move(*text);
    if (texts) texts->push_back({k.keyOffset, file.position()});
  }
  return Read::success();
}

bool DatabaseList::write(plat::BinaryFile& file) {
  if (!file.seek(offset) || !file.writeInt32(count) || !file.writeInt64(previous) ||
      !file.writeInt64(next)) {
    return false;
  }
  for (auto& k : keys) {
    if (!k.write(file)) return false;
  }
  for (int i = 0; i < count; ++i) {
    DatabaseKey& k = keys[static_cast<std::size_t>(i)];
    if (!k.saveKey) continue;  // texts read from the file stay where they are
    const std::int64_t end = file.length();
    if (!file.seek(end) || !file.writeString(k.key)) return false;
    k.keyOffset = end;
    if (!file.seek(k.offset + 4) || !file.writeInt64(end)) return false;
    k.saveKey = false;
  }
  return file.flush();
}

DatabaseList::Found DatabaseList::findKey(plat::BinaryFile& file, const DatabaseHeader& header,
                                          std::string_view key, DatabaseList& list) {
  list = DatabaseList{};
  std::set<std::int64_t> seen;  // a foreign file may link a list back into its own chain
  std::vector<Span> lists;
  std::vector<Span> texts;
  for (std::int64_t at = header.firstList; at != 0;) {
    if (!seen.insert(at).second) {
      return Found::failure("key lists loop back to " + std::to_string(at));
    }
    DatabaseList here;
    here.offset = at;
    if (auto read = here.read(file, &texts); !read) return Found::failure(read.error());
    lists.push_back({at, at + kSize});
    list = std::move(here);
    for (int i = 0; i < list.count; ++i) {
      if (list.keys[static_cast<std::size_t>(i)].key == key) {
        return Found::success(&list.keys[static_cast<std::size_t>(i)]);
      }
    }
    at = list.next;
  }
  std::string fault = checkLayout(std::move(lists), texts);
  return fault.empty() ? Found::success(nullptr) : Found::failure(std::move(fault));
}

plat::Outcome<DatabaseKey*> DatabaseList::addKey(plat::BinaryFile& file, DatabaseHeader& header,
                                                 std::string_view key, DatabaseList& list) {
  using Added = plat::Outcome<DatabaseKey*>;
  auto fresh = [&] {
    DatabaseKey k;
    k.key = std::string(key);
    k.saveKey = true;
    return k;
  };
  const bool newList = list.offset == 0;
  if (newList) list.offset = header.append(file);

  if (list.count < kRowsPerPage) {
    DatabaseKey& slot = list.keys[static_cast<std::size_t>(list.count)];
    slot = fresh();
    ++list.count;
    if (!list.write(file) || (newList && !header.write(file))) {
      return Added::failure("cannot write the key list at " + std::to_string(list.offset));
    }
    return Added::success(&slot);
  }

  // Full: chain a new list at the end of the file.
  DatabaseList added;
  added.offset = header.append(file);
  added.previous = list.offset;
  list.next = added.offset;
  added.keys[0] = fresh();
  added.count = 1;
  if (!list.write(file) || !added.write(file) || !header.write(file) || !file.flush()) {
    return Added::failure("cannot append a key list at " + std::to_string(added.offset));
  }
  list = std::move(added);
  return Added::success(&list.keys[0]);
}

}  // namespace bakery
