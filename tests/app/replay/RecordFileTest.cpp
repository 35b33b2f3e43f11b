/*
 * Checks the replay format at its two levels. FrameEncoder turns input events and frame lengths
 * into a compact token stream that FrameDecoder reads back or validates, and RecordFile wraps that
 * stream, with the seed, save and checksums, into a magic, a version and a gzip body. The damage
 * tests start from one small good record, spoil one thing in it and look for the matching reason.
 * Some damage is found by RecordFile::decode and some by validating the frames, so refusal() runs
 * both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/replay/ByteWriter.h"
#include "app/replay/FrameDecoder.h"
#include "app/replay/FrameEncoder.h"
#include "app/replay/FrameTokens.h"
#include "app/replay/RecordFile.h"
#include "platform/storage/Gzip.h"

namespace app {
namespace {

using plat::InputEvent;
using Kind = plat::InputEvent::Kind;

// Leaves kind at its default, which therefore has to stay the pointer kind.
InputEvent pointer(plat::PointerPhase phase, float x, float y, bool cancelled = false) {
  InputEvent e;
  e.pointer = {phase, {x, y}, cancelled};
  return e;
}
InputEvent key(int scancode, bool down) {
  InputEvent e;
  e.kind = Kind::kKey;
  e.scancode = scancode;
  e.down = down;
  return e;
}
InputEvent focus(bool on) {
  InputEvent e;
  e.kind = Kind::kFocus;
  e.focused = on;
  return e;
}
InputEvent resize(int w, int h) {
  InputEvent e;
  e.kind = Kind::kResize;
  e.width = w;
  e.height = h;
  return e;
}

// Compares the fields of all kinds, not just those the event uses, so the decoder must leave the
// unused ones at their defaults. Floats must match exactly.
bool same(const InputEvent& a, const InputEvent& b) {
  return a.kind == b.kind && a.pointer.phase == b.pointer.phase &&
         a.pointer.position == b.pointer.position && a.pointer.cancelled == b.pointer.cancelled &&
         a.scancode == b.scancode && a.down == b.down && a.repeat == b.repeat &&
         a.focused == b.focused && a.width == b.width && a.height == b.height;
}

TEST(FrameCodec, EveryInputAndFrameLengthComesBackExactly) {
  using P = plat::PointerPhase;
  // The lengths mix values that are whole microseconds with ones that are not, such as 1/60 s and
  // 0.02f, which as a double is slightly below 0.02. Both sorts must return to the last bit. The
  // last two frames have no events, so a repeat must also work on time alone.
  const std::vector<RecordedFrame> frames = {
      {{pointer(P::kDown, 270, 360), pointer(P::kMove, 290, 340)}, 1.0 / 60.0},
      {{pointer(P::kMove, 290, 340)}, 0.016667},  // whole microseconds
      {{pointer(P::kMove, 290, 340)}, 0.016667},  // the same frame again: a repeat
      {{pointer(P::kMove, 290, 340)}, 0.016667},
      {{pointer(P::kMove, 12.25f, -3.5f)}, 0.02f},  // off the pixel grid: kept as floats
      {{key(79, true), key(79, false), focus(false), pointer(P::kUp, 12, 4, true)}, 0.0},
      {{focus(true), resize(1080, 2400)}, 0.1},
      {{}, 0.02f},
      {{}, 0.02f},
  };
  FrameEncoder encoder;
  for (const RecordedFrame& f : frames) {
    // Inputs go in before the frame() call that closes their frame; an input added after it would
    // belong to the next one.
    for (const InputEvent& e : f.events) encoder.input(e);
    encoder.frame(f.seconds);
  }
  EXPECT_EQ(encoder.frames(), frames.size());
  FrameDecoder decoder(encoder.bytes(), encoder.frames());
  // Reused for all frames, so next() must drop the events of the frame before. The empty frames at
  // the end would show any left over.
  RecordedFrame got;
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    ASSERT_TRUE(decoder.next(got)) << decoder.error();
    EXPECT_EQ(got.seconds, frames[i].seconds);
    ASSERT_EQ(got.events.size(), frames[i].events.size());
    for (size_t e = 0; e < got.events.size(); ++e)
      EXPECT_TRUE(same(got.events[e], frames[i].events[e]));
  }
  // At the end next() returns false with an empty error, which is how a caller tells a finished
  // stream from a damaged one.
  EXPECT_FALSE(decoder.next(got));
  EXPECT_EQ(decoder.error(), "");
  // The quick check over the same bytes counts the same inputs.
  FrameDecoder check(encoder.bytes(), encoder.frames());
  std::uint64_t inputs = 0;
  EXPECT_TRUE(check.validate(inputs)) << check.error();
  // Frame by frame: 2 + 1 + 1 + 1 + 1 + 4 + 2 + 0 + 0 = 12.
  EXPECT_EQ(inputs, 12u);
}

// 180,000 frames of 0.02 s are 3,600 s. Even one byte a frame would make 180,000 bytes, so the
// limit of 32 holds only while equal frames fold into a repeat count.
TEST(FrameCodec, AnHourOfSteadyStepsIsAFewBytes) {
  FrameEncoder encoder;
  for (int i = 0; i < 180'000; ++i) {
    encoder.input(pointer(plat::PointerPhase::kMove, 300, 400));
    encoder.frame(0.02f);
  }
  EXPECT_LT(encoder.bytes().size(), 32u);
}

// The good record the damage cases are made from. Their expected texts depend on its 120 frames,
// so changing that number changes "end after 120 of 125" as well.
ReplayRecord smallRecord() {
  ReplayRecord r;
  r.contentChecksum = 0x1234;
  r.seed = 7;
  r.level = "Main";
  r.width = 540;
  r.height = 1200;
  // One entry carries text and the other an integer, so both forms of a save value are written and
  // read back.
  r.save = {{"gs[0]", true, "H4sIAAAA", 0}, {"gs", false, "", 1}};
  FrameEncoder encoder;
  for (int i = 0; i < 120; ++i) {
    encoder.input(pointer(i == 0 ? plat::PointerPhase::kDown : plat::PointerPhase::kMove, 100,
                          static_cast<float>(200 + i)));
    encoder.frame(0.02f);
  }
  // The bytes and the frame count must come from the same encoder, since a count that differs from
  // the stream is refused.
  r.input = encoder.bytes();
  r.frames = encoder.frames();
  r.steps = 120;
  r.checksums = {1, 2};
  return r;
}

// A record file with `body` (uncompressed) in place of the real one.
std::string withBody(const std::string& body, unsigned version = ReplayRecord::kFormatVersion) {
  // The magic and the version stay outside the compression, so a reader can refuse a foreign file
  // or another format before unpacking anything.
  ByteWriter w;
  w.bytes(RecordFile::kMagic);
  w.varint(version);
  w.bytes(plat::Gzip::compress(body).value());
  return w.take();
}

// The uncompressed fields of `r`.
std::string bodyOf(const ReplayRecord& r) {
  const std::string file = RecordFile::encode(r);
  // The 1 is the version's varint, which takes a single byte as long as kFormatVersion is below
  // 128.
  return plat::Gzip::decompress(file.substr(RecordFile::kMagic.size() + 1)).value();
}

// Reads `bytes` as --replay would, through to the last frame; the reason it was refused.
std::string refusal(const std::string& bytes) {
  auto r = RecordFile::decode(bytes);
  if (!r) return r.error();
  FrameDecoder frames(r.value().input, r.value().frames);
  std::uint64_t inputs = 0;
  // The returned bool can be dropped because error() tells the same: it stays empty when the
  // frames are good.
  frames.validate(inputs);
  return frames.error();
}

TEST(RecordFile, ARecordReadsBackAsItWasWritten) {
  const ReplayRecord r = smallRecord();
  auto back = RecordFile::decode(RecordFile::encode(r));
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back.value().contentChecksum, r.contentChecksum);
  EXPECT_EQ(back.value().level, "Main");
  ASSERT_EQ(back.value().save.size(), 2u);
  EXPECT_EQ(back.value().save[0].textValue, "H4sIAAAA");
  EXPECT_EQ(back.value().save[1].intValue, 1);
  EXPECT_EQ(back.value().input, r.input);
  EXPECT_EQ(back.value().checksums, r.checksums);
  EXPECT_EQ(refusal(RecordFile::encode(r)), "");
}

TEST(RecordFile, ADamagedOrCutRecordIsRefusedWithAReason) {
  const std::string good = RecordFile::encode(smallRecord());
  const std::string body = bodyOf(smallRecord());
  ReplayRecord moreFrames = smallRecord();
  moreFrames.frames += 5;
  ReplayRecord fewerFrames = smallRecord();
  fewerFrames.frames -= 5;
  ReplayRecord badToken = smallRecord();
  badToken.input = std::string("\x7f", 1);
  // The counts set by hand here and below agree with what the input claims to hold, so the refusal
  // comes from the bad token and not from a wrong count.
  badToken.frames = 1;
  ReplayRecord repeatFirst = smallRecord();
  repeatFirst.input = std::string("\x50\x05", 2);
  repeatFirst.frames = 5;
  ReplayRecord farPointer = smallRecord();
  {
    ByteWriter w;
    w.u8(frame_tokens::kPointer);
    w.zigzag(INT64_MAX / 2);  // would overflow once added up
    w.zigzag(0);
    w.u8(frame_tokens::kFrameUnits);
    w.zigzag(20000);
    farPointer.input = w.take();
    farPointer.frames = 1;
  }
  // A pointer walking a pixel a frame for a trillion frames: refused at once, not after a
  // trillion steps.
  ReplayRecord longWalk = smallRecord();
  {
    FrameEncoder encoder;
    // The second frame moves x from 0 to 1, and the repeat token appended below replays that
    // one-pixel move.
    for (int i = 0; i < 2; ++i) {
      encoder.input(pointer(plat::PointerPhase::kMove, static_cast<float>(i), 0));
      encoder.frame(0.02f);
    }
    ByteWriter w;
    w.bytes(encoder.bytes());
    w.u8(frame_tokens::kRepeat);
    w.varint(1'000'000'000'000);
    longWalk.input = w.take();
    // The two encoded frames plus the 1,000,000,000,000 repeated ones, so the count is right and
    // the range is what fails.
    longWalk.frames = 1'000'000'000'002;
  }
  ReplayRecord tooManySums = smallRecord();
  // Ten checksums are too many for 120 steps, though fewer than the steps themselves; the two in
  // the good record are accepted.
  tooManySums.checksums.assign(10, 0);

  struct Case {
    const char* name;
    std::string bytes;
    const char* says;
  };
  // Cuts and flips in the finished file are caught by the gzip layer, which ends in a checksum and
  // a length. The withBody cases compress after the change, so their gzip is intact and the
  // refusal has to come from reading the version or the fields. The huge entry keeps 42 + 1 = 43
  // bytes and then claims a key of 4,294,967,295 bytes with nothing behind it.
  const std::vector<Case> cases = {
      {"empty", "", "not a bakery record"},
      {"another file", "PK\x03\x04 something else", "not a bakery record"},
      {"magic only", std::string(RecordFile::kMagic), "cut short"},
      {"a later format", withBody(body, 2), "format version 2"},
      {"cut in half", good.substr(0, good.size() / 2), "damaged or cut short"},
      {"cut by one byte", good.substr(0, good.size() - 1), "damaged or cut short"},
      {"a byte flipped",
       [&] {
         std::string b = good;
         b[b.size() / 2] ^= 0x40;  // inside the compressed fields
         return b;
       }(),
       "damaged or cut short"},
      {"body cut short", withBody(body.substr(0, body.size() - 3)), "damaged"},
      {"body runs on", withBody(body + "xx"), "past its end"},
      // After the header (42 bytes) and the entry count: a key of 4 GB.
      {"a huge save entry", withBody(body.substr(0, 43) + std::string("\xff\xff\xff\xff\x0f", 5)),
       "damaged"},
      {"more frames counted than held", RecordFile::encode(moreFrames), "end after 120 of 125"},
      {"fewer frames counted than held", RecordFile::encode(fewerFrames), "past the frames"},
      {"a token of no kind", RecordFile::encode(badToken), "no known kind"},
      {"a repeat with no frame", RecordFile::encode(repeatFirst), "repeat without a frame"},
      {"a pointer far away", RecordFile::encode(farPointer), "out of range"},
      {"a repeat walks out of range", RecordFile::encode(longWalk), "runs out of range"},
      {"more checksums than steps", RecordFile::encode(tooManySums), "more checksums"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string why = refusal(c.bytes);
    EXPECT_NE(why.find(c.says), std::string::npos) << why;
  }
}

}  // namespace
}  // namespace app
