#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/text/Font.h"

namespace plat {

// Finds the game's font at run time. The game's face is Noto Sans CJK SC Bold from Debian's
// fonts-noto-cjk; the Regular file and WenQuanYi Zen Hei are fallbacks. A path given by a setting
// or the command line is tried first; when it fails the reason is logged and the search goes on.
class FontLocator {
 public:
  struct Candidate {
    std::string path;
    std::string family;  // the face wanted inside a collection; empty means face 0
  };

  static std::vector<Candidate> defaultCandidates();
  // Index of the face whose family name equals `family`, or -1.
  static int findFace(const std::string& path, const std::string& family);
  // Opens the first font that works. `log` receives one line per rejected candidate. Null when
  // nothing at all opens: text then draws as boxes and the game goes on.
  static std::unique_ptr<Font> openGameFont(const std::string& overridePath = {},
                                            std::vector<std::string>* log = nullptr);
};

}  // namespace plat
