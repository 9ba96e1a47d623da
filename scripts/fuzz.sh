#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs one.
#   scripts/fuzz.sh                 lists the targets
#   scripts/fuzz.sh TARGET [SECONDS] [libFuzzer options...]
# The target starts from its seed corpus in the repository (read only) and
# keeps what it finds in build-fuzz/corpus/TARGET/; a crash is written to
# build-fuzz/findings/, the run's output to build-fuzz/logs/TARGET/fuzz-0.log.
# SECONDS defaults to 600. Never run by CI. Installs what it needs (clang and
# its runtimes) as the other scripts do; QRM910_JOBS limits the build's jobs.
set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export QRM910_BUILD_DIR="$repo_root/build-fuzz"
export CC=clang CXX=clang++
source "$repo_root/scripts/setup.sh"
required_packages+=("${sanitizer_packages[@]}")

mapfile -t seed_folders < <(find "$repo_root" -path "$build_dir" -prune -o \
  -type d -path '*/fuzz/corpus/*' -print | sort)
if (($# == 0)); then
  for folder in "${seed_folders[@]}"; do
    basename "$folder"
  done
  exit 0
fi

target="$1"
seconds="${2:-600}"
shift $(($# < 2 ? $# : 2))
seeds=""
for folder in "${seed_folders[@]}"; do
  [[ $(basename "$folder") == "$target" ]] && seeds="$folder"
done
if [[ -z $seeds ]]; then
  echo "No fuzz target $target (scripts/fuzz.sh lists them)." >&2
  exit 2
fi

install_missing_packages
mkdir -p "$build_dir"
# Two runs started together configure and build one after the other.
exec 9>"$build_dir/.build.lock"
flock 9
cmake -S "$repo_root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
  -DQRM910_BUILD_FUZZERS=ON -DQRM910_BUILD_BENCHMARKS=OFF "${extra_cmake_options[@]}" >/dev/null
cmake --build "$build_dir" --target "$target" --parallel "${QRM910_JOBS:-$(nproc)}"
exec 9>&-
program="$(find "$build_dir" -type f -name "$target" -perm -u+x | head -n 1)"
mkdir -p "$build_dir/corpus/$target" "$build_dir/findings" "$build_dir/logs/$target"
# The targets write scratch files; a memory file system spares them the disk's syncs.
if [[ -d /dev/shm && -w /dev/shm ]]; then
  export TMPDIR=/dev/shm
fi
# One fuzzing process (-jobs=1), its output in build-fuzz/logs/TARGET/fuzz-0.log.
cd "$build_dir/logs/$target"
"$program" -max_total_time="$seconds" -jobs=1 -workers=1 -timeout=25 \
  -artifact_prefix="$build_dir/findings/$target-" "$@" "$build_dir/corpus/$target" "$seeds"
tail -n 3 fuzz-0.log
