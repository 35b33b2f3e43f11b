#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/IconSheet.h"
#include "platform/ui/UiTextures.h"

namespace plat {

// What every canvas draws with: the game's font, the glyph atlas and the icon sheet. Made once
// at start and shared by every scene. Without any usable font the text draws as boxes.
class UiResources {
 public:
  explicit UiResources(const std::string& fontOverride = {});

  const Font* font() const { return font_.get(); }
  GlyphAtlas& atlas() { return atlas_; }
  IconSheet& icons() { return icons_; }
  const IconSheet& icons() const { return icons_; }
  // The shared textures of the atlas pages and sheets.
  UiTextures& textures() { return textures_; }
  // Why fonts were passed over while looking for one.
  const std::vector<std::string>& fontLog() const { return fontLog_; }

 private:
  std::vector<std::string> fontLog_;
  std::unique_ptr<Font> font_;
  GlyphAtlas atlas_;
  IconSheet icons_;
  UiTextures textures_{&atlas_};
};

}  // namespace plat
