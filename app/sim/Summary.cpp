/*
 * Boils each run's rows down to one record, then prints the records as CSV and as Markdown, with
 * percentiles over the finished runs. Both outputs draw on one list of columns, each a name and a
 * function that picks a value from a run. That list depends on the highest floor count among the
 * runs, which the constructor settles before anything is printed. Failed runs keep their line in
 * both outputs but stay out of the figures.
 */
#include "app/sim/Summary.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>

#include "app/sim/Percentile.h"
#include "app/sim/ProgressBar.h"
#include "game/ui/CompactAmount.h"

namespace app {
namespace {

// A numeric column of the per-run table.
struct Column {
  std::string name;
  // Empty when the run has no such value, for example a floor it did not buy; such a run is left
  // out of the column's count and percentiles.
  std::function<std::optional<double>(const Summary::Run&)> value;
  bool time = false;  // game seconds, shown as m:ss
};

// The order here is the CSV's column order and the meaning of the index that column() takes, so
// both must build the list with the same floor count.
std::vector<Column> columns(int floors) {
  using Run = Summary::Run;
  std::vector<Column> c;
  c.push_back({"game_s", [](const Run& r) { return std::optional(r.gameSeconds); }, true});
  c.push_back({"floors", [](const Run& r) { return std::optional<double>(r.floors); }});
  c.push_back({"total_earnings", [](const Run& r) { return std::optional(r.totalEarnings); }});
  for (int f = 0; f < floors; ++f)
    c.push_back({"floor_" + std::to_string(f + 1) + "_s",
                 [f](const Run& r) -> std::optional<double> {
                   // `floorBought` is as long as the number of floors this run bought, which may
                   // be fewer than another run's.
                   if (static_cast<size_t>(f) >= r.floorBought.size()) return std::nullopt;
                   return r.floorBought[static_cast<size_t>(f)];
                 },
                 true});
  for (size_t m = 0; m < Summary::kRateMinutes.size(); ++m)
    c.push_back({"earnings_per_minute_" + std::to_string(Summary::kRateMinutes[m]),
                 [m](const Run& r) { return r.rate[m]; }});
  c.push_back({"longest_wait_s", [](const Run& r) { return std::optional(r.longestWait); }, true});
  return c;
}

std::string number(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  // 12.50 -> 12.5, 12.00 -> 12
  while (s.back() == '0') s.pop_back();
  // "%.2f" puts a point in the text, and the loop above stops there at the latest: 100.00 becomes
  // "100." and then 100, with its own zeros kept.
  if (s.back() == '.') s.pop_back();
  return s;
}

// CSV quoting: a quote inside the text is doubled, and line breaks turn into spaces so that a run
// stays on one line. The text a "b" comes out as "a ""b""".
std::string quoted(const std::string& text) {
  std::string q = "\"";
  for (char c : text) {
    if (c == '"') q += '"';
    q += (c == '\n' || c == '\r') ? ' ' : c;
  }
  return q + "\"";
}

// Markdown cells: a pipe would split the cell.
std::string cell(std::string text) {
  // A line break would end the table row early, so it goes too.
  for (char& c : text)
    if (c == '|' || c == '\n') c = ' ';
  return text;
}

std::string shown(const std::optional<double>& v, bool time) {
  if (!v) return "-";
  return time ? clockText(*v) : bakery::compactAmount(static_cast<float>(*v));
}

// Expects the rows in time order: the last row's total earnings stand, and waits are measured from
// one purchase to the next.
Summary::Run summarise(const RunResult& result) {
  Summary::Run r;
  r.seed = result.seed;
  r.ok = result.ok;
  r.failure = result.failure;
  // A failed run keeps zeros and empty values, so it adds no floor column; the printers test `ok`
  // before they use its figures.
  if (!result.ok) return r;
  double lastPurchase = 0.0;
  for (const RunRow& row : result.rows) {
    r.gameSeconds = std::max(r.gameSeconds, row.gameSeconds);
    r.totalEarnings = row.totalEarnings;
    // Floors bought together in one step share the moment.
    while (static_cast<int>(r.floorBought.size()) < row.floorsUnlocked) {
      // With one floor bought at 120 s and a row at 300 s that shows three, 300 is stored twice,
      // and the waits are 180 s and then 0.
      r.floorBought.push_back(row.gameSeconds);
      r.longestWait = std::max(r.longestWait, row.gameSeconds - lastPurchase);
      lastPurchase = row.gameSeconds;
    }
    r.floors = std::max(r.floors, row.floorsUnlocked);
    // The marks are whole minutes. A purchase row can fall at the same moment, so only the
    // minute's own row may fill the rate.
    if (row.event != "minute") continue;
    // Game time is a floating-point sum and may miss the mark by a hair, so 600.004 s still counts
    // as minute 10. A mark the run did not reach stays empty.
    for (size_t m = 0; m < Summary::kRateMinutes.size(); ++m)
      if (std::abs(row.gameSeconds - Summary::kRateMinutes[m] * 60.0) < 0.01)
        r.rate[m] = row.lastMinuteEarnings;
  }
  // The stretch after the last purchase counts as well; a run that bought nothing has waited its
  // whole length.
  r.longestWait = std::max(r.longestWait, r.gameSeconds - lastPurchase);
  return r;
}

}  // namespace

Summary::Summary(const std::vector<RunResult>& results, Setup setup) : setup_(std::move(setup)) {
  for (const RunResult& result : results) {
    runs_.push_back(summarise(result));
    // The widest run sets the number of floor columns for all of them.
    floorColumns_ = std::max(floorColumns_, runs_.back().floors);
  }
}

int Summary::failed() const {
  return static_cast<int>(std::count_if(runs_.begin(), runs_.end(), [](auto& r) { return !r.ok; }));
}

std::vector<double> Summary::column(int index) const {
  const Column c = columns(floorColumns_)[static_cast<size_t>(index)];
  std::vector<double> values;
  for (const Run& r : runs_)
    if (r.ok)
      if (auto v = c.value(r)) values.push_back(*v);
  return values;
}

std::string Summary::csv() const {
  const std::vector<Column> cols = columns(floorColumns_);
  std::ostringstream out;
  out << "row,seed,status";
  for (const Column& c : cols) out << "," << c.name;
  out << "\n";
  for (const Run& r : runs_) {
    out << "run," << r.seed << "," << (r.ok ? "ok" : quoted("failed: " + r.failure));
    // A missing value still gets its comma, which keeps the later columns in line; a failed run
    // has every figure blank.
    for (const Column& c : cols) {
      out << ",";
      if (r.ok)
        if (auto v = c.value(r)) out << number(*v);
    }
    out << "\n";
  }
  const std::pair<const char*, double> stats[] = {{"p10", 10}, {"median", 50}, {"p90", 90}};
  // The two empty fields stand under `seed` and `status`.
  out << "count,,";
  for (size_t i = 0; i < cols.size(); ++i) out << "," << column(static_cast<int>(i)).size();
  out << "\n";
  for (const auto& [name, p] : stats) {
    out << name << ",,";
    for (size_t i = 0; i < cols.size(); ++i) {
      out << ",";
      if (auto v = percentile(column(static_cast<int>(i)), p)) out << number(*v);
    }
    out << "\n";
  }
  return out.str();
}

std::string Summary::markdown(const std::vector<std::string>& charts) const {
  const std::vector<Column> cols = columns(floorColumns_);
  // Looks a column up by name. The names asked for below must match those in columns() to the
  // letter, since column() cannot take the -1 of a miss.
  const auto index = [&](const std::string& name) {
    for (size_t i = 0; i < cols.size(); ++i)
      if (cols[i].name == name) return static_cast<int>(i);
    return -1;
  };
  const int finished = static_cast<int>(runs_.size()) - failed();
  // Leaves out the row's first cell, which the caller writes. The percentiles cover just the runs
  // that have the value, so "3 of 5" warns that two finished runs are not in the median.
  const auto statsRow = [&](int i) {
    const std::vector<double> v = column(i);
    const bool time = cols[static_cast<size_t>(i)].time;
    return " | " + std::to_string(v.size()) + " of " + std::to_string(finished) + " | " +
           shown(percentile(v, 10), time) + " | " + shown(percentile(v, 50), time) + " | " +
           shown(percentile(v, 90), time) + " |\n";
  };
  std::ostringstream md;
  md << "# Balance simulation\n\n";
  md << runs_.size() << " new games of " << number(setup_.minutes)
     << " game minutes under autoplay";
  // The range is read off the first and last run, so it relies on the results coming in seed
  // order.
  if (!runs_.empty()) md << ", seeds " << runs_.front().seed << " to " << runs_.back().seed;
  md << "; configuration: "
     << (setup_.content.empty() ? "the game's own" : "`" + setup_.content + "`") << ".\n";
  md << finished << " finished";
  if (failed() > 0)
    md << ", **" << failed() << " failed** (see Runs); figures are over the finished runs";
  md << ". Times are game time (h:mm:ss or m:ss); amounts in coins.\n\n";

  md << "## Floors bought\n\nThe game time at which each floor was bought.\n\n";
  md << "| floor | bought in | 10th percentile | median | 90th percentile "
        "|\n|---|---|---|---|---|\n";
  for (int f = 0; f < floorColumns_; ++f)
    md << "| " << f + 1 << statsRow(index("floor_" + std::to_string(f + 1) + "_s"));
  // Keeps the table from being a bare heading when no run bought a floor.
  if (floorColumns_ == 0) md << "| - | no floor was bought | | | |\n";

  md << "\n## Earnings per minute\n\nCoins earned in the game minute up to the mark.\n\n";
  md << "| minute | runs | 10th percentile | median | 90th percentile |\n|---|---|---|---|---|\n";
  for (int m : kRateMinutes)
    md << "| " << m << statsRow(index("earnings_per_minute_" + std::to_string(m)));

  md << "\n## Longest wait for a purchase\n\nThe longest stretch of a run without buying "
        "anything: from the start to the first purchase, between two, or from the last one to "
        "the end of the run.\n\n";
  md << "| | runs | 10th percentile | median | 90th percentile |\n|---|---|---|---|---|\n";
  md << "| longest wait" << statsRow(index("longest_wait_s"));

  md << "\n## Runs\n\n| seed | status | game time | floors | total earnings | longest wait |\n"
        "|---|---|---|---|---|---|\n";
  for (const Run& r : runs_) {
    md << "| " << r.seed << " | " << (r.ok ? "ok" : "**failed**: " + cell(r.failure)) << " | ";
    if (r.ok)
      md << clockText(r.gameSeconds) << " | " << r.floors << " | "
         << bakery::compactAmount(static_cast<float>(r.totalEarnings)) << " | "
         << clockText(r.longestWait) << " |\n";
    else
      md << "- | - | - | - |\n";
  }
  if (!charts.empty()) {
    md << "\n## Charts\n\n";
    // The path is relative, so the images show when the text is stored next to the plots folder.
    for (const std::string& c : charts) md << "![" << c << "](plots/" << c << ")\n\n";
  }
  return md.str();
}

}  // namespace app
