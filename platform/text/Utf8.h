#pragma once

#include <string>
#include <string_view>

namespace plat {

// Decodes UTF-8; every invalid or truncated sequence becomes U+FFFD, so bad text never stops
// a label from drawing.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace plat
