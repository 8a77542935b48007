#pragma once
// A page in the browser must never wait in place: a synchronous effect
// returns at once there, and the page's loop holds the game instead until
// the effect has ended (sdl_sound_wait_web.cpp, form_window_loop_web.cpp).

namespace zk {

// True while a synchronous effect holds the game.
bool effectHolds();

}  // namespace zk
