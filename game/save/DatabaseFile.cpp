#include "game/save/DatabaseFile.h"

#include "game/save/DatabaseList.h"

namespace bakery {

DatabaseFile::DatabaseFile(std::filesystem::path file, plat::StorageLog log)
    : path_(std::move(file)), log_(std::move(log)) {}

void DatabaseFile::report(const std::string& line) const {
  if (log_) log_("database file " + path_.string() + ": " + line);
}

bool DatabaseFile::open() {
  if (isOpen()) return true;
  auto opened = plat::BinaryFile::open(path_);
  if (!opened) {
    report("cannot open (" + opened.error() + ")");
    return false;
  }
  std::unique_ptr<plat::BinaryFile> file = std::move(opened).value();
  DatabaseHeader header;
  const std::int64_t length = file->length();
  if (length == 0) {
    if (!header.write(*file) || !file->flush()) {
      report("cannot write the header");
      return false;
    }
  } else {
    // Refuse what we did not write rather than write into it.
    if (!header.read(*file)) {
      report("truncated: " + std::to_string(length) + " bytes, shorter than its header");
      return false;
    }
    const bool noList =
        header.firstList == 0 && header.lastList == 0 && length == DatabaseHeader::kSize;
    const bool lists = header.firstList == DatabaseHeader::kSize &&
                       header.lastList >= DatabaseHeader::kSize &&
                       header.lastList <= length - DatabaseList::kSize;
    if (!noList && !lists) {
      report("not a key directory (header " + std::to_string(header.firstList) + ", " +
             std::to_string(header.lastList) + " in " + std::to_string(length) + " bytes)");
      return false;
    }
  }
  file_ = std::move(file);
  header_ = header;
  return true;
}

void DatabaseFile::close() {
  if (file_) file_->flush();
  file_.reset();
}

int DatabaseFile::keyItems(std::string_view key) {
  if (!isOpen()) return 0;
  DatabaseList list;
  const auto found = DatabaseList::findKey(*file_, header_, key, list);
  if (!found) {
    report(found.error());
    return 0;
  }
  return found.value() ? found.value()->count : 0;
}

void DatabaseFile::setKeyElement(std::string_view key, int /*index*/, std::string_view /*value*/) {
  if (!isOpen()) return;
  DatabaseList list;
  const auto found = DatabaseList::findKey(*file_, header_, key, list);
  if (!found) {
    report(found.error() + "; key \"" + std::string(key) + "\" not added");
    return;
  }
  if (found.value()) return;
  if (const auto added = DatabaseList::addKey(*file_, header_, key, list); !added)
    report(added.error());
}

}  // namespace bakery
