#pragma once

#include <deque>
#include <string>

#include "game/units/UnitUI.h"

namespace plat {
class GameObject;
class Label;
}  // namespace plat

namespace bakery {

// What a character says, in a bubble over its head: each text grows in, stays `speechTime`
// seconds and shrinks away; texts said meanwhile wait their turn, a repeat of the last is dropped.
class SpeechBubble : public UnitUI {
 public:
  static constexpr float kGrowSeconds = 0.2f;
  static constexpr float kShrinkSeconds = 0.3f;

  float speechTime = 3.0f;
  plat::Weak<plat::GameObject> bubble;
  plat::Weak<plat::Label> speech;

  void say(const std::string& text);

  const std::string& lastText() const { return lastText_; }
  size_t waiting() const { return queue_.size(); }
  bool showing() const;

  void onCreate() override;

 private:
  void show();
  void shown();

  std::string lastText_;
  std::deque<std::string> queue_;
};

}  // namespace bakery
