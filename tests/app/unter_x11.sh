#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a GUI test program on a private virtual X display with a window manager,
# for what Qt's offscreen platform cannot show: window frames and placement.
# Usage: unter_x11.sh PROGRAM [ARGUMENTS...]; exits 77 (skipped) without the tools.
# ANZEIGE_GROESSE (e.g. 1024x600) and ANZEIGE_XFT_DPI (e.g. 144) shape the screen.
set -euo pipefail
for werkzeug in Xvfb openbox xdpyinfo xprop; do
  if ! command -v "$werkzeug" >/dev/null; then
    echo "Skipped: $werkzeug is not installed (scripts/deps.sh lists it)."
    exit 77
  fi
done
. "$(dirname "$0")/../../scripts/virtuelle-anzeige.sh"
anzeige_starten mit-fenstermanager
# A desktop that scales by its font resolution, as GNOME and Xfce set it.
if [ -n "${ANZEIGE_XFT_DPI:-}" ]; then
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$ANZEIGE_XFT_DPI"
fi
# Which display and window manager, for reading a failure afterwards.
wm=$(xprop -root _NET_SUPPORTING_WM_CHECK | awk '{print $NF}')
echo "Display $DISPLAY, window manager: $(xprop -id "$wm" _NET_WM_NAME | cut -d'"' -f2)"
QT_QPA_PLATFORM=xcb "$@"
