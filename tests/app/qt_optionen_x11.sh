#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On X11, Qt's own options reach Qt: the main window gets the size, place and
# title that -geometry and -title ask for, and its window class carries the
# name the desktop entry's StartupWMClass gives (a launcher matches the
# running window by it).
# Usage: qt_optionen_x11.sh SCRIPTS_FOLDER PROGRAM DESKTOP_ENTRY
set -euo pipefail
skripte=$1; programm=$2; eintrag=$3
for werkzeug in Xvfb xwininfo xprop; do
  command -v "$werkzeug" >/dev/null || { echo "Skipped: $werkzeug is not installed."; exit 77; }
done
heim=$(mktemp -d)
trap 'rm -rf "$heim"' EXIT
. "$skripte/virtuelle-anzeige.sh"
anzeige_starten
XDG_CONFIG_HOME=$heim QT_QPA_PLATFORM=xcb "$programm" -geometry 700x650+20+30 -title "Informatik 10b" \
  >/dev/null 2>&1 &
anzeige_pids+=($!)
zeile=
for _ in $(seq 300); do
  zeile=$(xwininfo -root -tree 2>/dev/null | grep '"Informatik 10b"' | head -n 1) && break
  kill -0 "${anzeige_pids[-1]}" 2>/dev/null || { echo "FAILED: the program ended"; exit 1; }
  sleep 0.1
done
[ -n "$zeile" ] || { echo "FAILED: no window titled \"Informatik 10b\""; exit 1; }
echo "$zeile"
case "$zeile" in
  *" 700x650+20+30 "*) ;;
  *) echo "FAILED: -geometry 700x650+20+30 did not reach the window"; exit 1 ;;
esac
klasse=$(xprop -id "$(awk '{print $1}' <<<"$zeile")" WM_CLASS)
echo "$klasse"
wmclass=$(sed -n 's/^StartupWMClass=//p' "$eintrag")
[ -n "$wmclass" ] || { echo "FAILED: the desktop entry has no StartupWMClass"; exit 1; }
grep -q "\"$wmclass\"" <<<"$klasse" || { echo "FAILED: StartupWMClass=$wmclass is not in $klasse"; exit 1; }
