# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it
# (scripts/package):
#   bin/holegame                           the game
#   lib/holegame/holegame-window.so        its window (loaded from there, see app/InstallLayout.h)
#   share/holegame/content/                scenes, prefabs, the level table, the SDK settings
#   share/applications/holegame.desktop    the desktop menu's entry
#   share/icons/hicolor/128x128/apps/holegame.png
#   share/metainfo/org.holegame.Hole.metainfo.xml   what software centres show
#   share/doc/holegame/copyright           the game's notice and those of the libraries built in
install(TARGETS holegame RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(HOLE_WINDOW)
  install(TARGETS holegame_window LIBRARY DESTINATION lib/holegame)
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${hole_content_install}
        PATTERN README.md EXCLUDE)
# The menu's entry and the listing carry the game's name (the top CMakeLists.txt).
foreach(file holegame.desktop org.holegame.Hole.metainfo.xml)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/${file}.in ${CMAKE_BINARY_DIR}/packaging/${file} @ONLY)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/packaging/holegame.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/content/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps RENAME holegame.png)
install(FILES ${CMAKE_BINARY_DIR}/packaging/org.holegame.Hole.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# share/doc/holegame/copyright: the game's notice, then the notices of the libraries built into
# it, read from their Debian packages here, since their licences ask that copies carry them.
set(hole_builtin_libraries libglm-dev libcli11-dev)
if(HOLE_WINDOW)
  list(APPEND hole_builtin_libraries libimgui-dev)
endif()
file(READ ${CMAKE_SOURCE_DIR}/packaging/copyright hole_copyright)
foreach(package IN LISTS hole_builtin_libraries)
  set(notice /usr/share/doc/${package}/copyright)
  if(NOT EXISTS ${notice})
    message(FATAL_ERROR "${notice} is missing: the package's copyright file needs it "
                        "(scripts/bootstrap installs ${package})")
  endif()
  file(READ ${notice} text)
  string(APPEND hole_copyright "\n\n==== ${package}\n\n${text}")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/copyright "${hole_copyright}")
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME holegame)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Steer the hole, swallow the enemies, bring the ball home")
# Lines of at most 80 characters, as dpkg shows them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A casual game played with one finger or the mouse: steer a hole across the\n"
       "track while a ball rolls to the finish, and swallow the enemies before they\n"
       "touch it. Sixty levels.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Hole team <hole@localhost>")
# The libraries the two binaries link are found by dpkg-shlibdeps; libepoxy opens OpenGL itself,
# and the Chinese texts need their font.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
