# The Win64 build, cross-compiled with MinGW-w64 (toolchain file
# cmake/mingw-w64-x86_64.cmake; scripts/build-windows.sh drives it all):
#   ZK_WINDOWS_LIBS  prefix of static SDL2, SDL2_mixer, SDL2_ttf and FreeType
#   ZK_HOST_BUILD    a host build of the game, whose generators made the
#                    artwork pack (and the sounds the zip carries)
# Everything is linked statically: the programs need nothing but Windows.
set(ZK_WINDOWS_LIBS "" CACHE PATH "Prefix of the static Windows libraries")
set(ZK_VERSION "1.0.0" CACHE STRING "Version shown in the programs' file properties")
set(ZK_YEAR "2026" CACHE STRING "Year of the copyright line in the programs' file properties")

# Libraries built anew (another version) live under another prefix: forget
# where the old ones were found.
if(NOT ZK_WINDOWS_LIBS STREQUAL ZK_WINDOWS_LIBS_FOUND)
  foreach(found SDL2_DIR SDL2_mixer_DIR SDL2_ttf_DIR freetype_DIR FREETYPE_INCLUDE_DIR_freetype2
                FREETYPE_INCLUDE_DIR_ft2build FREETYPE_LIBRARY_RELEASE FREETYPE_LIBRARY_DEBUG)
    unset(${found} CACHE)
  endforeach()
  set(ZK_WINDOWS_LIBS_FOUND "${ZK_WINDOWS_LIBS}" CACHE INTERNAL "")
endif()
list(PREPEND CMAKE_PREFIX_PATH "${ZK_WINDOWS_LIBS}")
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
add_library(zk_windows_sdl INTERFACE)
target_link_libraries(zk_windows_sdl INTERFACE
  SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)
# The shell's known folders (where each player's settings live) and the COM
# allocator that hands their names out.
set(ZK_PLATFORM_LIBS zk_windows_sdl shell32 ole32 uuid)

# The C and C++ runtimes and the threads library inside the programs too.
add_link_options(-static -static-libgcc -static-libstdc++)
enable_language(RC)
find_program(ZK_CONVERT convert REQUIRED)

# The programs' icons, drawn by the art generator afresh at each size
# Explorer, the taskbar and the Start menu ask for, gathered into one .ico each.
set(ZK_ICON_DIR "${CMAKE_BINARY_DIR}/generated/icons")
set(ZK_ICON_SIZES 16 24 32 48 64 128 256)
foreach(icon tarvo tarvo-setup)
  set(pngs "")
  foreach(size ${ZK_ICON_SIZES})
    list(APPEND pngs "${ZK_ICON_DIR}/hicolor/${size}x${size}/apps/${icon}.png")
  endforeach()
  set(ZK_ICON_PNGS_${icon} ${pngs})
endforeach()
add_custom_command(OUTPUT "${ZK_ICON_DIR}/tarvo.ico" "${ZK_ICON_DIR}/setup.ico"
  COMMAND "${ZK_HOST_BUILD}/tools/artgen" --icons "${ZK_ICON_DIR}/hicolor"
  COMMAND "${ZK_CONVERT}" ${ZK_ICON_PNGS_tarvo} "${ZK_ICON_DIR}/tarvo.ico"
  COMMAND "${ZK_CONVERT}" ${ZK_ICON_PNGS_tarvo-setup} "${ZK_ICON_DIR}/setup.ico"
  DEPENDS "${ZK_HOST_BUILD}/tools/artgen"
  COMMENT "Making the programs' icons")

# zk_windows_program(TARGET DESCRIPTION ICON): a GUI program (no console)
# with its icon, manifest and version information.
function(zk_windows_program target description icon)
  string(REPLACE "." "," ZK_VERSION_COMMAS "${ZK_VERSION}.0")
  set(ZK_PROGRAM "${target}")
  set(ZK_DESCRIPTION "${description}")
  set(ZK_ICON "${ZK_ICON_DIR}/${icon}")
  set(ZK_MANIFEST "${CMAKE_BINARY_DIR}/generated/${target}.manifest")
  configure_file("${CMAKE_SOURCE_DIR}/cmake/windows/program.manifest.in" "${ZK_MANIFEST}" @ONLY)
  set(rc "${CMAKE_BINARY_DIR}/generated/${target}.rc")
  configure_file("${CMAKE_SOURCE_DIR}/cmake/windows/program.rc.in" "${rc}" @ONLY)
  set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${ZK_ICON};${ZK_MANIFEST}")
  target_sources(${target} PRIVATE "${rc}")
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  target_link_libraries(${target} PRIVATE SDL2::SDL2main)
endfunction()

function(zk_windows_programs)
  add_custom_target(windows_icons DEPENDS "${ZK_ICON_DIR}/tarvo.ico" "${ZK_ICON_DIR}/setup.ico")
  zk_windows_program(tarvo "Zlatoklas III – vědomostní hra" tarvo.ico)
  zk_windows_program(setup "Zlatoklas III – nastavení" setup.ico)
  add_dependencies(tarvo windows_icons)
  add_dependencies(setup windows_icons)
endfunction()
