#include "platform/ui/UiResources.h"

#include "platform/text/FontLocator.h"

namespace plat {

UiResources::UiResources(const std::string& fontOverride)
    : font_(FontLocator::openGameFont(fontOverride, &fontLog_)) {
  if (!font_)
    fontLog_.push_back("font: none found; text is drawn as boxes (install fonts-noto-cjk)");
}

}  // namespace plat
