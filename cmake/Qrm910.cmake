# Build helpers shared by every deliverable.
include(GoogleTest)

function(qrm910_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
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
#   qrm910_add_export_library(name VERSION_SCRIPT file SOURCES ... LIBS ...)
function(qrm910_add_export_library name)
  cmake_parse_arguments(ARG "" "VERSION_SCRIPT" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  qrm910_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} PUBLIC ${ARG_PUBLIC_LIBS})
  target_link_options(${name} PRIVATE "-Wl,--version-script=${ARG_VERSION_SCRIPT}"
                      "-Wl,--no-undefined")
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS "${ARG_VERSION_SCRIPT}")
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${QRM910_SUITE_DIR}"
                                           CXX_VISIBILITY_PRESET hidden
                                           VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# A GoogleTest program registered with CTest, one CTest entry per test case.
#   qrm910_add_gtest(name SOURCES ... LIBS ... [LABELS ...])
function(qrm910_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  qrm910_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# A GoogleTest program of window tests, run inside a QApplication on the
# offscreen platform (qt_test_main), one CTest entry per test case.
#   qrm910_add_qt_gtest(name SOURCES ... LIBS ...)
function(qrm910_add_qt_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  qrm910_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} qt_test_main Qt6::Test GTest::gtest
                                        GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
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
