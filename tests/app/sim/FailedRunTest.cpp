#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/ProgressBar.h"
#include "app/sim/RunPool.h"
#include "app/sim/Summary.h"
#include "tests/support/ScratchFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A stand-in worker: a shell script that writes to the rows descriptor as a worker would.
fs::path script(const ScratchFolder& folder, const std::string& name, const std::string& body) {
  const fs::path p = folder / name;
  std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
  ::chmod(p.c_str(), 0755);
  return p;
}

constexpr const char* kRows =
    "echo '0.00,start,0,0,0,0,0,0,0' >&3\n"
    "echo '60.00,minute,60,100,100,40,5,0,15' >&3\n"
    "echo '61.36,floor,0,100,100,100,5,1,15' >&3\n"
    "echo '120.00,minute,206,306,206,100,11,1,30' >&3\n";

// However a run goes wrong, it is a row of the summary that says so, its rows never pass for a
// whole run's CSV, and the runs that did finish are counted without it.
TEST(SimFailedRun, ShowsInTheSummary) {
  ScratchFolder folder;
  struct Case {
    std::string name;
    std::string body;
    std::string says;  // in the summary's status; empty: the run is fine
  };
  const std::vector<Case> cases = {
      {"fine", std::string(kRows) + "echo end >&3", ""},
      {"exits", std::string(kRows) + "echo 'the oven broke' >&2\nexit 3",
       "failed: exit status 3: the oven broke"},
      {"crashes", std::string(kRows) + "kill -SEGV $$", "failed: killed by signal 11"},
      {"stops-early", std::string(kRows), "failed: ended before its last minute"},
      {"scribbles", std::string(kRows) + "echo 'not,a,row' >&3\necho end >&3",
       "failed: wrote a line that is not a row"},
  };
  std::vector<RunJob> jobs;
  for (size_t i = 0; i < cases.size(); ++i) {
    RunJob job;
    job.seed = 100 + i;
    job.command = {script(folder, cases[i].name, cases[i].body).string()};
    job.csv = folder / ("run-" + std::to_string(job.seed) + ".csv");
    job.log = folder / ("log-" + std::to_string(job.seed) + ".txt");
    jobs.push_back(job);
  }
  // A whole CSV left by an earlier simulation must not pass for this one's.
  std::ofstream(folder / "run-101.csv") << "old\n";

  std::ostringstream progressText;
  ProgressBar progress(progressText, false, static_cast<int>(jobs.size()), 120.0, 2);
  const std::vector<RunResult> results = RunPool(2, progress).play(jobs);
  ASSERT_EQ(results.size(), cases.size());
  const Summary summary(results, {2.0, ""});
  EXPECT_EQ(summary.failed(), 4);

  std::istringstream csv(summary.csv());
  std::vector<std::string> rows;
  for (std::string l; std::getline(csv, l);) rows.push_back(l);
  ASSERT_EQ(rows.size(), 1 + cases.size() + 4);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const std::string seed = std::to_string(100 + i);
    EXPECT_EQ(rows[i + 1].rfind("run," + seed + ",", 0), 0u) << rows[i + 1];
    if (cases[i].says.empty()) {
      EXPECT_EQ(rows[i + 1].rfind("run," + seed + ",ok,120,1,306,61.36,", 0), 0u) << rows[i + 1];
      EXPECT_EQ(readAll(jobs[i].csv).substr(0, 13), "game_seconds,");
    } else {
      EXPECT_NE(rows[i + 1].find(cases[i].says), std::string::npos) << rows[i + 1];
      EXPECT_FALSE(fs::exists(jobs[i].csv));
      EXPECT_TRUE(fs::exists(failedCsvPath(jobs[i].csv)));
    }
    EXPECT_FALSE(fs::exists(jobs[i].csv.string() + ".part"));
  }
  // Only the finished run is counted; the percentiles are its own values.
  EXPECT_EQ(rows[cases.size() + 1].rfind("count,,,1,1,1,1,", 0), 0u) << rows[cases.size() + 1];
  EXPECT_EQ(rows[cases.size() + 3].rfind("median,,,120,1,306,61.36,", 0), 0u);
  const std::string md = summary.markdown({});
  EXPECT_NE(md.find("**4 failed**"), std::string::npos) << md;
  EXPECT_NE(md.find("| 101 | **failed**: exit status 3: the oven broke |"), std::string::npos)
      << md;
  // Plain progress lines (not a terminal) name each failed run as it ends.
  EXPECT_NE(progressText.str().find("run 102 failed: killed by signal 11"), std::string::npos)
      << progressText.str();
}

// Over three runs, per floor: the 10th, 50th and 90th percentiles of the moment it was bought,
// among the runs that bought it; the longest wait counts the stretch up to the run's end.
TEST(SimSummary, PercentilesPerFloorAndTheLongestWait) {
  auto run = [](uint64_t seed, std::vector<double> floors) {
    RunResult r;
    r.seed = seed;
    r.ok = true;
    r.rows.push_back({0.0, "start", 0, 0, 0, 0, 0, 0, 0});
    for (size_t i = 0; i < floors.size(); ++i)
      r.rows.push_back({floors[i], "floor", 0, 10, 0, 0, 0, static_cast<int>(i + 1), 0});
    for (int m = 1; m <= 10; ++m)
      r.rows.push_back({m * 60.0, "minute", 0, 100.0 * m, 10.0 * seed, 0, 0,
                        static_cast<int>(std::count_if(floors.begin(), floors.end(),
                                                       [m](double t) { return t <= m * 60.0; })),
                        0});
    return r;
  };
  const Summary s({run(1, {60, 200}), run(2, {100, 500}), run(3, {140})}, {10.0, ""});
  const auto& runs = s.runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_DOUBLE_EQ(runs[0].longestWait, 400.0);  // 200 to the end at 600
  EXPECT_DOUBLE_EQ(runs[1].longestWait, 400.0);  // 100 to 500
  EXPECT_DOUBLE_EQ(runs[2].longestWait, 460.0);
  ASSERT_TRUE(runs[2].rate[0]);
  EXPECT_DOUBLE_EQ(*runs[2].rate[0], 30.0);  // the minute-10 row
  EXPECT_FALSE(runs[2].rate[1]);             // the run never reached minute 30
  std::istringstream csv(s.csv());
  std::vector<std::string> rows;
  for (std::string l; std::getline(csv, l);) rows.push_back(l);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0],
            "row,seed,status,game_s,floors,total_earnings,floor_1_s,floor_2_s,"
            "earnings_per_minute_10,earnings_per_minute_30,earnings_per_minute_60,"
            "earnings_per_minute_120,longest_wait_s");
  EXPECT_EQ(rows[4], "count,,,3,3,3,3,2,3,0,0,0,3");
  EXPECT_EQ(rows[5], "p10,,,600,1.2,1000,68,230,12,,,,400");
  EXPECT_EQ(rows[6], "median,,,600,2,1000,100,350,20,,,,400");
  EXPECT_EQ(rows[7], "p90,,,600,2,1000,132,470,28,,,,448");
}

}  // namespace
}  // namespace app
