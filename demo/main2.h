#pragma once
// Placeholder until the demonstration window lands.
#include <QMainWindow>

#include "demo.h"

class TForm2 : public QMainWindow {
  Q_OBJECT
 public:
  TForm2(tsortdemo& demo, QWidget* hauptfenster);

 private:
  tsortdemo& demo_;
  QWidget* hauptfenster_;
};
