#pragma once
#include <QApplication>

// An error that escapes an event handler is shown in a message box and the
// program goes on, instead of tearing the whole program down.
class VelmoraAnwendung : public QApplication {
 public:
  VelmoraAnwendung(int& argc, char** argv);
  bool notify(QObject* empfaenger, QEvent* ereignis) override;
};
