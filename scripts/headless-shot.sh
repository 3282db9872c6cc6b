#!/usr/bin/env bash
# Starts a program on a private virtual display, waits until a window with the
# given title is mapped, saves a screenshot of the screen and ends the program.
# Usage: headless-shot.sh PROGRAM PNG TITLE
set -euo pipefail
programm=$1; png=$2; titel=$3
mkdir -p "$(dirname "$png")"
png=$(cd "$(dirname "$png")" && pwd)/$(basename "$png")

nummer=99
while [ -e "/tmp/.X${nummer}-lock" ] || [ -e "/tmp/.X11-unix/X${nummer}" ]; do nummer=$((nummer + 1)); done
Xvfb ":$nummer" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
prog=
aufraeumen() {
  [ -n "$prog" ] && kill "$prog" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap aufraeumen EXIT
export DISPLAY=":$nummer"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

QT_QPA_PLATFORM=xcb "$programm" &
prog=$!
gefunden=
for _ in $(seq 600); do
  if xwininfo -root -tree 2>/dev/null | grep -q "\"$titel\""; then gefunden=1; break; fi
  kill -0 "$prog" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$gefunden" ]; then
  echo "The window \"$titel\" did not appear." >&2
  exit 1
fi
sleep 1  # let the first paint finish
import -window root "$png"
echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Velmora ran on a virtual display and was ended."
echo "$png"
