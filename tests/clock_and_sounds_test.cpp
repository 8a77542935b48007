// The real window through its own loop, its clock moved by the test: the
// clock running out shows "0", the loss and the right answer's green plate,
// and sounds one buzzer; and the game's sounds, each recognised on the
// recording by its own samples at the moment it belongs to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/recording.h"
#include "tests/window_harness.h"

namespace zk::testing {
namespace {

using Rect = Control::Rect;

std::string dataFile(const char* name) { return std::string(ZK_BINARY_DIR) + "/data/" + name; }

// Green as the right answer's plate shows it: green well above red and blue.
bool green(std::uint32_t rgb) {
  const int r = int(rgb >> 16), g = int((rgb >> 8) & 0xFF), b = int(rgb & 0xFF);
  return g > r + 40 && g > b + 20;
}

double greenShare(const Frame& f, const Rect& r) {
  int n = 0, all = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x, ++all) n += green(f.at(x, y));
  return all ? double(n) / all : 0.0;
}

// The answer's plate on the background, where the right answer's shows.
Rect plateOf(const HraForm& f) {
  if (f.aa.Tag.get() == "ano") return {166, 395, 268, 416};
  if (f.bb.Tag.get() == "ano") return {362, 396, 464, 417};
  if (f.cc.Tag.get() == "ano") return {203, 424, 305, 445};
  return {325, 424, 427, 445};
}

class ClockWindow : public RealWindow {
 protected:
  // Moves the window's clock on by whole seconds, one turn of its loop each.
  void seconds(int n) {
    for (int i = 0; i < n; ++i) {
      nowUs += 1'000'000;
      window->pump();
    }
  }
};

TEST_F(ClockWindow, TheClockRunsOutOnScreenWithOneBuzzer) {
  HraForm& f = *form;
  ticks(101);
  click(f.nvhrpic);
  const Rect plate = plateOf(f);
  seconds(58);
  ASSERT_EQ(f.cas.Caption.get(), "1");
  const Frame lastSecond = screen();
  ASSERT_FALSE(f.kontrola.Visible.get()) << "lost before the clock ran out";
  const long expiry = recordedSamples(recording);
  seconds(1);
  const Frame out = screen();

  // "0" on the dial, in the clock's own digits, and the loss, whole.
  ASSERT_EQ(f.cas.Caption.get(), "0");
  const CaptionSeen zero = captionSeen(out, f.cas);
  ASSERT_GT(zero.solid, 40);
  EXPECT_GE(zero.shown, zero.solid * 9 / 10) << "the dial does not show 0";
  EXPECT_LE(captionSeen(lastSecond, f.cas).shown, zero.solid / 2) << "0 showed a second early";
  ASSERT_EQ(f.kontrola.Caption.get(), "Prohrál jsi ...");
  const CaptionSeen lost = captionSeen(out, f.kontrola);
  ASSERT_GT(lost.solid, 100);
  EXPECT_GE(lost.shown, lost.solid * 9 / 10) << "\"Prohrál jsi ...\" is not on screen";
  // The right answer's plate turns green where it lies.
  EXPECT_LT(greenShare(lastSecond, plate), 0.05);
  EXPECT_GT(greenShare(out, plate), 0.3) << "the right answer's plate is not green";
  // Time is up for good: more seconds change nothing on the dial.
  seconds(3);
  EXPECT_EQ(f.cas.Caption.get(), "0");

  // One buzzer: at the expiry, and nowhere else on the recording.
  const Samples buzzer = decodeSound(dataFile("spatne.wav"));
  const Signature sig = signatureOf(buzzer, 0.0, 0.5);
  ASSERT_FALSE(sig.stretch.empty());
  const long end = expiry + long(buzzer.size()) + kRate / 2;
  ASSERT_TRUE(waitForRecording(recording, end, 10.0)) << "the sound device stalled";
  const Samples heard = readRecording(recording);
  std::vector<long> found;
  for (long from = 0; from + long(sig.stretch.size()) < long(heard.size());) {
    const Match m = bestMatch(heard, sig, from, from + kRate / 2);
    if (m.likeness > 0.9) {
      found.push_back(m.at - sig.offset);
      from = m.at + kRate;  // the same buzzer matches only once
    } else {
      from += kRate / 2;
    }
  }
  ASSERT_EQ(found.size(), 1u) << "buzzers heard: " << found.size();
  EXPECT_GE(found[0], expiry - kRate / 10) << "the buzzer sounded before the clock ran out";
  EXPECT_LE(found[0], expiry + kRate / 2) << "the buzzer came late";
  if (HasFailure() || std::getenv("ZK_KEEP_SHOTS")) {
    keepShot(lastSecond, "last-second");
    keepShot(out, "out");
  }
}

// ---- the sounds of a game ---------------------------------------------------------

struct Heard {
  const char* what;
  const char* file;              // the sound expected
  long at;                       // where the recording was when it was asked for
  double from;                   // the part of the sound to know it by, in seconds from its start
  const char* cutOff = nullptr;  // an effect asked for just before, which this one cuts off
};

const char* const kEffects[] = {"dobre.wav", "spatne.wav", "potlesk.wav"};

// Each expected sound lies on the recording where the game asked for it, and
// no other effect of the game is what is heard there (a chance likeness of
// unrelated sounds stays below 0.25; another effect played there shows 0.7).
void expectHeard(const std::string& recording, const std::vector<Heard>& expected) {
  long last = 0;
  for (const Heard& h : expected) last = std::max(last, h.at + long((h.from + 1.0) * kRate));
  ASSERT_TRUE(waitForRecording(recording, last, 15.0)) << "the sound device stalled";
  const Samples heard = readRecording(recording);
  for (const Heard& h : expected) {
    const Signature sig = signatureOf(decodeSound(dataFile(h.file)), h.from, 0.3);
    ASSERT_FALSE(sig.stretch.empty()) << h.file;
    const long from = h.at + sig.offset - kRate / 10, to = h.at + sig.offset + kRate / 2;
    const Match m = bestMatch(heard, sig, from, to);
    EXPECT_GT(m.likeness, 0.6) << h.what << ": " << h.file << " is not heard (likeness " << m.likeness << ")";
    for (const char* other : kEffects) {
      if (std::string(other) == h.file || (h.cutOff && std::string(other) == h.cutOff)) continue;
      const Signature not_ = signatureOf(decodeSound(dataFile(other)), 0.0, 0.3);
      // Where an effect asked for begins, or where the music is known by.
      const long otherFrom = h.from > 0 ? from : h.at - kRate / 10, otherTo = h.from > 0 ? to : h.at + kRate;
      const Match o = bestMatch(heard, not_, otherFrom, otherTo);
      EXPECT_LT(o.likeness, 0.45) << h.what << ": " << other << " is heard instead (likeness " << o.likeness << ")";
    }
  }
}

class MusicOn : public RealWindow {
 protected:
  MusicOn() { settings = "0,1\r\n"; }
};

TEST_F(MusicOn, NewGameStartsTheMusicARightAnswerChimesAndAWrongOneBuzzes) {
  HraForm& f = *form;
  ticks(101);
  std::vector<Heard> expected;
  long at = recordedSamples(recording);
  click(f.nvhrpic);
  expected.push_back({"New game", "potlesk.wav", at, 0.0});
  // The game's music, once the applause has ended over it.
  expected.push_back({"New game", "hudba.mp3", at, 4.0});
  ASSERT_TRUE(waitForRecording(recording, at + 5 * kRate, 10.0)) << "the sound device stalled";
  at = recordedSamples(recording);
  click(rightImage());
  expected.push_back({"a right answer", "dobre.wav", at, 0.0});
  ticks(43);
  ASSERT_TRUE(waitForRecording(recording, at + 2 * kRate, 10.0)) << "the sound device stalled";
  at = recordedSamples(recording);
  for (Control* answer : {&f.a, &f.b, &f.c, &f.d})
    if (answer != &rightImage()) {
      click(*answer);
      break;
    }
  ASSERT_EQ(f.kontrola.Caption.get(), "Prohrál jsi ...");
  expected.push_back({"a wrong answer", "spatne.wav", at, 0.0});
  expectHeard(recording, expected);
}

TEST_F(RealWindow, TheWinIsGreetedWithApplause) {
  HraForm& f = *form;
  ticks(101);
  click(f.nvhrpic);
  for (int question = 1; question < 15; ++question) {
    click(rightImage());
    ticks(43);
  }
  const long at = recordedSamples(recording);
  click(rightImage());
  ASSERT_EQ(f.otazka.Caption.get(), "16");
  // The last answer's chime is cut off at once by the applause.
  expectHeard(recording, {{"the win", "potlesk.wav", at, 0.0, "dobre.wav"}});
}

}  // namespace
}  // namespace zk::testing
