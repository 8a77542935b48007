/*
 * A Picture owns a cairo image surface of width × height pixels times its scale, plus a drawing
 * context scaled to match; opaque pictures start flooded navy and cut-outs start clear. The Album
 * makes every picture at its own scale and keeps them in the order they were added. Pictures are
 * found by a linear search on name. drawAll runs each group's drawing function in one fixed order,
 * and pixel reads a finished picture back as straight colour.
 */
#include "game/art/album.h"

#include "game/art/paint.h"

#include <algorithm>
#include <cstdint>

namespace zk::art {

Picture::Picture(std::string name, int width, int height, Cover cover, int scale)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      scale_(scale),
      cover_(cover),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale)),
      cr_(cairo_create(surface_)) {
  // Scaling once here lets all later drawing use window units while covering scale × scale surface
  // pixels for each unit.
  cairo_scale(cr_, scale, scale);
  if (cover == Cover::Opaque) flood(cr_, colour::kNavy);
}

Picture::~Picture() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

unsigned Picture::pixel(int x, int y) const {
  // Flushing first makes any pending drawing land in memory before the raw bytes are read.
  cairo_surface_flush(surface_);
  const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
  const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
  const unsigned a = p >> 24;
  // A fully transparent pixel comes back as 0, which also keeps the division below from dividing
  // by zero.
  if (a == 0) return 0;
  // Cairo keeps colour multiplied by alpha; the pack wants it straight.
  auto straight = [a](unsigned c) { return std::min(255u, (c * 255 + a / 2) / a); };
  const unsigned r = straight((p >> 16) & 0xFF);
  const unsigned g = straight((p >> 8) & 0xFF);
  const unsigned b = straight(p & 0xFF);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

Picture& Album::add(const std::string& name, int width, int height, Cover cover) {
  // Each picture sits behind a unique_ptr, so the returned reference stays valid as the vector
  // grows.
  pictures_.push_back(std::make_unique<Picture>(name, width, height, cover, scale_));
  return *pictures_.back();
}

const Picture* Album::find(const std::string& name) const {
  // The first picture added under a name wins; nullptr means none has it.
  for (const auto& p : pictures_)
    if (p->name() == name) return p.get();
  return nullptr;
}

void drawAll(Album& album) {
  drawBackground(album);
  drawAnswerPlates(album);
  drawLadder(album);
  drawPoll(album);
  drawLifelines(album);
  drawEmblem(album);
  drawTitles(album);
  drawPointers(album);
  drawSetupArt(album);
}

}  // namespace zk::art
