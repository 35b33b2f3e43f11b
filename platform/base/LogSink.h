#pragma once

#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace plat {

// Where the game's debug log goes: the console (stderr) and, when asked, a file. Lines keep
// their rich-text colour tags on a terminal as ANSI colours; the file and a piped console get
// plain text. Writes are serialised, so a stray call from another thread is harmless, but the
// log is meant for the main thread.
class LogSink {
 public:
  LogSink();  // stderr
  // Into `console` instead of stderr, always as plain text (tests, tools).
  explicit LogSink(std::ostream& console);
  ~LogSink();
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;

  // Appends to the file at `path` from now on (earlier contents are kept). Returns an error
  // message when it can't be opened; the console goes on either way.
  std::optional<std::string> openFile(const std::string& path);
  void closeFile();

  void write(std::string_view line);
  // The debug break: flushes, then calls the break handler (none by default: a release build
  // goes on running; a developer build may pause the loop there).
  void debugBreak();
  void setBreakHandler(std::function<void()> handler);

  // The text without <color=...> and </color> tags; other tags are kept.
  static std::string stripColorTags(std::string_view line);

 private:
  void writeConsole(std::string_view line);

  std::mutex mutex_;
  std::ostream* console_ = nullptr;  // null: stderr
  bool ansi_ = false;
  std::FILE* file_ = nullptr;
  std::function<void()> onBreak_;
};

}  // namespace plat
