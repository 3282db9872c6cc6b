#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./run.sh as a normal user on a machine that lacks everything names every
# missing package in one message: those to build and, without a display,
# those of the virtual display too. Nothing is installed and nothing is
# built: dpkg-query finds nothing, id says user 1000, apt-get refuses.
# Usage: abhaengigkeiten_test.sh SOURCE_FOLDER
set -euo pipefail
quelle=$1
attrappen=$(mktemp -d)
trap 'rm -rf "$attrappen"' EXIT
printf '#!/bin/sh\nexit 1\n' >"$attrappen/dpkg-query"
printf '#!/bin/sh\necho "apt-get must not run" >&2\nexit 99\n' >"$attrappen/apt-get"
printf '#!/bin/sh\necho 1000\n' >"$attrappen/id"
chmod +x "$attrappen"/*
. "$quelle/scripts/deps.sh"

fehler=0
# DISPLAY (empty: none) | the package lists that must be named
for fall in "|VELMORA_BUILD_PKGS VELMORA_RUN_PKGS" ":0|VELMORA_BUILD_PKGS"; do
  anzeige=${fall%%|*}
  listen=${fall#*|}
  status=0
  meldung=$(env -u WAYLAND_DISPLAY DISPLAY="$anzeige" PATH="$attrappen:$PATH" \
    "$quelle/run.sh" 2>&1 >/dev/null) || status=$?
  if [ "$status" -ne 1 ]; then
    echo "FAILED (DISPLAY='$anzeige'): run.sh ended with $status, not 1:"; echo "$meldung"
    fehler=1
    continue
  fi
  if [ "$(grep -c "apt-get install" <<<"$meldung")" -ne 1 ]; then
    echo "FAILED (DISPLAY='$anzeige'): not one install line:"; echo "$meldung"
    fehler=1
  fi
  zeile=" $(grep "apt-get install" <<<"$meldung") "
  for liste in $listen; do
    declare -n pakete=$liste
    for paket in "${pakete[@]}"; do
      if [[ "$zeile" != *" $paket "* ]]; then
        echo "FAILED (DISPLAY='$anzeige'): $paket ($liste) is not named:"; echo "$meldung"
        fehler=1
      fi
    done
    unset -n pakete
  done
done
[ "$fehler" -eq 0 ] && echo "run.sh names every missing package at once."
exit "$fehler"
