#pragma once

#include <cstdint>
#include <string>

#include "app/replay/ByteWriter.h"
#include "platform/input/InputEvent.h"

namespace app {

// Writes a run's inputs frame by frame into the compact form FrameDecoder reads: deltas of
// pointer positions and frame lengths, and a repeat count for runs of identical frames.
class FrameEncoder {
 public:
  // An input taken before the coming frame.
  void input(const plat::InputEvent& event);
  // The frame the inputs since the last one came before, with its wall time.
  void frame(double seconds);
  // The bytes so far (a run of repeats still counting is written out first).
  const std::string& bytes();
  std::uint64_t frames() const { return frames_; }

 private:
  void flushRepeats();

  ByteWriter out_;
  ByteWriter pending_;
  std::string last_;
  std::uint64_t repeats_ = 0;
  std::uint64_t frames_ = 0;
  std::int64_t pointerX_ = 0;
  std::int64_t pointerY_ = 0;
  std::int64_t units_ = 0;
};

}  // namespace app
