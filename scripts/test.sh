#!/usr/bin/env bash
# Builds everything and runs every test (the CI entry point).
#   scripts/test.sh [--sanitize] [ctest options...]
# --sanitize: the same with AddressSanitizer and UndefinedBehaviorSanitizer
# (every finding fails its test), built with clang in build-sanitize/: clang
# builds and runs the instrumented suite in about half GCC's time.
set -euo pipefail

sanitize=0
if [[ ${1:-} == --sanitize ]]; then
  shift
  sanitize=1
  repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  export QRM910_BUILD_DIR="$repo_root/build-sanitize"
  export QRM910_BUILD_TYPE=Sanitize
  export QRM910_CMAKE_OPTIONS="${QRM910_CMAKE_OPTIONS:-} -DQRM910_SANITIZE=ON"
  export CC=clang CXX=clang++
  # Every finding ends its test program, leaks included (but those of system
  # libraries that scripts/lsan-suppressions.txt names). clang 14's runtime
  # misreads the size of glibc 2.36's dynamic TLS blocks when it tracks them
  # through __tls_get_addr, and its leak check then crashes at exit in about
  # half the runs of a program that loads Qt's plugins; without the tracking
  # the blocks are still found, as heap blocks that the thread points to.
  export ASAN_OPTIONS="detect_leaks=1:intercept_tls_get_addr=0"
  export LSAN_OPTIONS="suppressions=$repo_root/scripts/lsan-suppressions.txt:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
if ((sanitize)); then
  required_packages+=("${sanitizer_packages[@]}")
fi

install_missing_packages
configure_and_build
export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime folder and says so where there is none (a
# fresh machine's root shell); the tests' log keeps to what the tests say.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  export XDG_RUNTIME_DIR="$build_dir/qt-runtime"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 0700 "$XDG_RUNTIME_DIR"
fi
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
