# The sanitizer builds: QRM910_SANITIZE (CI's second build: AddressSanitizer
# and UndefinedBehaviorSanitizer, every finding fatal) and QRM910_BUILD_FUZZERS
# (the same sanitizers and libFuzzer's coverage, clang only). Everything is
# compiled with them, so that the libraries, the programs the tests start and
# the tests themselves are all checked.

# The build type of the sanitizer builds: little optimisation (the checks'
# reports stay readable and the build fast) and line tables for the reports.
set(CMAKE_C_FLAGS_SANITIZE "-O1 -g1" CACHE STRING "C flags of the Sanitize build type")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -g1" CACHE STRING "C++ flags of the Sanitize build type")

set(QRM910_SANITIZER_IN_EXECUTABLE OFF)
if(NOT QRM910_SANITIZE AND NOT QRM910_BUILD_FUZZERS)
  return()
endif()

set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined
               -fno-omit-frame-pointer)
if(QRM910_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QRM910_BUILD_FUZZERS needs clang: CC=clang CXX=clang++ cmake ...")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
add_compile_options(${sanitizers})
add_link_options(-fsanitize=address,undefined)

# clang links its sanitizer runtime into executables only; a shared library
# then finds its symbols in the executable that loads it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(QRM910_SANITIZER_IN_EXECUTABLE ON)
endif()
