#pragma once

#include <string>

#include "game/progression/JobColors.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
class Graphic;
class Label;
class UiImage;
}  // namespace plat

namespace bakery {

class UIButton;

// The parts of one Big Orders panel (an entry of the list, or the batch at the top): its texts,
// bar, reward box, check mark, collect button and the graphics that take the look's colours.
struct JobView {
  struct Parts {
    plat::Label* title = nullptr;
    plat::Label* description = nullptr;
    plat::Label* progress = nullptr;
    plat::UiImage* bar = nullptr;
    plat::Label* rewardValue = nullptr;
    plat::Label* status = nullptr;
    plat::GameObject* rewardBox = nullptr;
    plat::GameObject* checkMark = nullptr;
    UIButton* button = nullptr;
    plat::Graphic* border = nullptr;
    plat::Graphic* background = nullptr;
  };

  JobView() = default;
  explicit JobView(const Parts& p);

  void setTexts(const std::string& title, const std::string& description);
  void setProgress(const std::string& text, float fill);
  void setReward(const std::string& text);
  // "奖励" in the incomplete look with the button off, or "Collect" in the complete look.
  void setComplete(bool complete, const JobColors& colors);
  void showReward(bool on);
  void showCheck(bool on);

  plat::Weak<plat::Label> title, description, progress, rewardValue, status;
  plat::Weak<plat::UiImage> bar;
  plat::Weak<plat::GameObject> rewardBox, checkMark;
  plat::Weak<UIButton> button;
  plat::Weak<plat::Graphic> border, background;
};

}  // namespace bakery
