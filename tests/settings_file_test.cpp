// setup.dat as the game and the settings tool read it, and as the tool
// writes it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file_replace.h"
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

// clang-format off
const ReadCase kReadCases[] = {
    {"as_written", "1,0\r\n", std::vector<std::string>{"1", "0"}, true, false, true, 1, 0},
    {"blanks_round_fields", " 1 , 1 ", std::vector<std::string>{"1", "1"}, true, true, true, 1, 1},
    {"one_field", "1", std::vector<std::string>{"1"}, false, true, false, 0, 1},
    {"empty", "", std::vector<std::string>{}, false, true, false, 0, 1},
    {"two_and_minus_one", "2,-1", std::vector<std::string>{"2", "-1"}, false, false, true, 0, 0},
    {"third_field_ignored", "1,1,9", std::vector<std::string>{"1", "1"}, true, true, true, 1, 1},
    {"one_field_per_line", "1\r\n1\r\n", std::vector<std::string>{"1", "1"}, true, true, true, 1, 1},
    {"number_one_spelt_01", "01,0", std::vector<std::string>{"01", "0"}, true, false, true, 1, 0},
    // Unreadable settings, whatever their kind: the defaults, windowed with music.
    {"binary_garbage", kGarbage, std::vector<std::string>{"\x89PNG", "\x1a"}, false, true, false, 0, 1},
    {"words", "x,y\r\n", std::vector<std::string>{"x", "y"}, false, true, false, 0, 1},
    {"one_field_not_a_number", "1,ano", std::vector<std::string>{"1", "ano"}, false, true, false, 0, 1},
    // A byte order mark, as Windows Notepad saves one, is not part of the text.
    {"utf8_mark", "\xEF\xBB\xBF" "1,1\r\n", std::vector<std::string>{"1", "1"}, true, true, true, 1, 1},
    {"utf16_little_endian", std::string("\xFF\xFE" "1\0,\0" "1\0\r\0\n\0", 12), std::vector<std::string>{"1", "1"},
     true, true, true, 1, 1},
    {"utf16_big_endian", std::string("\xFE\xFF" "\0" "1\0,\0" "0\0\r\0\n", 12), std::vector<std::string>{"1", "0"},
     true, false, true, 1, 0},
    {"utf16_without_its_mark", std::string("1\0,\0" "1\0\r\0\n\0", 10), std::vector<std::string>{std::string("1\0", 2), std::string("\0" "1\0", 3)},
     false, true, false, 0, 1},
    {"ten_megabytes", bigFile(), std::vector<std::string>{"0", "1"}, false, true, true, 0, 1},
    {"missing", std::nullopt, std::nullopt, false, true, false, 0, 1},
};
// clang-format on

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadSettings : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadSettings, GameAndToolReadTheSameFields) {
  const ReadCase& c = GetParam();
  TempFolder folder;
  const std::string path = folder.file("setup.dat");
  if (c.bytes) writeBytes(path, *c.bytes);

  EXPECT_EQ(readSettingsFields(path), c.fields);

  ::testing::internal::CaptureStderr();
  const Settings game = loadSettings(path);
  const std::string gameSaid = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(game.fullScreen, c.fullScreen);
  EXPECT_EQ(game.music, c.music);
  EXPECT_EQ(game.fromFile, c.fromFile);

  Forma tool(FormaServices{{path}});
  ::testing::internal::CaptureStderr();
  tool.Load();
  const std::string toolSaid = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(tool.obraz.Value.get(), c.obraz);
  EXPECT_EQ(tool.hudba.Value.get(), c.hudba);

  // Unreadable settings of every kind are told in the same one line; good
  // ones without a word.
  const std::string line = unreadableSettings(path);
  EXPECT_EQ(gameSaid, c.fromFile ? "" : "tarvo: " + line + " Hra poběží v okně a s hudbou.\n");
  EXPECT_EQ(toolSaid, c.fromFile ? "" : "setup: " + line + " Zobrazuji výchozí nastavení: hra v okně, s hudbou.\n");
}

INSTANTIATE_TEST_SUITE_P(Inputs, ReadSettings, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every name in a folder, sorted: what a write leaves behind.
std::vector<std::string> entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  if (!std::filesystem::is_directory(folder)) return names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

unsigned permissionsOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

// Sets the umask for as long as it lives.
class Umask {
 public:
  explicit Umask(mode_t mask) : previous_(::umask(mask)) {}
  ~Umask() { ::umask(previous_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t previous_;
};

// Something that is not a regular file, standing where setup.dat should be.
struct NotAFileCase {
  const char* name;
  enum What { Folder, Pipe, LinkToPipe, Device, LinkToDevice } what;
};

const NotAFileCase kNotAFileCases[] = {
    {"folder", NotAFileCase::Folder},
    {"pipe", NotAFileCase::Pipe},
    {"link_to_a_pipe", NotAFileCase::LinkToPipe},
    {"device", NotAFileCase::Device},
    {"link_to_a_device", NotAFileCase::LinkToDevice},
};

void PrintTo(const NotAFileCase& c, std::ostream* os) { *os << c.name; }

class NotAFile : public ::testing::TestWithParam<NotAFileCase> {
 protected:
  TempFolder folder;
  std::string path = folder.file("setup.dat");
  std::string pipe = folder.file("pipe");

  void SetUp() override {
    namespace fs = std::filesystem;
    switch (GetParam().what) {
      case NotAFileCase::Folder:
        fs::create_directory(path);
        break;
      case NotAFileCase::Pipe:
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        pipe = path;
        break;
      case NotAFileCase::LinkToPipe:
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
        fs::create_symlink(pipe, path);
        break;
      // Devices of our own in the test's folder (zero and null), never the
      // system's: a writer that got it wrong would replace them.
      case NotAFileCase::Device:
        if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0) GTEST_SKIP() << "no device nodes here";
        break;
      case NotAFileCase::LinkToDevice:
        if (::mknod(folder.file("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
          GTEST_SKIP() << "no device nodes here";
        fs::create_symlink(folder.file("null"), path);
        break;
    }
    before_ = entries(folder.path());
  }

  // Runs a reader on its own thread. One that waits on the pipe for a writer
  // is let go after ten seconds by a writer that comes and goes, and the test
  // fails rather than hangs.
  template <typename Read>
  auto promptly(Read read) {
    auto result = std::async(std::launch::async, read);
    if (result.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
      ADD_FAILURE() << "the reader waited on " << GetParam().name;
      const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
    return result.get();
  }

  void expectUntouched() {
    EXPECT_EQ(entries(folder.path()), before_);
    namespace fs = std::filesystem;
    const auto kind = fs::symlink_status(path).type();
    switch (GetParam().what) {
      case NotAFileCase::Folder:
        EXPECT_EQ(kind, fs::file_type::directory);
        break;
      case NotAFileCase::Pipe:
        EXPECT_EQ(kind, fs::file_type::fifo);
        break;
      case NotAFileCase::Device:
        EXPECT_EQ(kind, fs::file_type::character);
        break;
      default:
        EXPECT_EQ(kind, fs::file_type::symlink);
        break;
    }
  }

 private:
  std::vector<std::string> before_;
};

TEST_P(NotAFile, GameAndToolTakeItAsMissingWithoutWaiting) {
  EXPECT_EQ(promptly([&] { return readSettingsFields(path); }), std::nullopt);

  const Settings game = promptly([&] { return loadSettings(path); });
  EXPECT_FALSE(game.fromFile);
  EXPECT_FALSE(game.fullScreen);
  EXPECT_TRUE(game.music);

  const std::pair<int, int> shown = promptly([&] {
    Forma tool(FormaServices{{path}});
    tool.Load();
    return std::pair<int, int>(tool.obraz.Value.get(), tool.hudba.Value.get());
  });
  EXPECT_EQ(shown, (std::pair<int, int>(0, 1)));
  expectUntouched();
}

TEST_P(NotAFile, ToolRefusesToReplaceIt) {
  const std::string error = promptly([&] { return writeSettings(path, 1, 0); });
  EXPECT_NE(error.find("setup.dat is not a regular file"), std::string::npos) << error;
  expectUntouched();
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAFile, ::testing::ValuesIn(kNotAFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// How the folder looks before "Použít" is clicked with full screen on and
// music off, and what must be there afterwards.
struct WriteCase {
  const char* name;
  std::optional<std::string> oldBytes;  // setup.dat before; nullopt: none
  enum Obstacle {
    None,
    OldTempNamesTaken,  // the names a careless writer would use are someone's links
    NameTooLong,        // no temporary name fits beside the file
    ReadOnlyFile,
    NoSuchFolder,
    Link,
    LinkToNothing,
    LinkIntoNoFolder,  // a link to nothing in a folder that is not there
  } obstacle;
  bool succeeds;
  std::string bytesAfter;  // in setup.dat (or the file the link points to)
};

const WriteCase kWriteCases[] = {
    {"replaces_longer_file", "0,1\r\nstale second line\r\n1,1\r\n", WriteCase::None, true, "1,0\r\n"},
    {"creates_missing_file", std::nullopt, WriteCase::None, true, "1,0\r\n"},
    {"planted_links_are_not_followed", "0,1\r\n", WriteCase::OldTempNamesTaken, true, "1,0\r\n"},
    {"temp_file_cannot_be_made", "0,1\r\n", WriteCase::NameTooLong, false, "0,1\r\n"},
    {"read_only_file_left_alone", "0,0\r\n", WriteCase::ReadOnlyFile, false, "0,0\r\n"},
    {"folder_missing", std::nullopt, WriteCase::NoSuchFolder, false, ""},
    {"link_written_through", "0,1\r\n", WriteCase::Link, true, "1,0\r\n"},
    // The link is the player's wish to keep the file elsewhere, kept also when
    // its file is gone; but no folder is made for it.
    {"link_to_nothing_is_followed", std::nullopt, WriteCase::LinkToNothing, true, "1,0\r\n"},
    {"link_into_no_folder_fails_and_stays", std::nullopt, WriteCase::LinkIntoNoFolder, false, ""},
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteSettings : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteSettings, LeavesOneWholeLineOrTheOldFileAndNothingElse) {
  const WriteCase& c = GetParam();
  TempFolder folder;
  namespace fs = std::filesystem;
  std::string path = folder.file("setup.dat");
  std::string stored = path;  // where the bytes really live
  const std::string victimBytes = "someone else's file\n";
  const std::string victim = folder.file("victim");
  if (c.obstacle == WriteCase::NoSuchFolder) path = stored = folder.file("nowhere/setup.dat");
  if (c.obstacle == WriteCase::NameTooLong) path = stored = folder.file(std::string(250, 's'));
  if (c.obstacle == WriteCase::Link || c.obstacle == WriteCase::LinkToNothing) {
    fs::create_directory(folder.file("real"));
    stored = folder.file("real/settings.dat");
    fs::create_symlink("real/settings.dat", path);  // relative, as a player makes one
  }
  if (c.obstacle == WriteCase::LinkIntoNoFolder) {
    stored = folder.file("gone/settings.dat");
    fs::create_symlink(stored, path);
  }
  if (c.oldBytes) writeBytes(stored, *c.oldBytes);
  if (c.obstacle == WriteCase::OldTempNamesTaken) {
    writeBytes(victim, victimBytes);
    for (const char* name : {"setup.dat.tmp", "setup.dat~", ".setup.dat.tmp", "setup.dat.new"})
      fs::create_symlink(victim, folder.file(name));
  }
  if (c.obstacle == WriteCase::ReadOnlyFile) fs::permissions(stored, fs::perms(0444));
  if (c.oldBytes && c.obstacle == WriteCase::None) fs::permissions(stored, fs::perms(0600));
  std::vector<std::string> expected = entries(folder.path());
  if (c.succeeds && !c.oldBytes && c.obstacle == WriteCase::None) expected = {"setup.dat"};
  std::vector<std::string> expectedReal = entries(folder.file("real"));
  if (c.obstacle == WriteCase::LinkToNothing) expectedReal = {"settings.dat"};

  const std::string error = writeSettings(path, 1, 0);

  EXPECT_EQ(error.empty(), c.succeeds) << error;
  EXPECT_EQ(readBytes(stored), c.bytesAfter);
  EXPECT_EQ(fs::exists(stored), c.succeeds || c.oldBytes.has_value());
  // No temporary file is left behind, whatever happened.
  EXPECT_EQ(entries(folder.path()), expected);
  EXPECT_EQ(entries(folder.file("real")), expectedReal);
  if (c.obstacle == WriteCase::OldTempNamesTaken) {
    EXPECT_EQ(readBytes(victim), victimBytes);
    EXPECT_TRUE(fs::is_symlink(folder.file("setup.dat.tmp")));
    EXPECT_FALSE(fs::is_symlink(path));
  }
  if (c.obstacle == WriteCase::Link || c.obstacle == WriteCase::LinkToNothing ||
      c.obstacle == WriteCase::LinkIntoNoFolder) {
    EXPECT_TRUE(fs::is_symlink(path)) << "the link stays";
    EXPECT_FALSE(fs::exists(folder.file("gone"))) << "no folder is made";
  }
  if (c.oldBytes && c.obstacle == WriteCase::None) {
    EXPECT_EQ(fs::status(stored).permissions(), fs::perms(0600));  // the player's permissions stay
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, WriteSettings, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WriteSettingsFile, ANewFileGetsWhatTheUmaskGives) {
  for (mode_t mask : {mode_t(022), mode_t(077), mode_t(002)}) {
    TempFolder folder;
    Umask umask(mask);
    ASSERT_EQ(writeSettings(folder.file("setup.dat"), 0, 1), "");
    EXPECT_EQ(permissionsOf(folder.file("setup.dat")), 0666u & ~unsigned(mask)) << std::oct << mask;
  }
}

// The temporary file itself, and its ways out when something fails after it
// was made.
TEST(ReplacementFile, IsANewFileBesideTheTarget) {
  TempFolder folder;
  Umask umask(027);
  writeBytes(folder.file("setup.dat"), "0,0\r\n");
  const auto before = entries(folder.path());
  ReplacementFile temp(folder.path() / "setup.dat");
  ASSERT_TRUE(temp.ok()) << temp.error();
  EXPECT_EQ(temp.path().parent_path(), folder.path());
  EXPECT_EQ(std::find(before.begin(), before.end(), temp.path().filename().string()), before.end());
  struct stat st {};
  ASSERT_EQ(::lstat(temp.path().c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_size, 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // Two at once get two names.
  ReplacementFile other(folder.path() / "setup.dat");
  ASSERT_TRUE(other.ok()) << other.error();
  EXPECT_NE(other.path(), temp.path());
}

TEST(ReplacementFile, GoesAwayWhenAbandoned) {
  TempFolder folder;
  writeBytes(folder.file("setup.dat"), "0,0\r\n");
  {
    ReplacementFile temp(folder.path() / "setup.dat");
    ASSERT_TRUE(temp.ok()) << temp.error();
    ASSERT_TRUE(temp.write("1,1\r\n"));
  }
  EXPECT_EQ(entries(folder.path()), std::vector<std::string>{"setup.dat"});
  EXPECT_EQ(readBytes(folder.file("setup.dat")), "0,0\r\n");
}

TEST(ReplacementFile, GoesAwayWhenTheRenameFails) {
  TempFolder folder;
  namespace fs = std::filesystem;
  fs::create_directories(folder.path() / "target" / "inside");  // a full folder cannot be renamed over
  fs::path left;
  {
    ReplacementFile temp(folder.path() / "target");
    ASSERT_TRUE(temp.ok()) << temp.error();
    ASSERT_TRUE(temp.write("1,1\r\n"));
    EXPECT_FALSE(temp.replaceTarget());
    EXPECT_NE(temp.error().find("cannot replace"), std::string::npos) << temp.error();
    left = temp.path();
    EXPECT_TRUE(fs::is_regular_file(left));  // until it goes
  }
  EXPECT_FALSE(fs::exists(left));
}

}  // namespace
}  // namespace zk
