#pragma once
// The command line velmora-messreihe: the measurement series without a window.
// Exit status 0 when done, 1 when a file cannot be written or the series
// fails (no memory for its arrays), 2 on bad arguments, 130 after an abort by Ctrl+C (what was
// measured is written).
int MessreiheKommando(int argc, char** argv);
