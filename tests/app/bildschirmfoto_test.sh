#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run.sh's screenshot without a display: a screenshot folder that cannot be
# written (here a file of that name) sends the picture to a temporary folder,
# with one line that says so, and the script succeeds.
# Usage: bildschirmfoto_test.sh SCRIPTS_FOLDER PROGRAM
set -euo pipefail
skripte=$1; programm=$2
for werkzeug in Xvfb xdpyinfo xwininfo import; do
  command -v "$werkzeug" >/dev/null || { echo "Skipped: $werkzeug is not installed."; exit 77; }
done
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit" "${ersatz:-}"' EXIT
touch "$arbeit/screenshots"
unset DISPLAY WAYLAND_DISPLAY
"$skripte/headless-shot.sh" "$programm" "$arbeit/screenshots/velmora-start.png" Sortiervergleich \
  >"$arbeit/aus" 2>"$arbeit/fehler" || { cat "$arbeit/fehler"; echo "FAILED: the script failed"; exit 1; }
cat "$arbeit/fehler"
[ "$(grep -c "screenshot" "$arbeit/fehler")" -eq 1 ] || { echo "FAILED: expected one line about the screenshot"; exit 1; }
! grep -q "No such file" "$arbeit/fehler" || { echo "FAILED: a misleading error came through"; exit 1; }
grep -q "^Cannot write to $arbeit/screenshots " "$arbeit/fehler" || { echo "FAILED: the line does not name the folder"; exit 1; }
bild=$(tail -n 1 "$arbeit/aus")
ersatz=$(dirname "$bild")
grep -q "goes to $ersatz instead" "$arbeit/fehler" || { echo "FAILED: the line does not name $ersatz"; exit 1; }
[ -s "$bild" ] || { echo "FAILED: no picture at $bild"; exit 1; }
[ -f "$arbeit/screenshots" ] || { echo "FAILED: the file in the way was changed"; exit 1; }
echo "Picture in $bild"
