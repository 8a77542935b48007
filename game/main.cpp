// Zlatoklas III: the game.
#include <SDL.h>

#include <clocale>
#include <filesystem>
#include <iostream>

#include "game/date_time_text.h"
#include "game/hra_form.h"
#include "platform/data_location.h"
#include "platform/sdl/form_window.h"
#include "platform/sdl/program_folder.h"
#include "platform/sdl/sdl_desktop.h"
#include "platform/sdl_sound.h"
#include "platform/settings_location.h"
#include "questions/bank.h"
#include "questions/random_source.h"

int main() {
  std::setlocale(LC_TIME, "");
  zk::sdl::enterProgramFolder();
  zk::builtinBank();  // a broken question table stops the game before it shows
  if (!zk::sdl::initVideo("tarvo")) return 1;
  try {
    // The sounds and the settings beside the programs, or where an installed
    // tree keeps them.
    const std::filesystem::path programFolder = std::filesystem::current_path();
    zk::SdlSound sound(zk::findDataHome(programFolder));
    zk::ClockRandom random;
    zk::sdl::SdlDesktop desktop;
    zk::HraForm form(zk::HraServices{sound, random, zk::localDateTimeText, &desktop, zk::microsToNextSecond,
                                     zk::settingsLocation(programFolder)});
    zk::sdl::FormWindow window(form);
    desktop.attach(window.window());
    sound.setHold([&window] { return window.holdForSound(); });
    window.show();
    // Closing the window puts the display mode and the keys back; should a
    // handler fail instead, destroying the window does the same.
    if (!desktop.ended()) window.run();
  } catch (const std::exception& e) {
    std::cerr << "tarvo: " << e.what() << "\n";
    zk::sdl::leaveProgram(1);
  }
  zk::sdl::leaveProgram(0);
}
