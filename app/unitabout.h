// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// unitabout: the Info box: product, version, maker, disclaimer, and the maker's addresses.
#include <QBasicTimer>
#include <QDialog>
#include <QMargins>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

// TAboutBox: the Info box, opened by "Info" in the comparison window.
class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* eltern = nullptr);
  static constexpr int kBreite = 503;
  static constexpr int kHoehe = 432;
  void setVisible(bool sichtbar) override;

  // Hands an address to the desktop. The default opens it with the user's
  // browser or mail program; tests put a recorder in its place.
  using Oeffner = std::function<void(const QString& adresse, bool maximiert)>;
  void OeffnerSetzen(Oeffner oeffner) { oeffner_ = std::move(oeffner); }

 protected:
  void timerEvent(QTimerEvent* ereignis) override;

 private:
  // Gives the controls their object and accessible names.
  friend void AboutBoxBenennen(TAboutBox& box);

  static void AmDesktopOeffnen(const QString& adresse, bool maximiert);

  void ButtonWebseiteClick();
  void ButtonMailClick();
  void BitBtnSchliessenClick();

  // Controls; tests find them by their object names.
  QFrame* Panel1;  // the sunken frame that holds everything but the close button
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* Autor;
  QPushButton* ButtonWebseite;
  QPushButton* ButtonMail;
  QLabel* Label1;  // the disclaimer
  QPushButton* BitBtnSchliessen;

  // Centred on the screen with its frame, every time it is shown.
  void Zentrieren();
  QMargins bekannterRahmen_;
  QBasicTimer nachpruefen_;
  int nachpruefungen_ = 0;
  Oeffner oeffner_ = &TAboutBox::AmDesktopOeffnen;
};
