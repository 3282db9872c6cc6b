// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// main2: the unit of the demonstration window. Menu of the methods, the ten
// bar slots with their index labels, the two step buttons and the narration memo.
#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

#include "demo/fenster/programmtafel.h"
#include "demo/modell/demo.h"

class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QWindow;
class TEigeneWerte;
class TProgrammtafel;
class TBaum;
class TRechteck;
class TUebenLeiste;
struct DemoVerfahren;
class Ueben;

// TForm2: the demonstration window "Sortierdemonstration"; it draws what the
// model tells it and passes its menu and buttons on to the model.
class TForm2 : public QMainWindow, public DemoFenster {
  Q_OBJECT
 public:
  // hauptfenster is the comparison window that "&Zurück" makes visible; it is
  // not this window's parent.
  TForm2(tsortdemo& demo, QWidget* hauptfenster);
  ~TForm2() override;

  // Outer size 572 × 413 on the original desktop: its sizeable frame, title
  // bar and menu bar leave a client area of 564 × 366 pixels.
  static constexpr int kInnenBreite = kForm2InnenBreite;
  static constexpr int kInnenHoehe = 366;

  // Bar display.
  void RechteckZeichnen(int32_t index, int32_t wert, Farbe farbe) override;
  void FeldZeigen(Farbe farbe) override;
  void IndexFaerben(uint8_t index, Farbe farbe) override;
  void IndizesFaerben(uint8_t erster, uint8_t zweiter) override;
  void MeldungLeeren() override;
  void MeldungZeileHinzufuegen(const std::string& zeile) override;
  void SortierInfoSetzen(const std::string& text) override;
  void WeiterFreigeben(bool an) override;
  void AbbruchFreigeben(bool an) override;
  void ZurueckFreigeben(bool an) override;
  void AnzeigeSetzen(const DemoAnzeige& anzeige) override;
  void ProgrammStandZeigen(const ProgrammStand& stand) override;
  // The tree of the eight positions beside the bars (main2_baum.cpp).
  void BaumZeigen(bool an) override;

 protected:
  void changeEvent(QEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;
  void hideEvent(QHideEvent* ereignis) override;

 private:
  // The display colours; Flaeche is the button face of this window.
  QColor Farbwert(Farbe farbe) const;

  void MenueAnlegen();
  void WeitereVerfahrenAnlegen();
  void AblaufAnlegen();
  // Gives every control its object name from the layout and its German
  // accessible name (main2_namen.cpp).
  void NamenGeben();

  // What the menu, the buttons and the keys do.
  void ButtonZurueckClick();
  void BitBtnWeiterClick();
  void BitBtnAbbruchClick();
  void SchrittZurueckClick();
  void AutomatischClick(bool an);
  // Shows or hides the code panel and remembers the choice for later starts.
  void ProgrammtextClick(bool an);
  // Opens the dialog for the class's own numbers; verfahren is the letter of
  // the method that starts on them (DemoVerfahren::buchstabe).
  void EigeneWerteClick(char verfahren);
  void MenueStart(void (tsortdemo::*fuellen)(), void (tsortdemo::*starten)());
  void AutomatikTakt();
  void AutomatikAnhalten();
  void EigeneWerteStarten();
  void FensterAktiviert(QWindow* fenster);

  // ---- Right of the bars: code panel and tree (main2_baum.cpp) ----
  // Each is made where the layout adds it: the tree after the bars, the
  // panel with its menu entry and the counts after the practice.
  void BaumAnlegen(QWidget* innen);
  void ProgrammtafelAnlegen(QWidget* innen);
  void ProgrammtafelAnwenden(bool an);
  // Places tree and code panel right of the bars and sizes the window to
  // them and to the practice's rows.
  void RechtsAnordnen();

  // ---- Practice: "&Vorhersagen" and "&Selbst sortieren" (main2_ueben.cpp) ----
  void UebenAnlegen();
  void UebenUmschalten();
  // Brings the practice's controls, OK and the bars in line with the practice.
  void UebenZeigen();
  // A bar clicked or picked by its key (-1 V, 0 H, 1..8); the answers J (0)
  // and N (1); the hint.
  void BalkenGewaehlt(int32_t stelle);
  void AntwortClick(size_t antwort);
  void TippClick();
  bool UebenTaste(QKeyEvent* ereignis);
  // Enter: OK where it is enabled, else what practice awaits; false when neither.
  bool EnterDruecken();
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  // The bar of position index with this value on the base line, shown at
  // hoehe (the value, or 0).
  void BalkenSetzen(int32_t index, int32_t wert, int32_t hoehe, Farbe farbe);

  // Controls, by the names the layout gives them.
  QLabel* SortierInfo;
  QPushButton* ButtonZurueck;
  QWidget* PanelDemo;
  QPushButton* BitBtnWeiter;
  QPushButton* BitBtnAbbruch;
  QPlainTextEdit* Meldung;
  // The slots V, H, 1..8 in this order, and the labels "V", "H", "1".."8".
  std::array<QGroupBox*, 10> GroupBoxen;
  std::array<QLabel*, 10> Labels;
  // The bar of position p is Rechtecke[p + 1], p from -1 (V) to 8.
  std::array<TRechteck*, 10> Rechtecke;
  // The positions 1..8 as a binary tree, drawn from their bars; hidden
  // unless the running method asks for it.
  TBaum* Baum;
  // Right of the bars while "Programmtext zeigen" is on; the window grows by it.
  TProgrammtafel* Programmtafel;
  // "Vergleiche: 5   Zuweisungen: 9" beside the step buttons while a demonstration runs.
  QLabel* Anzahlen;
  // Question, score, answers and hint of the practice.
  TUebenLeiste* UebenLeiste;

  QMenu* Ablauf;
  QAction* SchrittZurueck;
  QAction* Automatisch;
  QAction* ProgrammtextZeigen;
  QAction* Vorhersagen;
  QAction* SelbstSortieren;
  // Presses OK at the chosen tempo while "Automatisch" is on.
  QTimer* Automatik;
  TEigeneWerte* EigeneWerteDialog;

  tsortdemo& demo_;
  QWidget* hauptfenster_;
  QColor labelStartFarbe_;
  bool warAktiv_ = false;  // active at least once since it was last shown
  // The method that starts on the class's own numbers.
  const DemoVerfahren* eigeneWerteVerfahren_;
  std::unique_ptr<Ueben> ueben_;
  bool weiterGewuenscht_ = false;  // what the model last asked of OK
  int uebenZusatz_ = 0;            // rows the practice adds below the memo
};
