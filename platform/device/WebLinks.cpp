#include "platform/device/WebLinks.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace plat {

namespace {

Outcome<void> fail(const char* reason) {
  return Outcome<void>::failure(reason);
}

bool validHost(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  std::size_t start = 0;
  while (start <= host.size()) {
    const std::size_t dot = std::min(host.find('.', start), host.size());
    const std::string_view label = host.substr(start, dot - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
      return false;
    for (char c : label)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    start = dot + 1;
  }
  return true;
}

// Log lines show the address as given, but never let it break the line or run on.
std::string printable(std::string_view url) {
  std::string out;
  for (char c : url.substr(0, 200))
    out +=
        (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F) ? c : '?';
  if (url.size() > 200) out += "...";
  return out;
}

}  // namespace

WebLinks::WebLinks(LogFn log, Opener opener) : log_(std::move(log)), opener_(std::move(opener)) {
  if (!log_)
    log_ = [](std::string_view line) {
      SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%.*s", static_cast<int>(line.size()), line.data());
    };
  if (!opener_)
    opener_ = [log = log_](const std::string& url) {
      if (SDL_OpenURL(url.c_str()) == 0) return true;
      log(std::string("web: ") + SDL_GetError());
      return false;
    };
}

Outcome<void> WebLinks::isAllowed(std::string_view url) {
  if (url.empty()) return fail("empty address");
  if (url.size() > kMaxLength) return fail("address too long");
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7F) return fail("spaces, control or non-ASCII characters");
    if (std::string_view("\"<>\\^`{|}").find(c) != std::string_view::npos)
      return fail("characters not allowed in an address");
  }
  constexpr std::string_view kScheme = "https://";
  if (url.size() < kScheme.size() ||
      !std::equal(kScheme.begin(), kScheme.end(), url.begin(),
                  [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
    return fail("not an https address");

  const std::string_view rest = url.substr(kScheme.size());
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return fail("user info in the address");
  std::string_view host = authority;
  if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        std::stoi(std::string(port)) > 65535 || std::stoi(std::string(port)) == 0)
      return fail("bad port");
  }
  if (!validHost(host)) return fail("bad host name");
  return Outcome<void>::success();
}

bool WebLinks::open(std::string_view url) {
  if (const auto allowed = isAllowed(url); !allowed) {
    log_("web: refusing to open '" + printable(url) + "': " + allowed.error());
    return false;
  }
  if (!opener_(std::string(url))) {
    log_("web: could not open '" + printable(url) + "'");
    return false;
  }
  return true;
}

}  // namespace plat
