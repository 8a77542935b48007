// Zlatoklas III: the settings tool.
#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "platform/command_line.h"
#include "platform/notice.h"
#include "platform/sdl/form_window.h"
#include "platform/sdl/program_folder.h"
#include "platform/sdl/window_scale.h"
#include "platform/settings_location.h"
#include "setup/forma.h"

// With these arguments SDL can start the program on every system (on Windows
// from its own WinMain).
int main(int argc, char** argv) {
  try {
    const zk::CommandLineAsk ask = zk::readCommandLine(argc, argv, false);
    if (ask == zk::CommandLineAsk::Help) return std::cout << zk::usageText("tarvo-setup", false), zk::kExitDone;
    if (ask == zk::CommandLineAsk::Version) return std::cout << zk::versionText("tarvo-setup"), zk::kExitDone;
  } catch (const std::invalid_argument& e) {
    std::cerr << "setup: " << e.what() << "\n" << zk::usageText("tarvo-setup", false);
    return zk::kExitBadCommandLine;
  }
  zk::sdl::enterProgramFolder();
  if (!zk::sdl::initVideo("setup")) return 1;
  try {
    // As large as the game's window on this desktop, drawn sharp at that size.
    const int scale = zk::sdl::scaleForDisplay(640, 480);
    zk::Forma form(zk::FormaServices{zk::settingsLocation(std::filesystem::current_path())});
    zk::sdl::FormWindow window(form, scale);
    window.show();
    if (!form.unloaded()) window.run();
  } catch (const std::exception& e) {
    zk::tellPlayer("setup", e.what());
    zk::sdl::leaveProgram(1);
  }
  zk::sdl::leaveProgram(0);
}
