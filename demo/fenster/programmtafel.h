// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code panel of the demonstration window: the running method's program
// with the lines of the last step lit, and the step machine's variables below.
#include <QFrame>
#include <QStringList>

#include "demo/modell/demofenster.h"

class QLabel;

// Client width of the demonstration window with the panel shown; the panel
// fills the empty strip right of the bars and grows the window by the rest.
inline constexpr int kForm2InnenBreite = 564;  // the client width the layout gives the window
inline constexpr int kProgrammtafelLinks = 497;
inline constexpr int kProgrammtafelBreite = 336;
inline constexpr int kForm2BreiteMitProgrammtext = kProgrammtafelLinks + kProgrammtafelBreite + 8;
// Heap-Sort's tree shares the panel's column: the panel stands shorter, the
// tree under it, and the window grows downwards instead of off a projector's
// screen. Its client height stays within the comparison window's.
inline constexpr int kProgrammtafelOben = 8;
inline constexpr int kProgrammtafelHoeheMitBaum = 290;
inline constexpr int kForm2InnenHoeheMitBaum = 594;

// The program, one line a row with its number; lit rows on yellow.
class TProgrammtext : public QWidget {
  Q_OBJECT
 public:
  explicit TProgrammtext(QWidget* eltern);
  void Setzen(const QStringList& zeilen, uint32_t hell);
  const QStringList& Zeilen() const { return zeilen_; }
  // The lit lines, counted from 1.
  QList<int> HelleZeilen() const;
  // The height the rows take, and the height of one row: a pixel more than
  // the font's size, closer than its line spacing, so that the longest
  // program fits at a size a projector shows well.
  int Hoehe() const;
  int Zeilenhoehe() const;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  QStringList zeilen_;
  uint32_t hell_ = 0;
};

class TProgrammtafel : public QFrame {
  Q_OBJECT
 public:
  TProgrammtafel(QWidget* eltern, const QRect& ort);
  void StandZeigen(const ProgrammStand& stand);
  // The panel's height, the font kept: the full one, or the shorter one
  // beside the tree, in which the tree's methods fit.
  void HoeheSetzen(int hoehe);

 private:
  // The largest size, down to a floor, at which the longest and the tallest
  // program of all methods fit the panel, those that show the tree in its
  // shorter height.
  void SchriftWaehlen();
  // Program above, variables at the bottom, for the panel's present height.
  void Einrichten();

  // Named "Programmtext" and "Variablen" for screen readers and tests.
  TProgrammtext* Programmtext;
  QLabel* Variablen;
};
