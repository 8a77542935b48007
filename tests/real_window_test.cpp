// The screen as the player sees it, read from the real window's surface:
// the win (with and without the audience's poll on the last question) at the
// moment the applause starts and after it, and the lit plates and lifeline
// ovals lying exactly over their dark places in the background.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "tests/window_harness.h"

namespace zk::testing {
namespace {

using Rect = Control::Rect;

bool within(int x, int y, const Rect& r) { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; }

Rect intersection(const Rect& a, const Rect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The share of a rectangle's pixels in colours near `colour`.
double shareNear(const Frame& f, const Rect& r, std::uint32_t colour, int tolerance) {
  int near = 0, all = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) {
      if (!f.inside(x, y)) continue;
      ++all;
      near += channelDistance(f.at(x, y), colour) <= tolerance;
    }
  return all ? double(near) / all : 0.0;
}

// A picture resized to the rectangle `where` as SDL smooths it (the way the
// window draws a resized picture) over what the frame `under` shows there,
// as 0xRRGGBB: what a plaque in plain view shows.
std::vector<std::uint32_t> stretched(const Image& image, const Frame& under, const Rect& where) {
  const int w = where.x1 - where.x0, h = where.y1 - where.y0;
  std::vector<std::uint32_t> out;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  SDL_Texture* t = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.pixelWidth(),
                                         image.pixelHeight())
                     : nullptr;
  if (t) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        static_cast<std::uint32_t*>(target->pixels)[y * (target->pitch / 4) + x] = 0xFF000000 |
                                                                                   under.at(where.x0 + x, where.y0 + y);
    SDL_UpdateTexture(t, nullptr, image.argb.data(), image.pixelWidth() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_RenderPresent(r);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        out.push_back(static_cast<const std::uint32_t*>(target->pixels)[y * (target->pitch / 4) + x] & 0xFFFFFF);
    SDL_DestroyTexture(t);
  }
  if (r) SDL_DestroyRenderer(r);
  if (target) SDL_FreeSurface(target);
  return out;
}

// Pixels of `part` (screen coordinates, inside `where`) that differ from the
// expected picture drawn at `where`.
int differing(const Frame& f, const Rect& where, const std::vector<std::uint32_t>& expected, const Rect& part) {
  int wrong = 0;
  const int w = where.x1 - where.x0;
  for (int y = part.y0; y < part.y1; ++y)
    for (int x = part.x0; x < part.x1; ++x)
      wrong += channelDistance(f.at(x, y), expected[std::size_t((y - where.y0) * w + (x - where.x0))]) > 3;
  return wrong;
}

// ---- where the lit pictures lie --------------------------------------------------

struct LitPlace {
  const char* button;
  const char* lit;  // the source whose picture lights it
  Pixel place;      // where the background has the dark plate or oval
};

void PrintTo(const LitPlace& c, std::ostream* os) { *os << c.button; }

// The dark plates as the background draws them; the dark ovals where the
// lifeline column rests (3, 25), one every 40 rows.
const LitPlace kLit[] = {
    {"a", "oa", {166, 395}},    {"b", "ob", {362, 396}},      {"c", "oc", {203, 424}},       {"d", "od", {325, 424}},
    {"napo50", "o50", {3, 25}}, {"napotel", "otel", {3, 65}}, {"napopub", "opub", {3, 105}},
};

const LitPlace& litPlaceOf(const std::string& button) {
  for (const LitPlace& p : kLit)
    if (button == p.button) return p;
  throw std::logic_error("no lit place for " + button);
}

// Solid pixels of a picture that the screen does not show at `place`, away
// from `skip` (where something is drawn over it).
int solidPixelsOff(const Frame& f, const Image& picture, Pixel place, const Rect& skip) {
  int wrong = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t argb = picture.argb[std::size_t(y * picture.width + x)];
      const int sx = place.x + x, sy = place.y + y;
      if ((argb >> 24) != 0xFF || within(sx, sy, skip) || !f.inside(sx, sy)) continue;
      wrong += channelDistance(f.at(sx, sy), argb & 0xFFFFFF) > 2;
    }
  return wrong;
}

// ---- the win ---------------------------------------------------------------------

struct WinCase {
  const char* name;
  bool poll;  // the audience asked on question 15
};

void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }

class WinTable : public RealWindow, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinTable, TheLastAnswerShowsBeforeTheApplauseAndThePlaqueReadsAfterIt) {
  const WinCase& c = GetParam();
  HraForm& f = *form;
  ticks(101);                   // the intro brings the lifelines in
  const Frame rest = screen();  // the window with nothing over its rings
  click(f.nvhrpic);
  for (int question = 1; question < 15; ++question) {
    click(rightImage());
    ticks(43);  // "Dobře ..." shrinks away
  }
  ASSERT_EQ(f.otazka.Caption.get(), "15");
  ASSERT_FALSE(f.kontrola.Visible.get());
  if (c.poll) {
    click(f.napopub);
    for (int i = 0; i < 300 && f.nappub.Top.get() < 2040; ++i) ticks(1);
    ASSERT_GE(f.nappub.Top.get(), 2040) << "the audience panel is down";
  }
  // Where the panel lies once it is down, whether or not it came down.
  Rect panelDown = f.nappub.pixelRect();
  const int down = twipsToPixels(2040) - panelDown.y0;
  panelDown.y0 += down;
  panelDown.y1 += down;
  const std::vector<Rect> underPanel = c.poll ? std::vector<Rect>{panelDown} : std::vector<Rect>{};
  const Frame before = screen();

  Frame atApplause;
  onHold = [&] { atApplause = screen(); };
  const auto started = std::chrono::steady_clock::now();
  Control& answer = rightImage();
  click(answer);
  const double held = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ASSERT_EQ(f.otazka.Caption.get(), "16");
  ASSERT_GT(atApplause.w, 0) << "no synchronous applause";
  EXPECT_GE(held, 3.0) << "the applause did not hold the game to its end";

  // The moment the applause starts: "Dobře ..." in sight (where the panel
  // does not lie over it), rung 15's highlight gone with its text still in the
  // highlight's colour, the answer's plate lit where it lies.
  const CaptionSeen message = captionSeen(atApplause, f.kontrola, underPanel);
  if (c.poll) {
    // The panel lies over the whole message until the ticks after the
    // applause send it up.
    EXPECT_EQ(message.solid, 0);
  } else {
    ASSERT_GT(message.solid, 40);
    EXPECT_GE(message.shown, message.solid * 9 / 10) << "\"Dobře ...\" is not on screen when the applause starts";
    EXPECT_LE(captionSeen(before, f.kontrola).shown, message.solid / 10) << "it showed before";
  }
  const Control& rung15 = *f.rungs[15];
  const std::uint32_t highlight = rgbOf(colour::brightBlue);
  ASSERT_GT(shareNear(before, rung15.pixelRect(), highlight, 12), 0.5) << "rung 15 was lit while it was played";
  EXPECT_LT(shareNear(atApplause, rung15.pixelRect(), highlight, 12), 0.2) << "rung 15 still lit at the applause";
  const CaptionSeen rungText = captionSeen(atApplause, rung15);
  EXPECT_GE(rungText.shown, rungText.solid * 9 / 10) << "rung 15's amount";
  // The answer's plate, lit under the pointer and back up from its press,
  // lies over its dark place (the answer's text aside).
  const LitPlace& plate = litPlaceOf(answer.name());
  const Control& text = *f.find(std::string(2, answer.name()[0]));
  EXPECT_EQ(solidPixelsOff(atApplause, *f.find(plate.lit)->Picture.get(), plate.place, text.pixelRect()), 0)
      << "the answer's plate is not in place when the applause starts";

  // After it: the plaque grows, the panel has gone back up, and the plaque
  // is there to see over the window's rings, over the panel's place too.
  ticks(100);
  EXPECT_LE(f.nappub.Top.get(), -1700) << "the audience panel stayed down";
  ASSERT_TRUE(f.vyhra.Visible.get());
  const Frame after = screen();
  const Rect plaque = f.vyhra.pixelRect();
  ASSERT_TRUE(plaque.x0 >= 0 && plaque.y0 >= 0 && plaque.x1 <= after.w && plaque.y1 <= after.h);
  const auto expected = stretched(*f.vyhra.Picture.get(), rest, plaque);
  ASSERT_FALSE(expected.empty());
  const int area = (plaque.x1 - plaque.x0) * (plaque.y1 - plaque.y0);
  EXPECT_LE(differing(after, plaque, expected, plaque), area / 100) << "the plaque is not in plain view";
  // Where the panel lay while it was down.
  const Rect part = intersection(plaque, panelDown);
  ASSERT_GT(part.x1 - part.x0, 20);
  ASSERT_GT(part.y1 - part.y0, 20);
  EXPECT_LE(differing(after, plaque, expected, part), (part.x1 - part.x0) * (part.y1 - part.y0) / 100)
      << "the plaque is covered where the audience panel lay";
  if (HasFailure() || std::getenv("ZK_KEEP_SHOTS")) {
    keepShot(before, "before");
    keepShot(atApplause, "applause");
    keepShot(after, "after");
  }
}

INSTANTIATE_TEST_SUITE_P(Win, WinTable,
                         ::testing::Values(WinCase{"without_poll", false}, WinCase{"after_a_poll", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- lit pictures over their dark places --------------------------------------------

// Each plate and oval, in windows at scale 1 and 2: at 2 the pictures are
// drawn for the scale and every place doubles.
class LitTable : public RealWindow, public ::testing::WithParamInterface<std::tuple<LitPlace, int>> {
 protected:
  LitTable() { scale = std::get<1>(GetParam()); }
};

TEST_P(LitTable, TheLitPictureCoversItsDarkPlaceExactly) {
  const LitPlace& c = std::get<0>(GetParam());
  HraForm& f = *form;
  ticks(101);  // the intro brings the lifelines in
  ASSERT_EQ(f.lognap.pixelRect().x0, 3);
  ASSERT_EQ(f.lognap.pixelRect().y0, 25);
  // The answers take the pointer as in play, but with no question dealt no
  // answer text lies over the plates.
  for (Control* answer : {&f.a, &f.b, &f.c, &f.d}) answer->Enabled = true;
  pushPointer(SDL_MOUSEMOTION, {300, 300});
  const Frame rest = screen();
  ASSERT_EQ(rest.w, 640 * scale);
  Control& button = *f.find(c.button);
  hover(button);
  const Frame lit = screen();
  const Image& picture = drawingFor(*f.find(c.lit)->Picture.get(), scale);
  ASSERT_EQ(button.Picture.get(), f.find(c.lit)->Picture.get());
  ASSERT_EQ(picture.scale, scale) << "a picture drawn for another scale";

  // Every pixel of the lit picture, over what lay there, at the dark place.
  const Rect inner{c.place.x * scale, c.place.y * scale, c.place.x * scale + picture.pixelWidth(),
                   c.place.y * scale + picture.pixelHeight()};
  int wrong = 0;
  Pixel firstWrong{-1, -1};
  for (int y = 0; y < picture.pixelHeight(); ++y)
    for (int x = 0; x < picture.pixelWidth(); ++x) {
      const int sx = inner.x0 + x, sy = inner.y0 + y;
      const std::uint32_t want = over(picture.argb[std::size_t(y * picture.pixelWidth() + x)], rest.at(sx, sy));
      if (channelDistance(lit.at(sx, sy), want) > 2 && wrong++ == 0) firstWrong = {sx, sy};
    }
  EXPECT_EQ(wrong, 0) << "the lit picture is not at its dark place; first wrong pixel at " << firstWrong.x << ","
                      << firstWrong.y;
  // Two pixels of the form round it stay as they were: nothing of it spills
  // over and nothing of the dark one peeks out.
  const int margin = 2 * scale;
  int changed = 0;
  for (int y = inner.y0 - margin; y < inner.y1 + margin; ++y)
    for (int x = inner.x0 - margin; x < inner.x1 + margin; ++x)
      if (rest.inside(x, y) && !within(x, y, inner)) changed += rest.at(x, y) != lit.at(x, y);
  EXPECT_EQ(changed, 0) << "pixels changed round the lit picture";
  if (HasFailure() || std::getenv("ZK_KEEP_SHOTS")) {
    keepShot(rest, "rest");
    keepShot(lit, "lit");
  }
}

INSTANTIATE_TEST_SUITE_P(Hover, LitTable, ::testing::Combine(::testing::ValuesIn(kLit), ::testing::Values(1, 2)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).button) + "_scale" +
                                  std::to_string(std::get<1>(info.param));
                         });

// ---- the friend's words and End's sound -------------------------------------------

TEST_F(RealWindow, ThePhoneBubbleShowsTheFriendsWordsOnceGrown) {
  HraForm& f = *form;
  ticks(101);
  click(f.nvhrpic);
  const Frame before = screen();
  click(f.napotel);
  ASSERT_EQ(f.telefon.Tag.get(), "zvet");
  for (int i = 0; i < 700 && f.telefon.Tag.get() == "zvet"; ++i) ticks(1);
  ASSERT_EQ(f.telefon.Tag.get(), "zmen") << "the bubble never finished growing";
  const Frame grown = screen();
  // The words as the font draws them, in the bubble's colour, where the
  // bubble shows them: all of them, not a few changed pixels.
  const CaptionSeen words = captionSeen(grown, f.telefon);
  ASSERT_GT(words.solid, 150) << "the friend's words hardly fit the bubble";
  EXPECT_GE(words.shown, words.solid * 9 / 10) << "the friend's words are not on screen";
  EXPECT_LE(captionSeen(before, f.telefon).shown, words.solid / 10) << "they showed before the call";
  if (HasFailure() || std::getenv("ZK_KEEP_SHOTS")) keepShot(grown, "grown");
}

TEST_F(RealWindow, EndPlaysItsWholeSoundBeforeTheWindowGoes) {
  HraForm& f = *form;
  // How long the sound is, from the file the game plays.
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  const std::string file = std::string(ZK_BINARY_DIR) + "/data/spatne.wav";
  ASSERT_NE(SDL_LoadWAV(file.c_str(), &format, &samples, &bytes), nullptr) << SDL_GetError();
  SDL_FreeWAV(samples);
  const double length = double(bytes) / (format.freq * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8));
  ASSERT_GT(length, 0.5);

  const auto started = std::chrono::steady_clock::now();
  click(f.kon);
  const double held = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_TRUE(f.unloaded());
  // The mixer reports the sound done once its last samples are handed to
  // the device, a buffer (46 ms) before they are heard.
  EXPECT_GE(held, length - 0.1) << "End closed after " << held << " s of a " << length << " s sound";
  EXPECT_LE(held, length + 1.0);
}

}  // namespace
}  // namespace zk::testing
