// Zlatoklas III: the game.
#include <SDL.h>

#include <clocale>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "game/hra_form.h"
#include "platform/command_line.h"
#include "platform/data_location.h"
#include "platform/date_time_text.h"
#include "platform/notice.h"
#include "platform/sdl/form_window.h"
#include "platform/sdl/program_folder.h"
#include "platform/sdl/sdl_desktop.h"
#include "platform/sdl/session_end.h"
#include "platform/sdl/single_copy.h"
#include "platform/sdl/window_scale.h"
#include "platform/sdl_sound.h"
#include "platform/settings_location.h"
#include "questions/bank.h"
#include "questions/random_source.h"

// With these arguments SDL can start the program on every system (on Windows
// from its own WinMain).
int main(int argc, char** argv) {
  std::setlocale(LC_TIME, "");
  std::optional<int> askedScale;
  try {
    const zk::CommandLineAsk ask = zk::readCommandLine(argc, argv, true);
    if (ask == zk::CommandLineAsk::Help) return std::cout << zk::usageText("tarvo", true), zk::kExitDone;
    if (ask == zk::CommandLineAsk::Version) return std::cout << zk::versionText("tarvo"), zk::kExitDone;
    askedScale = zk::sdl::scaleFromArguments(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::cerr << "tarvo: " << e.what() << "\n" << zk::usageText("tarvo", true);
    return zk::kExitBadCommandLine;
  }
  zk::sdl::enterProgramFolder();
  zk::builtinBank();  // a broken question table stops the game before it shows
  if (!zk::sdl::initVideo("tarvo")) return 1;
  if (!zk::sdl::claimOnlyCopy()) {
    zk::tellPlayer("tarvo", "Zlatoklas III už běží; druhá hra se nespustí, dokud ta první neskončí.");
    zk::sdl::leaveProgram(1);
  }
  try {
    // The window as large as suits the desktop, drawn sharp at that size.
    const int scale = askedScale ? zk::sdl::askedScaleOnDisplay("tarvo", *askedScale, 640, 480)
                                 : zk::sdl::scaleForDisplay(640, 480);
    // The sounds and the settings beside the programs, or where an installed
    // tree keeps them.
    const std::filesystem::path programFolder = std::filesystem::current_path();
    zk::SdlSound sound(zk::findDataHome(programFolder));
    zk::ClockRandom random;
    zk::sdl::SdlDesktop desktop;
    zk::HraForm form(zk::HraServices{sound, random, zk::localDateTimeText, &desktop, zk::microsToNextSecond,
                                     zk::settingsLocation(programFolder)});
    zk::sdl::FormWindow window(form, scale);
    desktop.attach(window.window());
    sound.setHold([&window] { return window.holdForSound(); });
    zk::sdl::closeWithSession(window.window(), [&form] { form.unload(); });
    window.show();
    // Closing the window puts the display mode and the keys back; should a
    // handler fail instead, destroying the window does the same.
    if (!desktop.ended()) window.run();
  } catch (const std::exception& e) {
    std::cerr << "tarvo: " << e.what() << "\n";  // the detail, for whoever looks into it
    zk::tellPlayer("tarvo",
                   "Hru se nepodařilo spustit. Zkuste to znovu; když se to opakuje, hru znovu rozbalte "
                   "nebo nainstalujte.");
    zk::sdl::leaveProgram(1);
  }
  zk::sdl::leaveProgram(0);
}
