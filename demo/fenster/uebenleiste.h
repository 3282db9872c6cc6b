// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice's controls in the demonstration window: the question line
// above the bars, the score, the answer buttons J and N and the hint below
// the memo. They show what the practice model words; clicks go out as signals.
#include <QObject>
#include <cstddef>

#include "demo/modell/ueben.h"

class QLabel;
class QPushButton;
class QWidget;

// Not a widget of its own: its controls stand apart on the window's client
// area (above the bars, beside the method's name, below the memo), so that
// the bars between them stay where clicks reach them.
class TUebenLeiste : public QObject {
  Q_OBJECT
 public:
  // The controls go onto flaeche, hidden until a mode is switched on.
  explicit TUebenLeiste(QWidget* flaeche);

  // The rows the mode adds below the memo, in pixels.
  static int Zusatzhoehe(UebenModus modus);
  // Places the score for the mode; off, everything goes.
  void Anordnen(UebenModus modus);
  void Zeigen(const UebenAnsicht& ansicht);

 signals:
  // J (0) or N (1) was clicked.
  void Antwort(size_t antwort);
  void TippGewuenscht();

 private:
  QLabel* frageZeile_;  // the question, or why a move was refused
  QLabel* stand_;       // the running score
  QPushButton* antwortJ_;
  QPushButton* antwortN_;
  QPushButton* tipp_;
};
