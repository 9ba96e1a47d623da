#!/usr/bin/env bash
# Builds the suite, stages the program folder build/suite/ and starts the picture menu.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages
configure_and_build

program="$build_dir/suite/menu"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: starting under Xvfb."
  exec xvfb-run -a "$program"
fi
exec "$program"
