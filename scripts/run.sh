#!/usr/bin/env bash
# Builds the suite, stages the program folder build/suite/ and starts the picture menu.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages
configure_and_build

suite_dir="$build_dir/suite"
if [[ ! -x "$suite_dir/menu" ]]; then
  echo "The program folder is staged at $suite_dir, but no window program exists yet."
  exit 0
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: starting the menu under Xvfb."
  exec xvfb-run -a "$suite_dir/menu" "$@"
fi
exec "$suite_dir/menu" "$@"
