# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh, test.sh and bench.sh: installs the Debian packages that are missing.
# Usage: velmora_deps PACKAGE... (all at once, so that one message names all
# that are missing; a package named twice is named once)
velmora_deps() {
  local fehlend=()
  local p
  for p in $(printf '%s\n' "$@" | awk '!gesehen[$0]++'); do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
  done
  [ ${#fehlend[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them as root with:" >&2
    echo "  apt-get update && apt-get install -y ${fehlend[*]}" >&2
    exit 1
  fi
  echo "Installing: ${fehlend[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${fehlend[@]}" >/dev/null
}

VELMORA_BUILD_PKGS=(cmake make g++ qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
  libgl-dev fonts-liberation2)
# Qt's German catalogue: its context menus and standard buttons speak German.
VELMORA_RUN_PKGS=(xvfb xauth x11-utils imagemagick qt6-translations-l10n)
# Making the Debian package: dpkg-shlibdeps finds its dependencies (dpkg-dev).
VELMORA_PAKET_PKGS=(dpkg-dev file qt6-translations-l10n)
# The tests also build, unpack and lint the package and run the desktop's
# validators on its desktop entry and AppStream metainfo; the GUI tests also
# run on a virtual X display with a window manager, and are read there through
# the screen readers' AT-SPI bus on a session bus of their own (the real
# program driven by its keys through xdotool); the fresh-root
# check bootstraps a Debian root to run ./run.sh in; a full disk is shown on a
# small ext2 image (mkfs.ext2, mount's loop devices).
VELMORA_TEST_PKGS=(libgtest-dev libgmock-dev googletest libbenchmark-dev clang libclang-rt-14-dev
  qt6-translations-l10n dpkg-dev file desktop-file-utils appstream lintian
  xvfb xauth x11-utils imagemagick openbox at-spi2-core dbus-x11 python3-pyatspi xdotool
  debootstrap e2fsprogs mount)

velmora_jobs() { nproc 2>/dev/null || echo 2; }
