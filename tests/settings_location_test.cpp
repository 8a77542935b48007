// Where the settings live: beside the programs in a portable copy, in the
// player's configuration folder in an installed one; and how the game and
// the settings tool behave at each place.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/hra_form.h"
#include "platform/settings_location.h"
#include "setup/forma.h"
#include "tests/hra_fixture.h"
#include "tests/temp_folder.h"

namespace zk {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::RecordingSound;
using testing::ScriptedRandom;
using testing::TempFolder;
using testing::writeBytes;

// What the test puts under the name setup.dat beside the programs before choosing; the expected
// results treat a folder or a dangling link there the same as a real file, so any entry of that
// name marks the copy as portable.
enum class Beside { Nothing, File, Folder, BrokenLink };

struct LocationCase {
  const char* name;
  Beside beside;              // what lies beside the programs under the name setup.dat
  const char* xdgConfigHome;  // nullptr: unset; "@" stands for the test's folder
  // Same convention as xdgConfigHome: nullptr leaves the variable unset, and a leading "@" is
  // replaced by the test's folder.
  const char* home;
  const char* expected;  // "" when there is no place; "@" as above
  // True whenever the expected place is not beside the programs, including the cases where there
  // is no place at all.
  bool perUser;
};

// Read case by case: anything beside the programs wins whatever the variables say; otherwise an
// absolute XDG_CONFIG_HOME is used; otherwise HOME/.config is used; an empty or relative value
// counts as unset; with no absolute HOME there is no place.
const LocationCase kLocationCases[] = {
    {"file_beside_wins", Beside::File, "@/config", "@/home", "@/games/setup.dat", false},
    {"folder_beside_counts_as_the_file", Beside::Folder, "@/config", "@/home", "@/games/setup.dat", false},
    {"broken_link_beside_counts_too", Beside::BrokenLink, nullptr, "@/home", "@/games/setup.dat", false},
    {"xdg_set", Beside::Nothing, "@/config", "@/home", "@/config/tarvo/setup.dat", true},
    {"xdg_set_without_home", Beside::Nothing, "@/config", nullptr, "@/config/tarvo/setup.dat", true},
    {"xdg_empty", Beside::Nothing, "", "@/home", "@/home/.config/tarvo/setup.dat", true},
    {"xdg_unset_home_only", Beside::Nothing, nullptr, "@/home", "@/home/.config/tarvo/setup.dat", true},
    {"xdg_relative_is_ignored", Beside::Nothing, "config", "@/home", "@/home/.config/tarvo/setup.dat", true},
    {"no_home", Beside::Nothing, nullptr, nullptr, "", true},
    {"home_empty", Beside::Nothing, "", "", "", true},
    {"home_relative", Beside::Nothing, nullptr, "home", "", true},
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const LocationCase& c, std::ostream* os) { *os << c.name; }

// Keeps unset and empty apart: nullptr gives nullopt, while "" and "config" come back unchanged;
// with a root of /r, "@/home" becomes "/r/home".
std::optional<std::string> expand(const char* value, const fs::path& root) {
  if (!value) return std::nullopt;
  std::string s = value;
  if (!s.empty() && s[0] == '@') s = root.string() + s.substr(1);
  return s;
}

class ChooseLocation : public ::testing::TestWithParam<LocationCase> {};

TEST_P(ChooseLocation, FollowsTheRules) {
  const LocationCase& c = GetParam();
  TempFolder root;
  const fs::path games = root.path() / "games";
  fs::create_directory(games);
  switch (c.beside) {
    case Beside::Nothing:
      break;
    case Beside::File:
      writeBytes((games / "setup.dat").string(), "1,1\r\n");
      break;
    case Beside::Folder:
      fs::create_directory(games / "setup.dat");
      break;
    case Beside::BrokenLink:
      fs::create_symlink(root.path() / "nowhere", games / "setup.dat");
      break;
  }
  // The optionals must outlive the call, because only their c_str() pointers are passed on.
  const auto xdg = expand(c.xdgConfigHome, root.path());
  const auto home = expand(c.home, root.path());
  const SettingsLocation where = chooseSettingsLocation(games, xdg ? xdg->c_str() : nullptr,
                                                        home ? home->c_str() : nullptr);
  // expected is never nullptr in the table, so the dereference always has a value; "" expects an
  // empty path.
  EXPECT_EQ(where.file.string(), *expand(c.expected, root.path()));
  EXPECT_EQ(where.perUser, c.perUser);
  // Exactly one of file and problem is set, never both and never neither.
  EXPECT_EQ(where.problem.empty(), !where.file.empty()) << where.problem;
  if (where.file.empty()) {
    EXPECT_NE(where.problem.find("HOME"), std::string::npos) << where.problem;
  }
}

// Names each instance after its case, so a failure shows which rule broke.
INSTANTIATE_TEST_SUITE_P(Cases, ChooseLocation, ::testing::ValuesIn(kLocationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Windows' choice: a file beside the programs, else the player's application
// data folder (a name with spaces and Czech letters), else no place and why.
TEST(BesideOrPlayers, TheFileBesideWinsThenThePlayersFolder) {
  TempFolder root;
  const fs::path games = root.path() / "Program Files" / "Zlatoklas III";
  const fs::path roaming = root.path() / "Uživatelé" / "Jiří" / "AppData" / "Roaming" / "Zlatoklas III";
  fs::create_directories(games);
  // With nothing beside the programs, the player's folder is chosen and marked per-user.
  const SettingsLocation installed = besideOrPlayers(games, roaming, "proč");
  EXPECT_EQ(installed.file, roaming / "setup.dat");
  EXPECT_TRUE(installed.perUser);
  // An empty player's folder gives no file, and the reason passed in comes back unchanged as the
  // problem.
  const SettingsLocation nowhere = besideOrPlayers(games, {}, "proč");
  EXPECT_TRUE(nowhere.file.empty());
  EXPECT_EQ(nowhere.problem, "proč");
  // The file is written only now, so the same arguments give a different answer; the check looks
  // at the disk on every call.
  writeBytes((games / "setup.dat").string(), "1,1\r\n");
  const SettingsLocation portable = besideOrPlayers(games, roaming, "proč");
  EXPECT_EQ(portable.file, games / "setup.dat");
  EXPECT_FALSE(portable.perUser);
}

// A player's home in a temporary folder, with the per-user place in it.
class PerUser : public ::testing::Test {
 protected:
  // root must be declared before home, because home's initialiser uses root.path().
  TempFolder root;
  fs::path home = root.path() / "home";
  // Mirrors what chooseSettingsLocation returns when only HOME is set.
  SettingsLocation where{home / ".config" / "tarvo" / "setup.dat", true, {}};
  // Mirrors the no-place result: no file, per-user, and a reason that names HOME.
  SettingsLocation nowhere{{}, true, "Není kam uložit nastavení: proměnná HOME není nastavena."};

  // Only home exists; .config is left for the code under test to make.
  PerUser() { fs::create_directory(home); }
};

TEST_F(PerUser, FirstStartPlaysOnTheDefaultsWithoutAWord) {
  ::testing::internal::CaptureStderr();
  // A missing per-user file is a first start, so nothing is printed and the defaults are returned.
  const Settings s = loadSettingsAt(where);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(s.fullScreen);
  EXPECT_TRUE(s.music);
  EXPECT_FALSE(s.fromFile);
  EXPECT_TRUE(settingsNotMadeYet(where));
}

TEST_F(PerUser, ASavedFileIsRead) {
  fs::create_directories(where.file.parent_path());
  // First field is full screen, second is music, as the assertions below show.
  writeBytes(where.file.string(), "1,0\r\n");
  const Settings s = loadSettingsAt(where);
  EXPECT_TRUE(s.fullScreen);
  EXPECT_FALSE(s.music);
  EXPECT_TRUE(s.fromFile);
  EXPECT_FALSE(settingsNotMadeYet(where));
}

TEST_F(PerUser, ABrokenFileIsStillReported) {
  fs::create_directories(where.file.parent_path());
  // The file lacks the second field; it is reported with the same text unreadableSettings builds,
  // and music stays at its default.
  writeBytes(where.file.string(), "1");
  ::testing::internal::CaptureStderr();
  const Settings s = loadSettingsAt(where);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find(unreadableSettings(where.file.string())), std::string::npos) << said;
  EXPECT_TRUE(s.music);
}

TEST_F(PerUser, AMissingFileBesideTheProgramsIsStillReported) {
  // A portable copy whose setup.dat vanished reads "setup.dat" as it always did.
  SettingsLocation beside{root.file("setup.dat"), false, {}};
  ::testing::internal::CaptureStderr();
  // Unlike the per-user case, a missing file beside the programs is reported.
  loadSettingsAt(beside);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find(unreadableSettings(root.file("setup.dat"))), std::string::npos) << said;
}

TEST_F(PerUser, NoHomeGivesTheDefaultsAndSaysWhy) {
  ::testing::internal::CaptureStderr();
  // Defaults are still returned, and the reason goes to stderr.
  const Settings s = loadSettingsAt(nowhere);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("HOME"), std::string::npos) << said;
  EXPECT_FALSE(s.fullScreen);
  EXPECT_TRUE(s.music);
}

TEST_F(PerUser, FolderIsMadeLevelByLevelForTheOwnerOnly) {
  ::chmod(home.c_str(), 0755);
  EXPECT_EQ(makeSettingsFolder(where), "");
  EXPECT_TRUE(fs::is_directory(home / ".config" / "tarvo"));
  struct stat st {};
  for (const fs::path& made : {home / ".config", home / ".config" / "tarvo"}) {
    ASSERT_EQ(::stat(made.c_str(), &st), 0);
    // Each level it creates is owner-only, 0700.
    EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
  }
  ASSERT_EQ(::stat(home.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0755u);       // what was there is left as it was
  // Existing folders count as success, with an empty error.
  EXPECT_EQ(makeSettingsFolder(where), "");  // and a second time is no work
}

TEST_F(PerUser, AHomeThatIsNoFolderIsAnError) {
  // home becomes a regular file, so .config cannot be created under it.
  fs::remove(home);
  writeBytes(home.string(), "not a folder");
  const std::string error = makeSettingsFolder(where);
  EXPECT_NE(error.find(home.string()), std::string::npos) << error;
}

// A beside location needs no folder, so nothing is created; nowhere returns its own problem
// unchanged.
TEST_F(PerUser, BesideTheProgramsNothingIsMade) {
  SettingsLocation beside{root.path() / "games" / "setup.dat", false, {}};
  EXPECT_EQ(makeSettingsFolder(beside), "");
  EXPECT_FALSE(fs::exists(root.path() / "games"));
  EXPECT_EQ(makeSettingsFolder(nowhere), nowhere.problem);
}

// The settings tool in an installed copy.
class ToolPerUser : public PerUser {
 protected:
  // Recreated by each open(), so the file and location must be in place before the call.
  std::unique_ptr<Forma> form;

  // Load reads the settings, so anything written afterwards is not seen.
  void open(const SettingsLocation& at) {
    form = std::make_unique<Forma>(FormaServices{at});
    form->Load();
  }
  // What the window's message says, while it shows one.
  std::string message() const { return form->zprava.Visible ? form->zpravaText.Caption.get() : ""; }
};

TEST_F(ToolPerUser, FirstStartShowsTheDefaultsQuietlyAndPouzitMakesTheFolder) {
  ::testing::internal::CaptureStderr();
  open(where);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  // With no file, the boxes show the defaults: full screen off, music on.
  EXPECT_EQ(form->obraz.Value.get(), 0);
  EXPECT_EQ(form->hudba.Value.get(), 1);
  form->obraz.Value = 1;
  form->pouzit_Click();
  EXPECT_EQ(message(), "");
  EXPECT_TRUE(form->unloaded());
  // Save created the missing folders and wrote only the two values.
  EXPECT_EQ(readBytes(where.file.string()), "1,1\r\n");
}

TEST_F(ToolPerUser, ASavedFileIsShownAndRewritten) {
  fs::create_directories(where.file.parent_path());
  // The extra line is dropped on rewrite; only the two values are written back.
  writeBytes(where.file.string(), "1,0\r\nold\r\n");
  open(where);
  EXPECT_EQ(form->obraz.Value.get(), 1);
  EXPECT_EQ(form->hudba.Value.get(), 0);
  form->pouzit_Click();
  EXPECT_EQ(readBytes(where.file.string()), "1,0\r\n");
}

TEST_F(ToolPerUser, NoHomeIsAClearMessageAndTheWindowStays) {
  open(nowhere);
  ::testing::internal::CaptureStderr();
  // Save prints the reason to stderr and keeps the window open.
  form->pouzit_Click();
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("HOME"), std::string::npos);
  EXPECT_EQ(message(),
            "Nastavení se nepodařilo uložit. Chybí domovská složka (HOME), kam je uložit. Soubor zůstal beze změny.");
  EXPECT_FALSE(form->unloaded());
}

TEST_F(ToolPerUser, AnUnwritableHomeIsAClearMessageAndNothingIsWritten) {
  fs::remove(home);
  writeBytes(home.string(), "not a folder");
  open(where);
  ::testing::internal::CaptureStderr();
  form->pouzit_Click();
  // The error names home, and home's contents are left as they were.
  EXPECT_NE(::testing::internal::GetCapturedStderr().find(home.string()), std::string::npos) << "stderr names the path";
  EXPECT_EQ(message(),
            "Nastavení se nepodařilo uložit. Složku pro nastavení nelze vytvořit. Soubor zůstal beze změny.");
  EXPECT_FALSE(form->unloaded());
  EXPECT_EQ(readBytes(home.string()), "not a folder");
}

// The game reads the per-user file at start.
class GamePerUser : public PerUser {
 protected:
  RecordingSound sound;
  ScriptedRandom random;

  // Builds a fresh game each call, so each start reads the file anew. Returns the hrat caption,
  // which is "ano" with music on and empty with it off.
  std::string hratAfterStart(const SettingsLocation& at) {
    HraServices services{sound, random, [] { return std::string("13.12.2026 10:00:00"); }};
    services.settings = at;
    HraForm form{services};
    form.Activate();
    return form.hrat.Caption.get();
  }
};

TEST_F(GamePerUser, MusicFollowsTheSavedFile) {
  EXPECT_EQ(hratAfterStart(where), "ano");  // nothing saved yet: music on
  fs::create_directories(where.file.parent_path());
  writeBytes(where.file.string(), "0,0\r\n");
  EXPECT_EQ(hratAfterStart(where), "");
  // sound.calls spans both starts; only the first, with music on, played anything.
  EXPECT_EQ(sound.calls, (std::vector<std::string>{"music data/uvod.mp3"}));
}

// No HOME still starts the game, on the defaults with music on.
TEST_F(GamePerUser, NoHomeStillStarts) { EXPECT_EQ(hratAfterStart(nowhere), "ano"); }

}  // namespace
}  // namespace zk
