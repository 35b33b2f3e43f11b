#include <gtest/gtest.h>

#include <string>

#include "content/hud/SaveNotice.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Label.h"
#include "tests/support/FaultyVfs.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace {

using testsupport::FaultyVfs;

struct NoticeCase {
  const char* name;
  FaultyVfs::Fault fault;
  const char* says;
};

class SaveNoticeOnMain : public ::testing::TestWithParam<NoticeCase> {};

// The Main level as the app runs it, its save failing mid-game: one line on screen says that
// progress is not kept while commits fail, and it goes once they reach the disk again.
TEST_P(SaveNoticeOnMain, ShowsWhileTheSaveFailsAndGoesWhenItWorksAgain) {
  const NoticeCase& c = GetParam();
  FaultyVfs vfs;  // before the engine: its store opens through it
  ScratchFolder dir;
  testsupport::GameLevel game({.dataDir = dir.path().string()});
  if (!game.started()) GTEST_SKIP() << game.error();
  plat::SettingsStore& store = game.engine().store();
  int probe = 0;
  const auto play = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      store.setInt("probe", ++probe);  // a change, so every frame commits
      game.engine().frame(1.0 / 60.0);
    }
  };
  play(3);
  plat::GameObject* obj = game.scene().find(content::SaveNotice::kObjectName);
  ASSERT_NE(obj, nullptr) << "the HUD has no save notice";
  auto* notice = obj->getComponent<content::SaveNotice>();
  ASSERT_NE(notice, nullptr);
  plat::Label* label = obj->getComponentInChildren<plat::Label>(true);
  ASSERT_NE(label, nullptr);
  const auto visible = [&] { return label->gameObject().activeInHierarchy(); };
  EXPECT_FALSE(visible()) << "shown while the save works";

  vfs.set(c.fault);
  play(5);
  EXPECT_GT(vfs.failedWrites(), 0);
  EXPECT_TRUE(visible()) << "hidden while progress is not kept";
  EXPECT_EQ(label->text(), c.says);

  vfs.set(FaultyVfs::Fault::None);
  play(2);
  EXPECT_TRUE(store.status().writable()) << store.status().message;
  EXPECT_FALSE(visible()) << "still shown once the save works again";
}

INSTANTIATE_TEST_SUITE_P(Save, SaveNoticeOnMain,
                         ::testing::Values(NoticeCase{"DiskFull", FaultyVfs::Fault::DiskFull,
                                                      "存储空间已满，进度暂未保存"},
                                           NoticeCase{"ReadOnly", FaultyVfs::Fault::ReadOnly,
                                                      "存档无法写入，进度暂未保存"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
