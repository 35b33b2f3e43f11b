#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/render/Image.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/WindowSurface.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

TEST(ImageTest, WritesAPngAndKeepsTheOldFileWhenAWriteFails) {
  const fs::path dir = fs::path(BAKERY_BINARY_DIR) / "test-output" / "render-image";
  fs::create_directories(dir);
  Image img(3, 2);
  img.rgba[0] = 255;
  const std::string path = (dir / "shot.png").string();
  ASSERT_EQ(img.writePng(path), "");
  std::ifstream in(path, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  // A folder that does not exist: a message, and nothing left behind.
  const std::string bad = (dir / "missing" / "shot.png").string();
  const std::string error = Image(3, 2).writePng(bad);
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(bad + ".part"));
  EXPECT_NE(Image().writePng(path).find("empty"), std::string::npos);
  EXPECT_TRUE(fs::exists(path));  // the good picture survived the failed writes
}

TEST(OffscreenSurfaceTest, RefusesImpossibleSizesWithAReason) {
  SurfaceError error;
  EXPECT_EQ(OffscreenSurface::create({0, 10, 0}, error), nullptr);
  EXPECT_EQ(error.kind, SurfaceError::Kind::Other);
  EXPECT_FALSE(error.message.empty());
}

// Saves and restores one environment variable.
class EnvVar {
 public:
  explicit EnvVar(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
    unsetenv(name);
  }
  ~EnvVar() {
    if (old_) setenv(name_, old_->c_str(), 1);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(WindowSurfaceTest, WithoutADisplaySaysSoInOneLine) {
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
    GTEST_SKIP() << "a display is present: the window would open";
  EnvVar driver("SDL_VIDEODRIVER");
  SurfaceError error;
  auto window = WindowSurface::create({}, error);
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(error.kind, SurfaceError::Kind::NoDisplay);
  EXPECT_EQ(error.message.find('\n'), std::string::npos);
  EXPECT_NE(error.message.find("display"), std::string::npos) << error.message;
}

}  // namespace
}  // namespace plat
