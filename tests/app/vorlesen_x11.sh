#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader hears of the program: a private X display with a
# window manager, a private session bus with the AT-SPI bus on it, and a
# reader in Python (vorlesen.py: the message labels; vorlesen_programmtext.py:
# the code panel's lit line) that listens through AT-SPI.
# Usage: vorlesen_x11.sh SCRIPTS_FOLDER READER PROGRAM; exits 77 (skipped)
# where the tools are missing or the AT-SPI bus cannot start.
set -euo pipefail
skripte=$1
leser=$2
programm=$3
busstarter=/usr/libexec/at-spi-bus-launcher
for werkzeug in Xvfb openbox xprop dbus-launch dbus-send /usr/bin/python3 "$busstarter"; do
  command -v "$werkzeug" >/dev/null ||
    { echo "Skipped: $werkzeug is not installed (scripts/deps.sh lists it)."; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "Skipped: python3-pyatspi is not installed (scripts/deps.sh lists it)."; exit 77; }
. "$skripte/virtuelle-anzeige.sh"
anzeige_starten mit-fenstermanager
heim=$(mktemp -d)
export HOME=$heim XDG_CONFIG_HOME=$heim/.config XDG_RUNTIME_DIR=$heim/laufzeit
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
eval "$(dbus-launch --sh-syntax)"
"$busstarter" --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill "$bus" "$DBUS_SESSION_BUS_PID" 2>/dev/null || true; anzeige_beenden; rm -rf "$heim"' EXIT
bereit=
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1; then
    bereit=1
    break
  fi
  sleep 0.1
done
[ -n "$bereit" ] || { echo "Skipped: the AT-SPI bus did not start."; exit 77; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
/usr/bin/python3 "$(dirname "$0")/$leser" "$programm"
