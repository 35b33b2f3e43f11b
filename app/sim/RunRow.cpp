/*
 * Turns a row into a CSV line and back; csv(), parse() and header() must keep the same nine
 * columns in the same order.
 */
#include "app/sim/RunRow.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace app {
namespace {

// The shortest text that reads back as the same single-precision amount the game holds.
std::string amount(double v) {
  // The cast to float is what keeps the text short: 0.1 held as a float prints as "0.1", where the
  // same value as a double would print as 0.10000000149011612.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
  return ec == std::errc() ? std::string(buf, end) : "0";
}

template <class T>
bool number(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The whole cell must be used up, so "12x" and an empty cell both fail.
  return ec == std::errc() && ptr == end;
}

}  // namespace

const char* RunRow::header() {
  return "game_seconds,event,coins,total_earnings,earnings_last_minute,spending,gems,"
         "floors_unlocked,pans";
}

std::string RunRow::csv() const {
  char time[32];
  std::snprintf(time, sizeof time, "%.2f", gameSeconds);
  return std::string(time) + "," + event + "," + amount(coins) + "," + amount(totalEarnings) + "," +
         amount(lastMinuteEarnings) + "," + amount(spending) + "," + amount(gems) + "," +
         std::to_string(floorsUnlocked) + "," + std::to_string(pans);
}

std::optional<RunRow> RunRow::parse(const std::string& line) {
  std::vector<std::string> cells(1);
  // There is no quoting, so an event that held a comma would split into two cells.
  for (char c : line) {
    if (c == ',')
      cells.emplace_back();
    else
      cells.back() += c;
  }
  // The header has nine cells too; it is turned away below because "game_seconds" is not a number.
  if (cells.size() != 9) return std::nullopt;
  RunRow r;
  r.event = cells[1];
  if (r.event.empty() || !number(cells[0], r.gameSeconds) || !number(cells[2], r.coins) ||
      !number(cells[3], r.totalEarnings) || !number(cells[4], r.lastMinuteEarnings) ||
      !number(cells[5], r.spending) || !number(cells[6], r.gems) ||
      !number(cells[7], r.floorsUnlocked) || !number(cells[8], r.pans))
    return std::nullopt;
  return r;
}

}  // namespace app
