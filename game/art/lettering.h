// Lettering for the artwork: which typefaces the pictures use, a check that
// they are really installed, and helpers that place text by its visible ink.
#pragma once

#include <cairo.h>

#include <string>

namespace zk::art {

enum class Face { Sans, SansNarrow, Serif };

struct Font {
  Face face = Face::Sans;
  double size = 12;
  bool bold = true;
  double tracking = 0;  // extra space between letters, in pixels
};

// Empty when every face resolves to its real font file and has all the Czech
// letters; otherwise a message saying what is missing.
std::string checkFonts();

// The ink box of a line of text drawn with its origin at (0, 0), baseline at y = 0.
struct Ink {
  double x, y, w, h;
  double advance;
};

Ink measure(cairo_t* cr, const Font& font, const std::string& utf8);

// Adds the outlines of `utf8` to the path, origin of the first letter at (x, baseline).
void textPath(cairo_t* cr, const Font& font, const std::string& utf8, double x, double baseline);

// Origin that puts the ink of the text centred on (cx, cy), rounded to whole pixels
// so small lettering stays sharp.
struct Origin {
  double x, baseline;
};
Origin centredOn(cairo_t* cr, const Font& font, const std::string& utf8, double cx, double cy);

// The largest size (not above font.size) at which the text's ink fits `width`.
Font fitWidth(cairo_t* cr, Font font, const std::string& utf8, double width);

}  // namespace zk::art
