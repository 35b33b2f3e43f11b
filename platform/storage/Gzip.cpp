#include "platform/storage/Gzip.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace plat {
namespace {

// Records are a few hundred bytes, whole in memory, so libdeflate's whole-buffer coder serves.
// On a floor record its level 1 compresses in about 8 us where zlib's best (or its own levels
// 6-9) take 11-12 us, for 1 % more bytes (bench_platform_storage); its best, 12, takes 40-50 us.
// Any level writes a plain RFC 1952 member that every gzip tool reads.
constexpr int kLevel = 1;
constexpr std::size_t kTrailerSize = 8;  // CRC-32, then the input size mod 2^32
constexpr std::size_t kMinMember = 10 + 2 + kTrailerSize;

// Setting a coder up allocates its tables, which costs more than coding a small record; so each
// thread keeps one of each.
struct Compressor {
  libdeflate_compressor* c = libdeflate_alloc_compressor(kLevel);
  ~Compressor() { libdeflate_free_compressor(c); }
};
struct Decompressor {
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  ~Decompressor() { libdeflate_free_decompressor(d); }
};

std::string limitExceeded(std::size_t maxOutput) {
  return "gzip: output exceeds the limit of " + std::to_string(maxOutput) + " bytes";
}

}  // namespace

Outcome<std::string> Gzip::compress(std::string_view bytes) {
  using Result = Outcome<std::string>;
  thread_local Compressor coder;
  if (coder.c == nullptr) return Result::failure("gzip: compressor could not start");
  std::string out(libdeflate_gzip_compress_bound(coder.c, bytes.size()), '\0');
  const std::size_t written =
      libdeflate_gzip_compress(coder.c, bytes.data(), bytes.size(), out.data(), out.size());
  if (written == 0) return Result::failure("gzip: compression did not finish");
  out.resize(written);
  return Result::success(std::move(out));
}

Outcome<std::string> Gzip::decompress(std::string_view gz, std::size_t maxOutput) {
  using Result = Outcome<std::string>;
  if (gz.empty()) return Result::failure("gzip: empty input");
  if (gz.size() < kMinMember) return Result::failure("gzip: data is truncated");
  thread_local Decompressor coder;
  if (coder.d == nullptr) return Result::failure("gzip: decompressor could not start");

  // The trailer names the size, so one exact buffer does for every well-formed member. It is
  // outside input: a size past the limit, or one too small for what the data holds, gets a
  // second try into a scratch buffer of the limit plus one byte, which tells "exactly at the
  // limit" from "past it".
  const auto* end = reinterpret_cast<const unsigned char*>(gz.data() + gz.size());
  const std::uint32_t named =
      static_cast<std::uint32_t>(end[-4]) | static_cast<std::uint32_t>(end[-3]) << 8 |
      static_cast<std::uint32_t>(end[-2]) << 16 | static_cast<std::uint32_t>(end[-1]) << 24;
  std::size_t in = 0;
  std::size_t made = 0;
  libdeflate_result rc = LIBDEFLATE_INSUFFICIENT_SPACE;
  std::string out;
  if (named <= maxOutput) {
    out.resize(std::max<std::uint32_t>(named, 1));
    rc =
        libdeflate_gzip_decompress_ex(coder.d, gz.data(), gz.size(), out.data(), named, &in, &made);
    out.resize(made);
  }
  if (rc == LIBDEFLATE_INSUFFICIENT_SPACE) {
    const std::size_t room = maxOutput + 1;
    const auto scratch = std::make_unique_for_overwrite<char[]>(room);
    rc = libdeflate_gzip_decompress_ex(coder.d, gz.data(), gz.size(), scratch.get(), room, &in,
                                       &made);
    if (rc == LIBDEFLATE_INSUFFICIENT_SPACE || (rc == LIBDEFLATE_SUCCESS && made > maxOutput))
      return Result::failure(limitExceeded(maxOutput));
    if (rc == LIBDEFLATE_SUCCESS) out.assign(scratch.get(), made);
  }
  if (rc != LIBDEFLATE_SUCCESS) return Result::failure("gzip: corrupt or truncated data");
  if (in != gz.size()) return Result::failure("gzip: unexpected bytes after the gzip member");
  return Result::success(std::move(out));
}

}  // namespace plat
