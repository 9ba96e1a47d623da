#!/usr/bin/env bash
# Builds the suite, stages the program folder build/suite/ and starts the picture menu.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages
configure_and_build

suite_dir="$build_dir/suite"
program=("$suite_dir/menu")
if [[ ! -x "$suite_dir/menu" ]]; then
  if [[ ! -x "$suite_dir/vorlin" ]]; then
    echo "The program folder is staged at $suite_dir, but no window program exists yet."
    exit 0
  fi
  # Until the picture menu exists, start the programming tool as the menu would.
  token=$(sed -n 's/.*kLaunchToken = "\([A-Z0-9]*\)".*/\1/p' "$repo_root/tool_common/launch_token.h")
  echo "The picture menu is not built yet: starting the programming tool from $suite_dir."
  program=("$suite_dir/vorlin" "$token")
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: starting under Xvfb."
  exec xvfb-run -a "${program[@]}"
fi
exec "${program[@]}"
