#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package for school machines: velmora_<version>_<arch>.deb
# with both programs, desktop entry, icons, AppStream metainfo and manual
# pages, its dependencies computed from the binaries. Prints the package's path.
#   sudo apt install ./build-paket/paket/velmora_*.deb
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
velmora_deps "${VELMORA_BUILD_PKGS[@]}" "${VELMORA_PAKET_PKGS[@]}"
cmake -S . -B build-paket -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >/dev/null
cmake --build build-paket -j "$(velmora_jobs)"
(cd build-paket && cpack -G DEB >/dev/null)
ls "$PWD"/build-paket/paket/velmora_*.deb
