#pragma once
// The colours of the game window, as the game writes them: &H00BBGGRR&, red
// in the low byte. The window's controls are painted in them and the artwork
// (game/art) draws its pictures in the same ones, so a plate, a rung or a
// label and the picture behind it never drift apart.
#include <cstdint>

namespace zk::colour {

inline constexpr std::uint32_t navy = 0x00400000;
inline constexpr std::uint32_t lightBlue = 0x00DFAB80;
inline constexpr std::uint32_t midBlue = 0x00CC6B42;
inline constexpr std::uint32_t paleBlue = 0x00E8D5B5;
inline constexpr std::uint32_t brightBlue = 0x00EE8E35;
inline constexpr std::uint32_t deepBlue = 0x00C03C34;
inline constexpr std::uint32_t white = 0x00FFFFFF;

}  // namespace zk::colour
