# The page's files, written to HOPWAY_WEB_SITE: index.html, privacy.html, hopway.js, hopway.wasm, and hopway.data, the
# data package (the game's Assets at /Assets, where the game looks for them beside its executable, and the two DejaVu faces at
# the path the text renderer opens them by).
set(fonts /usr/share/fonts/truetype/dejavu)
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
  "--preload-file=${CMAKE_SOURCE_DIR}/Assets@/Assets"
  "--preload-file=${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
  "--preload-file=${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
# The privacy page is published beside the game's page, where the privacy row opens it in a new tab.
add_custom_command(OUTPUT ${HOPWAY_WEB_SITE}/index.html ${HOPWAY_WEB_SITE}/privacy.html
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${HOPWAY_WEB_SITE}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/Assets/privacy.html ${HOPWAY_WEB_SITE}/privacy.html
  DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/Assets/privacy.html)
add_custom_target(hopway_page DEPENDS ${HOPWAY_WEB_SITE}/index.html ${HOPWAY_WEB_SITE}/privacy.html)
add_dependencies(hopway hopway_page)
# A change to the data is a new package.
file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Assets/*)
set_property(TARGET hopway APPEND PROPERTY LINK_DEPENDS ${assets})
