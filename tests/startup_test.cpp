// The game's start-up and its ways out, against a desktop that writes down
// what it is asked, in one log with the sounds.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/hra_form.h"
#include "platform/desktop.h"
#include "tests/hra_fixture.h"
#include "tests/temp_folder.h"

namespace zk {
namespace {

using testing::InFolder;
using testing::RecordingSound;
using testing::ScriptedRandom;
using testing::TempFolder;
using testing::writeBytes;

class FakeDesktop : public Desktop {
 public:
  explicit FakeDesktop(RecordingSound& sound) : sound_(sound) {}

  std::function<void()> onLock;  // runs when the key lock goes on

  bool lockKeys(bool on) override {
    note(on ? "lockKeys on" : "lockKeys off");
    if (on && onLock) onLock();
    return true;
  }
  void maximize() override { note("maximize"); }
  void SetResolution(float width, float height) override {
    note("SetResolution " + std::to_string(int(width)) + "x" + std::to_string(int(height)));
  }
  void restoreDisplay() override { note("restoreDisplay"); }
  void endProgram() override { note("endProgram"); }

  // Everything so far, sounds in their place among the desktop's calls.
  const std::vector<std::string>& log() {
    catchUp();
    return log_;
  }

 private:
  void catchUp() {
    for (; seen_ < sound_.calls.size(); ++seen_) log_.push_back(sound_.calls[seen_]);
  }
  void note(const std::string& call) {
    catchUp();
    log_.push_back(call);
  }
  RecordingSound& sound_;
  std::size_t seen_ = 0;
  std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

// A game window in a folder of its own holding a setup.dat.
class Startup : public ::testing::Test {
 protected:
  TempFolder folder;
  RecordingSound sound;
  ScriptedRandom random;
  FakeDesktop desktop{sound};
  HraForm form{HraServices{sound, random, [] { return std::string("13.12.2026 10:00:00"); }, &desktop}};

  void activate(const char* settings) {
    if (settings) writeBytes(folder.file("setup.dat"), settings);
    InFolder inside(folder.path());
    form.Activate();
  }
};

struct StartCase {
  const char* name;
  const char* settings;  // nullptr: no setup.dat
  Log log;
  std::string hrat;
};

const StartCase kStartCases[] = {
    {"full_screen_and_music",
     "1,1\r\n",
     {"lockKeys on", "maximize", "SetResolution 640x480", "music data/uvod.mp3"},
     "ano"},
    {"full_screen_silent", "1,0\r\n", {"lockKeys on", "maximize", "SetResolution 640x480"}, ""},
    {"windowed_with_music", "0,1\r\n", {"lockKeys on", "music data/uvod.mp3"}, "ano"},
    {"windowed_silent", "0,0\r\n", {"lockKeys on"}, ""},
    {"two_and_minus_one_are_off", "2,-1\r\n", {"lockKeys on"}, ""},
    {"no_settings_file", nullptr, {"lockKeys on", "music data/uvod.mp3"}, "ano"},
    {"short_settings_file", "1", {"lockKeys on", "music data/uvod.mp3"}, "ano"},
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartupSteps : public Startup, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartupSteps, RunInOrder) {
  const StartCase& c = GetParam();
  activate(c.settings);
  EXPECT_EQ(desktop.log(), c.log);
  EXPECT_EQ(form.hrat.Caption.get(), c.hrat);
  EXPECT_FALSE(form.unloaded());
  // Nothing of the earlier mode is kept by the game: the desktop remembers
  // whether it switched and puts the mode back, so whatever the settings,
  // closing asks it to, and only after the switch it made.
  form.unload();
  Log closed = c.log;
  closed.insert(closed.end(), {"restoreDisplay", "lockKeys off", "endProgram"});
  EXPECT_EQ(desktop.log(), closed);
}

INSTANTIATE_TEST_SUITE_P(Settings, StartupSteps, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, SettingsAreReadBeforeTheKeysAreLocked) {
  // The file changes at the moment the lock goes on: a game that read it
  // only then would start windowed.
  desktop.onLock = [this] { writeBytes(folder.file("setup.dat"), "0,0\r\n"); };
  activate("1,0\r\n");
  EXPECT_EQ(desktop.log(), (Log{"lockKeys on", "maximize", "SetResolution 640x480"}))
      << "the lock goes on first, and the full screen the file asked for follows";
}

TEST_F(Startup, EndPlaysItsSoundThenReleasesKeysThenCloses) {
  activate("1,0\r\n");
  const auto r = form.kon.pixelRect();
  const int x = (r.x0 + r.x1) / 2, y = (r.y0 + r.y1) / 2;
  form.pointerMove(x, y);
  form.pointerDown(x, y);
  form.pointerUp(x, y);
  EXPECT_TRUE(form.unloaded());
  EXPECT_EQ(desktop.log(), (Log{"lockKeys on", "maximize", "SetResolution 640x480", "wave sync data/spatne.wav",
                                "lockKeys off", "restoreDisplay", "lockKeys off", "endProgram"}));
}

TEST_F(Startup, AnyOtherCloseRestoresTheDisplayAndReleasesTheKeys) {
  activate("1,0\r\n");
  form.unload();  // the window closed, or SIGINT/SIGTERM turned into a quit
  const Log closed{"lockKeys on", "maximize", "SetResolution 640x480", "restoreDisplay", "lockKeys off", "endProgram"};
  EXPECT_EQ(desktop.log(), closed);
  form.unload();  // a second close finds the window gone and does nothing more
  EXPECT_EQ(desktop.log(), closed);
}

}  // namespace
}  // namespace zk
