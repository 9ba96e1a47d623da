#!/usr/bin/env bash
# Builds the suite (RelWithDebInfo, benchmarks on) and runs every benchmark
# program of it (build/**/bench_*) one after the other, printing a Markdown
# block of one run's figures: the machine, then each program's figures (the
# goals they are read against are in docs/performance.md).
#   scripts/bench.sh [benchmark options...]   e.g. --benchmark_repetitions=3
# QRM910_JOBS limits the build's parallel jobs (default: every core). Never
# run by CI: the figures need a quiet machine.
set -euo pipefail
export QRM910_BUILD_TYPE=RelWithDebInfo
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
extra_cmake_options+=(-DQRM910_BUILD_BENCHMARKS=ON)

install_missing_packages
configure_and_build >&2

mapfile -t programs < <(find "$build_dir" -type f -perm -u+x -name 'bench_*' | sort)
if ((${#programs[@]} == 0)); then
  echo "No benchmark program in $build_dir." >&2
  exit 1
fi

cpu="$(lscpu | sed -n 's/^Model name: *//p' | head -n 1)"
memory="$(free -g | awk '/^Mem:/ {print $2 " GiB"}')"
echo "Machine: ${cpu:-unknown CPU}, $(nproc) cores, $memory memory; load average before the run:$(cut -d' ' -f1-3 /proc/loadavg | sed 's/^/ /')."
echo "Build: RelWithDebInfo, commit $(git -C "$repo_root" rev-parse --short HEAD), $(date -u '+%Y-%m-%d %H:%M UTC')."
failed=0
for program in "${programs[@]}"; do
  echo
  echo "\`${program#"$repo_root"/}\`:"
  echo
  echo '```text'
  # The figures on standard output; Google Benchmark's context lines go to the log.
  if ! "$program" --benchmark_color=false --benchmark_counters_tabular=true "$@" \
    2>"$build_dir/$(basename "$program").log"; then
    echo "(failed: see $build_dir/$(basename "$program").log)"
    failed=1
  fi
  echo '```'
done
exit "$failed"
