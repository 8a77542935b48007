// The window's loop in the browser. A page may never block, so run() hands
// the loop to the browser and returns to it: each turn runs from a timer set
// for the form's next deadline, or from the moment input arrives, and with
// neither the page sleeps (no frame callbacks, no polling). The page lays
// the canvas out (web/page.js); the window follows it at a whole scale.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include "platform/effect_hold.h"

#include "platform/sdl/form_window.h"

namespace zk::sdl {

namespace {

// The page's layout for a form of this many pixels: the canvas shown as
// large as fits, and the scale to draw it at on this device's pixels.
EM_JS(int, pageScale, (int width, int height), { return Module.zkLayout ? Module.zkLayout(width, height) : 1; });

// The program is over: what it wrote goes to the site's storage, then the
// page says so and offers to start again.
EM_JS(void, pageEnded, (), {
  FS.syncfs(
      false, function(err) {
        if (err) console.warn("tarvo: settings not stored", err);
        if (Module.zkEnded) Module.zkEnded();
      });
});

void browserTurn(FormWindow& window);

constexpr int kHeldPollMs = 20;  // how often a held game looks whether its effect has ended

class BrowserLoop {
 public:
  explicit BrowserLoop(FormWindow& window) : window_(window) {}
  FormWindow& window() { return window_; }

  // A turn in `ms` milliseconds, unless one is due sooner already.
  void wakeIn(double ms) {
    const double due = emscripten_get_now() + ms;
    if (timer_ && due >= due_) return;
    if (timer_) emscripten_clear_timeout(timer_);
    due_ = due;
    timer_ = emscripten_set_timeout(&BrowserLoop::onTimer, ms, this);
  }
  void stop() {
    if (timer_) emscripten_clear_timeout(timer_);
    timer_ = 0;
    stopped_ = true;
  }
  bool stopped() const { return stopped_; }

 private:
  static void onTimer(void* self) {
    auto* loop = static_cast<BrowserLoop*>(self);
    loop->timer_ = 0;
    browserTurn(loop->window_);
  }

  FormWindow& window_;
  long timer_ = 0;
  double due_ = 0;
  bool stopped_ = false;
};

BrowserLoop* loop = nullptr;  // the page shows one window

int onEvent(void*, SDL_Event* event) {
  // SDL marks the end of every poll with an event of its own; waking for it
  // would start the next turn at once, and the page would never sleep.
  if (event->type == SDL_POLLSENTINEL) return 1;
  if (loop && !loop->stopped()) loop->wakeIn(0);
  return 1;
}

// The window's size follows the page's layout: the form's size times the
// scale the page draws it at.
void followPage(FormWindow& window) {
  Form& form = window.form();
  const int w = twipsToPixels(form.Width), h = twipsToPixels(form.Height);
  const int n = pageScale(w, h);
  int now = 0;
  SDL_GetWindowSize(window.window(), &now, nullptr);
  if (n >= 1 && now != w * n) SDL_SetWindowSize(window.window(), w * n, h * n);
  form.markDirty();
  if (loop) loop->wakeIn(0);
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void*) {
  if (loop && !loop->stopped()) followPage(loop->window());
  return EM_FALSE;
}

void browserTurn(FormWindow& window) {
  Form& form = window.form();
  if (effectHolds()) {
    // The game waits for its effect: what the player does meanwhile is
    // dropped, as on the desktop, and nothing moves.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
    loop->wakeIn(kHeldPollMs);
    return;
  }
  if (!form.unloaded()) window.pump();
  if (form.unloaded()) {
    if (effectHolds()) {  // End's sound plays to its end before the page goes
      loop->wakeIn(kHeldPollMs);
      return;
    }
    loop->stop();
    // As a desktop program's exit would: the music stops, and the keys are
    // the page's again.
    SDL_Quit();
    pageEnded();
    return;
  }
  if (effectHolds()) {
    loop->wakeIn(kHeldPollMs);
    return;
  }
  const std::int64_t next = form.nextDeadline();
  if (next >= 0) loop->wakeIn(double(std::max<std::int64_t>(0, next - steadyMicros())) / 1000.0);
}

}  // namespace

void FormWindow::run() {
  loop = new BrowserLoop(*this);  // lives as long as the page
  SDL_AddEventWatch(onEvent, nullptr);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
  followPage(*this);
  // Back to the browser, leaving main()'s objects (this window, its form,
  // the sound) in place for the turns to come.
  emscripten_exit_with_live_runtime();
}

}  // namespace zk::sdl
