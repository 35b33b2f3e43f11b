#include "game/debug/Log.h"

#include <cstdio>
#include <utility>

#include "game/tick/Movers.h"
#include "platform/base/LogSink.h"
#include "platform/scene/Scene.h"

namespace bakery {

namespace {
constexpr std::string_view kTag = "[Kestrelworks.Debug] frame ";

std::string line(std::string_view colour, int64_t frame, std::string_view msg,
                 std::string_view tail) {
  std::string out;
  out.reserve(48 + msg.size());
  out += "<color=";
  out += colour;
  out += '>';
  out += kTag;
  out += std::to_string(frame);
  out += "</color> ";
  out += msg;
  out += tail;
  return out;
}
}  // namespace

Log::Log(const Movers& movers, Writer writer, Breaker breaker)
    : movers_(movers), writer_(std::move(writer)), breaker_(std::move(breaker)) {}

Log::Log(const Movers& movers, plat::LogSink& sink)
    : Log(
          movers, [&sink](std::string_view line) { sink.write(line); },
          [&sink] { sink.debugBreak(); }) {}

std::string Log::infoLine(int64_t frame, std::string_view msg) {
  return line("cyan", frame, msg, "");
}

// The trailing blank is part of the format.
std::string Log::breakLine(int64_t frame, std::string_view msg) {
  return line("red", frame, msg, " ");
}

void Log::info(std::string_view msg) const {
  if (writer_) writer_(infoLine(movers_.frame(), msg));
}

void Log::error(std::string_view msg) const {
  if (writer_) writer_(breakLine(movers_.frame(), msg));
}

void Log::fail(std::string_view msg) const {
  error(msg);
  if (breaker_) breaker_();
}

void Log::reportIn(const plat::Scene& scene, std::string_view msg) {
  if (const Log* log = scene.service<Log>()) {
    log->error(msg);
    return;
  }
  const std::string text = breakLine(0, msg);
  std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace bakery
