# The page's files, written to HOPWAY_WEB_SITE: index.html, privacy.html, the web app's manifest and icons, hopway.js,
# hopway.wasm, hopway.data (the data package) and last sw.js, the service worker that keeps them all for offline play.
#
# The data package holds the game's Assets at /Assets, where the game looks for them beside its executable, and the
# two DejaVu faces at the path the text renderer opens them by, laid out by web/stage-data to be a light first
# download: sounds as Ogg Vorbis and the fonts cut to the glyphs the game can show (the desktop keeps both whole).
set(fonts /usr/share/fonts/truetype/dejavu)
set(stage "${CMAKE_BINARY_DIR}/page-data")
set_target_properties(hopway PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${HOPWAY_WEB_SITE}")
# The static SDL2_ttf leaves FreeType for the program to name.
target_link_libraries(hopway PRIVATE "${HOPWAY_WEB_PREFIX}/lib/libfreetype.a")
target_link_options(hopway PRIVATE
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sINITIAL_MEMORY=64MB -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  # What SDL's sound code calls from its inline JavaScript, which this emscripten does not find by itself (a file:
  # the names begin with "$", which the shell would take).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl-library-functions.txt"
  "--js-library=${CMAKE_SOURCE_DIR}/web/canvas-pixels.js"
  "--preload-file=${stage}/Assets@/Assets"
  "--preload-file=${stage}/fonts/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
  "--preload-file=${stage}/fonts/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")

file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Assets/*)
file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
add_custom_command(OUTPUT ${stage}/staged
  COMMAND ${CMAKE_SOURCE_DIR}/web/stage-data --assets ${CMAKE_SOURCE_DIR}/Assets --sources ${CMAKE_SOURCE_DIR}/src
          --out ${stage} ${fonts}/DejaVuSans.ttf ${fonts}/DejaVuSans-Bold.ttf
  COMMAND ${CMAKE_COMMAND} -E touch ${stage}/staged
  DEPENDS ${CMAKE_SOURCE_DIR}/web/stage-data ${assets} ${sources}
  COMMENT "Laying out the page's data")
add_custom_target(hopway_page_data DEPENDS ${stage}/staged)
add_dependencies(hopway hopway_page_data)
# A change to the data is a new package.
set_property(TARGET hopway APPEND PROPERTY LINK_DEPENDS ${stage}/staged ${CMAKE_SOURCE_DIR}/web/canvas-pixels.js)

# Published beside the game: the page, the privacy page the privacy row opens in a new tab, and the web app's
# manifest with its icons (drawn by tools/make-icons).
set(page_files index.html manifest.webmanifest icons/icon-192.png icons/icon-512.png icons/icon-maskable-512.png)
set(published)
foreach(file ${page_files})
  add_custom_command(OUTPUT ${HOPWAY_WEB_SITE}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${file} ${HOPWAY_WEB_SITE}/${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/${file})
  list(APPEND published ${HOPWAY_WEB_SITE}/${file})
endforeach()
add_custom_command(OUTPUT ${HOPWAY_WEB_SITE}/privacy.html
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/Assets/privacy.html ${HOPWAY_WEB_SITE}/privacy.html
  DEPENDS ${CMAKE_SOURCE_DIR}/Assets/privacy.html)
list(APPEND published ${HOPWAY_WEB_SITE}/privacy.html)

# The service worker names its cache by every other file of the site, so it is written after them all.
add_custom_command(OUTPUT ${HOPWAY_WEB_SITE}/sw.js
  COMMAND ${CMAKE_SOURCE_DIR}/web/make-service-worker ${HOPWAY_WEB_SITE}
  DEPENDS hopway ${published} ${CMAKE_SOURCE_DIR}/web/make-service-worker ${CMAKE_SOURCE_DIR}/web/sw.js)
add_custom_target(hopway_site ALL DEPENDS ${HOPWAY_WEB_SITE}/sw.js)
