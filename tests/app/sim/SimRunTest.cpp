/*
 * Starts the built bakery program as a child process with its sim command and checks the exit
 * status, the log and the files it leaves. One test plays two short seeded games side by side,
 * reads their CSVs and summary, and replays one seed alone to compare the bytes. The other feeds
 * it bad options and bad content and expects a refusal. Small helpers spawn the program and split
 * its output into lines and cells.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ScratchFolder.h"

// POSIX leaves it to the program to declare this. It is passed to the spawned process, which
// therefore runs with the test's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
const std::string kBakery = std::string(BAKERY_BINARY_DIR) + "/app/bakery";

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A newline at the end of the text adds no empty last line, so "a\nb\n" gives two lines and the
// row counts below are exact.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Starts with one empty cell and keeps empty ones, so "count,,,2" gives four cells and column
// numbers stay true. Quotes have no special meaning: a comma inside them would still split.
std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == ',')
      out.emplace_back();
    else
      out.back().push_back(c);
  }
  return out;
}

// `bakery sim ARGS`, its output in `log`; the exit status.
int sim(const std::vector<std::string>& args, const fs::path& log) {
  std::vector<std::string> all{kBakery, "sim"};
  all.insert(all.end(), args.begin(), args.end());
  // Holds pointers into the strings of all, so it is filled only once that list is complete;
  // adding to the list later could move them. The null pointer marks the end for the child.
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The order matters: output is first sent to the log, then errors are made a copy of it.
  // Swapped, errors would go to the test's own output and the log would lack the messages the
  // tests look for.
  posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  pid_t pid = -1;
  // Returns an error number when the child could not be started, which becomes -1 here, a value no
  // exit status can have.
  const int rc = posix_spawn(&pid, kBakery.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by a signal gives 128 plus its number, as a shell would: signal 11 gives 139.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Two short games side by side: the columns, a row a minute and one at the floor bought, the
// summary's rows, the charts; then one of them again alone gives the same CSV.
TEST(BakerySim, TwoShortRunsGiveTheirCsvsAndTheSummary) {
  ScratchFolder folder;
  const fs::path out = folder / "out";
  ASSERT_EQ(
      sim({"--minutes", "3", "--seed", "41", "--runs", "2", "--jobs", "2", "--out", out.string()},
          folder / "log.txt"),
      0)
      << readAll(folder / "log.txt");

  for (const char* name : {"run-41.csv", "run-42.csv"}) {
    SCOPED_TRACE(name);
    const auto rows = lines(readAll(out / name));
    // The least a run can hold is the header, the start row and three minute rows. Floor rows come
    // on top.
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[0],
              "game_seconds,event,coins,total_earnings,earnings_last_minute,spending,gems,"
              "floors_unlocked,pans");
    int minutes = 0, floors = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
      const auto c = cells(rows[i]);
      ASSERT_EQ(c.size(), 9u) << rows[i];
      if (c[1] == "minute") minutes += 1;
      if (c[1] == "floor") floors += 1;
    }
    EXPECT_EQ(cells(rows[1])[1], "start");
    EXPECT_EQ(minutes, 3);
    // The first floor is cheap: autoplay buys it within three minutes, and pays for it.
    EXPECT_GE(floors, 1);
    // The last row is the end of minute 3, hence 180.00 seconds. Cells 3, 5 and 7 are
    // total_earnings, spending and floors_unlocked in the header checked above.
    const auto last = cells(rows.back());
    EXPECT_EQ(last[0], "180.00");
    EXPECT_GT(std::stod(last[3]), 0.0);
    EXPECT_GT(std::stod(last[5]), 0.0);
    EXPECT_GE(std::stoi(last[7]), 1);
  }

  const auto summary = lines(readAll(out / "summary.csv"));
  // One header, two runs, and the four rows count, p10, median and p90.
  ASSERT_EQ(summary.size(), 7u) << readAll(out / "summary.csv");
  const auto header = cells(summary[0]);
  EXPECT_EQ(header[0], "row");
  EXPECT_EQ(header[3], "game_s");
  EXPECT_NE(std::find(header.begin(), header.end(), "floor_1_s"), header.end());
  EXPECT_EQ(header.back(), "longest_wait_s");
  const char* kinds[] = {"run", "run", "count", "p10", "median", "p90"};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(cells(summary[i + 1])[0], kinds[i]);
  EXPECT_EQ(cells(summary[1])[1], "41");
  EXPECT_EQ(cells(summary[1])[2], "ok");
  EXPECT_EQ(cells(summary[3])[3], "2");  // both runs counted
  const std::string md = readAll(out / "summary.md");
  EXPECT_NE(md.find("## Floors bought"), std::string::npos);
  EXPECT_NE(md.find("| 1 | 2 of 2 |"), std::string::npos) << md;
  for (const char* chart : {"coins.png", "floors.png", "earnings-per-minute.png"})
    EXPECT_TRUE(fs::exists(out / "plots" / chart)) << chart;
  EXPECT_TRUE(fs::exists(out / "data" / "run-41" / "settings.sqlite3"));

  // Seed 42 was the second game of the pair, 41 plus one. Playing it alone must give the identical
  // file, so neither its neighbour nor its place in the batch may influence a game.
  const fs::path again = folder / "again";
  ASSERT_EQ(sim({"--minutes", "3", "--seed", "42", "--out", again.string()}, folder / "log2.txt"),
            0)
      << readAll(folder / "log2.txt");
  EXPECT_EQ(readAll(again / "run-42.csv"), readAll(out / "run-42.csv"));
}

// Each refusal: status 2, a message saying what is wrong, and nothing written as a result.
TEST(BakerySim, RefusesBadInputWithStatusTwo) {
  ScratchFolder folder;
  const fs::path broken = folder / "broken";
  fs::copy(fs::path(BAKERY_SOURCE_DIR) / "content" / "data", broken);
  {
    // The 16 is the length of the text being replaced, quotes and space included. If prices.json
    // no longer contains that text, replace throws std::out_of_range, so the test fails instead of
    // running on an unbroken copy.
    std::string prices = readAll(broken / "prices.json");
    prices.replace(prices.find("\"basePrice\": 100"), 16, "\"basePrice\": \"lots\"");
    std::ofstream(broken / "prices.json", std::ios::trunc) << prices;
  }
  // A plain file where the last case needs a folder, so the output path beneath it cannot be
  // created.
  std::ofstream(folder / "file") << "not a folder";
  const std::string out = (folder / "out").string();
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // The options of each case are complete apart from the fault under test. The long seed is the
  // largest 64-bit unsigned number: valid for one run, but a second run would need the next one.
  const std::vector<Case> cases = {
      {{"--minutes", "1", "--bogus", "--out", out}, "unknown option '--bogus'"},
      {{"--out", out}, "--minutes is needed"},
      {{"--minutes", "0", "--out", out}, "--minutes needs"},
      {{"--minutes", "1e9", "--out", out}, "--minutes needs"},
      {{"--minutes", "1", "--runs", "0", "--out", out}, "--runs needs"},
      {{"--minutes", "1", "--jobs", "many", "--out", out}, "--jobs needs"},
      {{"--minutes", "1", "--seed", "0", "--out", out}, "--seed needs"},
      {{"--minutes", "1", "--seed", "18446744073709551615", "--runs", "2", "--out", out},
       "past the largest seed"},
      {{"--minutes", "1"}, "--out is needed"},
      {{"--minutes", "1", "--content", (folder / "nowhere").string(), "--out", out},
       "is not a folder"},
      {{"--minutes", "1", "--content", broken.string(), "--out", out},
       "prices.json.formulas.floors.basePrice"},
      {{"--minutes", "1", "--out", (folder / "file" / "out").string()},
       "cannot make the output folder"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    // The log is truncated at every start, so the message found below belongs to this case.
    EXPECT_EQ(sim(c.args, folder / "log.txt"), 2);
    EXPECT_NE(readAll(folder / "log.txt").find(c.says), std::string::npos)
        << readAll(folder / "log.txt");
    EXPECT_FALSE(fs::exists(folder / "out" / "summary.csv"));
  }
}

}  // namespace
