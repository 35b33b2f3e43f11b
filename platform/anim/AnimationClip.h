#pragma once

#include <functional>
#include <string>

#include "platform/anim/Pose.h"

namespace plat {

// A procedural clip: a function of time that poses a character's bones. It is given the time
// in seconds (wrapped for looping clips, held at the end for others) and a pose already reset
// to rest, and moves the bones it cares about.
class AnimationClip {
 public:
  using Sampler = std::function<void(float seconds, Pose& pose)>;

  AnimationClip(std::string name, float length, bool loop, Sampler sampler)
      : name_(std::move(name)),
        length_(length > 1e-4f ? length : 1e-4f),
        loop_(loop),
        sampler_(std::move(sampler)) {}

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  // `seconds` since the clip began; looping and clamping are done here.
  void sample(float seconds, Pose& pose) const;

 private:
  std::string name_;
  float length_;
  bool loop_;
  Sampler sampler_;
};

}  // namespace plat
