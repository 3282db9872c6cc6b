// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>

// The last net under the program's handlers. Every handler catches its own
// errors (AbgesichertAusfuehren); one that escapes anyway has unwound through
// Qt's event code, after which Qt's state is unknown: its text is shown and
// the program ends with status 3 instead of going on in that state.
// German numbers, dates and dialogs are set before Qt's application object
// exists (it may read the system locale), by a base made first.
struct DeutscheSprache {
  DeutscheSprache();
};

class VelmoraAnwendung : private DeutscheSprache, public QApplication {
 public:
  VelmoraAnwendung(int& argc, char** argv);
  bool notify(QObject* empfaenger, QEvent* ereignis) override;
};
