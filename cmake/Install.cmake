# Installing the game as a Linux game: `cmake --install <build> --prefix P`
# (DESTDIR honoured) lays out a tree that plays wherever it ends up, and
# `cmake --build <build> --target package` makes a Debian package of it.
#
#   P/games/tarvo, P/games/tarvo-setup         the game and its settings tool
#   P/share/games/tarvo/data/                  the sounds and music
#   P/share/applications/, icons/hicolor/, metainfo/, man/man6/, doc/tarvo/
#
# No path of the build or of P is compiled in: the programs find the data
# from where they lie themselves, and the settings in the player's home.

set(ZK_INSTALL_GAMES_DIR "games")
set(ZK_INSTALL_DATA_DIR "share/games/tarvo")
set(ZK_LINUX_DIR "${CMAKE_SOURCE_DIR}/packaging/linux")
set(ZK_LINUX_OUT "${CMAKE_BINARY_DIR}/generated/linux")

# The way from the programs to the installed data, e.g. ../share/games/tarvo.
file(RELATIVE_PATH ZK_DATA_FROM_PROGRAMS "/${ZK_INSTALL_GAMES_DIR}" "/${ZK_INSTALL_DATA_DIR}")
set_property(SOURCE "${CMAKE_SOURCE_DIR}/platform/data_location.cpp" APPEND PROPERTY
  COMPILE_DEFINITIONS "ZK_DATA_FROM_PROGRAMS=\"${ZK_DATA_FROM_PROGRAMS}\"")

# The version and the release date come from the top of the changelog, so the
# package, the metadata, the manual pages and the programs' --version always
# agree with it.
file(STRINGS "${ZK_LINUX_DIR}/changelog" ZK_CHANGELOG)
list(GET ZK_CHANGELOG 0 ZK_CHANGELOG_HEAD)
if(NOT ZK_CHANGELOG_HEAD MATCHES "^tarvo \\(([^)]+)\\)")
  message(FATAL_ERROR "packaging/linux/changelog does not start with `tarvo (<version>)`")
endif()
set(ZK_VERSION "${CMAKE_MATCH_1}")
set_property(SOURCE "${CMAKE_SOURCE_DIR}/platform/command_line.cpp" APPEND PROPERTY
  COMPILE_DEFINITIONS "ZK_VERSION=\"${ZK_VERSION}\"")

# The rest is Linux's: the Windows and browser builds are shipped as folders
# of their own.
if(CMAKE_CROSSCOMPILING)
  return()
endif()

list(FILTER ZK_CHANGELOG INCLUDE REGEX "^ -- ")
list(GET ZK_CHANGELOG 0 ZK_CHANGELOG_SIGNED)
if(NOT ZK_CHANGELOG_SIGNED MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/linux/changelog: no date on the first entry's closing line")
endif()
set(ZK_MONTHS Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND ZK_MONTHS "${CMAKE_MATCH_2}" ZK_MONTH)
math(EXPR ZK_MONTH "${ZK_MONTH} + 1")
math(EXPR ZK_DAY "${CMAKE_MATCH_1}")
foreach(part ZK_MONTH ZK_DAY)
  if(${part} LESS 10)
    set(${part} "0${${part}}")
  endif()
endforeach()
set(ZK_RELEASE_DATE "${CMAKE_MATCH_3}-${ZK_MONTH}-${ZK_DAY}")
set(ZK_LICENSE_SPDX "LicenseRef-proprietary")
set(ZK_APP_ID "cz.zlatoklas.tarvo")

configure_file("${ZK_LINUX_DIR}/${ZK_APP_ID}.metainfo.xml.in" "${ZK_LINUX_OUT}/${ZK_APP_ID}.metainfo.xml" @ONLY)
set(ZK_COMPRESSED_DOCS "")
foreach(page tarvo tarvo-setup)
  configure_file("${ZK_LINUX_DIR}/${page}.6.in" "${ZK_LINUX_OUT}/${page}.6" @ONLY)
  list(APPEND ZK_COMPRESSED_DOCS "${ZK_LINUX_OUT}/${page}.6")
endforeach()
configure_file("${ZK_LINUX_DIR}/changelog" "${ZK_LINUX_OUT}/changelog" COPYONLY)
list(APPEND ZK_COMPRESSED_DOCS "${ZK_LINUX_OUT}/changelog")

# Manual pages and the changelog are shipped compressed, without a time stamp
# in the gzip header, so the same sources make the same package.
set(ZK_GZIPPED "")
foreach(doc ${ZK_COMPRESSED_DOCS})
  add_custom_command(OUTPUT "${doc}.gz"
    COMMAND gzip -9 -n -k -f "${doc}"
    DEPENDS "${doc}"
    VERBATIM)
  list(APPEND ZK_GZIPPED "${doc}.gz")
endforeach()
add_custom_target(linux_docs ALL DEPENDS ${ZK_GZIPPED})

# The icons for the desktop's icon theme, drawn by the artwork generator from
# the designs of the window icons.
set(ZK_ICON_DIR "${CMAKE_BINARY_DIR}/generated/icons/hicolor")
set(ZK_ICON_STAMP "${CMAKE_BINARY_DIR}/generated/icons/drawn")
add_custom_command(OUTPUT "${ZK_ICON_STAMP}"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${ZK_ICON_DIR}"
  COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:artgen> --icons "${ZK_ICON_DIR}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${ZK_ICON_STAMP}"
  DEPENDS artgen
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(desktop_icons ALL DEPENDS "${ZK_ICON_STAMP}")

# Built as Debian builds its packages: libc's checked functions where the
# compiler can check them, and relocations read-only once loaded.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT ZK_SANITIZE)
  foreach(target zk_toolkit zk_art zk_questions zk_platform zk_game zk_setup tarvo setup)
    if(TARGET ${target})
      target_compile_definitions(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
    endif()
  endforeach()
  foreach(program tarvo setup)
    if(TARGET ${program})
      target_link_options(${program} PRIVATE LINKER:-z,relro LINKER:-z,now)
    endif()
  endforeach()
endif()

# ---- the tree ------------------------------------------------------------------
install(TARGETS tarvo RUNTIME DESTINATION "${ZK_INSTALL_GAMES_DIR}")
if(TARGET setup)
  # In the build folder the tool is `setup`, beside the game; on a shared
  # PATH it carries the game's name.
  install(TARGETS setup RUNTIME DESTINATION "${ZK_INSTALL_GAMES_DIR}")
  install(CODE "
    set(games \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZK_INSTALL_GAMES_DIR}\")
    file(RENAME \"\${games}/setup\" \"\${games}/tarvo-setup\")
    message(STATUS \"Renamed: \${games}/tarvo-setup\")")
endif()
# A stripped install (cmake --install --strip, and the package) also drops
# the sections a stripped program has no use for, as Debian's own tools do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program tarvo tarvo-setup)
      set(file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZK_INSTALL_GAMES_DIR}/\${program}\")
      if(EXISTS \"\${file}\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note \"\${file}\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endif()
    endforeach()
  endif()")
if(TARGET sounds)
  install(FILES ${ZK_SOUND_FILES} DESTINATION "${ZK_INSTALL_DATA_DIR}/data")
endif()
install(FILES "${ZK_LINUX_DIR}/tarvo.desktop" "${ZK_LINUX_DIR}/tarvo-setup.desktop" DESTINATION share/applications)
install(DIRECTORY "${ZK_ICON_DIR}" DESTINATION share/icons)
install(FILES "${ZK_LINUX_OUT}/${ZK_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${ZK_LINUX_OUT}/tarvo.6.gz" "${ZK_LINUX_OUT}/tarvo-setup.6.gz" DESTINATION share/man/man6)
install(FILES "${ZK_LINUX_DIR}/copyright" "${ZK_LINUX_OUT}/changelog.gz" DESTINATION share/doc/tarvo)

# ---- the Debian package --------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvo)
set(CPACK_PACKAGE_VERSION "${ZK_VERSION}")
set(CPACK_PACKAGE_VENDOR "Zlatoklas III developers")
set(CPACK_PACKAGE_CONTACT "Zlatoklas III developers <tarvo@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Czech quiz game: fifteen questions to the top of the prize ladder")
set(CPACK_PACKAGE_DESCRIPTION [[
Zlatoklas III is a quiz game for one player, in Czech. Answer fifteen
questions of rising difficulty, each against a 59-second clock, and climb
the prize ladder from 1 000 to 10 000 000. Three lifelines help once each:
50:50, a phone call to a friend and the audience's poll.

A small settings tool, tarvo-setup, switches full-screen play and music
on or off.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are found through fontconfig when the game runs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation | fonts-dejavu-core")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

# The package as lintian, desktop-file-validate, appstreamcli and man see it.
# (The installed game itself is played by tests/e2e/installed_game.sh.) It
# keeps a core busy for a while, so like the fuzzers it never runs beside the
# end-to-end tests, whose timing it would disturb; that also keeps it apart
# from the one end-to-end test that makes a package from the same build. A
# sanitizer build is no package to ship, so it has no such test.
if(NOT ZK_SANITIZE)
  add_test(NAME package.lint COMMAND bash "${CMAKE_SOURCE_DIR}/tests/packaging/lint.sh" "${CMAKE_BINARY_DIR}")
  set_tests_properties(package.lint PROPERTIES LABELS package TIMEOUT 300 RESOURCE_LOCK xserver)
endif()
