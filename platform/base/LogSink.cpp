#include "platform/base/LogSink.h"

#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstring>

namespace plat {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

struct NamedColor {
  std::string_view name;
  std::string_view ansi;
};
constexpr std::array<NamedColor, 9> kColors = {{{"red", "\x1b[31m"},
                                                {"green", "\x1b[32m"},
                                                {"yellow", "\x1b[33m"},
                                                {"blue", "\x1b[34m"},
                                                {"magenta", "\x1b[35m"},
                                                {"cyan", "\x1b[36m"},
                                                {"white", "\x1b[37m"},
                                                {"orange", "\x1b[33m"},
                                                {"grey", "\x1b[90m"}}};

bool startsWithAt(std::string_view s, size_t i, std::string_view what) {
  return s.substr(i, what.size()) == what;
}

// Walks the line, giving each colour tag to `tag` (with its colour name, empty for a close)
// and plain text to `text`.
template <class Tag, class Text>
void scanTags(std::string_view line, Tag tag, Text text) {
  size_t i = 0;
  while (i < line.size()) {
    if (startsWithAt(line, i, kOpen)) {
      const size_t end = line.find('>', i);
      if (end != std::string_view::npos) {
        tag(line.substr(i + kOpen.size(), end - i - kOpen.size()));
        i = end + 1;
        continue;
      }
    } else if (startsWithAt(line, i, kClose)) {
      tag(std::string_view());
      i += kClose.size();
      continue;
    }
    text(line[i]);
    ++i;
  }
}

}  // namespace

LogSink::LogSink() : ansi_(::isatty(STDERR_FILENO) == 1) {}
LogSink::LogSink(std::ostream& console) : console_(&console) {}

LogSink::~LogSink() {
  closeFile();
}

std::optional<std::string> LogSink::openFile(const std::string& path) {
  std::lock_guard lock(mutex_);
  std::FILE* f = std::fopen(path.c_str(), "a");
  if (!f) return "cannot open log file " + path + ": " + std::strerror(errno);
  if (file_) std::fclose(file_);
  file_ = f;
  return std::nullopt;
}

void LogSink::closeFile() {
  std::lock_guard lock(mutex_);
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

std::string LogSink::stripColorTags(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  scanTags(
      line, [](std::string_view) {}, [&out](char c) { out += c; });
  return out;
}

void LogSink::writeConsole(std::string_view line) {
  if (console_) {
    *console_ << stripColorTags(line) << '\n';
    return;
  }
  std::string text;
  if (ansi_) {
    scanTags(
        line,
        [&text](std::string_view color) {
          std::string_view code = "\x1b[0m";
          for (const auto& c : kColors)
            if (c.name == color) code = c.ansi;
          text += code;
        },
        [&text](char c) { text += c; });
  } else {
    text = stripColorTags(line);
  }
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void LogSink::write(std::string_view line) {
  std::lock_guard lock(mutex_);
  writeConsole(line);
  if (file_) {
    const std::string plain = stripColorTags(line);
    std::fwrite(plain.data(), 1, plain.size(), file_);
    std::fputc('\n', file_);
    // Flushed per line: a crash right after must still leave the line that led to it.
    std::fflush(file_);
  }
}

void LogSink::debugBreak() {
  std::function<void()> handler;
  {
    std::lock_guard lock(mutex_);
    if (console_) console_->flush();
    std::fflush(stderr);
    if (file_) std::fflush(file_);
    handler = onBreak_;
  }
  if (handler) handler();
}

void LogSink::setBreakHandler(std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  onBreak_ = std::move(handler);
}

}  // namespace plat
