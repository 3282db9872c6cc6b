// SPDX-License-Identifier: GPL-3.0-or-later
// The program's four message labels on a real display, for the screen-reader
// test (vorlesen.py): shows the windows, and at each line on standard input
// gives every label a new text through the windows' own paths.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "app/programmstart.h"
#include "app/unitabout.h"
#include "demo/fenster/eigenewerte.h"
#include "demo/fenster/main2.h"
#include "messreihe/fenster/messreihefenster.h"
#include "oberflaeche/anwendung.h"
#include "tests/gemeinsam/kinder.h"
#include "vergleich/fenster/main1.h"

int main(int argc, char** argv) {
  // The temporary folder serves as the configuration home, so the windows start from empty
  // settings, and it also receives the CSV file written in each round; QTemporaryDir removes it
  // with its contents when main returns.
  QTemporaryDir ordner;
  qputenv("XDG_CONFIG_HOME", ordner.path().toLocal8Bit());
  QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
  QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
  VelmoraAnwendung anwendung(argc, argv);
  ProgrammVorbereiten();
  std::unique_ptr<TForm1> form1 = HauptfensterErzeugen();
  if (!form1) return 1;
  auto form2 = std::make_unique<TForm2>(form1->SortDemo(), form1.get());
  auto reihe = std::make_unique<TFormMessreihe>(form1->Sperre());
  form1->show();
  form2->show();
  reihe->show();
  // The custom-values dialog is made non-modal so it stays open beside the three windows, and each
  // round can fill its first field and accept it.
  TEigeneWerte* eigeneWerte = Kind<TEigeneWerte>(*form2, "EigeneWerteDialog");
  eigeneWerte->setWindowModality(Qt::NonModal);
  eigeneWerte->show();

  int runde = 0;
  // Descriptor 0 is standard input; the notifier fires when a line or the end of input can be
  // read, so the driving script sets the pace without blocking the event loop.
  QSocketNotifier eingabe(0, QSocketNotifier::Read);
  QObject::connect(&eingabe, &QSocketNotifier::activated, [&] {
    std::string zeile;
    // End of input or the line "ende" ends the event loop and with it the program.
    if (!std::getline(std::cin, zeile) || zeile == "ende") {
      anwendung.quit();
      return;
    }
    ++runde;
    const std::string nummer = std::to_string(runde);
    form1->StatusSetzen("Seite " + nummer + " - Weiter oder Abbrechen drücken");
    // Odd rounds show Bubble-Sort and even rounds Quick-Sort, so the text changes every round:
    // round 1 Bubble-Sort, round 2 Quick-Sort.
    form2->SortierInfoSetzen(runde % 2 ? "Bubble-Sort" : "Quick-Sort");
    reihe->CsvSpeichernAls(ordner.filePath(QString::fromStdString("reihe" + nummer + ".csv")));
    Kind<QLineEdit>(*eigeneWerte, "EigenerWert1")->setText(QString::fromStdString("x" + nummer));
    eigeneWerte->accept();
    // Flushed at once because piped output is buffered; "bereit" and "geaendert N" tell the script
    // when the windows wait for input and when a round's new texts are set.
    std::printf("geaendert %d\n", runde);
    std::fflush(stdout);
  });
  std::printf("bereit\n");
  std::fflush(stdout);
  return anwendung.exec();
}
