// Zlatoklas III: the game.
#include <SDL.h>

#include <clocale>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>

#include "game/hra_form.h"
#include "platform/sdl/form_window.h"
#include "platform/sdl/sdl_desktop.h"
#include "platform/sdl_sound.h"
#include "questions/bank.h"
#include "questions/random_source.h"

namespace {

// The date and time as the user's locale writes them; the text is made anew
// only when the second changes.
std::string localDateTime() {
  static std::time_t last = -1;
  static std::string text;
  const std::time_t now = std::time(nullptr);
  if (now != last) {
    last = now;
    char buffer[128];
    std::tm local{};
    localtime_r(&now, &local);
    text = std::strftime(buffer, sizeof buffer, "%x %X", &local) ? buffer : "";
  }
  return text;
}

// The game finds its files beside itself, wherever it was started from.
void enterProgramFolder() {
  if (char* base = SDL_GetBasePath()) {
    std::error_code ec;
    std::filesystem::current_path(base, ec);
    SDL_free(base);
  }
}

}  // namespace

int main() {
  std::setlocale(LC_TIME, "");
  enterProgramFolder();
  zk::builtinBank();  // a broken question table stops the game before it shows
  if (!zk::sdl::initVideo("tarvo")) return 1;
  try {
    zk::SdlSound sound(std::filesystem::current_path());
    zk::ClockRandom random;
    zk::sdl::SdlDesktop desktop;
    zk::HraForm form(zk::HraServices{sound, random, localDateTime, &desktop});
    zk::sdl::FormWindow window(form);
    desktop.attach(window.window());
    window.show();
    if (!desktop.ended()) window.run();
    desktop.restoreDisplay();
    desktop.lockKeys(false);
  } catch (const std::exception& e) {
    std::cerr << "tarvo: " << e.what() << "\n";
    SDL_Quit();
    return 1;
  }
  SDL_Quit();
  return 0;
}
