#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/base/LogSink.h"

namespace plat {
namespace {

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class LogSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(BAKERY_BINARY_DIR) / "test_tmp" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  std::filesystem::path dir_;
};

TEST_F(LogSinkTest, StripsColourTagsOnly) {
  struct Case {
    const char *in, *out;
  } cases[] = {
      {"<color=cyan>[Debug] frame 120</color> x", "[Debug] frame 120 x"},
      {"<color=#FF8000>hot</color><sprite=1>", "hot<sprite=1>"},
      {"<color=red>unclosed", "unclosed"},
      {"a <color=red no end", "a <color=red no end"},
      {"<b>bold</b>", "<b>bold</b>"},
  };
  for (const auto& c : cases) EXPECT_EQ(LogSink::stripColorTags(c.in), c.out) << c.in;
}

TEST_F(LogSinkTest, FileAppendsAndKeepsWhatWasThere) {
  const auto path = dir_ / "debug.log";
  std::ofstream(path) << "earlier run\n";
  std::ostringstream console;
  {
    LogSink sink(console);
    ASSERT_EQ(sink.openFile(path.string()), std::nullopt);
    sink.write("<color=cyan>[Debug] frame 3</color> hello");
    sink.write("plain");
  }
  EXPECT_EQ(readAll(path), "earlier run\n[Debug] frame 3 hello\nplain\n");
  EXPECT_EQ(console.str(), "[Debug] frame 3 hello\nplain\n");
}

TEST_F(LogSinkTest, UnopenableFileGivesAnErrorAndTheConsoleGoesOn) {
  std::ostringstream console;
  LogSink sink(console);
  const auto error = sink.openFile((dir_ / "missing" / "debug.log").string());
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("missing/debug.log"), std::string::npos) << *error;
  sink.write("still here");
  EXPECT_EQ(console.str(), "still here\n");
}

TEST_F(LogSinkTest, BreakFlushesThenCallsTheHandler) {
  const auto path = dir_ / "debug.log";
  std::ostringstream console;
  LogSink sink(console);
  ASSERT_EQ(sink.openFile(path.string()), std::nullopt);
  sink.debugBreak();  // no handler: nothing happens
  std::string seenInFile;
  sink.setBreakHandler([&] { seenInFile = readAll(path); });
  sink.write("<color=red>[Debug] frame 1</color> broke ");
  sink.debugBreak();
  EXPECT_EQ(seenInFile, "[Debug] frame 1 broke \n");
}

}  // namespace
}  // namespace plat
