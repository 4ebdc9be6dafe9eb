# SPDX-License-Identifier: GPL-3.0-or-later
# Installation: the shipped data, the desktop entry, the per-user launcher, and the Debian package.

set(KORVANEX_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/korvanex)

# The launcher finds the shipped data relative to its own folder, so an install
# under any prefix (or DESTDIR) works unchanged.
file(RELATIVE_PATH KORVANEX_LAUNCH_DATA_FROM_BIN
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/korvanex)
# The manual is documentation, so it lives in the package's doc folder as html/
# (doc-base lists files by names without blanks); the launcher copies it into
# the working folder's "Web Manual", where the program opens it.
set(KORVANEX_MANUAL_SUBDIR ${CMAKE_INSTALL_DOCDIR}/html)
file(RELATIVE_PATH KORVANEX_LAUNCH_MANUAL_FROM_BIN
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DOCDIR}/html)
# Executable in the build tree too, where help2man runs it for its manual page.
configure_file(${PROJECT_SOURCE_DIR}/dist/korvanex-launch.in
               ${PROJECT_BINARY_DIR}/dist/korvanex-launch @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)

install(PROGRAMS ${PROJECT_BINARY_DIR}/dist/korvanex-launch DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/dist/Settings.dat DESTINATION ${KORVANEX_DATA_SUBDIR})
install(DIRECTORY "${PROJECT_SOURCE_DIR}/dist/Web Manual/" DESTINATION ${KORVANEX_MANUAL_SUBDIR})
# The manual registered with Debian's documentation index, which reads only
# /usr/share/doc-base: so the file names the package's own /usr paths.
install(FILES ${PROJECT_SOURCE_DIR}/dist/korvanex.doc-base
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base RENAME korvanex.korvanex-manual)
install(FILES ${PROJECT_SOURCE_DIR}/dist/korvanex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/korvanex.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The user's README; the repository's README.md is for developers.
install(FILES ${PROJECT_SOURCE_DIR}/dist/README DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB in the build folder makes korvanex_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvanex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The KORVANEX developers")
set(CPACK_PACKAGE_CONTACT "The KORVANEX developers <korvanex@users.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Data logger for a hand-held infrared thermometer on a serial port")
# One line each of the extended description, none longer than Debian's 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "KORVANEX logs a hand-held infrared thermometer over a serial line (4800 baud,"
  "8N1). It shows every live reading coloured against two alarm limits and"
  "sounded when outside them, plots the readings on a strip chart, drives a"
  "temperature bar, keeps a reading log, downloads the thermometer's memory and"
  "saves text files, spreadsheet workbooks and plot files."
  "Includes ir-simulator, a thermometer emulator on a pseudo-terminal.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://korvanex.invalid/")
# The libraries the program links, the Qt platform plugins that put its windows on the screen,
# xdg-open for the online manual and the font of the readout. scripts/common.sh installs the same
# for ./run.sh (tests/install checks that the two agree).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1 (>= 3.0), libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libopengl0, libglx0, libqt6widgets6 (>= 6.4), libqt6serialport6 (>= 6.4), libqt6printsupport6 (>= 6.4), libqt6dbus6 (>= 6.4), libqcustomplot2.1-qt6 (>= 2.1), libxlsxwriter4 (>= 1.1), zlib1g, libmosquitto1 (>= 2.0), qt6-qpa-plugins, xdg-utils, fonts-dejavu-core")
# Qt's platform plugin for Wayland sessions, a text viewer for the reading log, a system-information
# program for the about box and a web browser for the manual.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, mousepad | gedit | gnome-text-editor | kate | xed | pluma | featherpad | leafpad, hardinfo | gnome-system-monitor | plasma-systemmonitor | mate-system-monitor | xfce4-taskmanager | lxtask, netsurf-gtk | firefox-esr | chromium")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-calc | gnumeric")
set(CPACK_STRIP_FILES ON)
include(${PROJECT_SOURCE_DIR}/cmake/PackageFiles.cmake)
include(CPack)
