// Reads a screenshot of the game (PPM, as `import` takes it) the way the
// game's own drawing says it must look, for the end-to-end checks.
//
//   screen_probe question SHOT WINDOW_X WINDOW_Y SCALE LEVEL
//     Names the right answer to the question the screenshot shows, as a
//     player who knows the whole bank would: every question of the level is
//     drawn as the game's question label draws it, and the one whose letters
//     the screen shows best is taken. Prints "<letter> <likeness>" (the share
//     of its solid pixels shown in the label's colour); exits 0 when a
//     question is recognised (likeness 0.9 or more), else prints "? ..." and
//     exits 1.
//
//   screen_probe plaque SHOT REST WINDOW_X WINDOW_Y SCALE
//     Whether the grown win plaque shows whole and pixel for pixel: its
//     picture, as the window at that scale draws it, laid over REST (the
//     window before the game, nothing over its rings) where the plaque ends
//     its growth, against SHOT. Prints "<wrong> <solid>": solid pixels of the
//     picture and how many of them the screen does not show (the ladder over
//     a part of it, a blur, a shift); exits 0 when none is wrong.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "game/hra_form.h"
#include "platform/sdl/fonts.h"
#include "platform/toolkit/picture.h"
#include "questions/bank.h"

namespace {

struct Shot {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  bool read(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    in >> magic >> w >> h >> maxval;
    if (magic != "P6" || (maxval != 255 && maxval != 65535) || w <= 0 || h <= 0) return false;
    in.get();
    // `import` may write 16 bits a channel, the high byte first.
    const std::size_t bytes = maxval == 255 ? 1 : 2;
    std::vector<unsigned char> raw(std::size_t(w) * std::size_t(h) * 3 * bytes);
    in.read(reinterpret_cast<char*>(raw.data()), std::streamsize(raw.size()));
    rgb.resize(raw.size() / bytes);
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = raw[i * bytes];
    return bool(in);
  }
  // 0xRRGGBB, black off the shot.
  unsigned at(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    const unsigned char* p = &rgb[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3];
    return unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2];
  }
};

// The largest difference of one channel.
int distance(unsigned a, unsigned b) {
  int d = 0;
  for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return d;
}

// A game colour (&H00BBGGRR&) as 0xRRGGBB.
unsigned rgbOf(zk::Color c) { return (c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF); }

// An ARGB picture pixel blended over what lies under it.
unsigned over(std::uint32_t argb, unsigned under) {
  const int a = int(argb >> 24);
  unsigned out = 0;
  for (int shift : {0, 8, 16}) {
    const int top = int((argb >> shift) & 0xFF), bottom = int((under >> shift) & 0xFF);
    out |= unsigned((top * a + bottom * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

class Silent : public zk::Sound {
 public:
  bool PlayWave(const std::string&, bool) override { return true; }
  void playMusic(const std::string&) override {}
};

int question(const Shot& shot, int wx, int wy, int scale, int level, const zk::Control& label) {
  const zk::Control::Rect r = label.pixelRect();
  zk::sdl::FontCache fonts;
  TTF_Font* font = fonts.get(label.Font, scale);
  if (!font) return 2;
  double best = 0;
  char letter = '?';
  for (const zk::Question& q : zk::builtinBank().level(level)) {
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, q.text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* text = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    if (!text) continue;
    // Centred in the label, as the label is drawn at that scale.
    const int x0 = wx + r.x0 * scale + ((r.x1 - r.x0) * scale - text->w) / 2, y0 = wy + r.y0 * scale;
    int solid = 0, shown = 0;
    for (int y = 0; y < text->h; ++y)
      for (int x = 0; x < text->w; ++x) {
        const auto argb = static_cast<const Uint32*>(text->pixels)[y * (text->pitch / 4) + x];
        if ((argb >> 24) < 230) continue;
        ++solid;
        shown += distance(shot.at(x0 + x, y0 + y), rgbOf(label.ForeColor)) <= 40;
      }
    SDL_FreeSurface(text);
    const double likeness = solid ? double(shown) / solid : 0.0;
    if (likeness > best) {
      best = likeness;
      letter = q.correct;
    }
  }
  if (best < 0.9) letter = '?';
  std::printf("%c %.3f\n", letter, best);
  return letter == '?' ? 1 : 0;
}

int plaque(const Shot& shot, const Shot& rest, int wx, int wy, int scale, const zk::Control& vyhra) {
  const zk::Image& picture = zk::drawingFor(*vyhra.Picture.get(), scale);
  if (picture.scale != scale) {
    std::fprintf(stderr, "screen_probe: the plaque has no drawing for scale %d\n", scale);
    return 2;
  }
  // Where the plaque ends its growth: 216 steps of 15 twips each way.
  const int left = zk::twipsToPixels(vyhra.Left) * scale, top = zk::twipsToPixels(vyhra.Top) * scale;
  const int right = zk::twipsToPixels(vyhra.Left + vyhra.Width + 216 * 15) * scale;
  const int bottom = zk::twipsToPixels(vyhra.Top + vyhra.Height + 216 * 15) * scale;
  int solid = 0, wrong = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      // The picture shown as drawn when the plaque is its size; else it is stretched.
      const int px = (x - left) * picture.pixelWidth() / (right - left);
      const int py = (y - top) * picture.pixelHeight() / (bottom - top);
      const std::uint32_t argb = picture.argb[std::size_t(py * picture.pixelWidth() + px)];
      if ((argb >> 24) == 0) continue;
      ++solid;
      wrong += distance(shot.at(wx + x, wy + y), over(argb, rest.at(wx + x, wy + y))) > 3;
    }
  std::printf("%d %d\n", wrong, solid);
  return solid > 0 && wrong == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  Shot shot, rest;
  const bool asked = (mode == "question" && argc == 7) || (mode == "plaque" && argc == 7);
  if (!asked || !shot.read(argv[2]) || (mode == "plaque" && !rest.read(argv[3]))) {
    std::cerr << "usage: screen_probe question SHOT X Y SCALE LEVEL | plaque SHOT REST X Y SCALE\n";
    return 2;
  }
  if (TTF_Init() != 0) return 2;
  Silent silent;
  zk::ClockRandom random;
  zk::HraForm form(zk::HraServices{silent, random, [] { return std::string(); }});
  const int result = mode == "question"
                         ? question(shot, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                                    std::atoi(argv[6]), form.otaz)
                         : plaque(shot, rest, std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), form.vyhra);
  TTF_Quit();
  return result;
}
