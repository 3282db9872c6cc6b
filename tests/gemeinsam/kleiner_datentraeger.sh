#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a small file system of its own, to show what a full disk does to a save:
# a tmpfs of GROESSE with INODES files, mounted in a private mount namespace (so nothing outside
# sees it, and it goes with the program). The program finds its folder in
# VELMORA_KLEINER_DATENTRAEGER. Exits 77 (skipped) where no such file system can be made: not
# root, no mount namespaces (a container without the right), no unshare.
# Usage: kleiner_datentraeger.sh GROESSE INODES PROGRAM [ARGUMENTS...]
set -euo pipefail
groesse=$1 inodes=$2
shift 2
if [ "$(id -u)" != 0 ]; then
  echo "Skipped: only root can mount the small file system."
  exit 77
fi
if ! command -v unshare >/dev/null; then
  echo "Skipped: unshare is not installed (util-linux)."
  exit 77
fi
ort=$(mktemp -d "${TMPDIR:-/tmp}/velmora-klein.XXXXXX")
trap 'rmdir "$ort"' EXIT
if ! unshare -m --propagation private true 2>/dev/null; then
  echo "Skipped: no private mount namespace here (unshare -m is refused)."
  exit 77
fi
# The mount lives only in the namespace; inside it the program runs on the small disk.
unshare -m --propagation private /bin/sh -c '
  mount -t tmpfs -o "size=$1,nr_inodes=$2,mode=0777" velmora-klein "$3" || exit 77
  ort=$3
  shift 3
  VELMORA_KLEINER_DATENTRAEGER=$ort "$@"
' kleiner_datentraeger "$groesse" "$inodes" "$ort" "$@"
