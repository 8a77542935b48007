/*
 * Every design is drawn at each theme size onto its own ARGB image and written as a PNG, then
 * drawn once more onto an SVG surface, all through one shared painting step. Each file goes into
 * the folder the hicolor layout expects, and the folder is made first if it is missing. Every
 * failure is turned into a message. The first message stops all further writing, while files
 * already written stay in place.
 */
#include "game/art/desktop_icons.h"

#include "game/art/icons.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <system_error>

namespace zk::art {

namespace {

// Designs are laid out in 32 units; paintOn scales by size / 32, so size 256 gives a factor of 8
// and size 16 gives 0.5.
constexpr double kDesignSize = 32;

struct Design {
  const char* name;
  void (*paint)(cairo_t*);
};

constexpr Design kDesigns[] = {{"tarvo", paintGameIcon}, {"tarvo-setup", paintSetupIcon}};

// Paints a design onto a fresh surface scaled to `size`, and finishes it;
// returns cairo's verdict on the whole drawing.
cairo_status_t paintOn(cairo_surface_t* surface, const Design& design, double size) {
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, size / kDesignSize, size / kDesignSize);
  design.paint(cr);
  // The context's status is taken before it is destroyed, because it cannot be asked once it is
  // gone.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  // The surface's status is read only when the drawing itself succeeded, so the first error is the
  // one reported.
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  return status;
}

std::string folderFor(const std::filesystem::path& folder) {
  std::error_code ec;
  // The error_code overload does not throw, and an existing folder is not an error.
  std::filesystem::create_directories(folder, ec);
  return ec ? "cannot make " + folder.string() + ": " + ec.message() : std::string();
}

std::string writePng(const std::filesystem::path& hicolor, const Design& design, int size) {
  // For example, size 48 gives <hicolor>/48x48/apps/tarvo.png.
  const std::filesystem::path folder = hicolor / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
  if (std::string problem = folderFor(folder); !problem.empty()) return problem;
  const std::string file = (folder / (std::string(design.name) + ".png")).string();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_status_t status = paintOn(surface, design, size);
  // The PNG is written only when painting succeeded.
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  return status == CAIRO_STATUS_SUCCESS ? std::string()
                                        : "cannot write " + file + ": " + cairo_status_to_string(status);
}

std::string writeSvg(const std::filesystem::path& hicolor, const Design& design) {
  const std::filesystem::path folder = hicolor / "scalable" / "apps";
  if (std::string problem = folderFor(folder); !problem.empty()) return problem;
  const std::string file = (folder / (std::string(design.name) + ".svg")).string();
  cairo_surface_t* surface = cairo_svg_surface_create(file.c_str(), kDesignSize, kDesignSize);
  // Pixel units make the SVG's 32 × 32 size read as 32 px.
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_status_t status = paintOn(surface, design, kDesignSize);
  cairo_surface_finish(surface);  // writes the file
  // Errors in writing the file surface only after finishing, so the surface's status is read
  // again.
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  return status == CAIRO_STATUS_SUCCESS ? std::string()
                                        : "cannot write " + file + ": " + cairo_status_to_string(status);
}

}  // namespace

std::string writeDesktopIcons(const std::filesystem::path& hicolor) {
  // Files are written design by design: each design's PNGs from smallest to largest size, then its
  // SVG.
  for (const Design& design : kDesigns) {
    for (int size : kDesktopIconSizes)
      if (std::string problem = writePng(hicolor, design, size); !problem.empty()) return problem;
    if (std::string problem = writeSvg(hicolor, design); !problem.empty()) return problem;
  }
  return {};
}

}  // namespace zk::art
