#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Velmora and starts it.
# Without a display it starts the program on a virtual display, saves a screenshot and ends it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
# One look for everything: a user without root gets one list to install, not two in turn.
pakete=("${VELMORA_BUILD_PKGS[@]}")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  pakete+=("${VELMORA_RUN_PKGS[@]}")
fi
velmora_deps "${pakete[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target velmora -j "$(velmora_jobs)"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/app/velmora
fi

exec scripts/headless-shot.sh ./build/app/velmora "$PWD/screenshots/velmora-start.png" Sortiervergleich
