#pragma once

#include "game/save/DatabaseFile.h"
#include "platform/scene/Component.h"

namespace bakery {

// Exercises the key directory file: puts keys "a", "b" and "c" in it when created and closes it at
// quit. A file it cannot use is logged and left alone. A scene component; its hooks can also be
// called directly.
class DatabaseDiagnostic : public plat::Component {
 public:
  DatabaseDiagnostic(std::filesystem::path file, plat::StorageLog log = {});

  void onCreate() override;
  void onAppQuit() override;

  DatabaseFile& file() { return file_; }

 private:
  DatabaseFile file_;
  plat::StorageLog log_;
};

}  // namespace bakery
