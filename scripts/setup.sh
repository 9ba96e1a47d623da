#!/usr/bin/env bash
# Shared set-up of both entry scripts: install what a fresh Debian 12 machine
# lacks, then configure and build into build/.
set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${QRM910_BUILD_DIR:-$repo_root/build}"
# Further CMake options, separated by blanks (CI's lean builds, the sanitizer build).
read -r -a extra_cmake_options <<<"${QRM910_CMAKE_OPTIONS:-}"

required_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev qt6-translations-l10n
  nettle-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic poppler-utils xvfb xauth
  xdotool
  # The desktop's open verb (xdg-open): the help page, the manual, folders.
  xdg-utils
)
# Only for the sanitizer and fuzzer builds (scripts/test.sh --sanitize, scripts/fuzz.sh).
sanitizer_packages=(clang libclang-rt-14-dev)
# A build with clang (CC=clang, as CI's) needs the compiler.
if [[ ${CC:-} == clang* ]]; then
  required_packages+=(clang)
fi

install_missing_packages() {
  local missing=()
  local pkg
  for pkg in "${required_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if ((${#missing[@]} == 0)); then
    return
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

configure_and_build() {
  cmake -S "$repo_root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${QRM910_BUILD_TYPE:-RelWithDebInfo}" \
    "${extra_cmake_options[@]}"
  # QRM910_JOBS limits the build's parallel jobs (default: every core).
  cmake --build "$build_dir" --parallel "${QRM910_JOBS:-$(nproc)}"
}
