#include "platform/sdl/form_window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/notice.h"
#include "platform/quiet_stderr.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/outside_close.h"
#include "platform/sdl/window_canvas.h"

namespace zk::sdl {

namespace {
// The program whose window this is ("tarvo" or "setup"), as initVideo was
// told: the name its lines on stderr begin with.
std::string programName = "tarvo";
}  // namespace

std::int64_t steadyMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void leaveProgram(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

bool initVideo(const char* program) {
  programName = program;
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  chooseVideoDriver();
  int started;
  {
    QuietStderr quiet;
    started = SDL_Init(SDL_INIT_VIDEO);
  }
  if (started != 0) {
    tellPlayer(program, "Není k dispozici žádná obrazovka, na které by se dalo otevřít okno.");
    return false;
  }
  chooseDrawingPath();
  // Without a display SDL quietly falls back to drawing into memory; a
  // player would see nothing, so say so instead.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    tellPlayer(program,
               "Není k dispozici žádná obrazovka: proměnné DISPLAY a WAYLAND_DISPLAY nejsou nastaveny "
               "nebo se k obrazovce nelze připojit.");
    SDL_Quit();
    return false;
  }
  if (TTF_Init() != 0 || !fontFileFor(Font{})) {
    tellPlayer(program, fontAdvice());
    SDL_Quit();
    return false;
  }
  return true;
}

FormWindow::FormWindow(Form& form, int scale) : form_(form) {
  const int w = twipsToPixels(form.Width) * scale, h = twipsToPixels(form.Height) * scale;
  window_ = SDL_CreateWindow(form.Caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  canvas_ = makeCanvas(window_);
  attachRenderer();
  watchForOutsideClose(window_);
  if (form.Icon) {
    const Image& drawn = drawingFor(*form.Icon, painter_->view().scale);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(drawn.argb.data()),
                                                           drawn.pixelWidth(), drawn.pixelHeight(), 32,
                                                           drawn.pixelWidth() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon) {
      SDL_SetWindowIcon(window_, icon);
      SDL_FreeSurface(icon);
    }
  }
  form.setMeasure([this](const Font& f, const std::string& text) { return painter_->fonts().measure(f, text); });
  form.setClock(steadyMicros);
}

void FormWindow::attachRenderer() {
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  SDL_Surface* surface = canvas_->renew();
  renderer_ = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer_) throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
  surfaceWidth_ = surface->w;
  surfaceHeight_ = surface->h;
  SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
  surfaceStale_ = false;
  painter_ = std::make_unique<Painter>(renderer_);
  // A window of the form's size times N shows it at scale N; a full-screen
  // window of another size shows it as large as it fits, centred.
  painter_->setView(fitView(twipsToPixels(form_.Width), twipsToPixels(form_.Height), surfaceWidth_, surfaceHeight_));
  currentShape_ = nullptr;  // the pointer is made anew at the new scale
  form_.markDirty();
}

FormWindow::~FormWindow() {
  SDL_SetCursor(SDL_GetDefaultCursor());
  for (auto& [shape, cursor] : cursors_)
    if (cursor) SDL_FreeCursor(cursor);
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  canvas_.reset();
  if (window_) SDL_DestroyWindow(window_);
}

SDL_Cursor* FormWindow::cursorFor(const PointerShape* shape) {
  if (!shape || !shape->icon) return nullptr;
  // SDL 2.26 shows a pointer's picture one pixel to a unit of window size.
  const int n = std::max(1, painter_->view().scale * windowWidth_ / std::max(1, surfaceWidth_));
  auto it = cursors_.find({shape, n});
  if (it != cursors_.end()) return it->second;
  // The pointer is as large as everything else in the window: its picture
  // drawn for this scale, or for one that divides it, enlarged by whole pixels.
  const Image& icon = drawingFor(*shape->icon, n);
  std::vector<std::uint32_t> pixels = pixelsAtScale(icon, n);
  int k = n;
  if (pixels.empty()) {  // not drawn for any scale that divides this one: as drawn
    pixels = icon.argb;
    k = icon.scale;
  }
  const int w = icon.width * k, h = icon.height * k;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Cursor* cursor = s ? SDL_CreateColorCursor(s, shape->hotX * k, shape->hotY * k) : nullptr;
  if (s) SDL_FreeSurface(s);
  cursors_.emplace(std::make_pair(shape, n), cursor);
  return cursor;
}

void FormWindow::updateCursor(int x, int y) {
  if (buttonHeld_) return;
  auto shape = form_.pointerShapeAt(x, y);
  if (shape.get() == currentShape_) return;
  currentShape_ = shape.get();
  SDL_Cursor* cursor = cursorFor(currentShape_);
  SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
}

void FormWindow::paintNow() {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  if (surfaceStale_ || w != surfaceWidth_ || h != surfaceHeight_) attachRenderer();
  if (!present()) {
    // SDL dropped the surface we drew into without telling us in time (it
    // does so on every change of full screen, even at the same size): take
    // the new one and paint it whole.
    std::cerr << programName << ": the window's surface was replaced (" << SDL_GetError() << "); painting it again\n";
    attachRenderer();
    if (!present()) {
      // Still not there: leave the form owing a full paint for the next turn.
      surfaceStale_ = true;
      form_.markDirty();
      return;
    }
  }
  form_.clearDirty();
  ++frames_;
}

bool FormWindow::present() {
  const int w = surfaceWidth_, h = surfaceHeight_;
  if (form_.fullRedraw()) {
    painter_->paint(form_, w, h);
    return canvas_->show(nullptr, 0);
  }
  painter_->paint(form_, w, h, form_.dirtyRects());
  std::vector<SDL_Rect> rects;
  for (const Control::Rect& formRect : form_.dirtyRects()) {
    const Control::Rect r = painter_->view().toWindow(formRect);
    SDL_Rect clipped{std::max(0, r.x0), std::max(0, r.y0), 0, 0};
    clipped.w = std::min(w, r.x1) - clipped.x;
    clipped.h = std::min(h, r.y1) - clipped.y;
    if (clipped.w > 0 && clipped.h > 0) rects.push_back(clipped);
  }
  return rects.empty() || canvas_->show(rects.data(), int(rects.size()));
}

void FormWindow::show() {
  if (form_.Load) form_.Load();
  SDL_ShowWindow(window_);
  form_.focusFirst();  // a dialog answers the keyboard from the start
  form_.startTimers();
  paintNow();
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  updateCursor(formX(x), formY(y));
  if (form_.Activate) form_.Activate();
}

namespace {
// The key a form's shortcuts know it by: a lower-case letter, a digit or
// Escape; 0 for any other key. Letters go by what the layout writes on the
// key; digits by the key's place on the number row (or the keypad), since
// many layouts, the Czech one among them, put other characters there and
// the digits only under Shift. A key pressed with Ctrl, Alt or the system
// key belongs to the desktop, not to the form.
char shortcutKey(const SDL_Keysym& key, bool pressed) {
  if (pressed && (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) return 0;
  const SDL_Scancode s = key.scancode;
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return char('1' + (s - SDL_SCANCODE_1));
  if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return char('1' + (s - SDL_SCANCODE_KP_1));
  if (s == SDL_SCANCODE_0 || s == SDL_SCANCODE_KP_0) return '0';
  const SDL_Keycode k = key.sym;
  if (k >= SDLK_a && k <= SDLK_z) return char('a' + (k - SDLK_a));
  if (k == SDLK_ESCAPE) return Form::kEscapeKey;
  return 0;
}

// Alt+F4 closes the window on the desktop the game was made for. The key
// lock keeps it from the window manager, so the game answers it itself.
bool isCloseShortcut(const SDL_Event& ev) {
  return ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_F4 && (ev.key.keysym.mod & KMOD_ALT) &&
         !(ev.key.keysym.mod & (KMOD_CTRL | KMOD_SHIFT | KMOD_GUI));
}

}  // namespace

void FormWindow::noteWindowEvent(const SDL_Event& ev) {
  switch (ev.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      closeAsked_ = true;
      break;
    case SDL_WINDOWEVENT_LEAVE:
      form_.pointerLeft();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      // SDL has let go of the surface we draw into, whether or not the size
      // really changed.
      surfaceStale_ = true;
      form_.markDirty();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
      form_.markDirty();
      break;
    default:
      break;
  }
}

bool FormWindow::holdForSound() {
  SDL_PumpEvents();
  SDL_Event ev;
  // Keys and the pointer: a close shortcut counts, the rest is dropped, as
  // the game takes no input while a sound holds it.
  while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_MOUSEWHEEL) == 1)
    if (isCloseShortcut(ev)) closeAsked_ = true;
  while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) == 1)
    if (ev.window.windowID == SDL_GetWindowID(window_)) noteWindowEvent(ev);
  if (form_.dirty()) paintNow();
  // A quit request stays queued for the loop, which unloads the window.
  return !closeAsked_ && !closedFromOutside() && SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) == 0;
}

void FormWindow::handle(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_MOUSEMOTION:
      form_.pointerMove(formX(ev.motion.x), formY(ev.motion.y));
      updateCursor(formX(ev.motion.x), formY(ev.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      buttonHeld_ = true;
      // SDL counts the presses that follow each other within the desktop's
      // double-click time and distance; every second one is a double-click.
      form_.pointerDown(formX(ev.button.x), formY(ev.button.y), ev.button.clicks >= 2 && ev.button.clicks % 2 == 0);
      break;
    case SDL_MOUSEBUTTONUP:
      buttonHeld_ = (SDL_GetMouseState(nullptr, nullptr) != 0);
      form_.pointerUp(formX(ev.button.x), formY(ev.button.y));
      updateCursor(formX(ev.button.x), formY(ev.button.y));
      break;
    case SDL_KEYUP:
      if (const char k = shortcutKey(ev.key.keysym, false)) form_.shortcutUp(k);
      break;
    case SDL_KEYDOWN:
      if (isCloseShortcut(ev)) {
        closeAsked_ = true;
        break;
      }
      // A key held down repeats; a shortcut is pressed once, like a button.
      if (const char k = shortcutKey(ev.key.keysym, true); k && (ev.key.repeat || form_.shortcutDown(k))) break;
      switch (ev.key.keysym.sym) {
        case SDLK_TAB:
          form_.key((ev.key.keysym.mod & KMOD_SHIFT) ? Key::ShiftTab : Key::Tab);
          break;
        case SDLK_SPACE:
          form_.key(Key::Space);
          break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          form_.key(Key::Enter);
          break;
        case SDLK_ESCAPE:
          form_.key(Key::Escape);
          break;
        default:
          break;
      }
      break;
    case SDL_WINDOWEVENT:
      if (ev.window.windowID == SDL_GetWindowID(window_)) noteWindowEvent(ev);
      break;
    case SDL_QUIT:
      form_.unload();
      break;
    default:
      break;
  }
}

bool FormWindow::turn(int waitMs) {
  SDL_Event ev;
  int got;
  if (waitMs < 0) got = SDL_WaitEvent(&ev);
  else if (waitMs == 0) got = SDL_PollEvent(&ev);
  else got = SDL_WaitEventTimeout(&ev, waitMs);
  const auto over = [this] { return form_.unloaded() || quit_; };
  if (got) {
    // Timers that fell due while the loop slept run before the input that
    // came after them; a resting ticker only moves on along its grid, so an
    // animation the input starts begins on that grid.
    form_.runTimers();
    if (over()) return false;
    handle(ev);
    while (!over() && !closeAsked_ && SDL_PollEvent(&ev)) handle(ev);
  }
  if (closeAsked_ || closedFromOutside()) form_.unload();
  if (over()) return false;
  form_.runTimers();
  if (form_.dirty() && !over()) paintNow();
  return !over();
}

void FormWindow::pump() { turn(0); }

// run() is the system's: form_window_loop.cpp, form_window_loop_web.cpp.

}  // namespace zk::sdl
