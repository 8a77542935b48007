// The cost of one tick of the ticker (HraForm::ovld_Timer) and of one full
// redraw of the game window by the painter onto a software renderer that
// draws into memory; no display is needed.
// Prints the median and p99 of each in microseconds.
#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/bench_common.h"
#include "game/hra_form.h"
#include "platform/date_time_text.h"
#include "platform/sdl/painter.h"
#include "questions/random_source.h"

namespace {

double micros(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::micro>(b - a).count();
}

}  // namespace

int main() {
  using clock = std::chrono::steady_clock;
  zk::bench::SilentSound sound;
  zk::ClockRandom random;
  zk::HraForm form(zk::HraServices{sound, random, zk::localDateTimeText});
  std::int64_t nowUs = 0;
  form.setClock([&] { return nowUs; });
  form.startTimers();

  // Ticks during the intro, then at rest, then with the phone bubble growing.
  std::vector<double> intro, rest;
  for (int i = 0; i < 101; ++i) {
    const auto t0 = clock::now();
    form.ovld_Timer();
    intro.push_back(micros(t0, clock::now()));
  }
  form.nvhrpic_Click();
  for (int i = 0; i < 200000; ++i) {
    const auto t0 = clock::now();
    form.ovld_Timer();
    rest.push_back(micros(t0, clock::now()));
  }
  std::printf("tick us: intro median %.3f p99 %.3f; playing median %.3f p99 %.3f\n", zk::bench::quantile(intro, 0.5),
              zk::bench::quantile(intro, 0.99), zk::bench::quantile(rest, 0.5), zk::bench::quantile(rest, 0.99));

  // A full redraw of the screen as it stands during a question.
  if (TTF_Init() != 0) {
    std::printf("redraw: no fonts (%s)\n", TTF_GetError());
    return 1;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    std::printf("redraw: no software renderer (%s)\n", SDL_GetError());
    return 1;
  }
  std::vector<double> redraw;
  {
    zk::sdl::Painter painter(renderer);
    form.setMeasure([&](const zk::Font& f, const std::string& text) { return painter.fonts().measure(f, text); });
    painter.paint(form, 640, 480);  // the first draw loads pictures and fonts
    for (int i = 0; i < 2000; ++i) {
      const auto t0 = clock::now();
      painter.paint(form, 640, 480);
      SDL_RenderPresent(renderer);
      redraw.push_back(micros(t0, clock::now()));
    }
  }
  std::printf("redraw us: median %.1f p99 %.1f\n", zk::bench::quantile(redraw, 0.5), zk::bench::quantile(redraw, 0.99));
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
  return 0;
}
