#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Outcome.h"

namespace plat {

// Opens web pages the game links to (privacy policy, terms of use) in the system browser. Only
// plain https addresses are opened; anything else is refused with a log line, so a bad setting
// can never launch another scheme or a look-alike host.
class WebLinks {
 public:
  using LogFn = std::function<void(std::string_view)>;
  // Hands an address to the system; true on success. The default is SDL_OpenURL.
  using Opener = std::function<bool(const std::string& url)>;

  explicit WebLinks(LogFn log = {}, Opener opener = {});

  // Fails, with the reason, for anything but https://host[:port][/path][?query][#frag] made of
  // printable ASCII, without user info, at most kMaxLength characters.
  static Outcome<void> isAllowed(std::string_view url);
  static constexpr std::size_t kMaxLength = 2048;

  bool open(std::string_view url);

 private:
  LogFn log_;
  Opener opener_;
};

}  // namespace plat
