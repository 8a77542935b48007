#include "game/art/mock_screen.h"

namespace zk::art {

namespace {

struct Placement {
    const char* name;
    int x, y;
};

// Where the game lays the pictures over its background in the opening
// position, with answer A and the fifty-fifty lifeline lit.
constexpr Placement kPlacements[] = {
    {"pozadi", 0, 0},   {"penizebar", 468, 0}, {"log", 517, 407}, {"log2", -2, 1},
    {"lognap", 3, 25},  {"oa", 166, 395},      {"o50", 3, 25},    {"onh", 8, 464},
    {"okon", 112, 464}, {"vizit", 304, 464},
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
