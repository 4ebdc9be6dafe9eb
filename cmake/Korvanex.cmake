# SPDX-License-Identifier: GPL-3.0-or-later
# Shared build rules: warnings, sanitizers, and one library per source folder.

add_library(korvanex_options INTERFACE)
target_compile_options(korvanex_options INTERFACE -Wall -Wextra)
if(KORVANEX_WERROR)
  target_compile_options(korvanex_options INTERFACE -Werror)
endif()
# The optimised builds, which the package ships, are hardened as Debian builds
# its own: checked string and memory functions, and relocations resolved and
# made read-only before the program runs. The sanitizers check more and would
# clash with the checked functions, and _FORTIFY_SOURCE needs optimisation.
if(NOT KORVANEX_SANITIZE)
  set(_optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
  target_compile_options(korvanex_options INTERFACE
    $<${_optimised}:-U_FORTIFY_SOURCE> $<${_optimised}:-D_FORTIFY_SOURCE=2> $<${_optimised}:-fstack-protector-strong>)
  target_link_options(korvanex_options INTERFACE $<${_optimised}:LINKER:-z,relro,-z,now>)
endif()
if(KORVANEX_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(korvanex_options INTERFACE ${_san})
  target_link_options(korvanex_options INTERFACE ${_san})
endif()

# korvanex_library(<name> SOURCES <files>... [DEPS <targets>...] [ROOT <folder>] [ALSO <files>...])
# Builds the listed sources of the calling folder into one static library named
# korvanex_<name>. Its headers are included by their path under ROOT (src/ unless
# given), as "platform/Clock.h" or "platform/widgets/ChartWidget.h". A library sees
# only its own headers and those of the libraries in DEPS: each one publishes a
# folder of links to the headers it lists, not the whole source tree, so an
# include from a layer it does not depend on fails to build. ALSO names the
# folder's files that another target builds (a program's main.cpp).
function(korvanex_library name)
  cmake_parse_arguments(ARG "" "ROOT" "SOURCES;DEPS;ALSO" ${ARGN})
  if(NOT ARG_ROOT)
    set(ARG_ROOT ${PROJECT_SOURCE_DIR}/src)
  endif()
  file(RELATIVE_PATH _folder ${ARG_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  set(_include ${CMAKE_BINARY_DIR}/include/korvanex_${name})
  korvanex_check_listed(korvanex_${name} "${ARG_SOURCES};${ARG_ALSO}")
  file(REMOVE_RECURSE ${_include})
  set(_cpp "")
  foreach(_source ${ARG_SOURCES})
    if(_source MATCHES "\\.h$")
      get_filename_component(_dir ${_include}/${_folder}/${_source} DIRECTORY)
      file(MAKE_DIRECTORY ${_dir})
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${_source} ${_include}/${_folder}/${_source} SYMBOLIC)
    elseif(_source MATCHES "\\.cpp$")
      list(APPEND _cpp ${_source})
    endif()
  endforeach()
  if(_cpp)
    add_library(korvanex_${name} STATIC ${ARG_SOURCES})
    set(_scope PUBLIC)
  else()
    # A folder of headers only is an interface library.
    add_library(korvanex_${name} INTERFACE ${ARG_SOURCES})
    set(_scope INTERFACE)
  endif()
  file(MAKE_DIRECTORY ${_include})
  target_include_directories(korvanex_${name} ${_scope} ${_include})
  target_link_libraries(korvanex_${name} ${_scope} korvanex_options ${ARG_DEPS})
endfunction()

# korvanex_check_listed(<target> <sources>)
# Fails the configuration when the list names a file that is not there, or the
# calling folder holds a .cpp or .h that the list leaves out, so that a new
# file cannot be forgotten by the build.
function(korvanex_check_listed target sources)
  foreach(_source ${sources})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_source})
      message(FATAL_ERROR "${target}: ${_source} is listed but not in ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
  endforeach()
  file(GLOB _present RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(_missing "")
  foreach(_file ${_present})
    if(NOT _file IN_LIST sources)
      list(APPEND _missing ${_file})
    endif()
  endforeach()
  if(_missing)
    list(JOIN _missing " " _names)
    message(FATAL_ERROR "${target}: ${CMAKE_CURRENT_SOURCE_DIR} holds files in no source list: ${_names}")
  endif()
endfunction()

# korvanex_test(<name> SOURCES <files>... LIBS <targets>...)
# Builds the listed test sources into test_<name> and registers each GoogleTest
# case with CTest, run on Qt's offscreen platform.
function(korvanex_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  korvanex_check_listed(test_${name} "${ARG_SOURCES}")
  add_executable(test_${name} ${ARG_SOURCES})
  target_link_libraries(test_${name} PRIVATE korvanex_testmain korvanex_testsupport ${ARG_LIBS})
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${KORVANEX_TEST_ENV}" TIMEOUT 300)
endfunction()
