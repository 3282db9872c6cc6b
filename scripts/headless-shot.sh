#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a program on a private virtual display, waits until a window with the
# given title is mapped, saves a screenshot of the screen and ends the program.
# When the picture's folder cannot be written, the picture goes to a new
# temporary folder instead, and one line says so.
# Usage: headless-shot.sh PROGRAM PNG TITLE
set -euo pipefail
programm=$1; png=$2; titel=$3
ordner=$(dirname "$png")
if mkdir -p "$ordner" 2>/dev/null && probe=$(mktemp -p "$ordner" .velmora-probe.XXXXXX 2>/dev/null); then
  rm -f "$probe"
  png=$(cd "$ordner" && pwd)/$(basename "$png")
else
  ersatz=$(mktemp -d "${TMPDIR:-/tmp}/velmora-bilder.XXXXXX")
  echo "Cannot write to $ordner (not a writable folder); the screenshot goes to $ersatz instead." >&2
  png=$ersatz/$(basename "$png")
fi

. "$(dirname "$0")/virtuelle-anzeige.sh"
anzeige_starten

QT_QPA_PLATFORM=xcb "$programm" &
anzeige_pids+=($!)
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
