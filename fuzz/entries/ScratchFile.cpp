#include "fuzz/entries/ScratchFile.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace bakery::fuzz {
namespace {

std::filesystem::path scratchRoot() {
  std::error_code ec;
  if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
  return std::filesystem::temp_directory_path(ec);
}

}  // namespace

ScratchFile::ScratchFile(std::string_view name) {
  std::string pattern = (scratchRoot() / ("bakery-fuzz-" + std::string(name) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    pattern =
        (scratchRoot() / ("bakery-fuzz-" + std::to_string(::getpid()) + "-" + std::string(name)))
            .string();
  }
  folder_ = pattern;
  path_ = folder_ / std::string(name);
}

ScratchFile::~ScratchFile() {
  clear();
}

void ScratchFile::clear() const {
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

bool ScratchFile::write(std::string_view bytes) const {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::string ScratchFile::read() const {
  std::ifstream in(path_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace bakery::fuzz
