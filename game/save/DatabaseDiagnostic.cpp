#include "game/save/DatabaseDiagnostic.h"

namespace bakery {

DatabaseDiagnostic::DatabaseDiagnostic(std::filesystem::path file, plat::StorageLog log)
    : file_(std::move(file), log), log_(std::move(log)) {}

void DatabaseDiagnostic::onCreate() {
  if (!file_.open()) {
    if (log_) log_("database diagnostic skipped");
    return;
  }
  for (const char* key : {"a", "b", "c"}) file_.setKeyElement(key, 0, "Hello World");
}

void DatabaseDiagnostic::onAppQuit() {
  file_.close();
}

}  // namespace bakery
