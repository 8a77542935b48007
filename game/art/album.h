// The album: every picture of the game, drawn once, in a fixed order.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

namespace zk::art {

// Opaque pictures are laid straight onto the window and must have no holes;
// pointers and icons are cut out and carry alpha.
enum class Cover { Opaque, Cutout };

// A picture is laid out in the pixels of a window at scale 1 (width and
// height), and drawn for a window `scale` times larger: its surface has
// scale × scale pixels for each of those, and its drawing context is scaled
// to match, so the same drawing code makes every scale.
class Picture {
 public:
  Picture(std::string name, int width, int height, Cover cover, int scale = 1);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int scale() const { return scale_; }
  int pixelWidth() const { return width_ * scale_; }
  int pixelHeight() const { return height_ * scale_; }
  Cover cover() const { return cover_; }
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }

  // The pixel at (x, y) of the surface as 0xAARRGGBB with straight (not
  // premultiplied) colour.
  unsigned pixel(int x, int y) const;

 private:
  std::string name_;
  int width_, height_, scale_;
  Cover cover_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

class Album {
 public:
  explicit Album(int scale = 1) : scale_(scale) {}
  int scale() const { return scale_; }
  // Adds a picture; opaque ones start as a navy field, cut-outs as clear.
  Picture& add(const std::string& name, int width, int height, Cover cover = Cover::Opaque);
  const Picture* find(const std::string& name) const;
  const std::vector<std::unique_ptr<Picture>>& pictures() const { return pictures_; }

 private:
  int scale_;
  std::vector<std::unique_ptr<Picture>> pictures_;
};

// Each group of pictures is drawn by its own file.
void drawBackground(Album& album);    // pozadi
void drawAnswerPlates(Album& album);  // oa, ob, oc, od and the right answers' spravna_a .. spravna_d
void drawLadder(Album& album);        // penizebar
void drawPoll(Album& album);          // nappub, sloup
void drawLifelines(Album& album);     // lognap, o50, otel, opub
void drawEmblem(Album& album);        // log, ikona
void drawTitles(Album& album);        // log2, vizit, vyhra, onh, onh2, okon, okon2
void drawPointers(Album& album);      // sipka, ruka
void drawSetupArt(Album& album);      // setup_pozadi, setup_ikona

// Draws every picture of the game.
void drawAll(Album& album);

}  // namespace zk::art
