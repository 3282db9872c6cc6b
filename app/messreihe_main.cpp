// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-messreihe: the measurement series on the command line.
#include "messreihe/kommandozeile/kommandozeile.h"

int main(int argc, char** argv) {
  return MessreiheKommando(argc, argv);
}
