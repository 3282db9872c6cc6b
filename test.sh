#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Velmora and runs every test:
#   1. all tests (models, library, GUI on Qt's offscreen platform) in a release build;
#   2. models, library and their tests again under AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. the stack-file fuzzer for a bounded time (VELMORA_FUZZ_SECONDS, default 60);
#   4. with VELMORA_FRISCHE_WURZEL=1: ./run.sh in a freshly bootstrapped minimal Debian 12
#      (scripts/frische-wurzel.sh; about 12 minutes from nothing, so not by default), skipped
#      with a message where debootstrap or a chroot cannot run.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
velmora_deps "${VELMORA_BUILD_PKGS[@]}" "${VELMORA_TEST_PKGS[@]}"
jobs=$(velmora_jobs)
export QT_QPA_PLATFORM=offscreen

echo "== Release build and tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer) and tests"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_GUI=OFF -DVELMORA_BENCH=OFF \
  -DVELMORA_TESTS=ON -DVELMORA_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== Fuzzing the stack file reader"
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_GUI=OFF \
  -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF -DVELMORA_FUZZ=ON >/dev/null
cmake --build build-fuzz --target lifo_fuzz -j "$jobs"
korpus=build-fuzz/korpus
mkdir -p "$korpus"
protokoll=build-fuzz/fuzz.log
if ! build-fuzz/tests/lib/lifo_fuzz -max_total_time="${VELMORA_FUZZ_SECONDS:-60}" -print_final_stats=1 \
  -timeout=10 -rss_limit_mb=2048 "$korpus" tests/lib/fuzz/korpus >"$protokoll" 2>&1; then
  tail -n 80 "$protokoll"
  echo "The fuzzer found a fault; the input that shows it is named above." >&2
  exit 1
fi
grep -E '(INITED|DONE) |^Done |^stat::(number_of_executed_units|new_units_added|peak_rss_mb)' "$protokoll"
echo "Fuzzing found nothing."

echo "== ./run.sh on a fresh minimal Debian 12"
if [ "${VELMORA_FRISCHE_WURZEL:-0}" != 1 ]; then
  echo "Skipped: VELMORA_FRISCHE_WURZEL=1 runs it (about 12 minutes from nothing)."
else
  status=0
  scripts/frische-wurzel.sh || status=$?
  if [ "$status" -eq 77 ]; then
    echo "Skipped: this machine cannot bootstrap a Debian root (see the line above)."
  elif [ "$status" -ne 0 ]; then
    exit "$status"
  fi
fi
