// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog for the class's own eight numbers: eight fields under the bars
// those numbers give, and a German message when a field holds no number
// from 0 to 9999.
#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class TRechteck;

class TEigeneWerte : public QDialog {
  Q_OBJECT
 public:
  explicit TEigeneWerte(QWidget* eltern);

  // Names the method in the title and clears an old message; the fields keep
  // the numbers typed last.
  void Vorbereiten(const QString& verfahren);
  // The numbers of the last accepted input.
  const std::array<uint16_t, 8>& Zahlen() const { return zahlen_; }
  // Closes only when all eight fields hold numbers; otherwise the message
  // names the first bad field, which gets the focus, and nothing else happens.
  void accept() override;

 private:
  void VorschauZeichnen();

  // The controls, found by the tests by their object names ("EigenerWert1",
  // "Vorschau1", "Fehlermeldung", "ButtonStarten", "ButtonAbbrechen").
  std::array<QLineEdit*, 8> felder_;
  // The bars the numbers give, by rank; a field without a number has none.
  std::array<TRechteck*, 8> vorschau_;
  QLabel* fehlermeldung_;
  QPushButton* starten_;
  QPushButton* abbrechen_;

  std::array<uint16_t, 8> zahlen_{};
};
