/*
 * Turns a ReplayRecord into file bytes and back, and moves those bytes to and from disk. encode()
 * and decode() go through the same fields in the same order with no tags between them, so a change
 * to one needs the same change in the other and a new kFormatVersion. The magic line and the
 * version stay outside the compressed body, which lets decode() refuse a foreign file or another
 * version before it unpacks anything.
 */
#include "app/replay/RecordFile.h"

#include <fstream>
#include <system_error>

#include "app/replay/ByteReader.h"
#include "app/replay/ByteWriter.h"
#include "platform/storage/Gzip.h"

namespace app {
namespace {

// Bounds on what a record may hold: far above any real run, low enough that a hostile file
// cannot make the reader allocate without end.
constexpr std::size_t kMaxLevelName = 64;
constexpr int kMaxSide = 1 << 14;
constexpr std::uint64_t kMaxSaveEntries = 1u << 20;
constexpr std::size_t kMaxKey = 4096;
constexpr std::size_t kMaxValue = 64u << 20;
constexpr std::uint64_t kMaxCheckEvery = 1u << 24;

using Result = plat::Outcome<ReplayRecord>;

}  // namespace

std::string RecordFile::encode(const ReplayRecord& r) {
  ByteWriter body;
  body.u64(r.contentChecksum);
  body.u64(r.seed);
  body.text(r.level);
  body.u8(r.debug ? 1 : 0);
  body.varint(static_cast<std::uint64_t>(r.width));
  body.varint(static_cast<std::uint64_t>(r.height));
  // The casts keep the bits of a negative value, and decode() casts them back.
  body.u64(static_cast<std::uint64_t>(r.clockStart));
  body.u64(static_cast<std::uint64_t>(r.utcOffset));
  body.varint(r.save.size());
  for (const SaveEntry& e : r.save) {
    body.text(e.key);
    body.u8(e.text ? 1 : 0);
    if (e.text)
      body.text(e.textValue);
    else
      body.zigzag(e.intValue);
  }
  body.varint(r.frames);
  body.varint(r.steps);
  body.text(r.input);
  body.varint(r.checkEvery);
  body.varint(r.checksums.size());
  for (std::uint64_t c : r.checksums) body.u64(c);

  ByteWriter file;
  file.bytes(kMagic);
  file.varint(ReplayRecord::kFormatVersion);
  auto packed = plat::Gzip::compress(body.data());
  file.bytes(packed ? packed.value() : std::string());
  return file.take();
}

Result RecordFile::decode(std::string_view bytes) {
  if (bytes.substr(0, kMagic.size()) != kMagic) return Result::failure("not a bakery record");
  ByteReader head(bytes.substr(kMagic.size()));
  const std::uint64_t version = head.varint(UINT32_MAX);
  if (!head.ok()) return Result::failure("the record is cut short after its first line");
  if (version != ReplayRecord::kFormatVersion)
    return Result::failure("the record has format version " + std::to_string(version) +
                           "; this game reads version " +
                           std::to_string(ReplayRecord::kFormatVersion) + " only");
  // A small file can unpack to a huge body, so the unpacked size has its own limit besides the one
  // on the file.
  auto body = plat::Gzip::decompress(head.rest(), kMaxBodyBytes);
  if (!body) return Result::failure("the record is damaged or cut short (" + body.error() + ")");

  ByteReader in(body.value());
  ReplayRecord r;
  auto bad = [](const char* what) {
    return Result::failure(std::string("the record is damaged: ") + what);
  };
  r.contentChecksum = in.u64();
  r.seed = in.u64();
  r.level = in.text(kMaxLevelName);
  const std::uint8_t debug = in.u8();
  r.debug = debug == 1;
  r.width = static_cast<int>(in.varint(kMaxSide));
  r.height = static_cast<int>(in.varint(kMaxSide));
  r.clockStart = static_cast<std::int64_t>(in.u64());
  r.utcOffset = static_cast<std::int64_t>(in.u64());
  if (!in.ok()) return bad("its header does not read");
  // The debug byte has to be exactly 0 or 1; other values mean damage and are not read as true.
  if (r.level.empty() || debug > 1 || r.width < 1 || r.height < 1)
    return bad("its header is out of range");
  const std::uint64_t entries = in.varint(kMaxSaveEntries);
  // The loop stops at the first failed read, so a count larger than the data holds ends where the
  // bytes do.
  for (std::uint64_t i = 0; in.ok() && i < entries; ++i) {
    SaveEntry e;
    e.key = in.text(kMaxKey);
    const std::uint8_t kind = in.u8();
    if (kind > 1) return bad("a save entry is of no known kind");
    e.text = kind == 1;
    if (e.text)
      e.textValue = in.text(kMaxValue);
    else
      e.intValue = in.zigzag();
    if (in.ok()) r.save.push_back(std::move(e));
  }
  if (!in.ok()) return bad("the save it started from does not read");
  r.frames = in.varint();
  r.steps = in.varint();
  r.input = in.text(kMaxBodyBytes);
  if (!in.ok()) return bad("its inputs do not read");
  r.checkEvery = static_cast<std::uint32_t>(in.varint(kMaxCheckEvery));
  // Zero is refused because the interval is a divisor, both below and in
  // ReplayPlayer::checkpoint().
  if (!in.ok() || r.checkEvery == 0) return bad("its checksum interval is out of range");
  // A checksum takes eight bytes, so the bytes left bound the count before anything is stored:
  // with 41 left, at most 5 are accepted.
  const std::uint64_t sums = in.varint(in.rest().size() / 8);
  for (std::uint64_t i = 0; in.ok() && i < sums; ++i) r.checksums.push_back(in.u64());
  if (!in.ok()) return bad("its checksums do not read");
  // A sum belongs to a full interval: 120 steps at an interval of 50 allow two, after steps 50 and
  // 100. Fewer are accepted here.
  if (r.checksums.size() > r.steps / r.checkEvery) return bad("it has more checksums than steps");
  if (!in.atEnd()) return bad("it goes on past its end");
  return Result::success(std::move(r));
}

// Returns an empty string on success, otherwise the reason.
std::string RecordFile::write(const ReplayRecord& record, const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  // The suffix is added to the whole name, so run.rec becomes run.rec.part in the same folder and
  // the rename does not have to cross file systems.
  temporary += ".part";
  {
    std::ofstream f(temporary, std::ios::binary | std::ios::trunc);
    if (!f) return "cannot write " + temporary.string();
    const std::string bytes = encode(record);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes out what the stream still buffers, so that a failed write shows in its state before
    // the old file at the path is replaced.
    f.flush();
    if (!f) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return "cannot write " + temporary.string() + " (disk full?)";
    }
  }
  // The block above has closed the stream, so the file is complete and no longer open here when it
  // is renamed.
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return "cannot write " + path.string();
  }
  return {};
}

Result RecordFile::read(const std::filesystem::path& path) {
  std::error_code ec;
  // With an error code passed in, a missing path, a folder and a failed query all give false
  // instead of an exception.
  if (!std::filesystem::is_regular_file(path, ec))
    return Result::failure("no record file " + path.string());
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return Result::failure("cannot read " + path.string());
  // Checked before the buffer for the whole file is allocated.
  if (size > kMaxFileBytes)
    return Result::failure(path.string() + " is too large for a record (" + std::to_string(size) +
                           " bytes)");
  std::ifstream f(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!f || !f.read(bytes.data(), static_cast<std::streamsize>(size)))
    return Result::failure("cannot read " + path.string());
  return decode(bytes);
}

}  // namespace app
