#include "platform/storage/BinaryFile.h"

#include <cerrno>
#include <cstring>

namespace plat {

Outcome<std::unique_ptr<BinaryFile>> BinaryFile::open(const std::filesystem::path& path) {
  using Opened = Outcome<std::unique_ptr<BinaryFile>>;
  std::FILE* f = std::fopen(path.c_str(), "r+b");
  if (f == nullptr && errno == ENOENT) f = std::fopen(path.c_str(), "w+b");
  if (f == nullptr) return Opened::failure(path.string() + ": " + std::strerror(errno));
  return Opened::success(std::unique_ptr<BinaryFile>(new BinaryFile(f)));
}

BinaryFile::~BinaryFile() {
  std::fclose(file_);
}

void BinaryFile::prepare(bool writing) {
  const Mode wanted = writing ? Mode::Writing : Mode::Reading;
  if (mode_ != Mode::None && mode_ != wanted) std::fseek(file_, 0, SEEK_CUR);
  mode_ = wanted;
}

std::int64_t BinaryFile::length() {
  const long here = std::ftell(file_);
  std::fseek(file_, 0, SEEK_END);
  const long end = std::ftell(file_);
  std::fseek(file_, here, SEEK_SET);
  mode_ = Mode::None;
  return end;
}

bool BinaryFile::seek(std::int64_t offset) {
  mode_ = Mode::None;
  return offset >= 0 && std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0;
}

std::int64_t BinaryFile::position() {
  return std::ftell(file_);
}

bool BinaryFile::readBytes(void* out, std::size_t n) {
  prepare(false);
  return std::fread(out, 1, n, file_) == n;
}

bool BinaryFile::writeBytes(const void* data, std::size_t n) {
  prepare(true);
  return std::fwrite(data, 1, n, file_) == n;
}

std::optional<std::int32_t> BinaryFile::readInt32() {
  unsigned char b[4];
  if (!readBytes(b, 4)) return std::nullopt;
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | b[i];
  return static_cast<std::int32_t>(v);
}

std::optional<std::int64_t> BinaryFile::readInt64() {
  unsigned char b[8];
  if (!readBytes(b, 8)) return std::nullopt;
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | b[i];
  return static_cast<std::int64_t>(v);
}

std::optional<std::string> BinaryFile::readString(std::size_t maxBytes) {
  std::uint64_t length = 0;
  for (int shift = 0;; shift += 7) {
    if (shift > 28) return std::nullopt;  // more than five groups is not a 32-bit count
    unsigned char b = 0;
    if (!readBytes(&b, 1)) return std::nullopt;
    length |= static_cast<std::uint64_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) break;
  }
  if (length > maxBytes) return std::nullopt;
  std::string text(length, '\0');
  if (length > 0 && !readBytes(text.data(), length)) return std::nullopt;
  return text;
}

bool BinaryFile::writeInt32(std::int32_t v) {
  unsigned char b[4];
  auto u = static_cast<std::uint32_t>(v);
  for (auto& byte : b) {
    byte = static_cast<unsigned char>(u & 0xFF);
    u >>= 8;
  }
  return writeBytes(b, 4);
}

bool BinaryFile::writeInt64(std::int64_t v) {
  unsigned char b[8];
  auto u = static_cast<std::uint64_t>(v);
  for (auto& byte : b) {
    byte = static_cast<unsigned char>(u & 0xFF);
    u >>= 8;
  }
  return writeBytes(b, 8);
}

bool BinaryFile::writeString(std::string_view text) {
  unsigned char prefix[5];
  std::size_t n = 0;
  auto length = static_cast<std::uint32_t>(text.size());
  do {
    unsigned char b = length & 0x7F;
    length >>= 7;
    if (length != 0) b |= 0x80;
    prefix[n++] = b;
  } while (length != 0);
  return writeBytes(prefix, n) && writeBytes(text.data(), text.size());
}

bool BinaryFile::flush() {
  return std::fflush(file_) == 0;
}

}  // namespace plat
