// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// main1: the comparison window "Sortiervergleich", the program's main window
// and the user's console for the workbench.
#include <QFrame>
#include <QMainWindow>
#include <QWidget>
#include <array>
#include <memory>

#include "demo/modell/demo.h"
#include "oberflaeche/messsperre.h"
#include "vergleich/fenster/beschaeftigt.h"
#include "vergleich/fenster/memo.h"
#include "vergleich/fenster/updown.h"
#include "vergleich/modell/arbeiter.h"
#include "vergleich/modell/vergleich.h"
#include "vergleich/modell/zufall.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

// TForm1: the comparison window "Sortiervergleich"; it owns both models.
class TForm1 : public QMainWindow, public VergleichFenster {
  Q_OBJECT
 public:
  // Runs the creation handler: the two models exist when this returns, and
  // the worker thread for the cores runs. Throws std::bad_alloc when the
  // workbench's arrays cannot be obtained, std::system_error when the worker
  // cannot be started.
  TForm1();
  ~TForm1() override;

  // The client area below the menu bar, at zoom 1.
  static constexpr int kInnenBreite = 778;
  static constexpr int kInnenHoehe = 601;

  // The demonstration window and the Info box, created after this window.
  void FensterSetzen(QWidget* demonstration, QWidget* info);
  // The measurement series' window, opened by "&Messreihe …".
  void MessreiheFensterSetzen(QWidget* messreihe) { messreihe_ = messreihe; }
  // Shared with the series, so that only one measurement runs at a time.
  Messsperre& Sperre() { return sperre_; }

  tsortdemo& SortDemo() { return *sortDemo_; }  // the demonstration model
  // The comparison workbench, for tests and benchmarks: counts below what
  // the arrows allow keep a run short, and the data show what a run did.
  tsortVergleich& Werkbank() { return *sortVergleich_; }

  // VergleichFenster
  void MenueFreigeben(bool an) override;
  std::string AnzahlAlleText() const override;
  std::string AnzahlHoehereText() const override;
  void ErgebnisSetzen(Methode methode, const std::string& text,
                      const std::string& hinweis) override;
  void StatusSetzen(const std::string& text) override;
  void MemoLeeren() override;
  void MemoZeileHinzufuegen(const std::string& zeile) override;
  int MemoZeilen() const override;
  void WeiterFreigeben(bool an) override;
  void AbbruchFreigeben(bool an) override;
  void EreignisseVerarbeiten() override;
  void WartenBis(const std::function<bool()>& bedingung) override;
  void KernAusfuehren(const std::function<void()>& kern) override;

 protected:
  void closeEvent(QCloseEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  // Gives the controls their object and accessible names.
  friend void Form1Benennen(TForm1& form);

  void VergleichDurchfuehren(bool alle);

  // Handlers of the menu entries, buttons and arrows.
  void InitialisierenClick();
  void AlleClick() { VergleichDurchfuehren(true); }
  void HhereClick() { VergleichDurchfuehren(false); }  // "&Höhere Verfahren"
  void ZeigenClick();
  void InfoClick();
  void DemonstrationClick();
  void MessreiheClick();
  void BeendenClick();
  void BitBtnOkClick();
  void BitBtnWeiterClick();
  void BitBtnAbbruchClick();
  void UpDownAlleClick(TUpDown::Pfeil pfeil);
  void UpDownHoeherClick(TUpDown::Pfeil pfeil);

  // Controls, named as the user sees them; tests find them by these names.
  QLabel* LabelEinfach;
  QLabel* LabelBubble;
  QLabel* LabelShaker;
  QLabel* LabelAuswahl;
  QLabel* LabelEinOhne1;
  QLabel* LabelEinOhne2;
  QLabel* LabelEinMit1;
  QLabel* LabelEinMit2;
  QLabel* LabelEinMitBS1;
  QLabel* LabelEinMitBS2;
  QLabel* LabelShell;
  QLabel* LabelHoeher;
  QLabel* LabelHeap;
  QLabel* LabelQuick;
  std::array<QLineEdit*, kAnzahlMethoden> Ergebnisse{};  // in the order of a run
  QLineEdit* EditBubble;
  QLineEdit* EditShaker;
  QLineEdit* EditAuswahl;
  QLineEdit* EditEinOhneM;
  QLineEdit* EditEinMitM;
  QLineEdit* EditEinMitBS;
  QLineEdit* EditShell;
  QLineEdit* EditHeap;
  QLineEdit* EditQuick;
  QLabel* LabelAnzAlle1;
  QLabel* LabelAnzAlle2;
  QLineEdit* EditAnzAlle;
  TUpDown* UpDownAlle;
  QLabel* LabelAnzHoeher1;
  QLabel* LabelAnzHoeher2;
  QLineEdit* EditAnzHoeher;
  TUpDown* UpDownHoeher;
  QPushButton* BitBtnWeiter;
  QPushButton* BitBtnAbbruch;
  QLabel* LabelAbbruch;
  TMemo* Memo;
  QLabel* StatusText;
  TBeschaeftigt* Beschaeftigt;
  QFrame* PanelInit;
  QGroupBox* RadioGroup;
  QRadioButton* RadioButtonAufsteigend;
  QRadioButton* RadioButtonAbsteigend;
  QRadioButton* RadioButtonZufaellig;
  QPushButton* BitBtnOk;
  QAction* Initialisieren;
  QMenu* VergleichMenu;
  QAction* Vergleich;
  QAction* Alle;
  QAction* Hhere;  // "&Höhere Verfahren"
  QAction* MessreiheOeffnen;
  QAction* Zeigen;
  QAction* Info;
  QAction* Demonstration;
  QAction* Beenden;

  void FormCreate();
  void Aufbauen();
  void PanelVerbergen();
  void SperreGeaendert(Messsperre::Halter halter);
  void UpDownSchritt(TUpDown::Pfeil pfeil, QLineEdit* feld, Anzahlart art);

  std::unique_ptr<tsortdemo> sortDemo_;
  std::unique_ptr<tsortVergleich> sortVergleich_;
  Zufall demoZufall_;
  QWidget* demonstration_ = nullptr;
  QWidget* info_ = nullptr;
  QWidget* messreihe_ = nullptr;
  Messsperre sperre_;
  bool beschaeftigt_ = false;            // a run or a listing is in progress
  std::unique_ptr<TArbeiter> arbeiter_;  // last: ends before the data it sorts
};
