/*
 * Makes the executable's own folder the current directory; if that fails, the old one stays.
 */
#include "platform/sdl/program_folder.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "platform/utf8_path.h"

namespace zk::sdl {

void enterProgramFolder() {
  if (char* base = SDL_GetBasePath()) {
    std::error_code ec;
    std::filesystem::current_path(utf8Path(base), ec);
    SDL_free(base);
  }
}

}  // namespace zk::sdl
