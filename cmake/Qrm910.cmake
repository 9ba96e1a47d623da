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
# With tests, a twin <name>_fault_seam is built beside it from the same sources
# with the fault seam of platform/export_guard.h compiled in; it stays out of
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
    target_link_libraries(${name}_fault_seam PRIVATE export_fault_seam)
  endif()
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

