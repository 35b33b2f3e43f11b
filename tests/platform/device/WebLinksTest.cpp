#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/WebLinks.h"

namespace plat {
namespace {

TEST(WebLinks, OnlyPlainHttpsAddressesPass) {
  struct Case {
    std::string url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.com/apps-privacy-policy/", true},
      {"https://example.com/terms-of-use/", true},
      {"HTTPS://Example.COM", true},
      {"https://shop.example.co.uk:8443/a/b?x=1&y=%20#top", true},
      {"https://example.com?ref=game", true},
      {"http://example.com/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.com", false},
      {"example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://user:pw@example.com/", false},  // looks like one host, opens another
      {"https://example.com\\@evil.test/", false},
      {"https://exa mple.com/", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {std::string("https://example.com/\0x", 21), false},
      {"https://ex\xC3\xA4mple.com/", false},
      {"https://-bad-.com/", false},
      {"https://a..b/", false},
      {"https://example.com:/", false},
      {"https://example.com:99999/", false},
      {"https://example.com:0/", false},
      {"https://[::1]/", false},
      {"", false},
      {"https://example.com/" + std::string(WebLinks::kMaxLength, 'a'), false},
  };
  for (const Case& c : cases) {
    const auto allowed = WebLinks::isAllowed(c.url);
    EXPECT_EQ(allowed.ok(), c.allowed) << c.url << " (" << allowed.error() << ")";
    if (!c.allowed) {
      EXPECT_FALSE(allowed.error().empty()) << c.url;
    }
  }
}

TEST(WebLinks, OpensAllowedAddressesAndLogsRefusals) {
  std::vector<std::string> opened, log;
  bool systemSucceeds = true;
  WebLinks links([&](std::string_view line) { log.emplace_back(line); },
                 [&](const std::string& url) {
                   opened.push_back(url);
                   return systemSucceeds;
                 });

  EXPECT_TRUE(links.open("https://example.com/terms-of-use/"));
  EXPECT_FALSE(links.open("ftp://example.com/\x1b[2J"));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://example.com/terms-of-use/");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("refusing"), std::string::npos);
  EXPECT_EQ(log[0].find('\x1b'), std::string::npos) << "control characters reach the log";

  systemSucceeds = false;  // no browser: reported, never a crash
  EXPECT_FALSE(links.open("https://example.com/"));
  EXPECT_EQ(log.size(), 2u);
}

}  // namespace
}  // namespace plat
