#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's screenshots from the real program on a virtual display:
# the comparison window after a run of all methods, the demonstration window
# in the middle of a Quick-Sort demonstration, of the further methods and in
# both practice modes, the Info box; then, in a second start, every method with
# its code panel, and the panel at zoom 1,5 on a 1280 x 1024 screen; the
# series window after a series of all methods; the demonstration at zoom 2 on
# a 2560 x 1600 screen.
# Usage: scripts/screenshots.sh [OUTPUT_DIR]   (default docs/bilder)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
velmora_deps "${VELMORA_BUILD_PKGS[@]}" "${VELMORA_RUN_PKGS[@]}" xdotool
ziel=${1:-docs/bilder}
mkdir -p "$ziel"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target velmora -j "$(velmora_jobs)" >/dev/null

. scripts/virtuelle-anzeige.sh
ANZEIGE_GROESSE=1280x1024 anzeige_starten

# Settings of their own: the user's remembered zoom and panel stay out of the
# pictures, and the pictures' choices out of the user's settings.
einstellungen=$(mktemp -d)
anzeige_ordner+=("$einstellungen")
starten() {
  XDG_CONFIG_HOME=$einstellungen QT_QPA_PLATFORM=xcb ./build/app/velmora "$@" >/dev/null 2>&1 &
  programm=$!
  anzeige_pids+=("$programm")
}
starten

fenster() {  # waits for a window by its exact title and prints its id
  local id=
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "window \"$1\" did not appear" >&2; exit 1; }
  echo "$id"
}
tasten() {  # focuses a window and types keys into it
  local id=$1; shift
  xdotool windowfocus --sync "$id"
  for taste in "$@"; do xdotool key "$taste"; sleep 0.4; done
}
hell() {  # mean brightness (0..1) of a rectangle of a window: W H X Y
  import -window "$1" png:- | convert png:- -crop "$2x$3+$4+$5" -format '%[fx:mean]' info:
}

haupt=$(fenster Sortiervergleich)
menue=$(( $(xwininfo -id "$haupt" | awk '/Height:/ {print $2}') - 601 ))
tasten "$haupt" alt+i Return alt+v a
# The run is over when Quick-Sort's time appears in its field.
for _ in $(seq 1200); do
  wert=$(hell "$haupt" 60 12 140 $((88 + menue + 4)))
  awk -v w="$wert" 'BEGIN { exit !(w < 0.97) }' && break
  sleep 1
done
sleep 1
import -window "$haupt" "$ziel/sortiervergleich.png"

tasten "$haupt" alt+d
demo=$(fenster Sortierdemonstration)
tasten "$demo" alt+q s Return Return Return Return Return Return Return Return Return Return
sleep 0.5
import -window "$demo" "$ziel/sortierdemonstration.png"
# Shell-Sort on descending data, the chain 1, 4, 7 with gap 3; Heap-Sort on
# ascending data with its tree, after the first root went behind the heap.
tasten "$demo" alt+w h b
for _ in $(seq 12); do xdotool key Return; sleep 0.15; done
sleep 0.5
import -window "$demo" "$ziel/shellsort.png"
tasten "$demo" alt+w e a
for _ in $(seq 56); do xdotool key Return; sleep 0.15; done
sleep 0.5
import -window "$demo" "$ziel/heapsort.png"
# The further methods mid-run: Shaker-Sort on its way down with H in use,
# insertion without sentinel, binary insertion comparing with the middle.
schritte() { printf 'Return %.0s' $(seq "$1"); }
tasten "$demo" alt+w s b $(schritte 31)
sleep 0.5
import -window "$demo" "$ziel/demo-shaker.png"
tasten "$demo" alt+w o z $(schritte 15)
sleep 0.5
import -window "$demo" "$ziel/demo-einfuegen-ohne-marke.png"
tasten "$demo" alt+w b b $(schritte 17)
sleep 0.5
import -window "$demo" "$ziel/demo-binaeres-einfuegen.png"

# Practice: the outcome of a comparison asked, then a move refused.
tasten "$demo" alt+a v alt+u b j Return Return 3 2
sleep 0.5
import -window "$demo" "$ziel/ueben-vorhersagen.png"
tasten "$demo" alt+a s alt+s b 1 3
sleep 0.5
import -window "$demo" "$ziel/ueben-selbst.png"

tasten "$haupt" alt+f
info=$(fenster Info)
sleep 0.5
import -window "$info" "$ziel/info.png"
xdotool key Escape
kill "$programm"
wait "$programm" 2>/dev/null || true

# Each method with its code panel (F4), a few steps into a run.
starten
haupt=$(fenster Sortiervergleich)
tasten "$haupt" alt+d
demo=$(fenster Sortierdemonstration)
tasten "$demo" F4
for bild in "bubble 9 alt+u z" "selection 9 alt+s z" "insertion 9 alt+i z" "quick 12 alt+q z" \
  "shaker 20 alt+w s b" "einfuegen-ohne-marke 12 alt+w o z" "binaeres-einfuegen 14 alt+w b b" \
  "shellsort 12 alt+w h b" "heap 30 alt+w e z"; do
  read -r name n menue <<<"$bild"
  # shellcheck disable=SC2086 # the menu's keys, one word each
  tasten "$demo" $menue $(schritte "$n")
  sleep 0.5
  import -window "$demo" "$ziel/programmtext-$name.png"
done
kill "$programm"
wait "$programm" 2>/dev/null || true

# The panel at zoom 1,5 (remembered from the start before), Quick-Sort and
# Heap-Sort with its tree: both fit the 1280 x 1024 screen.
starten --zoom 1,5
haupt=$(fenster Sortiervergleich)
tasten "$haupt" alt+d
demo=$(fenster Sortierdemonstration)
tasten "$demo" alt+q z $(schritte 12)
sleep 0.5
import -window "$demo" "$ziel/programmtext-zoom-1-5.png"
tasten "$demo" alt+w e z $(schritte 30)
sleep 0.5
import -window root "$ziel/programmtext-heap-zoom-1-5.png"
kill "$programm"
wait "$programm" 2>/dev/null || true

# Settings of their own again, so that neither zoom nor panel carries over.
neue_einstellungen() {
  einstellungen=$(mktemp -d)
  anzeige_ordner+=("$einstellungen")
}
# Waits until the program has used no processor time for three seconds: a series is over.
ruhig() {
  local vorher= jetzt ruhe=0
  for _ in $(seq 1200); do
    jetzt=$(awk '{print $14 + $15}' "/proc/$programm/stat")
    if [ "$jetzt" = "$vorher" ]; then ruhe=$((ruhe + 1)); else ruhe=0; fi
    [ "$ruhe" -ge 3 ] && return 0
    vorher=$jetzt
    sleep 1
  done
  echo "the series did not end" >&2
  exit 1
}

# The series window: all methods, 2.000 to 64.000 elements doubled, a limit of 5 s, the chart
# showing the comparisons.
neue_einstellungen
mkdir -p "$einstellungen/Velmora"
cat >"$einstellungen/Velmora/Velmora.conf" <<'EINSTELLUNGEN'
[Messreihe]
Von=2000
Bis=64000
Faktor=2
MitSchritt=false
Wiederholungen=3
Zeitlimit=5
Darstellung=1
EINSTELLUNGEN
starten
haupt=$(fenster Sortiervergleich)
tasten "$haupt" alt+v m
reihe=$(fenster Messreihe)
xdotool windowsize --sync "$reihe" 1240 752
tasten "$reihe" alt+s
sleep 1
ruhig
import -window "$reihe" "$ziel/messreihe.png"
kill "$programm"
wait "$programm" 2>/dev/null || true

# Zoom 2 for a projector, on a screen of its own: every menu of the demonstration.
ANZEIGE_GROESSE=2560x1600 anzeige_starten
neue_einstellungen
starten --zoom 2
haupt=$(fenster Sortiervergleich)
tasten "$haupt" alt+d
demo=$(fenster Sortierdemonstration)
tasten "$demo" alt+u z $(schritte 3)
sleep 0.5
import -window "$demo" "$ziel/zoom-2.png"
echo "Screenshots in $ziel"
