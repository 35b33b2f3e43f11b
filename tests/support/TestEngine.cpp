#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameLoop.h"

namespace testsupport {

TestEngine::TestEngine(const EngineSetup& setup) {
  plat::EngineOptions o;
  o.display = setup.display;
  o.sound = false;  // a silent mixer: every source still starts and stops
  o.dataDir = setup.dataDir;
  o.seed = setup.seed;
  o.width = setup.width;
  o.height = setup.height;
  o.commitIntervalSeconds = setup.commitIntervalSeconds;
  o.clockStart = setup.clockStart;
  engine_ = plat::Engine::create(o, error_);
}

TestEngine::~TestEngine() {
  shutdown();
}

void TestEngine::steps(int n) {
  engine_->loop().runSteps(static_cast<uint64_t>(n));
}

plat::Image TestEngine::shot() {
  return engine_->renderer().readPixels();
}

void TestEngine::picture(const std::string& file) {
  EXPECT_EQ(shot().writePng(std::string(BAKERY_BINARY_DIR) + "/" + file), "");
}

void TestEngine::shutdown() {
  if (engine_) engine_->shutdown();
}

}  // namespace testsupport
