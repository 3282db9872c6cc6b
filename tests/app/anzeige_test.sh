#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The private virtual display is our own even when another server holds the
# first free number out of sight (its lock file and socket file in another
# sandbox's /tmp, its abstract socket shared): the test programs must never
# land on someone else's screen. And it keeps its state when its last client
# leaves.
# Usage: anzeige_test.sh SCRIPTS_FOLDER
set -euo pipefail
skripte=$1
for werkzeug in Xvfb xdpyinfo xprop; do
  command -v "$werkzeug" >/dev/null || { echo "Skipped: $werkzeug is not installed."; exit 77; }
done
meldung=$(mktemp)
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$meldung" >/dev/null 2>&1 &
fremd=$!
trap 'kill "$fremd" 2>/dev/null; wait "$fremd" 2>/dev/null; rm -f "$meldung"' EXIT
for _ in $(seq 200); do [ "$(wc -l <"$meldung")" -gt 0 ] && break; sleep 0.1; done
read -r belegt <"$meldung"
# Out of sight: only the abstract socket is left to show the number is taken.
rm -f "/tmp/.X${belegt}-lock" "/tmp/.X11-unix/X${belegt}"

unset DISPLAY
. "$skripte/virtuelle-anzeige.sh"
anzeige_starten
# The other server is waited for: ending, it removes the lock file and socket of its number,
# which must not hit a display that the next test starts.
trap 'anzeige_beenden; kill "$fremd" 2>/dev/null; wait "$fremd" 2>/dev/null; rm -f "$meldung"' EXIT
[ "$DISPLAY" != ":$belegt" ] || { echo "FAILED: took display :$belegt, which another server holds"; exit 1; }
bildschirm=$(xdpyinfo)
grep -q 'dimensions: *1280x800 pixels' <<<"$bildschirm" ||
  { echo "FAILED: $DISPLAY is not the display that was started"; exit 1; }
# The display keeps its state when its last client leaves: a server that
# starts afresh then refuses whoever connects meanwhile (openbox, once).
xprop -root -f VELMORA_PROBE 8s -set VELMORA_PROBE bleibt
sleep 0.3
xprop -root VELMORA_PROBE | grep -q '"bleibt"' ||
  { echo "FAILED: $DISPLAY started afresh when its last client left"; exit 1; }
echo "Display :$belegt held elsewhere; ours is $DISPLAY"
