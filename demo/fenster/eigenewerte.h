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

  std::array<QLineEdit*, 8> Felder;
  // The bars the numbers give, by rank; a field without a number has none.
  std::array<TRechteck*, 8> Vorschau;
  QLabel* Fehlermeldung;
  QPushButton* ButtonStarten;
  QPushButton* ButtonAbbrechen;

 private:
  void VorschauZeichnen();

  std::array<uint16_t, 8> zahlen_{};
};
