// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only list of text lines with both scroll bars, for the listing.
// A page of the listing is 200 lines of 250 characters; a text document lays
// out every one of them, this view paints only the lines in sight.
#include <QAbstractScrollArea>
#include <QHash>
#include <QStringList>

class TMemo : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit TMemo(QWidget* eltern = nullptr);

  void Leeren();
  void ZeileHinzufuegen(const QString& zeile);
  int Zeilen() const { return zeilen_.size(); }
  const QStringList& Zeilenliste() const { return zeilen_; }
  QString Text() const { return zeilen_.join(QLatin1Char('\n')); }

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  // Tab stops every five digits line the four-digit values up in columns.
  qreal TabAbstand() const;
  qreal Breite(const QString& zeile);
  // Lines are measured once per burst of additions, not one by one.
  void Vermessen();
  void BalkenAnpassen();

  QStringList zeilen_;
  qsizetype vermessen_ = 0;
  bool vermessungAngefordert_ = false;
  qreal breiteste_ = 0;
  QHash<QString, qreal> stueckbreiten_;  // a listing has at most 9.000 different values
};
