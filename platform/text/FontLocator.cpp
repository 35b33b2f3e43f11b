#include "platform/text/FontLocator.h"

#include <filesystem>

namespace plat {

std::vector<FontLocator::Candidate> FontLocator::defaultCandidates() {
  return {
      {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "Noto Sans CJK SC"},
      {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "Noto Sans CJK SC"},
      {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", "WenQuanYi Zen Hei"},
  };
}

int FontLocator::findFace(const std::string& path, const std::string& family) {
  const auto names = Font::familyNames(path);
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == family) return static_cast<int>(i);
  return -1;
}

std::unique_ptr<Font> FontLocator::openGameFont(const std::string& overridePath,
                                                std::vector<std::string>* log) {
  auto note = [&](std::string line) {
    if (log) log->push_back(std::move(line));
  };
  std::vector<Candidate> candidates;
  if (!overridePath.empty()) candidates.push_back({overridePath, "Noto Sans CJK SC"});
  for (auto& c : defaultCandidates()) candidates.push_back(std::move(c));

  for (const auto& c : candidates) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(c.path, ec)) {
      note("font: no file '" + c.path + "'");
      continue;
    }
    int face = c.family.empty() ? 0 : findFace(c.path, c.family);
    if (face < 0) face = 0;  // a single-face file or another collection: take its first face
    auto font = Font::open(c.path, face);
    if (font) return std::move(font).value();
    note("font: " + font.error());
  }
  return nullptr;
}

}  // namespace plat
