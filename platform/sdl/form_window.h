#pragma once
// One form on screen: a borderless SDL window, drawn through the software
// renderer, fed with pointer, key and timer events by a loop that sleeps
// until the next timer deadline or input.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/sdl/painter.h"
#include "platform/toolkit/form.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;
union SDL_Event;

namespace zk::sdl {

// Brings up SDL's video; tells the player what is missing and returns false
// when there is no display or no usable font.
bool initVideo(const char* program);

// Ends the program once its windows are gone and the display mode and keys
// are back. SDL's own teardown of its X connections is left to the exit: it
// can report a last wake-up message sent to the closed window as a fatal X
// error and turn a clean end into a failure.
[[noreturn]] void leaveProgram(int status);

// Microseconds on a steady clock.
std::int64_t steadyMicros();

class WindowCanvas;

class FormWindow {
 public:
  // The window opens at `scale` times the form's size. The window alone
  // knows its scale, from the size of its surface (in full screen, the
  // largest that fits): it draws the form that much larger, each picture
  // from its drawing for that scale, and takes the pointer's place back to
  // the form's pixels.
  explicit FormWindow(Form& form, int scale = 1);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  SDL_Window* window() const { return window_; }
  Form& form() { return form_; }
  // Shows the window, draws it and raises Activate.
  void show();
  // Runs until the form is unloaded or the program is ended.
  void run();
  void quit() { quit_ = true; }
  // One turn of run()'s loop without waiting: handles the events that are
  // queued, runs the timers that are due, and draws what changed. A test
  // steps the window with it, and so does the browser's loop.
  void pump();
  void paintNow();
  std::uint64_t framesPainted() const { return frames_; }
  // While a synchronous sound holds the game: shows what changed, keeps the
  // window answering the desktop, drops the player's input, and returns
  // false once the player asked to close the window.
  bool holdForSound();

 private:
  // One turn of the loop, waiting up to waitMs for input (forever when
  // negative); false once the form is unloaded or the loop was quit.
  bool turn(int waitMs);
  void handle(const SDL_Event& ev);
  void noteWindowEvent(const SDL_Event& ev);
  // Copies what was painted to the screen; false when the window's surface
  // was no longer valid.
  bool present();
  // Draws straight into the canvas's surface at the window's real pixels, so
  // a change costs only the rectangles it touched; made anew when the
  // window's size changes.
  void attachRenderer();
  void updateCursor(int x, int y);
  SDL_Cursor* cursorFor(const PointerShape* shape);
  // A pointer event's place in the form's own pixels (events come in units
  // of window size, which a scaled Wayland output makes larger than pixels).
  int formX(int windowX) const { return painter_->view().fromX(windowX * surfaceWidth_ / std::max(1, windowWidth_)); }
  int formY(int windowY) const { return painter_->view().fromY(windowY * surfaceHeight_ / std::max(1, windowHeight_)); }

  Form& form_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowCanvas> canvas_;
  SDL_Renderer* renderer_ = nullptr;
  int surfaceWidth_ = 0;  // in pixels
  int surfaceHeight_ = 0;
  int windowWidth_ = 0;  // in units of window size, as pointer events come
  int windowHeight_ = 0;
  std::unique_ptr<Painter> painter_;
  std::map<std::pair<const PointerShape*, int>, SDL_Cursor*> cursors_;  // by shape and scale
  const PointerShape* currentShape_ = nullptr;
  bool buttonHeld_ = false;
  bool quit_ = false;
  // The window's surface was replaced (full screen on or off, a resize): the
  // renderer must be bound to the new one and the whole form painted again.
  bool surfaceStale_ = false;
  bool closeAsked_ = false;
  std::uint64_t frames_ = 0;
};

}  // namespace zk::sdl
