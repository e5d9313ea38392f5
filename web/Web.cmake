# The browser build (emcmake; scripts/web sets it up). SDL2 with its libraries, and Bullet, come from the prefix that
# scripts/web builds them into, found by pkg-config as on the desktop (scripts/web points PKG_CONFIG_LIBDIR and
# CMAKE_FIND_ROOT_PATH at the prefix); the header-only libraries are the Debian
# packages' headers, copied into the prefix. The GL entry points are the browser's (WebGL 2, linked in
# web/WebPage.cmake) and the saves go to the page's local storage: there is no libepoxy and no SQLite here.
set(HOPWAY_WEB_PREFIX "" CACHE PATH "The prefix scripts/web builds the browser's libraries into")
set(HOPWAY_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "The folder the page's files are written to")

# The SQLite store and its pieces are the desktop's, as is src/platform/desktop/.
set(HOPWAY_SOURCES_LEFT_OUT "/platform/settings/(Sqlite|SettingsTable|SalvagedValues)|/platform/desktop/")

# The game throws and catches LoadError: JavaScript-based exceptions, which this toolchain has.
add_compile_options(-fexceptions)
# Its coroutines are the experimental ones, which it warns of at every coroutine: known, and nothing to mend here.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

foreach(name nlohmann_json::nlohmann_json glm::glm CLI11::CLI11)
  add_library(${name} INTERFACE IMPORTED)
  target_include_directories(${name} INTERFACE "${HOPWAY_WEB_PREFIX}/include")
endforeach()
# stb_vorbis, the one piece of the Debian package the game uses, is compiled from its header in
# src/platform/web/StbVorbis.cpp.
add_library(PkgConfig::STB INTERFACE IMPORTED)
target_include_directories(PkgConfig::STB INTERFACE "${HOPWAY_WEB_PREFIX}/include/stb")
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/web/StbVorbis.cpp PROPERTIES COMPILE_OPTIONS -w)
# Named as on the desktop, and empty.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
add_library(SQLite::SQLite3 INTERFACE IMPORTED)
