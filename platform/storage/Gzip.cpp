#include "platform/storage/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace plat {
namespace {

constexpr int kGzipWindowBits = 15 + 16;  // 16 asks zlib for a gzip wrapper instead of zlib's own
constexpr std::size_t kChunk = 16 * 1024;

Bytef* bytePtr(std::string_view s) {
  // zlib's input pointer is not const-qualified but is never written through.
  return reinterpret_cast<Bytef*>(const_cast<char*>(s.data()));
}

// Setting a stream up allocates and clears a few hundred kilobytes, which costs far more than
// compressing a small record; so each thread keeps one of each and resets it between uses.
class Deflater {
 public:
  Deflater() {
    ready_ = deflateInit2(&z_, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8,
                          Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~Deflater() {
    if (ready_) deflateEnd(&z_);
  }
  z_stream* take() { return ready_ && deflateReset(&z_) == Z_OK ? &z_ : nullptr; }

 private:
  z_stream z_{};
  bool ready_ = false;
};

class Inflater {
 public:
  Inflater() { ready_ = inflateInit2(&z_, kGzipWindowBits) == Z_OK; }
  ~Inflater() {
    if (ready_) inflateEnd(&z_);
  }
  z_stream* take() { return ready_ && inflateReset(&z_) == Z_OK ? &z_ : nullptr; }

 private:
  z_stream z_{};
  bool ready_ = false;
};

}  // namespace

Outcome<std::string> Gzip::compress(std::string_view bytes) {
  using Result = Outcome<std::string>;
  if (bytes.size() > std::numeric_limits<uInt>::max()) return Result::failure("input too large");
  thread_local Deflater deflater;
  z_stream* zs = deflater.take();
  if (zs == nullptr) return Result::failure("gzip: compressor could not start");
  z_stream& z = *zs;
  std::string out;
  out.resize(deflateBound(&z, static_cast<uLong>(bytes.size())));
  z.next_in = bytePtr(bytes);
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  const auto written = z.total_out;
  if (rc != Z_STREAM_END) return Result::failure("gzip: compression did not finish");
  out.resize(written);
  return Result::success(std::move(out));
}

Outcome<std::string> Gzip::decompress(std::string_view gz, std::size_t maxOutput) {
  using Result = Outcome<std::string>;
  if (gz.empty()) return Result::failure("gzip: empty input");
  if (gz.size() > std::numeric_limits<uInt>::max()) return Result::failure("gzip: input too large");
  thread_local Inflater inflater;
  z_stream* zs = inflater.take();
  if (zs == nullptr) return Result::failure("gzip: decompressor could not start");
  z_stream& z = *zs;
  z.next_in = bytePtr(gz);
  z.avail_in = static_cast<uInt>(gz.size());
  std::string out;
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    // One byte of headroom tells "exactly at the limit" from "past it".
    if (out.size() > maxOutput) {
      return Result::failure("gzip: output exceeds the limit of " + std::to_string(maxOutput) +
                             " bytes");
    }
    const std::size_t before = out.size();
    // Records inflate a few times over; big outputs grow geometrically.
    const std::size_t want =
        before == 0 ? std::max<std::size_t>(gz.size() * 4, 512) : std::max(before, kChunk);
    const std::size_t grow = std::min(want, maxOutput + 1 - before);
    out.resize(before + grow);
    z.next_out = reinterpret_cast<Bytef*>(out.data() + before);
    z.avail_out = static_cast<uInt>(grow);
    rc = inflate(&z, Z_NO_FLUSH);
    out.resize(before + (grow - z.avail_out));
    if (rc == Z_STREAM_END) break;
    if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR) {
      const std::string why = z.msg ? z.msg : "corrupt data";
      return Result::failure("gzip: " + why);
    }
    if (rc == Z_MEM_ERROR) {
      return Result::failure("gzip: out of memory");
    }
    if (rc == Z_BUF_ERROR && z.avail_in == 0 && z.avail_out != 0) {
      return Result::failure("gzip: data is truncated");
    }
  }
  const bool trailing = z.avail_in != 0;
  if (out.size() > maxOutput) {
    return Result::failure("gzip: output exceeds the limit of " + std::to_string(maxOutput) +
                           " bytes");
  }
  if (trailing) return Result::failure("gzip: unexpected bytes after the gzip member");
  return Result::success(std::move(out));
}

}  // namespace plat
