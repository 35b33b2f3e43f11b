#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/storage/BinaryFile.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/ScratchFolder.h"

namespace {

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(BinaryFile, WritesLittleEndianNumbersAndLengthPrefixedTexts) {
  ScratchFolder folder;
  const auto path = folder / "bin";
  {
    auto f = plat::BinaryFile::open(path).value();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->length(), 0);
    f->writeInt32(0x01020304);
    f->writeInt64(-2);
    f->writeString("a");
    f->writeString(std::string(128, 'b'));
    f->flush();
  }
  const std::string bytes = readAll(path);
  ASSERT_EQ(bytes.size(), 4u + 8 + 2 + 2 + 128);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x04\x03\x02\x01", 4));
  EXPECT_EQ(bytes.substr(4, 8), std::string("\xfe\xff\xff\xff\xff\xff\xff\xff", 8));
  EXPECT_EQ(bytes.substr(12, 2), std::string("\x01"
                                             "a",
                                             2));
  EXPECT_EQ(bytes.substr(14, 2), std::string("\x80\x01", 2));  // 128 in two 7-bit groups

  auto f = plat::BinaryFile::open(path).value();
  EXPECT_EQ(f->readInt32(), 0x01020304);
  EXPECT_EQ(f->readInt64(), -2);
  EXPECT_EQ(f->readString(1000), "a");
  EXPECT_EQ(f->readString(1000), std::string(128, 'b'));
  EXPECT_FALSE(f->readInt32().has_value()) << "past the end reads nothing";
}

TEST(BinaryFile, TextsThatRunPastTheEndOrTheLimitReadAsNothing) {
  ScratchFolder folder;
  const std::pair<const char*, std::string> cases[] = {
      {"length beyond the file", std::string("\x05"
                                             "ab",
                                             3)},
      {"length beyond the limit", std::string("\xff\xff\x03", 3) + std::string(70000, 'z')},
      {"endless length groups", std::string(8, '\xff')},
      {"empty", ""},
  };
  for (const auto& [name, bytes] : cases) {
    const auto path = folder / "t";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    auto f = plat::BinaryFile::open(path).value();
    EXPECT_FALSE(f->readString(1024).has_value()) << name;
  }
}

TEST(BinaryFile, ReportsWhyItCannotOpen) {
  ScratchFolder folder;
  auto opened = plat::BinaryFile::open(folder / "missing" / "f");
  EXPECT_FALSE(opened);
  EXPECT_NE(opened.error().find("missing"), std::string::npos);
}

TEST(DataFolder, MakesTheFolderItIsGiven) {
  ScratchFolder folder;
  const auto nested = folder / "a" / "b";
  const auto data = plat::DataFolder::at(nested);
  ASSERT_TRUE(data.ok()) << data.error();
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_EQ(data.value().file("x"), nested / "x");

  std::ofstream(folder / "plain") << "file";
  EXPECT_FALSE(plat::DataFolder::at(folder / "plain").ok());
  EXPECT_FALSE(plat::DataFolder::at("").ok());
}

TEST(DataFolder, PreferredFolderIsTheGamesOwnUnderTheUserDataHome) {
  ScratchFolder folder;
  const char* old = getenv("XDG_DATA_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
  const auto data = plat::DataFolder::preferred();
  if (old) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  ASSERT_TRUE(data.ok()) << data.error();
  EXPECT_EQ(std::filesystem::weakly_canonical(data.value().path()),
            std::filesystem::weakly_canonical(folder / "bakery" / "bakery"));
}
