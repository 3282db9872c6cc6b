#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a small file system of its own, to show what a full disk does to a save,
# mounted in a private mount namespace (so nothing outside sees it, and it goes with the program).
# The program finds its folder in VELMORA_KLEINER_DATENTRAEGER, with room for INODES files in all.
# - Without --ext2: a tmpfs of GROESSE.
# - With --ext2: an ext2 image of GROESSE through a loop device (or fuse2fs where no loop device
#   can be had). ext2 has no native fallocate, so the C library emulates it by writing, and a full
#   disk fails half-way with the file grown: the case tmpfs and ext4 never show. The folder is a
#   subfolder, since the file system's own inodes and lost+found cannot be made to go; the
#   inodes above INODES are taken by empty files beside it.
# Exits 77 (skipped) where no such file system can be made: not root, no mount namespaces (a
# container without the right), no unshare, no mkfs.ext2, neither loop device nor fuse2fs.
# Usage: kleiner_datentraeger.sh [--ext2] GROESSE INODES PROGRAM [ARGUMENTS...]
set -euo pipefail
art=tmpfs
if [ "${1:-}" = --ext2 ]; then
  art=ext2
  shift
fi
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
if [ "$art" = ext2 ] && ! command -v mkfs.ext2 >/dev/null; then
  echo "Skipped: mkfs.ext2 is not installed (e2fsprogs)."
  exit 77
fi
ort=$(mktemp -d "${TMPDIR:-/tmp}/velmora-klein.XXXXXX")
trap 'rm -rf "$ort"' EXIT
if ! unshare -m --propagation private true 2>/dev/null; then
  echo "Skipped: no private mount namespace here (unshare -m is refused)."
  exit 77
fi
if [ "$art" = ext2 ]; then
  mkdir "$ort/punkt"
  abbild=$ort/ext2.img
  truncate -s "$groesse" "$abbild"
  # 1 KiB blocks and few inodes, so that a small image keeps most of its room for data.
  mkfs.ext2 -q -F -b 1024 -I 1024 -N 16 -m 0 -O ^resize_inode,^dir_index "$abbild"
fi
# The mount lives only in the namespace; inside it the program runs on the small disk.
unshare -m --propagation private /bin/sh -c '
  art=$1 groesse=$2 inodes=$3 ort=$4
  shift 4
  if [ "$art" = tmpfs ]; then
    mount -t tmpfs -o "size=$groesse,nr_inodes=$inodes,mode=0777" velmora-klein "$ort" || exit 77
    VELMORA_KLEINER_DATENTRAEGER=$ort exec "$@"
  fi
  punkt=$ort/punkt
  if ! mount -o loop "$ort/ext2.img" "$punkt" 2>/dev/null; then
    if ! command -v fuse2fs >/dev/null; then
      echo "Skipped: no loop device to mount the ext2 image, and fuse2fs is not installed."
      exit 77
    fi
    fuse2fs -o fakeroot "$ort/ext2.img" "$punkt" >/dev/null 2>&1 || {
      echo "Skipped: neither a loop device nor fuse2fs could mount the ext2 image."
      exit 77
    }
    # fuse2fs serves the mount from its own process: unmounted when the program is done.
    trap "fusermount -u \"$punkt\" 2>/dev/null || umount \"$punkt\"" EXIT
  fi
  rmdir "$punkt/lost+found"
  mkdir -m 0777 "$punkt/platz"
  # Every free inode taken but the INODES the program may use (the folder holds one of them).
  i=0
  while touch "$punkt/belegt.$i" 2>/dev/null; do i=$((i + 1)); done
  j=1
  while [ "$j" -lt "$inodes" ]; do
    i=$((i - 1))
    rm "$punkt/belegt.$i"
    j=$((j + 1))
  done
  VELMORA_KLEINER_DATENTRAEGER=$punkt/platz "$@"
' kleiner_datentraeger "$art" "$groesse" "$inodes" "$ort" "$@"
