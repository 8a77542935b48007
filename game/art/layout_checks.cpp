#include "game/art/layout_checks.h"

#include "game/art/pack_writer.h"
#include "game/art/plaque.h"
#include "game/art/plates.h"
#include "game/colours.h"
#include "game/layout.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace zk::art {

namespace {

// A colour of the game window (&H00BBGGRR&) as an opaque pixel of a picture.
constexpr unsigned pixelOf(std::uint32_t bgr) {
  return 0xFF000000u | (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
}

constexpr unsigned kNavyPixel = pixelOf(zk::colour::navy);
constexpr unsigned kBrightBluePixel = pixelOf(zk::colour::brightBlue);

// How far the emblem's lettering and ring keep from the edges of the part
// seen at rest, in pixels, so that a pixel more or less at the window's
// edge never cuts a letter.
constexpr int kEmblemLetteringMargin = 3;

struct Expected {
  const char* name;
  int width, height;
  Cover cover;
};

constexpr Expected kExpected[] = {
    {"pozadi", 640, 480, Cover::Opaque},
    {"nappub", 185, 97, Cover::Opaque},
    {"sloup", 20, 67, Cover::Opaque},
    {"penizebar", 172, 341, Cover::Opaque},
    {"vyhra", kPlaqueWidth, kPlaqueHeight, Cover::Cutout},
    {"vizit", 183, 12, Cover::Opaque},
    {"log", 122, 73, Cover::Opaque},
    {"log2", 258, 17, Cover::Opaque},
    {"lognap", 69, 109, Cover::Opaque},
    {"o50", 69, 29, Cover::Opaque},
    {"otel", 69, 29, Cover::Opaque},
    {"opub", 69, 29, Cover::Opaque},
    {"oa", 102, 21, Cover::Opaque},
    {"ob", 102, 21, Cover::Opaque},
    {"oc", 102, 21, Cover::Opaque},
    {"od", 102, 21, Cover::Opaque},
    {"spravna_a", 102, 21, Cover::Opaque},
    {"spravna_b", 102, 21, Cover::Opaque},
    {"spravna_c", 102, 21, Cover::Opaque},
    {"spravna_d", 102, 21, Cover::Opaque},
    {"onh", 67, 12, Cover::Opaque},
    {"onh2", 67, 12, Cover::Opaque},
    {"okon", 45, 12, Cover::Opaque},
    {"okon2", 45, 12, Cover::Opaque},
    {"ikona", 32, 32, Cover::Cutout},
    {"sipka", 32, 32, Cover::Cutout},
    {"ruka", 32, 32, Cover::Cutout},
    {"setup_pozadi", 182, 104, Cover::Opaque},
    {"setup_ikona", 32, 32, Cover::Cutout},
};

unsigned alpha(unsigned pixel) { return pixel >> 24; }
unsigned brightness(unsigned p) { return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF); }

std::string at(const char* what, int x, int y) {
  return std::string(what) + " at (" + std::to_string(x) + "," + std::to_string(y) + ")";
}

void checkNamesAndSizes(const Album& album, std::vector<std::string>& problems) {
  for (const Expected& e : kExpected) {
    const Picture* p = album.find(e.name);
    if (!p) problems.push_back(std::string(e.name) + " is missing");
    else if (p->width() != e.width || p->height() != e.height || p->cover() != e.cover)
      problems.push_back(std::string(e.name) + " has the wrong size or kind");
  }
  if (album.pictures().size() != std::size(kExpected))
    problems.push_back("the album holds pictures the game does not know");
}

void checkBackground(const Picture& bg, std::vector<std::string>& problems) {
  for (int y = 462; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (bg.pixel(x, y) != kNavyPixel) return problems.push_back(at("bottom row not navy", x, y));
  for (int y = 0; y <= 14; ++y)
    for (int x = 328; x <= 464; ++x)
      if (brightness(bg.pixel(x, y)) > 120) return problems.push_back(at("date strip not dark", x, y));
}

// The box round the gold lettering at the left end of a plate.
struct Box {
  int left = 1000, top = 1000, right = -1, bottom = -1;
};

Box letterBox(const Picture& p, int x0, int y0) {
  Box box;
  for (int y = 0; y < kPlateHeight; ++y)
    for (int x = 0; x < 30; ++x) {
      const unsigned px = p.pixel(x0 + x, y0 + y);
      const unsigned r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
      if (r > 170 && g > 120 && b < 110) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
    }
  return box;
}

void checkPlates(const Picture& bg, const Album& album, std::vector<std::string>& problems) {
  // Lighting a plate must not make its letter jump.
  for (const PlateSpot& spot : kPlateSpots)
    for (const char* name : {spot.litName, spot.rightName}) {
      const Picture* lit = album.find(name);
      if (!lit) continue;
      const Box dark = letterBox(bg, spot.x, spot.y), bright = letterBox(*lit, 0, 0);
      if (dark.right < 0 || std::abs(dark.left - bright.left) > 1 || std::abs(dark.top - bright.top) > 1 ||
          std::abs(dark.right - bright.right) > 1 || std::abs(dark.bottom - bright.bottom) > 1)
        problems.push_back(std::string(name) + ": letter moves when the plate lights up");
    }
}

void checkLadder(const Picture& ladder, std::vector<std::string>& problems) {
  // Every rule runs at least under the shortest rows' amounts, which start at 128.
  for (int y = 112; y <= 292; y += 12) {
    for (int x = 128; x < 172; ++x)
      if (ladder.pixel(x, y) != kBrightBluePixel) return problems.push_back(at("ladder rule broken", x, y));
    if (y < 292 && brightness(ladder.pixel(130, y + 6)) >= brightness(kBrightBluePixel))
      problems.push_back(at("ladder row too bright for the amounts", 130, y + 6));
  }
}

// The grown win plaque ends left of the prize ladder, which lies over it.
void checkPlaque(const Picture& plaque, std::vector<std::string>& problems) {
  for (int y = 0; y < plaque.height(); ++y)
    for (int x = kPlaqueClearOfLadder; x < plaque.width(); ++x)
      if (alpha(plaque.pixel(x, y)) != 0) return problems.push_back(at("plaque under the ladder", x, y));
}

void checkLifelineGaps(const Picture& column, std::vector<std::string>& problems) {
  // The lit oval is shown one pixel up and left, so the last column and the
  // rows below each oval must be bare.
  for (int y = 0; y < column.height(); ++y) {
    const bool gapRow = y % 40 >= 28;
    for (int x = 0; x < column.width(); ++x)
      if ((gapRow || x == column.width() - 1) && column.pixel(x, y) != kNavyPixel)
        return problems.push_back(at("lifeline oval outside its bounds", x, y));
  }
}

void checkPointer(const Picture& p, int hotX, int hotY, std::vector<std::string>& problems) {
  if (alpha(p.pixel(hotX, hotY)) < 160) problems.push_back(at(p.name().c_str(), hotX, hotY) + ": hot spot is bare");
  // Nothing may reach further up-left than the hot spot.
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      if (x + y < hotX + hotY - 1 && alpha(p.pixel(x, y)) > 64)
        return problems.push_back(at(p.name().c_str(), x, y) + " reaches past the hot spot");
}

// The arrow lies wholly below and right of its tip.
void checkArrowQuarter(const Picture& arrow, std::vector<std::string>& problems) {
  for (int y = 0; y < arrow.height(); ++y)
    for (int x = 0; x < arrow.width(); ++x)
      if ((x < layout::kArrowTip.left || y < layout::kArrowTip.top) && alpha(arrow.pixel(x, y)) != 0)
        return problems.push_back(at("arrow outside its quarter", x, y));
}

// Where the emblem's picture shows once the intro has left it at rest, in
// the picture's own pixels: inside its control's box, and inside the window
// less a margin, so nothing that reads ever touches the window's edge.
// Twips go to pixels either by rounding down or to the nearest pixel; the
// part kept is the one that shows either way.
struct Part {
  int x0, y0, x1, y1;
};

Part emblemSeenAtRest(const Picture& emblem, int margin) {
  const auto down = [](int twips) { return twips / 15; };
  const auto nearest = [](int twips) { return (2 * twips + 15) / 30; };
  constexpr layout::Place rest = layout::emblemAtRest();
  constexpr layout::Box box = layout::kEmblem.start;
  Part seen{0, 0, emblem.width(), emblem.height()};
  for (const auto& toPixels : {std::function<int(int)>(down), std::function<int(int)>(nearest)}) {
    const int left = toPixels(rest.left), top = toPixels(rest.top);
    seen.x0 = std::max(seen.x0, margin - left);
    seen.y0 = std::max(seen.y0, margin - top);
    seen.x1 = std::min(
        {seen.x1, toPixels(rest.left + box.width) - left, toPixels(layout::kWindowWidth) - margin - left});
    seen.y1 = std::min(
        {seen.y1, toPixels(rest.top + box.height) - top, toPixels(layout::kWindowHeight) - margin - top});
  }
  return seen;
}

// Gold: the lettering, the ring and the ear of wheat; the sphere is blue and
// the field navy.
bool gold(unsigned p) {
  const unsigned r = (p >> 16) & 0xFF, b = p & 0xFF;
  return r > 90 && r > b + 40;
}

// Everything that reads on the emblem lies inside the part seen at rest.
void checkEmblem(const Picture& emblem, std::vector<std::string>& problems) {
  const Part seen = emblemSeenAtRest(emblem, kEmblemLetteringMargin);
  for (int y = 0; y < emblem.height(); ++y)
    for (int x = 0; x < emblem.width(); ++x)
      if (gold(emblem.pixel(x, y)) && (x < seen.x0 || x >= seen.x1 || y < seen.y0 || y >= seen.y1))
        return problems.push_back(at("emblem lettering", x, y) + " falls outside the part seen at rest, " + "columns " +
                                  std::to_string(seen.x0) + " to " + std::to_string(seen.x1 - 1) + " and rows " +
                                  std::to_string(seen.y0) + " to " + std::to_string(seen.y1 - 1) + " of the picture");
}

}  // namespace

std::vector<std::string> checkLayout(const Album& album) {
  std::vector<std::string> problems;
  checkNamesAndSizes(album, problems);
  if (std::string holes = findHoles(album); !holes.empty()) problems.push_back(holes);
  if (const Picture* bg = album.find("pozadi")) {
    checkBackground(*bg, problems);
    checkPlates(*bg, album, problems);
  }
  if (const Picture* ladder = album.find("penizebar")) checkLadder(*ladder, problems);
  if (const Picture* plaque = album.find("vyhra")) checkPlaque(*plaque, problems);
  if (const Picture* column = album.find("lognap")) checkLifelineGaps(*column, problems);
  if (const Picture* arrow = album.find("sipka")) {
    checkPointer(*arrow, layout::kArrowTip.left, layout::kArrowTip.top, problems);
    checkArrowQuarter(*arrow, problems);
  }
  if (const Picture* hand = album.find("ruka"))
    checkPointer(*hand, layout::kFingerTip.left, layout::kFingerTip.top, problems);
  if (const Picture* emblem = album.find("log")) checkEmblem(*emblem, problems);
  return problems;
}

}  // namespace zk::art
