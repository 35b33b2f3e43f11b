#include "fuzz/entries/RichTextFuzz.h"

#include "fuzz/entries/Findings.h"
#include "platform/text/RichText.h"
#include "platform/text/Utf8.h"

namespace bakery::fuzz {

std::string RichTextFuzz::run(std::string_view input) {
  Findings found;
  const auto rich = plat::RichText::parse(input);
  const auto plain = plat::RichText::plain(input);
  const std::u32string decoded = plat::decodeUtf8(input);

  found.expect(plain.size() == decoded.size(), "plain form has one unit per character");
  // Tags only ever remove characters (a sprite tag is at least "<sprite=0>").
  found.expect(rich.size() <= plain.size(), "rich form is never longer than the plain form");
  if (decoded.find(U'<') == std::u32string::npos) {
    bool same = rich.size() == plain.size();
    for (std::size_t i = 0; same && i < rich.size(); ++i) {
      same = rich[i].cp == plain[i].cp && rich[i].sprite < 0 && !rich[i].color;
    }
    found.expect(same, "text without '<' parses to itself");
  }
  for (const auto& c : rich) {
    if (c.sprite >= 0) {
      found.expect(c.cp == 0 && !c.color, "a sprite carries no character and no colour");
    } else {
      found.expect(c.sprite == -1, "a character has sprite -1");
      found.expect(c.cp <= 0x10FFFF && (c.cp < 0xD800 || c.cp > 0xDFFF),
                   "a character is a Unicode scalar value");
    }
  }
  // Whatever the decoder made of the bytes must survive a trip through UTF-8.
  found.expect(plat::decodeUtf8(plat::encodeUtf8(decoded)) == decoded,
               "decoded text survives re-encoding");
  return found.text();
}

}  // namespace bakery::fuzz
