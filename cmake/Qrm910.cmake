# Build helpers shared by every deliverable.
include(GoogleTest)

function(qrm910_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# The warnings of a test program. GCC 12 reports some std::string
# concatenations of the tests as writing out of bounds, which they do not (a
# known false positive of that version, depending on what it inlines).
function(qrm910_test_warnings target)
  qrm910_warnings(${target})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
  endif()
endfunction()

# A program staged in the program folder (or a subfolder of it).
#   qrm910_add_program(name [SUBDIR dir] SOURCES ... LIBS ...)
function(qrm910_add_program name)
  cmake_parse_arguments(ARG "" "SUBDIR" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  qrm910_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set(out "${QRM910_SUITE_DIR}")
  set(rpath "$ORIGIN")
  if(ARG_SUBDIR)
    set(out "${QRM910_SUITE_DIR}/${ARG_SUBDIR}")
    set(rpath "$ORIGIN/..")
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${out}"
                                           BUILD_RPATH "${rpath}" INSTALL_RPATH "${rpath}")
endfunction()

# A shared library that exports only the C names listed in its version script.
# With tests, a twin <name>_fault_seam is built beside it from the same sources
# with the fault seam of platform/guarded_call.h compiled in; it stays out of
# the program folder.
#   qrm910_add_export_library(name VERSION_SCRIPT file SOURCES ... LIBS ...)
function(qrm910_add_export_library name)
  cmake_parse_arguments(ARG "" "VERSION_SCRIPT" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  set(builds ${name})
  if(BUILD_TESTING)
    list(APPEND builds ${name}_fault_seam)
  endif()
  foreach(build IN LISTS builds)
    add_library(${build} SHARED ${ARG_SOURCES})
    qrm910_warnings(${build})
    target_link_libraries(${build} PRIVATE ${ARG_LIBS} PUBLIC ${ARG_PUBLIC_LIBS})
    target_link_options(${build} PRIVATE "-Wl,--version-script=${ARG_VERSION_SCRIPT}")
    # Every symbol resolved within the library, except that a clang sanitizer
    # runtime lives in the executable and is found there when it loads.
    if(NOT QRM910_SANITIZER_IN_EXECUTABLE)
      target_link_options(${build} PRIVATE "-Wl,--no-undefined")
    endif()
    set_property(TARGET ${build} APPEND PROPERTY LINK_DEPENDS "${ARG_VERSION_SCRIPT}")
    set_target_properties(${build} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                              VISIBILITY_INLINES_HIDDEN ON)
  endforeach()
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${QRM910_SUITE_DIR}")
  if(BUILD_TESTING)
    target_compile_definitions(${name}_fault_seam PRIVATE QRM910_EXPORT_FAULT_SEAM)
    # The barrier test checks every name of the version script.
    target_compile_definitions(${name}_fault_seam
                               INTERFACE QRM910_VERSION_SCRIPT="${ARG_VERSION_SCRIPT}")
    target_link_libraries(${name}_fault_seam PRIVATE export_fault_seam)
  endif()
endfunction()

# Precompiled headers: GoogleTest's (and Qt's) headers compiled once per build
# by a holder target and reused by every target of its kind, which saves
# parsing them again in each test and window source. A precompiled header
# serves only sources compiled as it was: test programs are compiled as
# position-independent code (as Qt requires of those that use it), and no
# macro that differs between folders is defined where it is made.
set(qrm910_pch_std_headers <chrono> <cstdint> <filesystem> <functional> <map> <memory>
                           <optional> <string> <string_view> <thread> <vector>)
set(qrm910_pch_qt_headers <QAction> <QApplication> <QCoreApplication> <QDialog> <QKeyEvent>
                          <QLabel> <QLineEdit> <QPushButton> <QString> <QTimer> <QWidget>)

function(qrm910_add_precompiled_header_holders)
  if(NOT QRM910_PRECOMPILED_HEADERS)
    return()
  endif()
  set(holder "${PROJECT_SOURCE_DIR}/cmake/pch/holder.cpp")
  add_executable(qrm910_pch_gtest EXCLUDE_FROM_ALL "${holder}")
  target_compile_options(qrm910_pch_gtest PRIVATE -fPIC)
  target_link_libraries(qrm910_pch_gtest PRIVATE GTest::gtest GTest::gmock)
  target_precompile_headers(qrm910_pch_gtest PRIVATE <gtest/gtest.h> ${qrm910_pch_std_headers})
  if(TARGET Qt6::Widgets)
    add_executable(qrm910_pch_qt_gtest EXCLUDE_FROM_ALL "${holder}")
    target_compile_options(qrm910_pch_qt_gtest PRIVATE -fPIC)
    # Without Qt6::Test, whose QT_TESTCASE_BUILDDIR differs from folder to folder.
    target_link_libraries(qrm910_pch_qt_gtest PRIVATE Qt6::Widgets GTest::gtest GTest::gmock)
    target_precompile_headers(qrm910_pch_qt_gtest PRIVATE <gtest/gtest.h>
                              ${qrm910_pch_qt_headers} ${qrm910_pch_std_headers})
    add_library(qrm910_pch_qt STATIC EXCLUDE_FROM_ALL "${holder}")
    target_link_libraries(qrm910_pch_qt PRIVATE Qt6::Widgets)
    target_precompile_headers(qrm910_pch_qt PRIVATE ${qrm910_pch_qt_headers}
                              ${qrm910_pch_std_headers})
  endif()
endfunction()

# A library of window code compiles with the precompiled Qt headers.
function(qrm910_use_qt_headers target)
  if(TARGET qrm910_pch_qt)
    target_precompile_headers(${target} REUSE_FROM qrm910_pch_qt)
  endif()
endfunction()

# A test program compiled as the precompiled header of its kind (holder) was.
function(qrm910_test_program name holder)
  add_executable(${name} ${ARGN})
  qrm910_test_warnings(${name})
  target_compile_options(${name} PRIVATE -fPIC)
  if(TARGET ${holder})
    target_precompile_headers(${name} REUSE_FROM ${holder})
  endif()
endfunction()

# A GoogleTest program registered with CTest, one CTest entry per test case.
#   qrm910_add_gtest(name SOURCES ... LIBS ... [LABELS ...])
function(qrm910_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  qrm910_test_program(${name} qrm910_pch_gtest ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# A GoogleTest program of window tests, run inside a QApplication on the
# offscreen platform (qt_test_main), one CTest entry per test case. With
# SMALL_SCREEN its one screen is 1024 x 768 pixels shown at 1.5 times the
# size (QT_SCALE_FACTOR), where the 800 x 600 windows do not fit; with
# SMALLEST_SCREEN 800 x 600 pixels at 1.5 times, where the wider dialogs do
# not fit either.
#   qrm910_add_qt_gtest(name SOURCES ... LIBS ... [SMALL_SCREEN | SMALLEST_SCREEN])
function(qrm910_add_qt_gtest name)
  cmake_parse_arguments(ARG "SMALL_SCREEN;SMALLEST_SCREEN" "" "SOURCES;LIBS" ${ARGN})
  qrm910_test_program(${name} qrm910_pch_qt_gtest ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} qt_test_main Qt6::Test GTest::gtest
                                        GTest::gmock)
  if(ARG_SMALL_SCREEN OR ARG_SMALLEST_SCREEN)
    if(ARG_SMALLEST_SCREEN)
      set(screen "${PROJECT_SOURCE_DIR}/platform/testing/smallest_screen.json")
    else()
      set(screen "${PROJECT_SOURCE_DIR}/platform/testing/small_screen.json")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${screen}"
      ENVIRONMENT_MODIFICATION "QT_SCALE_FACTOR=set:1.5")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# Copies one file into the program folder at build time.
#   qrm910_stage_file(target source relative-destination)
function(qrm910_stage_file target source destination)
  set(out "${QRM910_SUITE_DIR}/${destination}")
  add_custom_command(OUTPUT "${out}"
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${out}"
                     DEPENDS "${source}" VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()

# A libFuzzer target, built with QRM910_BUILD_FUZZERS (clang, everything
# instrumented: cmake/Sanitizers.cmake) and never run by CI; its seed corpus
# is the folder corpus/<name>/ beside its source. scripts/fuzz.sh runs it.
#   qrm910_add_fuzzer(name SOURCES ... LIBS ...)
function(qrm910_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  qrm910_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${name})
endfunction()

# A build step that opens a deliverable's real windows on the offscreen
# platform and saves pictures of them for the help page and the manual; it is
# run by data/ (the help's pictures) as
#   <program> <staged program folder> <pictures folder>
# and writes the PICTURES named here; NEEDS names the targets that stage what
# it opens besides the installation data.
#   qrm910_add_help_pictures(name SOURCES ... LIBS ... PICTURES name.png ... [NEEDS target ...])
function(qrm910_add_help_pictures name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PICTURES;NEEDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  qrm910_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} window_pictures)
  set_property(GLOBAL APPEND PROPERTY QRM910_HELP_PICTURE_STEPS ${name})
  set_property(GLOBAL PROPERTY QRM910_HELP_PICTURES_OF_${name} ${ARG_PICTURES})
  set_property(GLOBAL PROPERTY QRM910_HELP_PICTURES_NEED_${name} ${ARG_NEEDS})
endfunction()
