# The browser build, with Emscripten (scripts/build-web.sh drives it all):
#   ZK_WEB_LIBS    prefix of static WebAssembly SDL2, SDL2_mixer, SDL2_ttf and
#                  FreeType (scripts/web/web-libs.sh)
#   ZK_HOST_BUILD  a host build of the game, whose generators made the
#                  artwork pack, the icons' pictures and the sounds
# The pages, their scripts, WebAssembly and data land in the build folder.
set(ZK_WEB_LIBS "" CACHE PATH "Prefix of the static WebAssembly libraries")

# Emscripten's sysroot holds a configuration of its own SDL2 port, which
# would be downloaded at link time: ours is the only one looked at.
list(PREPEND CMAKE_FIND_ROOT_PATH "${ZK_WEB_LIBS}")
set(SDL2_DIR "${ZK_WEB_LIBS}/lib/cmake/SDL2" CACHE PATH "" FORCE)
set(SDL2_mixer_DIR "${ZK_WEB_LIBS}/lib/cmake/SDL2_mixer" CACHE PATH "" FORCE)
set(SDL2_ttf_DIR "${ZK_WEB_LIBS}/lib/cmake/SDL2_ttf" CACHE PATH "" FORCE)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
add_library(zk_web_sdl INTERFACE)
target_link_libraries(zk_web_sdl INTERFACE
  SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)
set(ZK_PLATFORM_LIBS zk_web_sdl)

# The game's errors are C++ exceptions; without this a throw ends the page.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# zk_web_sources(LIST): the per-system files for the browser. A file named
# <job>_web.cpp does that job here in place of <job>_posix.cpp, or of the
# desktop's <job>.cpp where the job has no POSIX file; the Windows and X11
# files are left out.
function(zk_web_sources list)
  set(files ${${list}})
  list(FILTER files EXCLUDE REGEX "_(windows|x11)\\.cpp$")
  set(web ${files})
  list(FILTER web INCLUDE REGEX "_web\\.cpp$")
  foreach(file ${web})
    string(REGEX REPLACE "_web\\.cpp$" "" job "${file}")
    if("${job}_posix.cpp" IN_LIST files)
      list(REMOVE_ITEM files "${job}_posix.cpp")
    else()
      list(REMOVE_ITEM files "${job}.cpp")
    endif()
  endforeach()
  set(${list} ${files} PARENT_SCOPE)
endfunction()

set(ZK_WEB_DIR "${CMAKE_SOURCE_DIR}/web")
set(ZK_FONT_DIR "/usr/share/fonts/truetype/liberation" CACHE PATH "Where LiberationSans-*.ttf lie")
find_program(ZK_CONVERT convert REQUIRED)

# The pictures of the pages' icons are the windows' own, from the artwork.
set(ZK_ICON_DIR "${CMAKE_BINARY_DIR}/generated/icons")
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/ikona.png" "${CMAKE_BINARY_DIR}/setup_ikona.png"
  COMMAND "${ZK_HOST_BUILD}/tools/artgen" --png "${ZK_ICON_DIR}"
  COMMAND "${CMAKE_COMMAND}" -E copy "${ZK_ICON_DIR}/ikona.png" "${ZK_ICON_DIR}/setup_ikona.png" "${CMAKE_BINARY_DIR}/"
  DEPENDS "${ZK_ART_PACK}"
  COMMENT "Making the pages' icons")

# The fonts travel in each program's data, under /fonts; the game's data
# also holds the sounds and music, under /data.
set(ZK_WEB_FONTS "")
foreach(style Regular Bold Italic BoldItalic)
  set(font "LiberationSans-${style}.ttf")
  list(APPEND ZK_WEB_FONTS "SHELL:--preload-file ${ZK_FONT_DIR}/${font}@/fonts/${font}")
endforeach()

# zk_web_program(TARGET PAGE DATA...): TARGET.js/.wasm/.data for the page
# PAGE (copied from web/), DATA being "SHELL:--preload-file ..." options
# (CMake would merge repeated --preload-file words).
function(zk_web_program target page)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -O2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sFORCE_FILESYSTEM=1 -lidbfs.js
    # SDL's audio wakes the browser's sound on the first gesture through
    # these two library functions, which nothing else pulls in.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${ZK_WEB_DIR}/library-deps.json"
    "--pre-js=${ZK_WEB_DIR}/page.js"
    ${ZK_WEB_FONTS} ${ARGN})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${ZK_WEB_DIR}/page.js" "${ZK_WEB_DIR}/library-deps.json")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -E copy "${ZK_WEB_DIR}/${page}" "${ZK_WEB_DIR}/stranka.css" "${CMAKE_BINARY_DIR}/")
endfunction()

function(zk_web_pages)
  add_custom_target(web_icons ALL DEPENDS "${CMAKE_BINARY_DIR}/ikona.png" "${CMAKE_BINARY_DIR}/setup_ikona.png")
  set(sounds "")
  foreach(sound dobre.wav spatne.wav potlesk.wav uvod.mp3 hudba.mp3)
    list(APPEND sounds "SHELL:--preload-file ${ZK_HOST_BUILD}/data/${sound}@/data/${sound}")
  endforeach()
  zk_web_program(tarvo index.html ${sounds})
  zk_web_program(setup nastaveni.html)
endfunction()
