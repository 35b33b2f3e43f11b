#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tests/support/ScratchFolder.h"

extern char** environ;

namespace {

const std::string kBakery = std::string(BAKERY_BINARY_DIR) + "/app/bakery";

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Ten game minutes of autoplay, headless, from a new game: it must end by itself, cleanly, with
// nothing from the sanitizers when this is the asan build. scripts/soak runs it for hours with
// BAKERY_SOAK_MINUTES.
TEST(Soak, TenGameMinutesOfAutoplayEndCleanly) {
  ASSERT_TRUE(std::filesystem::exists(kBakery)) << "build the bakery target first: " << kBakery;
  const char* asked = std::getenv("BAKERY_SOAK_MINUTES");
  const std::string minutes = asked && *asked ? asked : "10";
  ScratchFolder folder;
  const auto log = folder / "bakery.log";
  std::vector<std::string> args{kBakery,     "--headless", "--autoplay",
                                "--minutes", minutes,      "--seed",
                                "7",         "--data-dir", folder.path().string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, kBakery.c_str(), &files, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&files);
  int status = 0;
  rusage usage{};
  ASSERT_EQ(::wait4(pid, &status, 0, &usage), pid);

  const std::string output = readAll(log);
  std::cout << "soak: " << minutes << " game minutes, peak memory " << usage.ru_maxrss / 1024
            << " MiB" << std::endl;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  for (const char* finding : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
    EXPECT_EQ(output.find(finding), std::string::npos) << output;
  EXPECT_NE(output.find("autoplay done"), std::string::npos) << output;
}

}  // namespace
