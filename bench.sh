#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in build-bench (Release) and runs them; at the end each
# benchmark program prints its ratios against their targets and exits non-zero
# when one is missed. Arguments go to every benchmark program, e.g.
#   ./bench.sh --benchmark_filter=Quick
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
velmora_deps "${VELMORA_BUILD_PKGS[@]}" libbenchmark-dev
jobs=$(velmora_jobs)

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVELMORA_BENCH=ON -DVELMORA_TESTS=OFF >/dev/null
cmake --build build-bench --target velmora_benchmarks -j "$jobs"

# The machine's load goes with every figure: on a shared machine the CPU-time
# ratios hold up, wall times and the listing page do not.
last() { echo "load average (1, 5, 15 min): $(cut -d' ' -f1-3 /proc/loadavg)"; }

# Every benchmark program that the target velmora_benchmarks builds.
status=0
for programm in build-bench/bench/velmora_bench_*; do
  [ -f "$programm" ] && [ -x "$programm" ] || continue
  echo "== $(basename "$programm"), $(date -u +%H:%M:%S) UTC, $(last)"
  "$programm" "$@" || status=1
  echo "== $(basename "$programm") done, $(date -u +%H:%M:%S) UTC, $(last)"
done
exit "$status"
