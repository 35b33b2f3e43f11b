#include "platform/storage/WalCheck.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace plat {
namespace {

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::uint32_t kMagicLittle = 0x377f0682;  // checksums over little-endian words
constexpr std::uint32_t kMagicBig = 0x377f0683;
constexpr std::uintmax_t kMaxWalBytes = 64u << 20;  // far past the autocheckpoint; not read

std::uint32_t bigEndian(const unsigned char* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}
std::uint32_t littleEndian(const unsigned char* p) {
  return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
}

struct Sum {
  std::uint32_t s1 = 0;
  std::uint32_t s2 = 0;
  bool operator==(const Sum&) const = default;
};

// SQLite's log checksum: running sums over pairs of 32-bit words.
Sum add(Sum sum, const unsigned char* p, std::size_t bytes, bool little) {
  for (std::size_t i = 0; i + 8 <= bytes; i += 8) {
    const std::uint32_t a = little ? littleEndian(p + i) : bigEndian(p + i);
    const std::uint32_t b = little ? littleEndian(p + i + 4) : bigEndian(p + i + 4);
    sum.s1 += a + sum.s2;
    sum.s2 += b + sum.s1;
  }
  return sum;
}

}  // namespace

std::optional<std::string> WalCheck::droppedCommits(const std::filesystem::path& wal) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(wal, ec);
  if (ec || size < kHeaderBytes || size > kMaxWalBytes) return std::nullopt;
  std::ifstream in(wal, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  if (bytes.size() < kHeaderBytes) return std::nullopt;
  const unsigned char* h = bytes.data();
  const std::uint32_t magic = bigEndian(h);
  if (magic != kMagicLittle && magic != kMagicBig) return std::nullopt;  // not a log SQLite uses
  const bool little = magic == kMagicLittle;
  const std::uint32_t pageSize = bigEndian(h + 8);
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return std::nullopt;
  const std::uint32_t salt1 = bigEndian(h + 16);
  const std::uint32_t salt2 = bigEndian(h + 20);
  Sum sum = add({}, h, 24, little);
  const std::size_t frameBytes = kFrameHeaderBytes + pageSize;
  const std::size_t frames = (bytes.size() - kHeaderBytes) / frameBytes;
  auto frameAt = [&](std::size_t i) { return h + kHeaderBytes + i * frameBytes; };
  auto ofThisLog = [&](const unsigned char* f) {
    return bigEndian(f + 8) == salt1 && bigEndian(f + 12) == salt2;
  };
  auto commits = [&](const unsigned char* f) { return bigEndian(f + 4) != 0; };

  if (Sum{bigEndian(h + 24), bigEndian(h + 28)} != sum) {
    // A damaged header drops the whole log: that matters once any commit is in it.
    for (std::size_t i = 0; i < frames; ++i)
      if (ofThisLog(frameAt(i)) && commits(frameAt(i)))
        return "its header is damaged, so every commit in it is dropped";
    return std::nullopt;
  }
  std::size_t i = 0;
  for (; i < frames; ++i) {
    const unsigned char* f = frameAt(i);
    if (!ofThisLog(f)) return std::nullopt;  // the end of this log; older frames follow
    sum = add(add(sum, f, 8, little), f + kFrameHeaderBytes, pageSize, little);
    if (Sum{bigEndian(f + 16), bigEndian(f + 20)} != sum) break;
  }
  if (i == frames) return std::nullopt;
  // Frame i is bad. Torn writes of a crash only ever hit the last, uncommitted transaction: a
  // commit of this log further on means committed progress is dropped.
  int dropped = 0;
  for (std::size_t j = i + 1; j < frames; ++j)
    if (ofThisLog(frameAt(j)) && commits(frameAt(j))) ++dropped;
  if (dropped == 0) return std::nullopt;
  return "frame " + std::to_string(i + 1) + " of " + std::to_string(frames) +
         " is damaged, so the " + std::to_string(dropped) + " commit(s) after it are dropped";
}

}  // namespace plat
