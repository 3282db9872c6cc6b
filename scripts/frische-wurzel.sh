#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves that ./run.sh builds and starts Velmora on a machine that has nothing
# but Debian: bootstraps a minimal Debian 12 root (debootstrap --variant=minbase),
# copies the committed tree into it as `git archive` makes it, runs ./run.sh
# there as root without a display and checks the screenshot it leaves. The
# screenshot is copied to build/frische-wurzel/velmora-start.png (or PNG).
# VELMORA_WURZEL_STAND names another commit to try than HEAD.
#   scripts/frische-wurzel.sh [PNG]
# The bootstrapped root is kept as a tarball in VELMORA_WURZEL_CACHE (default
# /var/cache/velmora), and apt's downloads beside it, so that a second run need
# not fetch them again; without that folder the run starts from nothing.
# Exits 77 (skipped) when this machine cannot do it: not root, no debootstrap,
# or no private mount namespace for the chroot.
set -euo pipefail
selbst=$(realpath "$0")
cd "$(dirname "$selbst")/.."

if [ "${1:-}" = --innen ]; then
  # In a private mount and process namespace: whatever is mounted here, and
  # every process started here (Xvfb, the program), ends with this shell.
  wurzel=$2
  mount -t proc proc "$wurzel/proc"
  mount --rbind /sys "$wurzel/sys"
  mount --rbind /dev "$wurzel/dev"
  mkdir -p "$wurzel/var/cache/apt/archives" "$3"
  mount --bind "$3" "$wurzel/var/cache/apt/archives"
  cp -L /etc/resolv.conf "$wurzel/etc/resolv.conf"
  # A root login's environment and nothing of ours.
  exec chroot "$wurzel" /usr/bin/env -i HOME=/root TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c 'cd /root/velmora && ./run.sh &&
      echo "== The hand build of the README: cmake --build build (every target)" &&
      cmake --build build -j "$(nproc)" >/dev/null && test -x build/app/velmora-messreihe &&
      echo "   every target built, velmora-messreihe too"'
fi

ziel_png=${1:-build/frische-wurzel/velmora-start.png}
ueberspringen() {
  echo "Fresh Debian root skipped: $1" >&2
  exit 77
}
[ "$(id -u)" -eq 0 ] || ueberspringen "needs root (debootstrap, chroot, mount)."
command -v debootstrap >/dev/null || ueberspringen "debootstrap is not installed."
command -v git >/dev/null && git rev-parse --git-dir >/dev/null 2>&1 ||
  ueberspringen "not a git checkout (the root gets the committed tree)."
unshare --mount --pid --fork --propagation private sh -c \
  'd=$(mktemp -d) && mount -t tmpfs none "$d" && umount "$d" && rmdir "$d"' 2>/dev/null ||
  ueberspringen "no private mount namespace here (unshare --mount)."

zwischenspeicher=${VELMORA_WURZEL_CACHE:-/var/cache/velmora}
spiegel=${VELMORA_WURZEL_SPIEGEL:-http://deb.debian.org/debian}
arch=$(dpkg --print-architecture)
tarball=$zwischenspeicher/bookworm-minbase-$arch.tar
pakete=$zwischenspeicher/apt-archives-bookworm-$arch
mkdir -p "$zwischenspeicher" "$pakete"

arbeit=$(mktemp -d /var/tmp/velmora-wurzel.XXXXXX)
aufraeumen() {
  # The mounts lived in the namespace that has ended; never cross into one
  # that might still be there.
  rm -rf --one-file-system "$arbeit"
}
trap aufraeumen EXIT
wurzel=$arbeit/wurzel
mkdir "$wurzel"

beginn=$SECONDS
if [ -s "$tarball" ] && tar -C "$wurzel" -xf "$tarball"; then
  echo "== Minimal Debian 12 root from $tarball ($((SECONDS - beginn)) s)"
else
  rm -rf --one-file-system "$wurzel" && mkdir "$wurzel"
  echo "== Bootstrapping a minimal Debian 12 root (debootstrap --variant=minbase bookworm)"
  if ! debootstrap --variant=minbase bookworm "$wurzel" "$spiegel" >"$arbeit/debootstrap.log" 2>&1; then
    tail -n 30 "$arbeit/debootstrap.log" >&2
    echo "debootstrap failed." >&2
    exit 1
  fi
  rm -f "$wurzel"/var/cache/apt/archives/*.deb
  tar -C "$wurzel" -cf "$tarball.neu" . && mv "$tarball.neu" "$tarball"
  echo "   done in $((SECONDS - beginn)) s, kept as $tarball"
fi

commit=$(git rev-parse --short "${VELMORA_WURZEL_STAND:-HEAD}")
mkdir "$wurzel/root/velmora"
git archive --format=tar "$commit" | tar -C "$wurzel/root/velmora" -xf -
echo "== ./run.sh as root in the fresh root, no display (commit $commit)"
beginn=$SECONDS
protokoll=$arbeit/run.log
status=0
unshare --mount --pid --fork --propagation private "$selbst" --innen "$wurzel" "$pakete" 2>&1 |
  tee "$protokoll" || status=$?
echo "   ./run.sh ended with status $status after $((SECONDS - beginn)) s"
[ "$status" -eq 0 ] || exit 1

# run.sh names the screenshot on its last line.
bild=$(grep -E '^/.*\.png$' "$protokoll" | tail -n 1)
case "$bild" in
  /*.png) ;;
  *) echo "run.sh named no screenshot; its last line: $bild" >&2; exit 1 ;;
esac
if chroot "$wurzel" dpkg-query -W -f='${Status}' libgtest-dev 2>/dev/null | grep -q installed; then
  echo "GoogleTest was installed although only the program was built." >&2
  exit 1
fi
# A real window, not an empty screen: Xvfb's 1280 x 800 in many colours.
masse=$(chroot "$wurzel" /usr/bin/identify -format '%w %h %k' "$bild")
read -r breite hoehe farben <<<"$masse"
if [ "$breite" != 1280 ] || [ "$hoehe" != 800 ] || [ "$farben" -lt 50 ]; then
  echo "The screenshot is not a drawn window ($breite x $hoehe, $farben colours)." >&2
  exit 1
fi
mkdir -p "$(dirname "$ziel_png")"
cp "$wurzel$bild" "$ziel_png"
echo "The fresh root built and started Velmora: screenshot $ziel_png ($breite x $hoehe, $farben colours)."
