#include "game/art/mock_screen.h"

#include "game/layout.h"

namespace zk::art {

namespace {

struct Placement {
  const char* name;
  int x, y;
};

// A picture where the game lays it, in pixels.
constexpr Placement at(const char* name, int left, int top) { return {name, twipsToPixels(left), twipsToPixels(top)}; }

// A piece the intro slides in, where it comes to rest.
constexpr Placement slidIn(const char* name, const layout::Slide& slide, bool across) {
  const layout::Box& from = slide.start;
  return across ? at(name, layout::slideEnd(from.left, slide.step, slide.stop), from.top)
                : at(name, from.left, layout::slideEnd(from.top, slide.step, slide.stop));
}

// Where the game lays the pictures over its background once the intro is
// over, with answer A and the fifty-fifty lifeline lit.
constexpr Placement kPlacements[] = {
    {"pozadi", 0, 0},
    slidIn("penizebar", layout::kLadder, false),
    at("log", layout::emblemAtRest().left, layout::emblemAtRest().top),
    slidIn("log2", layout::kBanner, true),
    slidIn("lognap", layout::kLifelineColumn, true),
    at("oa", layout::kAnswers[0].image.left, layout::kAnswers[0].image.top),
    at("o50", layout::kLifelineButtons[0].left, layout::kLifelineButtons[0].top),
    at("onh", layout::kNewGame.left, layout::kNewGame.top),
    at("okon", layout::kEnd.left, layout::kEnd.top),
    at("vizit", layout::kCaption.left, layout::kCaption.top),
};

}  // namespace

cairo_surface_t* composeMockScreen(const Album& album) {
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 480);
  cairo_t* cr = cairo_create(screen);
  for (const Placement& p : kPlacements) {
    if (const Picture* picture = album.find(p.name)) {
      cairo_set_source_surface(cr, picture->surface(), p.x, p.y);
      cairo_paint(cr);
    }
  }
  cairo_destroy(cr);
  return screen;
}

}  // namespace zk::art
