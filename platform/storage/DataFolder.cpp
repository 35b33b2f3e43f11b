#include "platform/storage/DataFolder.h"

#include <SDL.h>

#include <system_error>

namespace plat {
namespace {

constexpr const char* kOrg = "bakery";
constexpr const char* kApp = "bakery";

}  // namespace

Outcome<DataFolder> DataFolder::preferred() {
  char* raw = SDL_GetPrefPath(kOrg, kApp);
  if (raw == nullptr) {
    return Outcome<DataFolder>::failure(std::string("no per-user data folder: ") + SDL_GetError());
  }
  std::filesystem::path path(raw);
  SDL_free(raw);
  return at(path);
}

Outcome<DataFolder> DataFolder::at(const std::filesystem::path& path) {
  using Result = Outcome<DataFolder>;
  if (path.empty()) return Result::failure("data folder path is empty");
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec)
    return Result::failure("cannot create data folder " + path.string() + ": " + ec.message());
  if (!std::filesystem::is_directory(path, ec)) {
    return Result::failure("data folder " + path.string() + " is not a folder");
  }
  return Result::success(DataFolder(path));
}

}  // namespace plat
