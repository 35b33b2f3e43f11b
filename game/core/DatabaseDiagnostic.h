#pragma once

#include "game/core/DatabaseFile.h"

namespace bakery {

// Exercises the key directory file: puts keys "a", "b" and "c" in it when created and closes it at
// quit. A file it cannot use is logged and left alone.
class DatabaseDiagnostic {
 public:
  DatabaseDiagnostic(std::filesystem::path file, plat::StorageLog log = {});

  void onCreate();
  void onAppQuit();

  DatabaseFile& file() { return file_; }

 private:
  DatabaseFile file_;
  plat::StorageLog log_;
};

}  // namespace bakery
