// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the program's icon as a PNG for installation.
#include <QGuiApplication>
#include <cstdio>

#include "oberflaeche/programmbild.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s KANTE DATEI.png\n", argv[0]);
    return 2;
  }
  QGuiApplication anwendung(argc, argv);
  const int kante = QString::fromLocal8Bit(argv[1]).toInt();
  return Programmsymbol(kante).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
