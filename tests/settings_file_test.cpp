// setup.dat as the game and the settings tool read it, and as the tool
// writes it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/settings_file.h"
#include "setup/forma.h"
#include "tests/temp_folder.h"

namespace zk {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

struct ReadCase {
  const char* name;
  std::optional<std::string> bytes;  // nullopt: no file at all
  std::optional<std::vector<std::string>> fields;
  bool fullScreen, music, fromFile;  // what the game makes of it
  int obraz, hudba;                  // what the tool shows
};

std::string bigFile() {
  std::string s = "0,1\r\n";
  while (s.size() < 10 * 1024 * 1024) s += "1,1\r\n";
  return s;
}

const std::string kGarbage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR,\xff\xfe", 19);

const ReadCase kReadCases[] = {
    {"as_written", "1,0\r\n", std::vector<std::string>{"1", "0"}, true, false, true, 1, 0},
    {"blanks_round_fields", " 1 , 1 ", std::vector<std::string>{"1", "1"}, true, true, true, 1, 1},
    {"one_field", "1", std::vector<std::string>{"1"}, false, true, false, 0, 1},
    {"empty", "", std::vector<std::string>{}, false, true, false, 0, 1},
    {"two_and_minus_one", "2,-1", std::vector<std::string>{"2", "-1"}, false, false, true, 0, 0},
    {"third_field_ignored", "1,1,9", std::vector<std::string>{"1", "1"}, true, true, true, 1, 1},
    {"one_field_per_line", "1\r\n1\r\n", std::vector<std::string>{"1", "1"}, true, true, true, 1, 1},
    {"number_one_spelt_01", "01,0", std::vector<std::string>{"01", "0"}, true, false, true, 1, 0},
    {"binary_garbage", kGarbage, std::vector<std::string>{"\x89PNG", "\x1a"}, false, false, true, 0, 0},
    {"ten_megabytes", bigFile(), std::vector<std::string>{"0", "1"}, false, true, true, 0, 1},
    {"missing", std::nullopt, std::nullopt, false, true, false, 0, 1},
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadSettings : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadSettings, GameAndToolReadTheSameFields) {
  const ReadCase& c = GetParam();
  TempFolder folder;
  const std::string path = folder.file("setup.dat");
  if (c.bytes) writeBytes(path, *c.bytes);

  EXPECT_EQ(readSettingsFields(path), c.fields);

  const Settings game = loadSettings(path);
  EXPECT_EQ(game.fullScreen, c.fullScreen);
  EXPECT_EQ(game.music, c.music);
  EXPECT_EQ(game.fromFile, c.fromFile);

  Forma tool(FormaServices{path, {}});
  tool.Load();
  EXPECT_EQ(tool.obraz.Value.get(), c.obraz);
  EXPECT_EQ(tool.hudba.Value.get(), c.hudba);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ReadSettings, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadSettingsFile, AFolderInPlaceOfTheFileIsUnreadable) {
  TempFolder folder;
  std::filesystem::create_directory(folder.file("setup.dat"));
  EXPECT_EQ(readSettingsFields(folder.file("setup.dat")), std::nullopt);
  EXPECT_FALSE(loadSettings(folder.file("setup.dat")).fromFile);
}

// How the folder looks before "Použít" is clicked with full screen on and
// music off, and what must be there afterwards.
struct WriteCase {
  const char* name;
  std::optional<std::string> oldBytes;  // setup.dat before; nullopt: none
  enum Obstacle { None, TempIsFolder, ReadOnlyFile, NoSuchFolder, Link } obstacle;
  bool succeeds;
  std::string bytesAfter;  // in setup.dat (or the file the link points to)
};

const WriteCase kWriteCases[] = {
    {"replaces_longer_file", "0,1\r\nstale second line\r\n1,1\r\n", WriteCase::None, true, "1,0\r\n"},
    {"creates_missing_file", std::nullopt, WriteCase::None, true, "1,0\r\n"},
    {"temp_file_cannot_be_made", "0,1\r\n", WriteCase::TempIsFolder, false, "0,1\r\n"},
    {"read_only_file_left_alone", "0,0\r\n", WriteCase::ReadOnlyFile, false, "0,0\r\n"},
    {"folder_missing", std::nullopt, WriteCase::NoSuchFolder, false, ""},
    {"link_written_through", "0,1\r\n", WriteCase::Link, true, "1,0\r\n"},
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteSettings : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteSettings, LeavesOneWholeLineOrTheOldFile) {
  const WriteCase& c = GetParam();
  TempFolder folder;
  namespace fs = std::filesystem;
  std::string path = folder.file("setup.dat");
  std::string stored = path;  // where the bytes really live
  if (c.obstacle == WriteCase::NoSuchFolder) path = stored = folder.file("nowhere/setup.dat");
  if (c.obstacle == WriteCase::Link) {
    fs::create_directory(folder.file("real"));
    stored = folder.file("real/settings.dat");
    fs::create_symlink(stored, path);
  }
  if (c.oldBytes) writeBytes(stored, *c.oldBytes);
  if (c.obstacle == WriteCase::TempIsFolder) fs::create_directory(path + ".tmp");
  if (c.obstacle == WriteCase::ReadOnlyFile) fs::permissions(stored, fs::perms(0444));
  if (c.oldBytes && c.obstacle == WriteCase::None) fs::permissions(stored, fs::perms(0600));

  const std::string error = writeSettings(path, 1, 0);

  EXPECT_EQ(error.empty(), c.succeeds) << error;
  EXPECT_EQ(readBytes(stored), c.bytesAfter);
  EXPECT_EQ(fs::exists(stored), c.succeeds || c.oldBytes.has_value());
  if (c.obstacle == WriteCase::TempIsFolder) {
    EXPECT_TRUE(fs::is_directory(path + ".tmp"));  // someone else's folder is not ours to remove
  } else {
    EXPECT_FALSE(fs::exists(stored + ".tmp"));
  }
  if (c.obstacle == WriteCase::Link) {
    EXPECT_TRUE(fs::is_symlink(path));
  }
  if (c.oldBytes && c.obstacle == WriteCase::None) {
    EXPECT_EQ(fs::status(stored).permissions(), fs::perms(0600));  // the player's permissions stay
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, WriteSettings, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk
