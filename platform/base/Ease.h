#pragma once

#include <optional>
#include <string_view>

namespace plat {

// The tween eases. Back and elastic overshoot outside [0, 1] on purpose (and bounce touches
// its ends): callers that need a clamped value clamp it themselves.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

// The eased value of progress t; t is clamped to [0, 1] first, the result is not.
float ease(Ease e, float t);

// Names as configuration data writes them: "linear", "inQuad", "outQuad", "inOutQuad",
// "outBack", "inOutBack", "outBounce", "outElastic".
std::string_view easeName(Ease e);
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace plat
