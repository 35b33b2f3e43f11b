#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/replay/ByteReader.h"
#include "app/replay/RecordedFrame.h"

namespace app {

// Reads back what FrameEncoder wrote, one frame at a time. The bytes come from a file: a token
// of no known kind, a value out of range or bytes cut short end the reading with a reason.
class FrameDecoder {
 public:
  // `frames`: how many the record says it holds; reading more is an error.
  FrameDecoder(std::string_view bytes, std::uint64_t frames) : in_(bytes), frames_(frames) {}

  // The next frame into `out`; false at the end or on an error (then error() says why).
  bool next(RecordedFrame& out);
  // Reads on to the end without handing frames out, a run of repeats at the cost of one frame
  // (so a hostile count cannot keep it busy); false when next() would have met an error there.
  // `inputs` gets the number of inputs read.
  bool validate(std::uint64_t& inputs);
  const std::string& error() const { return error_; }
  std::uint64_t framesRead() const { return read_; }

 private:
  // Reads one frame's tokens from `in`.
  bool decode(ByteReader& in, RecordedFrame& out);
  bool fail(std::string why);

  ByteReader in_;
  std::uint64_t frames_;
  std::uint64_t read_ = 0;
  std::string_view last_;  // the bytes of the last frame written out in full
  std::uint64_t repeats_ = 0;
  std::int64_t pointerX_ = 0;
  std::int64_t pointerY_ = 0;
  std::int64_t units_ = 0;
  std::string error_;
};

}  // namespace app
