#pragma once
#include <QApplication>

// The last net under the program's handlers. Every handler catches its own
// errors (AbgesichertAusfuehren); one that escapes anyway has unwound through
// Qt's event code, after which Qt's state is unknown: its text is shown and
// the program ends with status 3 instead of going on in that state.
class VelmoraAnwendung : public QApplication {
 public:
  VelmoraAnwendung(int& argc, char** argv);
  bool notify(QObject* empfaenger, QEvent* ereignis) override;
};
