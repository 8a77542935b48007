/*
 * Picks a Liberation family for each Face, checks that each one really opens through FreeType
 * under its own name and has every Czech letter, and lays text out one UTF-8 character at a time
 * so tracking can be added between letters. measure and textPath step the pen the same way, by
 * x_advance plus tracking, so measured ink matches the drawn outlines; centredOn and fitWidth are
 * built on measure. Each set of font changes is wrapped in cairo_save and cairo_restore, so the
 * caller's font stays as it was.
 */
#include "game/art/lettering.h"

#include <cairo-ft.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zk::art {

namespace {

const char* familyOf(Face face) {
  switch (face) {
    case Face::Sans:
      return "Liberation Sans";
    case Face::SansNarrow:
      return "Liberation Sans Narrow";
    case Face::Serif:
      return "Liberation Serif";
  }
  // Reached only for a value outside the enum, which falls back to plain Sans.
  return "Liberation Sans";
}

void useFont(cairo_t* cr, const Font& font) {
  cairo_select_font_face(cr, familyOf(font.face), CAIRO_FONT_SLANT_NORMAL,
                         font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, font.size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  // Metrics hinting off keeps advances fractional, so spacing follows the tracking exactly.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// Splits UTF-8 text into single characters, each still UTF-8 encoded.
std::vector<std::string> letters(const std::string& utf8) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < utf8.size();) {
    // The lead byte sets the length: Č starts with 0xC4, so it takes two bytes. ASCII and stray
    // continuation bytes count as one, and substr clips a cut-off tail.
    std::size_t n = 1;
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead >= 0xF0) n = 4;
    else if (lead >= 0xE0) n = 3;
    else if (lead >= 0xC0) n = 2;
    out.push_back(utf8.substr(i, n));
    i += n;
  }
  return out;
}

// Every letter the game's lettering uses, plus the rest of the Czech alphabet.
constexpr const char* kCzechSample = "ABCDEFGHIJKLMNOPQRSTUVWXYZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ áčďéěíňóřšťúůýž 0123456789:!·";

std::string checkFace(Face face) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_t* cr = cairo_create(s);
  useFont(cr, {face, 20, true, 0});
  std::string problem;
  cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr);
  // Only a FreeType font can be locked below to read its real family name.
  if (cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS ||
      cairo_scaled_font_get_type(scaled) != CAIRO_FONT_TYPE_FT) {
    problem = "cannot open a FreeType font for \"" + std::string(familyOf(face)) + "\"";
  } else {
    FT_Face ft = cairo_ft_scaled_font_lock_face(scaled);
    const std::string found = ft && ft->family_name ? ft->family_name : "(none)";
    cairo_ft_scaled_font_unlock_face(scaled);
    // When the named family is missing, a substitute's name shows up here, which this comparison
    // catches.
    if (found != familyOf(face)) {
      problem = "font \"" + std::string(familyOf(face)) + "\" is not installed (got \"" + found +
                "\" instead; install fonts-liberation)";
    }
  }
  if (problem.empty()) {
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    cairo_scaled_font_text_to_glyphs(scaled, 0, 0, kCzechSample, -1, &glyphs, &count, nullptr, nullptr, nullptr);
    // Glyph index 0 is the missing-glyph box, so one absent letter fails the whole face.
    for (int i = 0; i < count; ++i)
      if (glyphs[i].index == 0) problem = std::string(familyOf(face)) + " lacks Czech letters";
    cairo_glyph_free(glyphs);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return problem;
}

}  // namespace

std::string checkFonts() {
  for (Face face : {Face::Sans, Face::SansNarrow, Face::Serif})
    if (auto problem = checkFace(face); !problem.empty()) return problem;
  return {};
}

Ink measure(cairo_t* cr, const Font& font, const std::string& utf8) {
  cairo_save(cr);
  useFont(cr, font);
  // Blank letters such as spaces move the pen but never widen the ink box.
  double pen = 0, left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (const std::string& letter : letters(utf8)) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, letter.c_str(), &e);
    if (e.width > 0 && e.height > 0) {
      left = std::min(left, pen + e.x_bearing);
      right = std::max(right, pen + e.x_bearing + e.width);
      top = std::min(top, e.y_bearing);
      bottom = std::max(bottom, e.y_bearing + e.height);
    }
    pen += e.x_advance + font.tracking;
  }
  cairo_restore(cr);
  // Text with no ink at all keeps its advance but gets an empty box at the origin.
  if (right < left) return {0, 0, 0, 0, pen};
  // The tracking added after the last letter is taken back off, so "AB" at tracking 0.6 advances
  // by A plus B plus 0.6.
  return {left, top, right - left, bottom - top, pen - font.tracking};
}

void textPath(cairo_t* cr, const Font& font, const std::string& utf8, double x, double baseline) {
  cairo_save(cr);
  useFont(cr, font);
  double pen = x;
  for (const std::string& letter : letters(utf8)) {
    cairo_move_to(cr, pen, baseline);
    cairo_text_path(cr, letter.c_str());
    cairo_text_extents_t e;
    cairo_text_extents(cr, letter.c_str(), &e);
    pen += e.x_advance + font.tracking;
  }
  cairo_restore(cr);
}

Origin centredOn(cairo_t* cr, const Font& font, const std::string& utf8, double cx, double cy) {
  const Ink ink = measure(cr, font, utf8);
  // With ink 40 wide starting at x 1 and cx 118, x comes to round(118 - 20 - 1) = 97.
  return {std::round(cx - ink.w / 2 - ink.x), std::round(cy - ink.h / 2 - ink.y)};
}

Font fitWidth(cairo_t* cr, Font font, const std::string& utf8, double width) {
  while (font.size > 4 && measure(cr, font, utf8).w > width) font.size -= 0.25;
  return font;
}

}  // namespace zk::art
