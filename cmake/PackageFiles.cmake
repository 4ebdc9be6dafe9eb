# SPDX-License-Identifier: GPL-3.0-or-later
# What the build makes for the installation from the sources: a manual page for
# each command (from its --help), the icon in every size (from the SVG), the
# compressed change log, and the AppStream metainfo; and the check that the
# change log and the metainfo name this version as their newest release.

find_program(KORVANEX_HELP2MAN help2man REQUIRED)
find_program(KORVANEX_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(KORVANEX_GZIP gzip REQUIRED)

# The metainfo file is named after its component id, as AppStream wants.
set(_metainfo ${PROJECT_SOURCE_DIR}/dist/invalid.korvanex.korvanex.metainfo.xml)
set(_made ${PROJECT_BINARY_DIR}/dist)
set(_outputs "")

# korvanex_check_newest_release(<file> <regex>)
# The first match of regex in the file (its group 1) must be this version.
function(korvanex_check_newest_release file regex)
  file(STRINGS ${file} _lines REGEX "${regex}")
  list(GET _lines 0 _newest)
  string(REGEX REPLACE ".*${regex}.*" "\\1" _version "${_newest}")
  if(NOT _version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${file} names ${_version} as its newest release, the project is ${PROJECT_VERSION}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
endfunction()
korvanex_check_newest_release(${PROJECT_SOURCE_DIR}/dist/changelog "^korvanex \\(([^)]*)\\)")
korvanex_check_newest_release(${_metainfo} "<release version=\"([^\"]*)\"")

# Section 1 pages, gzipped as Debian ships them. help2man runs each command's
# --help and --version, which answer without a display or a device.
function(korvanex_man_page command program summary)
  set(_page ${_made}/man/${command}.1)
  add_custom_command(OUTPUT ${_page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_made}/man
    COMMAND ${KORVANEX_HELP2MAN} --no-info --section=1 --name=${summary} --output=${_page} ${program}
    COMMAND ${KORVANEX_GZIP} -9nf ${_page}
    DEPENDS ${program}
    VERBATIM)
  set(_outputs ${_outputs} ${_page}.gz PARENT_SCOPE)
  install(FILES ${_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
korvanex_man_page(korvanex $<TARGET_FILE:korvanex> "log a hand-held infrared thermometer on a serial port")
korvanex_man_page(ir-simulator $<TARGET_FILE:ir-simulator> "emulate the infrared thermometer on a pseudo-terminal")
korvanex_man_page(korvanex-launch ${_made}/korvanex-launch "start KORVANEX in the user's own working folder")

# The sizes desktops look for in the hicolor theme besides the scalable one.
foreach(_size 16 22 24 32 48 64 128 256)
  set(_icon ${_made}/icons/${_size}x${_size}/korvanex.png)
  add_custom_command(OUTPUT ${_icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_made}/icons/${_size}x${_size}
    COMMAND ${KORVANEX_RSVG_CONVERT} --width=${_size} --height=${_size} --output=${_icon}
            ${PROJECT_SOURCE_DIR}/dist/korvanex.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/dist/korvanex.svg
    VERBATIM)
  list(APPEND _outputs ${_icon})
  install(FILES ${_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
endforeach()

set(_changelog ${_made}/changelog)
add_custom_command(OUTPUT ${_changelog}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/dist/changelog ${_changelog}
  COMMAND ${KORVANEX_GZIP} -9nf ${_changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/dist/changelog
  VERBATIM)
list(APPEND _outputs ${_changelog}.gz)
install(FILES ${_changelog}.gz ${PROJECT_SOURCE_DIR}/dist/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(FILES ${_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

add_custom_target(korvanex_package_files ALL DEPENDS ${_outputs})
