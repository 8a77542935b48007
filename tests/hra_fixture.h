#pragma once
// A game window with recording sound, a scripted random source and a fake
// clock, driven without a display.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "game/hra_form.h"
#include "platform/game_path.h"
#include "questions/random_source.h"

namespace zk::testing {

// Records which of the files the game ships each sound call names, found as
// the real player finds it (letter case aside, "\\" between folders):
// "wave async data/x.wav", "wave sync ...", "music data/x.mp3"; a name that
// finds no file is recorded as "missing <name>".
class RecordingSound : public Sound {
 public:
  std::vector<std::string> calls;
  bool PlayWave(const std::string& path, bool async) override {
    calls.push_back(std::string("wave ") + (async ? "async " : "sync ") + shipped(path));
    return true;
  }
  void playMusic(const std::string& path) override { calls.push_back("music " + shipped(path)); }

 private:
  static std::string shipped(const std::string& path) {
    const std::filesystem::path base = ZK_BINARY_DIR;
    const auto found = resolveGamePath(base, path);
    return found ? found->lexically_relative(base).generic_string() : "missing " + path;
  }
};

// Draws come from a script (then repeat the last value); counts reseeds.
class ScriptedRandom : public RandomSource {
 public:
  std::deque<double> script;
  double last = 0.0;
  int reseeds = 0;
  void reseedFromClock() override { ++reseeds; }
  double draw() override {
    if (!script.empty()) {
      last = script.front();
      script.pop_front();
    }
    return last;
  }
};

class HraFixture : public ::testing::Test {
 protected:
  RecordingSound sound;
  ScriptedRandom random;
  std::int64_t nowUs = 0;
  HraForm form{HraServices{sound, random, [] { return std::string("13.12.2026 10:00:00"); }, nullptr}};

  HraFixture() {
    form.setClock([this] { return nowUs; });
    form.startTimers();
  }

  // Runs the ticker n times (without the clock).
  void ticks(int n) {
    for (int i = 0; i < n; ++i) form.ovld_Timer();
  }
  // Advances real time, running every timer that falls due on the way.
  void advance(std::int64_t us) {
    const std::int64_t end = nowUs + us;
    for (;;) {
      std::int64_t next = form.nextDeadline();
      if (next < 0 || next > end) break;
      nowUs = next;
      form.runTimers();
    }
    nowUs = end;
  }
  // A click as the player makes it: press, release, click over the control.
  void click(Control& c) {
    const auto r = c.pixelRect();
    const int x = (r.x0 + r.x1) / 2, y = (r.y0 + r.y1) / 2;
    form.pointerMove(x, y);
    form.pointerDown(x, y);
    form.pointerUp(x, y);
  }
  // The answer image of the marked letter, and one of a wrong letter.
  Control& rightImage() {
    if (form.aa.Tag.get() == "ano") return form.a;
    if (form.bb.Tag.get() == "ano") return form.b;
    if (form.cc.Tag.get() == "ano") return form.c;
    return form.d;
  }
  Control& wrongImage() { return form.aa.Tag.get() == "ano" ? form.b : form.a; }
  int marks() const {
    int n = 0;
    for (const Control* l : {&form.aa, &form.bb, &form.cc, &form.dd}) n += l->Tag.get() == "ano";
    return n;
  }
};

}  // namespace zk::testing

// ---- pointing at controls and starting a game on a chosen question ----------

#include "questions/bank.h"

namespace zk::testing {

// A pixel of the window, where the player puts the pointer.
struct Pixel {
  int x, y;
};

// The middle pixel of a control as it lies on screen now.
inline Pixel centreOf(const Control& c) {
  const auto r = c.pixelRect();
  return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2};
}

// A fixture whose first question is the first one of level 1 with a chosen
// correct letter, dealt by clicking New game after the intro.
class StartedGameFixture : public HraFixture {
 protected:
  // Scripts the dealer's next draw to land on that question.
  void scriptFirstQuestion(char correct) {
    const auto& level = builtinBank().level(1);
    for (std::size_t i = 0; i < level.size(); ++i) {
      if (level[i].correct != correct) continue;
      random.script.push_back((double(i) + 0.5) / double(level.size()));
      return;
    }
    FAIL() << "level 1 holds no question with " << correct << " correct";
  }
  // The intro runs (the lifelines come on), then New game deals the question.
  void startGame(char correct) {
    ticks(101);
    scriptFirstQuestion(correct);
    click(form.nvhrpic);
    const Control* marks[] = {&form.aa, &form.bb, &form.cc, &form.dd};
    ASSERT_EQ(marks[correct - 'A']->Tag.get(), "ano");
    ASSERT_EQ(this->marks(), 1);
  }
};

}  // namespace zk::testing
