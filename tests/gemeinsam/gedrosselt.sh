#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program with about a tenth of the processor, as on a machine at load 10: it is stopped
# for 90 ms of every 100 ms. The machine itself gets no extra load. Shows a test that waits for a
# guessed time instead of for its event.
# Usage: gedrosselt.sh PROGRAM [ARGUMENTS...]
set -u
"$@" &
kind=$!
# Ended from outside (ctest's timeout, Ctrl+C): the program goes too, and is never left stopped.
trap 'kill -TERM "$kind" 2>/dev/null; kill -CONT "$kind" 2>/dev/null; exit 143' TERM INT HUP
while kill -STOP "$kind" 2>/dev/null; do
  sleep 0.09
  kill -CONT "$kind" 2>/dev/null || break
  sleep 0.01
done
wait "$kind"
