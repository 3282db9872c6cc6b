// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line velmora-messreihe: the measurement series without a window.
// Exit status 0 when done, 1 when a file cannot be written or the series
// fails (no memory for its arrays), 2 on bad arguments; after a stop signal what was measured is
// written and the status is the shell's for that signal: 130 (Ctrl+C), 143 (SIGTERM), 129 (SIGHUP).
int MessreiheKommando(int argc, char** argv);
