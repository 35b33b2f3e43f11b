#pragma once

#include <string>

#include "game/signals/Variable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class Label;
class RectTransform;
}  // namespace plat

namespace bakery {

// One sign beside a climbing player: the height reached ("4") over a short description, on a
// line that points at the ladder.
class HeightSign : public plat::Component {
 public:
  static constexpr float kLineOffset = 2.5f;
  static constexpr float kSignOffset = 55.0f;

  plat::Weak<plat::Label> height;
  plat::Weak<plat::Label> descrip;
  plat::Weak<plat::RectTransform> line;
  plat::Weak<plat::RectTransform> sign;
  const VariableStringSO* heightSignDescrip = nullptr;
  const VariableBoolSO* heightSignUp = nullptr;

  // Puts the line and the sign above or below, writes the description, and hides it.
  void initialize();
  // Shown at `y` (world) beside `x`, `z`, reading `label`.
  void place(float x, float y, float z, int label);
  void hide();
  const std::string& text() const;
};

}  // namespace bakery
