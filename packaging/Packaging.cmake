# Installs Hopway as a desktop game, in the GNU layout, and packs that install as a Debian package:
#   bin/hopway                                   the game
#   share/hopway/                                its data (the source tree's Assets)
#   share/applications/, share/metainfo/         the menu entry and the software centre's description
#   share/icons/hicolor/                         the icons, scalable and at 48 to 512 px
#   share/man/man6/hopway.6.gz                   the manual page
#   share/doc/hopway/copyright, changelog.gz     as Debian policy wants them
include(GNUInstallDirs)

set(HOPWAY_APP_ID games.hopway.Hopway)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)

# The game finds its data from its own folder, so a prefix can be moved as a whole.
file(RELATIVE_PATH data_from_executable ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/hopway)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/DataFolder.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS HOPWAY_INSTALLED_DATA="${data_from_executable}")

# Compressed with no name or time stamp in the header, so each build gives the same bytes.
set(compressed)
foreach(file hopway.6 changelog)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND gzip -9nc ${packaging}/${file} > ${file}.gz
    DEPENDS ${packaging}/${file})
  list(APPEND compressed ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz)
endforeach()
add_custom_target(hopway_compressed_docs ALL DEPENDS ${compressed})
# Made with the game, so that building the game alone (as scripts/play does) leaves all that an install takes.
add_dependencies(hopway hopway_compressed_docs)

install(TARGETS hopway RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hopway)
install(FILES ${packaging}/${HOPWAY_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${HOPWAY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${packaging}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/hopway.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Debian names the folder after the package, not the project ("Hopway").
install(FILES ${packaging}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/hopway)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hopway)
set(CPACK_PACKAGE_CONTACT "The Hopway developers <developers@hopway.games>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-touch 3D arcade game of hopping from platform to platform")
set(CPACK_PACKAGE_DESCRIPTION "Your hero stands on a lane of square platforms; each tap sends it one
platform forward and one lane to the left or the right, while the camera
pushes on ever faster. Platforms fall, move, lie about your next hop, or
keep your progress. Twenty levels, then an endless mode that counts a score;
day and night themes; a best score that stays.
.
Played with the mouse, a touch screen, the keyboard or a game pad.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://hopway.games/)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the executable links are found by dpkg-shlibdeps; these it cannot see: the fonts are read by path
# and OpenGL is loaded when the window opens.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1")
include(CPack)
