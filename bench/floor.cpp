// The floor for the game's CPU, start-up and memory figures: the least a
// program can do that looks like the game to the system. Plain SDL2 with
// SDL2_mixer and SDL2_ttf brought up as the game brings them up, the same
// 640 × 480 borderless window drawn by the software renderer, woken 64 times
// a second and redrawn once a second. It runs until its window is closed or
// it is stopped.
//
//   bench_floor          woken 64 times a second, redrawn on every 64th wake
//   bench_floor --sleep  asleep until the wall clock's next second, then
//                        redrawn: the least a window showing the time can do
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

std::int64_t micros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// A font file, as the game would find one.
TTF_Font* openFont() {
  for (const char* path : {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
    if (TTF_Font* f = TTF_OpenFont(path, 11)) return f;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const bool sleepBetween = argc > 1 && std::string(argv[1]) == "--sleep";
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "bench_floor: %s\n", SDL_GetError());
    return 1;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) == 0) Mix_AllocateChannels(1);
  }
  TTF_Font* font = openFont();
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480,
                                        SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bench_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_ShowWindow(window);

  constexpr std::int64_t kPeriod = 15625;  // 1/64 s
  std::int64_t next = micros() + kPeriod;
  long wakes = 0;
  bool quit = false;
  auto redraw = [&] {
    SDL_SetRenderDrawColor(renderer, 64, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (font) {
      const std::string text = "wakes " + std::to_string(wakes);
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{128, 171, 223, 255})) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        SDL_Rect where{8, 8, s->w, s->h};
        SDL_RenderCopy(renderer, t, nullptr, &where);
        SDL_DestroyTexture(t);
        SDL_FreeSurface(s);
      }
    }
    SDL_RenderPresent(renderer);
  };
  redraw();
  while (!quit && sleepBetween) {
    using namespace std::chrono;
    const std::int64_t wall = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    const std::int64_t wait = 1'000'000 - wall % 1'000'000;
    SDL_Event ev;
    if (SDL_WaitEventTimeout(&ev, int((wait + 999) / 1000))) {
      do {
        if (ev.type == SDL_QUIT) quit = true;
        if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
      } while (SDL_PollEvent(&ev));
      continue;
    }
    ++wakes;
    redraw();
  }
  while (!quit) {
    const std::int64_t wait = next - micros();
    SDL_Event ev;
    if (SDL_WaitEventTimeout(&ev, wait <= 0 ? 0 : int((wait + 999) / 1000))) {
      do {
        if (ev.type == SDL_QUIT) quit = true;
        if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
      } while (SDL_PollEvent(&ev));
    }
    const std::int64_t now = micros();
    if (now < next) continue;
    while (next <= now) next += kPeriod;
    if (++wakes % 64 == 0) redraw();
  }
  if (font) TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  Mix_CloseAudio();
  TTF_Quit();
  SDL_Quit();
  return 0;
}
