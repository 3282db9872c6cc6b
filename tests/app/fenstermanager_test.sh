#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window manager of the private virtual display: it leaves the user's home alone (its
# first-start files go to a folder of its own), and when it does not come up, the reason it gave
# is shown, not swallowed.
# Usage: fenstermanager_test.sh SCRIPTS_FOLDER
set -euo pipefail
skripte=$1
for werkzeug in Xvfb openbox xprop; do
  command -v "$werkzeug" >/dev/null || { echo "Skipped: $werkzeug is not installed."; exit 77; }
done
heim=$(mktemp -d)
falsch=$(mktemp -d)
trap 'rm -rf "$heim" "$falsch"' EXIT

# A fresh home stays empty.
HOME=$heim bash -c '. "$1/virtuelle-anzeige.sh"; anzeige_starten mit-fenstermanager' _ "$skripte"
if [ -n "$(ls -A "$heim")" ]; then
  echo "FAILED: the window manager wrote into the home folder:"
  find "$heim" | sed 's/^/  /'
  exit 1
fi

# An openbox that cannot start: its own words and its status reach the output.
cat >"$falsch/openbox" <<'FALSCH'
#!/bin/sh
echo "Openbox-Message: zum Test gescheitert" >&2
exit 3
FALSCH
chmod +x "$falsch/openbox"
if ausgabe=$(PATH="$falsch:$PATH" bash -c '. "$1/virtuelle-anzeige.sh"; anzeige_starten mit-fenstermanager' \
  _ "$skripte" 2>&1); then
  echo "FAILED: a window manager that ended was taken as started"
  exit 1
fi
for erwartet in "openbox did not start on display :" "status 3" "Openbox-Message: zum Test gescheitert"; do
  grep -qF "$erwartet" <<<"$ausgabe" || { echo "FAILED: \"$erwartet\" missing from:"; echo "$ausgabe"; exit 1; }
done
echo "The home stays empty; a failed start says why:"
echo "$ausgabe"
