#include "content/data/ContentDir.h"

#include <cstdlib>
#include <system_error>

namespace content {
namespace {

std::filesystem::path& overrideDir() {
  static std::filesystem::path dir;
  return dir;
}

std::filesystem::path installedDir() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const std::filesystem::path dir = exe.parent_path().parent_path() / "share" / "bakery" / "data";
  return std::filesystem::is_directory(dir, ec) ? dir : std::filesystem::path();
}

}  // namespace

void setContentDir(std::filesystem::path dir) {
  overrideDir() = std::move(dir);
}

std::filesystem::path contentDir() {
  if (!overrideDir().empty()) return overrideDir();
  if (const char* env = std::getenv("BAKERY_CONTENT_DIR"); env && *env) return env;
  if (std::filesystem::path dir = installedDir(); !dir.empty()) return dir;
    // The source tree the program was built from.
#ifdef BAKERY_CONTENT_SOURCE_DIR
  return BAKERY_CONTENT_SOURCE_DIR;
#else
  return std::filesystem::path(__FILE__).parent_path();
#endif
}

}  // namespace content
