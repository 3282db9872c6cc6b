// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Only one measurement runs at a time, so that two never share the
// processor: the comparison run and the measurement series take turns.
#include <QObject>

class Messsperre : public QObject {
  Q_OBJECT
 public:
  enum class Halter { Keiner, Vergleich, Messreihe };

  // False when another holds it already.
  bool Belegen(Halter halter);
  // Only the holder frees it.
  void Freigeben(Halter halter);
  Halter Belegt() const { return halter_; }

 signals:
  void Geaendert(Messsperre::Halter halter);

 private:
  Halter halter_ = Halter::Keiner;
};
