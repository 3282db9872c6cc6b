// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window "Messreihe": choices, a chart that grows point by point, a table
// of every point, CSV and chart export. The series runs on a worker thread;
// the window only shows what the model reports.
#include <QList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "messreihe/modell/csv.h"
#include "messreihe/modell/messreihe.h"
#include "oberflaeche/messsperre.h"

class QCheckBox;
class QChart;
class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

class TFormMessreihe : public QWidget {
  Q_OBJECT
 public:
  // The lock is shared with the comparison window.
  explicit TFormMessreihe(Messsperre& sperre, QWidget* eltern = nullptr);
  ~TFormMessreihe() override;

  // The window can be made this small (at zoom 1, without frame): the choices
  // scroll, the legend's names wrap. Start-up fits the zoom to it.
  static constexpr int kMindestBreite = 700;
  static constexpr int kMindestHoehe = 520;

  // Tests put in made-up times; the window does not own it. Null: the real cores.
  void MesswerkSetzen(Messwerk* werk) { werkVonAussen_ = werk; }
  // How the worker thread is started; tests put in one that fails as the system may
  // (no threads left). Empty: std::thread.
  using ThreadStarter = std::function<std::thread(std::function<void()>)>;
  void ThreadStarterSetzen(ThreadStarter starter) { threadStarter_ = std::move(starter); }
  // Whether a series runs: the program's end waits for none.
  bool Laeuft() const { return arbeiter_.joinable(); }

  // The two exports into a given file, as the buttons save after their dialog: the points as
  // CSV, the chart as PNG or SVG by the file's ending. Tests and the screen-reader check save
  // this way, without the dialog.
  void CsvSpeichernAls(const QString& datei, CsvFormat format = CsvFormat::De);
  void DiagrammSpeichernAls(const QString& datei);

 signals:
  // Emitted on the window's thread when a series has ended, completed or not.
  void ReiheBeendet();

 protected:
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  class Beobachter;

  // Handlers of the buttons; the two exports ask for the file in a dialog.
  void StartenClick();
  void AbbrechenClick();
  void CsvSpeichernClick();
  void DiagrammSpeichernClick();

  // Controls; tests find them by their object names.
  std::array<QCheckBox*, kAnzahlMethoden> CheckBoxVerfahren{};  // in the order of a run
  QGroupBox* GroupBoxVerfahren;
  QGroupBox* GroupBoxFuellung;
  QRadioButton* RadioButtonAufsteigend;
  QRadioButton* RadioButtonAbsteigend;
  QRadioButton* RadioButtonZufaellig;
  QGroupBox* GroupBoxAnzahl;
  QSpinBox* SpinBoxVon;
  QSpinBox* SpinBoxBis;
  QRadioButton* RadioButtonFaktor;
  QDoubleSpinBox* SpinBoxFaktor;
  QRadioButton* RadioButtonSchritt;
  QSpinBox* SpinBoxSchritt;
  QSpinBox* SpinBoxWiederholungen;
  QSpinBox* SpinBoxZeitlimit;
  QPushButton* BitBtnStarten;
  QPushButton* BitBtnAbbrechen;
  QProgressBar* ProgressBarFortschritt;
  QLabel* LabelStatus;
  QComboBox* ComboBoxDarstellung;
  QChart* Diagramm;
  QChartView* DiagrammAnsicht;
  QTableWidget* TabellePunkte;
  QPushButton* BitBtnCsv;
  QPushButton* BitBtnDiagramm;

  void Aufbauen();
  void EinstellungenLaden();
  void EinstellungenSichern() const;
  void SperreGeaendert();
  void Bedienbar(bool frei);
  std::vector<Methode> GewaehlteVerfahren() const;
  Messgroesse Darstellung() const;
  void DiagrammNeu();
  // The save dialog; arten: each filter's text and ending. Empty when cancelled, else the file
  // with its ending, gewaehlt the filter's place in arten.
  QString DateiWaehlen(const QString& titel, const QString& vorschlag,
                       const QList<std::pair<QString, QString>>& arten, int& gewaehlt);
  void StandZeigen(const MessreiheStand& stand);
  void PunktZeigen(const Messpunkt& punkt);
  // fehler: why the series stopped early, empty when it did not fail.
  void Beendet(bool abgebrochen, const QString& fehler);
  // The status text, with the note of a point far over the time limit below it.
  QString MitHinweis(const QString& text) const;

  Messsperre& sperre_;
  Messwerk* werkVonAussen_ = nullptr;
  ThreadStarter threadStarter_;
  std::unique_ptr<KernMesswerk> kernWerk_;
  std::unique_ptr<Beobachter> beobachter_;
  std::unique_ptr<Messreihe> reihe_;
  std::thread arbeiter_;
  std::vector<Methode> methoden_;  // of the series shown
  std::vector<Messpunkt> punkte_;  // of the series shown
  double zeitlimit_ = 0;           // of the series shown
  QString ueberzogen_;             // the last point's note far over that limit, else empty
};
