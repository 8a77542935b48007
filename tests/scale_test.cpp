// The window at a larger scale: how large it opens, where the form lies in
// it, the pictures the pack hands out for each scale and the codec that
// carries them, and the painter drawing controls at twice their size.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "platform/sdl/fonts.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/window_scale.h"
#include "platform/toolkit/art_pack.h"
#include "platform/toolkit/pixel_codec.h"

namespace zk {
namespace {

TEST(WindowScale, LargestWholeScaleWithinEightyFivePercent) {
  struct Case {
    int w, h, expected;
  };
  for (Case c : {Case{1024, 768, 1}, Case{1280, 1024, 1}, Case{1920, 1080, 1}, Case{1920, 1200, 2}, Case{2560, 1440, 2},
                 Case{3840, 2160, 3}, Case{5120, 2880, 5}, Case{800, 600, 1}, Case{640, 480, 1}, Case{320, 200, 1}}) {
    EXPECT_EQ(sdl::fittingScale(640, 480, c.w, c.h), c.expected) << c.w << "x" << c.h;
  }
  // 85 % exactly still fits: 1506 × 0.85 = 1280.1
  EXPECT_EQ(sdl::fittingScale(640, 480, 1506, 1130), 2);
  EXPECT_EQ(sdl::fittingScale(640, 480, 1505, 1130), 1);
}

TEST(WindowScale, CommandLine) {
  auto parse = [](std::vector<const char*> args) {
    args.insert(args.begin(), "tarvo");
    return sdl::scaleFromArguments(int(args.size()), const_cast<char**>(args.data()));
  };
  EXPECT_EQ(parse({}), std::nullopt);
  EXPECT_EQ(parse({"--scale", "1"}), 1);
  EXPECT_EQ(parse({"--scale", "3"}), 3);
  EXPECT_EQ(parse({"--scale=2"}), 2);
  for (std::vector<const char*> bad : {std::vector<const char*>{"--scale"},
                                       {"--scale", "0"},
                                       {"--scale", "17"},
                                       {"--scale", "2x"},
                                       {"--scale", "-1"},
                                       {"--scale="}})
    EXPECT_THROW(parse(bad), std::invalid_argument) << bad.back();
}

// --scale N larger than the screen: the largest whole scale that fits it
// whole (not the 85 % the window opens at unasked); one that fits stays.
TEST(WindowScale, AskedScaleIsClampedToTheScreen) {
  struct Case {
    int asked, w, h, expected;
  };
  for (Case c : {Case{4, 1024, 768, 1}, Case{16, 1024, 768, 1}, Case{2, 1024, 768, 1}, Case{1, 1024, 768, 1},
                 Case{4, 2560, 1440, 3}, Case{3, 2560, 1440, 3}, Case{2, 2560, 1440, 2}, Case{16, 3840, 2160, 4},
                 Case{3, 600, 400, 1}})
    EXPECT_EQ(sdl::scaleThatFits(c.asked, 640, 480, c.w, c.h), c.expected) << c.asked << " on " << c.w << "x" << c.h;
}

TEST(View, FitsTheFormCentredAndMapsPointsBothWays) {
  using sdl::fitView;
  const sdl::View plain = fitView(640, 480, 640, 480);
  EXPECT_EQ(plain.scale, 1);
  EXPECT_EQ(plain.x, 0);
  const sdl::View larger = fitView(640, 480, 1024, 768);  // too small for 2: centred at 1
  EXPECT_EQ(larger.scale, 1);
  EXPECT_EQ(larger.x, 192);
  EXPECT_EQ(larger.y, 144);
  EXPECT_EQ(larger.fromX(192 + 166), 166);
  const sdl::View window2 = fitView(640, 480, 1280, 960);
  EXPECT_EQ(window2.scale, 2);
  EXPECT_EQ(window2.x + window2.y, 0);
  const sdl::View full = fitView(640, 480, 2560, 1440);
  EXPECT_EQ(full.scale, 3);
  EXPECT_EQ(full.x, 320);
  EXPECT_EQ(full.y, 0);
  // Every window pixel of a form pixel maps back to it; the margin lies outside the form.
  for (int formX : {0, 1, 166, 639})
    for (int k = 0; k < 3; ++k) EXPECT_EQ(full.fromX(full.toX(formX) + k), formX);
  EXPECT_EQ(full.fromX(319), -1);
  EXPECT_EQ(full.fromX(0), -107);
  EXPECT_EQ(full.fromX(320 + 1920), 640);
}

TEST(PixelCodec, RoundTripsEveryKindOfPixel) {
  std::vector<std::uint32_t> pixels;
  std::mt19937 rng(7);
  pixels.insert(pixels.end(), 200, 0xFF000040);                                                  // long runs
  for (int i = 0; i < 300; ++i) pixels.push_back(0xFF102030 + std::uint32_t(i % 3) * 0x010101);  // small steps
  for (int i = 0; i < 300; ++i) pixels.push_back(0xFF000000 | (std::uint32_t(i * 7) << 8) | std::uint32_t(i * 5));
  for (int i = 0; i < 300; ++i) pixels.push_back(rng());                            // anything, alpha too
  for (int i = 0; i < 100; ++i) pixels.push_back(i % 2 ? 0x00000000 : 0xFFFFFFFF);  // alternating: the table
  pixels.push_back(0xFFFF00FF);                                                     // wrapping channels
  pixels.push_back(0xFF0001FE);
  const std::vector<std::uint8_t> bytes = encodePixels(pixels);
  EXPECT_EQ(decodePixels(bytes.data(), bytes.size(), pixels.size()), pixels);
  EXPECT_LT(bytes.size(), pixels.size() * 4);
  // Broken data is refused, never read past.
  EXPECT_THROW(decodePixels(bytes.data(), bytes.size() - 1, pixels.size()), std::runtime_error);
  EXPECT_THROW(decodePixels(bytes.data(), bytes.size(), pixels.size() + 1), std::runtime_error);
  EXPECT_THROW(decodePixels(bytes.data(), bytes.size(), pixels.size() - 1), std::runtime_error);
  const std::uint8_t unknown[] = {0xE5};
  EXPECT_THROW(decodePixels(unknown, 1, 1), std::runtime_error);
}

// The pack's pictures at each scale: the same layout size, pixels drawn for
// the scale (or one dividing it), and the same picture again when asked again.
TEST(ArtPackScales, EachScaleTakesTheLargestDrawnScaleDividingIt) {
  const Picture background = artPicture("pozadi");
  EXPECT_EQ(artPicture("pozadi"), background);
  struct Case {
    int scale, drawn;
  };
  for (Case c : {Case{1, 1}, Case{2, 2}, Case{3, 1}, Case{4, 2}, Case{6, 2}}) {
    const Image& drawing = drawingFor(*background, c.scale);
    EXPECT_EQ(drawing.width, 640);
    EXPECT_EQ(drawing.height, 480);
    EXPECT_EQ(drawing.scale, c.drawn) << "window scale " << c.scale;
    EXPECT_EQ(drawing.argb.size(), std::size_t(640 * c.drawn) * std::size_t(480 * c.drawn));
    EXPECT_EQ(&drawingFor(*artPicture("pozadi"), c.scale), &drawing) << "decoded once";
  }
  // At scale 2 the picture is drawn anew, not blown up: its 2 × 2 blocks differ inside.
  const Image& plate = drawingFor(*artPicture("oa"), 2);
  int blocksNotFlat = 0;
  for (int y = 0; y < plate.height; ++y)
    for (int x = 0; x < plate.width; ++x) {
      const auto at = [&](int dx, int dy) {
        return plate.argb[std::size_t(2 * y + dy) * std::size_t(plate.pixelWidth()) + std::size_t(2 * x + dx)];
      };
      blocksNotFlat += !(at(0, 0) == at(1, 0) && at(0, 0) == at(0, 1) && at(0, 0) == at(1, 1));
    }
  EXPECT_GT(blocksNotFlat, plate.width * plate.height / 10);
}

// Pointers and other pictures for a window at a scale they were not drawn
// for: enlarged by whole pixels from the scale that divides it.
TEST(PixelsAtScale, EnlargeByWholePixelsFromADividingScale) {
  Image once;
  once.width = 2;
  once.height = 1;
  once.argb = {0xFF000001, 0xFF000002};
  EXPECT_EQ(pixelsAtScale(once, 1), once.argb);
  const std::uint32_t a = 0xFF000001, b = 0xFF000002;
  EXPECT_EQ(pixelsAtScale(once, 3), (std::vector<std::uint32_t>{a, a, a, b, b, b, a, a, a, b, b, b, a, a, a, b, b, b}));
  Image twice;
  twice.width = 1;
  twice.height = 1;
  twice.scale = 2;
  twice.argb = {1, 2, 3, 4};
  EXPECT_EQ(pixelsAtScale(twice, 2), twice.argb) << "drawn for the scale: as drawn";
  EXPECT_EQ(pixelsAtScale(twice, 4), (std::vector<std::uint32_t>{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));
  EXPECT_TRUE(pixelsAtScale(twice, 3).empty());
  EXPECT_TRUE(pixelsAtScale(twice, 1).empty());
}

// The painter at scale 2: a picture lies at twice its place, whole, drawn
// from its drawing for that scale, and text is drawn from a font twice the
// size. At scale 1 the same control shows the picture as the form holds it.
TEST(ScaledPainter, DrawsControlsAtTwiceTheirPlaceAndSize) {
  ASSERT_EQ(TTF_Init(), 0);
  Form form("f");
  auto image = std::make_shared<Image>();
  image->width = 4;
  image->height = 3;
  image->scale = 2;
  image->argb.assign(8 * 6, 0xFF00FF00);
  image->argb[0] = 0xFFFF0000;            // the top-left pixel red
  auto once = std::make_shared<Image>();  // the same picture drawn for scale 1: all blue
  once->width = 4;
  once->height = 3;
  once->argb.assign(4 * 3, 0xFF0000FF);
  once->drawnLarger = [image](int windowScale) { return windowScale % 2 == 0 ? Picture(image) : nullptr; };
  Control& pic = form.add("pic", Kind::Image);
  pic.place(150, 300, 60, 45);  // pixel 10, 20
  pic.Picture.init(once);
  Control& text = form.add("text", Kind::Label);
  text.place(0, 900, 3000, 600);
  text.Caption.init("Jablko");
  text.ForeColor.init(0x00FFFFFF);
  text.BackStyle.init(0);
  text.Font.init(Font{"MS Sans Serif", 8.25, false, false, 238});
  form.BackColor = 0x00400000;
  form.Width = 640 * 15;
  form.Height = 480 * 15;

  auto shoot = [&](int scale, int& textRows) {
    const int w = 640 * scale, h = 480 * scale;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<std::uint32_t> px(std::size_t(w) * std::size_t(h));
    {
      sdl::Painter painter(renderer);
      painter.setView(sdl::fitView(640, 480, w, h));
      painter.paint(form, w, h);
      SDL_RenderFlush(renderer);
    }
    for (int y = 0; y < h; ++y)
      std::memcpy(&px[std::size_t(y) * std::size_t(w)], static_cast<char*>(surface->pixels) + y * surface->pitch,
                  std::size_t(w) * 4);
    textRows = 0;
    for (int y = 60 * scale; y < 100 * scale; ++y) {
      bool any = false;
      for (int x = 0; x < 200 * scale; ++x)
        any = any || (px[std::size_t(y) * std::size_t(w) + std::size_t(x)] & 0xFF) > 200;
      textRows += any;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return px;
  };
  int rows1 = 0, rows2 = 0;
  const auto px1 = shoot(1, rows1);
  EXPECT_EQ(px1[20 * 640 + 10] & 0xFFFFFF, 0x0000FFu) << "at scale 1, the drawing for scale 1";
  EXPECT_EQ(px1[22 * 640 + 13] & 0xFFFFFF, 0x0000FFu);
  const auto px = shoot(2, rows2);
  auto at = [&](int x, int y) { return px[std::size_t(y) * 1280 + std::size_t(x)] & 0xFFFFFF; };
  EXPECT_EQ(at(20, 40), 0xFF0000u) << "the picture's first pixel at twice its place";
  EXPECT_EQ(at(21, 40), 0x00FF00u) << "the drawing for scale 2, not blown up";
  EXPECT_EQ(at(27, 45), 0x00FF00u);
  EXPECT_EQ(at(28, 40), 0x000040u) << "the picture ends at twice its width";
  EXPECT_EQ(at(19, 40), 0x000040u);
  EXPECT_GE(rows2, 2 * rows1 - 2) << "text twice as tall";
  EXPECT_GT(rows1, 5);
  TTF_Quit();
}

// A full-screen window larger than the form at any scale: the form lies in
// the middle and the margin shows the back colour only, even where a hidden
// field lies beyond the form's edge (the game keeps its state there).
TEST(ScaledPainter, CentresTheFormAndKeepsTheMarginClear) {
  Form form("f");
  form.BackColor = 0x00400000;
  form.Width = 640 * 15;
  form.Height = 480 * 15;
  Control& corner = form.add("corner", Kind::Label);
  corner.place(0, 0, 150, 150);  // the form's top-left 10 × 10 pixels, red
  corner.BackStyle.init(1);
  corner.BackColor.init(0x000000FF);
  Control& beyond = form.add("beyond", Kind::Label);
  beyond.place(2640, 7995, 675, 195);  // below the form's bottom edge, white
  beyond.BackStyle.init(1);
  beyond.BackColor.init(0x00FFFFFF);
  struct Case {
    int w, h, scale, x, y;
  };
  for (Case c : {Case{1024, 768, 1, 192, 144}, Case{1366, 768, 1, 363, 144}, Case{1360, 768, 1, 360, 144},
                 Case{2560, 1440, 3, 320, 0}, Case{1920, 1200, 2, 320, 120}}) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    const sdl::View view = sdl::fitView(640, 480, c.w, c.h);
    EXPECT_EQ(view.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_EQ(view.x, c.x) << c.w << "x" << c.h;
    EXPECT_EQ(view.y, c.y) << c.w << "x" << c.h;
    {
      sdl::Painter painter(renderer);
      painter.setView(view);
      painter.paint(form, c.w, c.h);
      SDL_RenderFlush(renderer);
    }
    auto at = [&](int x, int y) {
      return *reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface->pixels) + y * surface->pitch +
                                                     x * 4) &
             0xFFFFFF;
    };
    EXPECT_EQ(at(view.x, view.y), 0xFF0000u) << c.w << "x" << c.h << ": the form's corner in its place";
    int foreign = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const bool inForm = x >= view.x && x < view.x + 640 * view.scale && y >= view.y &&
                            y < view.y + 480 * view.scale;
        if (!inForm && at(x, y) != 0x000040u) ++foreign;
      }
    EXPECT_EQ(foreign, 0) << c.w << "x" << c.h << ": pixels of the margin not navy";
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
}

}  // namespace
}  // namespace zk
