# SPDX-License-Identifier: GPL-3.0-or-later
# Shared build rules: warnings, sanitizers, and one library per source folder.

add_library(korvanex_options INTERFACE)
target_compile_options(korvanex_options INTERFACE -Wall -Wextra)
if(KORVANEX_WERROR)
  target_compile_options(korvanex_options INTERFACE -Werror)
endif()
if(KORVANEX_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(korvanex_options INTERFACE ${_san})
  target_link_options(korvanex_options INTERFACE ${_san})
endif()

# korvanex_library(<name> [DEPS <targets>...])
# Builds every .cpp and .h of the calling folder into one static library
# named korvanex_<name>, whose headers are included as "<name>/File.h".
function(korvanex_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER _sources INCLUDE REGEX "\\.cpp$|\\.h$|\\.qrc$")
  set(_cpp ${_sources})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(_cpp)
    add_library(korvanex_${name} STATIC ${_sources})
    set(_scope PUBLIC)
  else()
    # A folder of headers only (so far) is an interface library.
    add_library(korvanex_${name} INTERFACE)
    set(_scope INTERFACE)
  endif()
  target_include_directories(korvanex_${name} ${_scope} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(korvanex_${name} ${_scope} korvanex_options ${ARG_DEPS})
endfunction()

# korvanex_test(<name> LIBS <targets>...)
# Builds every .cpp of the calling test folder into test_<name> and registers
# each GoogleTest case with CTest, run on Qt's offscreen platform.
function(korvanex_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT _sources)
    return()
  endif()
  add_executable(test_${name} ${_sources})
  target_link_libraries(test_${name} PRIVATE korvanex_testsupport ${ARG_LIBS})
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${KORVANEX_TEST_ENV}" TIMEOUT 300)
endfunction()
