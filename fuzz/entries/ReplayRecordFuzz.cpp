#include "fuzz/entries/ReplayRecordFuzz.h"

#include <cmath>

#include "app/replay/FrameDecoder.h"
#include "app/replay/RecordFile.h"
#include "fuzz/entries/Findings.h"
#include "platform/storage/Gzip.h"

namespace bakery::fuzz {

namespace {

constexpr std::uint64_t kMaxFramesRead = 1'000'000;

void check(std::string_view file, Findings& f) {
  auto read = app::RecordFile::decode(file);
  if (!read) {
    f.expect(!read.error().empty(), "a refused record says why");
    return;
  }
  const app::ReplayRecord& r = read.value();
  // An accepted record writes back into one that reads the same.
  auto again = app::RecordFile::decode(app::RecordFile::encode(r));
  f.expect(again.ok(), "an accepted record reads back after writing", again.error());
  if (again) {
    const app::ReplayRecord& b = again.value();
    f.expect(b.contentChecksum == r.contentChecksum && b.seed == r.seed && b.level == r.level &&
                 b.width == r.width && b.height == r.height && b.save.size() == r.save.size() &&
                 b.input == r.input && b.frames == r.frames && b.checksums == r.checksums,
             "a record reads back with the same fields");
  }
  // Its frames: exactly as many as it counts, or a reason; every value usable by the game. The
  // quick check agrees with the reading; the reading is cut short on a record of many frames.
  std::uint64_t inputs = 0;
  app::FrameDecoder check(r.input, r.frames);
  const bool valid = check.validate(inputs);
  app::FrameDecoder frames(r.input, r.frames);
  app::RecordedFrame frame;
  std::uint64_t framesRead = 0;
  while (framesRead < kMaxFramesRead && frames.next(frame)) {
    ++framesRead;
    f.expect(std::isfinite(frame.seconds) && frame.seconds >= 0, "a frame's length is a time");
    for (const auto& e : frame.events) {
      f.expect(std::isfinite(e.pointer.position.x) && std::isfinite(e.pointer.position.y),
               "a pointer position is a number");
      f.expect(e.kind != plat::InputEvent::Kind::kResize || (e.width >= 1 && e.height >= 1),
               "a screen has a size");
    }
    if (!f.empty()) break;
  }
  if (framesRead == kMaxFramesRead) return;
  f.expect(valid == frames.error().empty(), "the quick check and the reading agree",
           check.error() + " / " + frames.error());
  if (frames.error().empty())
    f.expect(frames.framesRead() == r.frames, "the frames read are the frames counted");
}

}  // namespace

std::string ReplayRecordFuzz::run(std::string_view input) {
  Findings f;
  check(input, f);
  // The same bytes as the record's fields behind a sound header and GZip, so the mutations reach
  // the fields and the frames rather than stopping at the GZip check.
  std::string file(app::RecordFile::kMagic);
  file += static_cast<char>(app::ReplayRecord::kFormatVersion);
  auto packed = plat::Gzip::compress(input);
  if (packed) check(file + packed.value(), f);
  return f.text();
}

}  // namespace bakery::fuzz
