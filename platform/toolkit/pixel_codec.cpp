#include "platform/toolkit/pixel_codec.h"

#include <stdexcept>

namespace zk {

// Each pixel is written as one of these, judged against the pixel before
// (opaque black before the first) and a table of 64 recent colours:
//   00nnnnnn               the previous pixel again, n + 1 times (1 to 64)
//   01iiiiii               the colour in slot i of the table
//   10rrggbb               red, green and blue each 2 less to 1 more, alpha the same
//   110ggggg rrrrbbbb      green 16 less to 15 more; red and blue differ from
//                          green's change by 8 less to 7 more; alpha the same
//   11111110 r g b         another colour, alpha the same
//   11111111 a r g b       another colour and alpha
// A colour's slot is a hash of its four channels.
namespace {

constexpr std::uint8_t kRun = 0x00, kSlot = 0x40, kSmall = 0x80, kMedium = 0xC0, kRgb = 0xFE, kArgb = 0xFF;

int slotOf(std::uint32_t p) {
  const unsigned a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  return int((r * 3 + g * 5 + b * 7 + a * 11) % 64);
}

int channel(std::uint32_t p, int shift) { return int((p >> shift) & 0xFF); }

std::uint32_t withChannels(std::uint32_t alpha, int r, int g, int b) {
  return alpha | std::uint32_t(r & 0xFF) << 16 | std::uint32_t(g & 0xFF) << 8 | std::uint32_t(b & 0xFF);
}

}  // namespace

std::vector<std::uint8_t> encodePixels(const std::vector<std::uint32_t>& pixels) {
  std::vector<std::uint8_t> out;
  out.reserve(pixels.size());
  std::uint32_t table[64] = {};
  std::uint32_t previous = 0xFF000000;
  std::size_t i = 0;
  while (i < pixels.size()) {
    const std::uint32_t p = pixels[i];
    if (p == previous) {
      std::size_t run = 1;
      while (run < 64 && i + run < pixels.size() && pixels[i + run] == previous) ++run;
      out.push_back(std::uint8_t(kRun | (run - 1)));
      i += run;
      continue;
    }
    const int slot = slotOf(p);
    if (table[slot] == p) {
      out.push_back(std::uint8_t(kSlot | slot));
    } else if ((p >> 24) == (previous >> 24)) {
      // Wrapping differences, as the decoder adds them back modulo 256.
      auto diff = [&](int shift) { return std::int8_t(std::uint8_t(channel(p, shift) - channel(previous, shift))); };
      const int dr = diff(16), dg = diff(8), db = diff(0);
      const int rg = dr - dg, bg = db - dg;
      if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
        out.push_back(std::uint8_t(kSmall | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2)));
      } else if (dg >= -16 && dg <= 15 && rg >= -8 && rg <= 7 && bg >= -8 && bg <= 7) {
        out.push_back(std::uint8_t(kMedium | (dg + 16)));
        out.push_back(std::uint8_t((rg + 8) << 4 | (bg + 8)));
      } else {
        out.push_back(kRgb);
        out.push_back(std::uint8_t(channel(p, 16)));
        out.push_back(std::uint8_t(channel(p, 8)));
        out.push_back(std::uint8_t(channel(p, 0)));
      }
    } else {
      out.push_back(kArgb);
      out.push_back(std::uint8_t(p >> 24));
      out.push_back(std::uint8_t(channel(p, 16)));
      out.push_back(std::uint8_t(channel(p, 8)));
      out.push_back(std::uint8_t(channel(p, 0)));
    }
    table[slot] = p;
    previous = p;
    ++i;
  }
  return out;
}

std::vector<std::uint32_t> decodePixels(const std::uint8_t* bytes, std::size_t size, std::size_t count) {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(count);
  std::uint32_t table[64] = {};
  std::uint32_t previous = 0xFF000000;
  std::size_t at = 0;
  auto next = [&]() -> std::uint8_t {
    if (at >= size) throw std::runtime_error("picture data: truncated");
    return bytes[at++];
  };
  while (pixels.size() < count) {
    const std::uint8_t op = next();
    std::uint32_t p;
    if (op < kSlot) {
      const std::size_t run = std::size_t(op & 0x3F) + 1;
      if (pixels.size() + run > count) throw std::runtime_error("picture data: too many pixels");
      pixels.insert(pixels.end(), run, previous);
      continue;
    }
    if (op < kSmall) {
      p = table[op & 0x3F];
    } else if (op < kMedium) {
      const int dr = ((op >> 4) & 3) - 2, dg = ((op >> 2) & 3) - 2, db = (op & 3) - 2;
      p = withChannels(previous & 0xFF000000, channel(previous, 16) + dr, channel(previous, 8) + dg,
                       channel(previous, 0) + db);
    } else if (op < kRgb && op < 0xE0) {
      const int dg = (op & 0x1F) - 16;
      const std::uint8_t second = next();
      const int dr = dg + (second >> 4) - 8, db = dg + (second & 0x0F) - 8;
      p = withChannels(previous & 0xFF000000, channel(previous, 16) + dr, channel(previous, 8) + dg,
                       channel(previous, 0) + db);
    } else if (op == kRgb) {
      const int r = next(), g = next(), b = next();
      p = withChannels(previous & 0xFF000000, r, g, b);
    } else if (op == kArgb) {
      const std::uint32_t a = next();
      const int r = next(), g = next(), b = next();
      p = withChannels(a << 24, r, g, b);
    } else {
      throw std::runtime_error("picture data: unknown code");
    }
    table[slotOf(p)] = p;
    previous = p;
    pixels.push_back(p);
  }
  if (at != size) throw std::runtime_error("picture data: bytes left over");
  return pixels;
}

}  // namespace zk
