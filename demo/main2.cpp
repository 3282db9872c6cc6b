#include "main2.h"

TForm2::TForm2(tsortdemo& demo, QWidget* hauptfenster)
    : QMainWindow(nullptr), demo_(demo), hauptfenster_(hauptfenster) {
  setWindowTitle(QStringLiteral("Sortierdemonstration"));
}
