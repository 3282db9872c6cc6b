// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora: start-up. Creates the comparison window (the main window), the
// demonstration window and the Info box in this order and runs the event loop.
#include <QIcon>
#include <cstdlib>
#include <memory>

#include "oberflaeche/anwendung.h"
#include "vergleich/main1.h"
#include "demo/main2.h"
#include "messreihe/messreihefenster.h"
#include "oberflaeche/programmbild.h"
#include "app/programmstart.h"
#include "app/startoptionen.h"
#include "app/unitabout.h"

int main(int argc, char** argv) {
  QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
  QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
  ProgrammversionSetzen();
  Programmstart start = AnwendungStarten(argc, argv);
  if (!start.anwendung) return start.status;
  VelmoraAnwendung& anwendung = *start.anwendung;
  ProgrammVorbereiten();
  anwendung.setWindowIcon(QIcon(QPixmap::fromImage(Programmsymbol(64))));

  std::unique_ptr<TForm1> Form1 = HauptfensterErzeugen();
  if (!Form1) return kStartFehlgeschlagen;
  auto Form2 = std::make_unique<TForm2>(Form1->SortDemo(), Form1.get());
  auto AboutBox = std::make_unique<TAboutBox>();
  Form1->FensterSetzen(Form2.get(), AboutBox.get());
  auto FormMessreihe = std::make_unique<TFormMessreihe>(Form1->Sperre());
  Form1->MessreiheFensterSetzen(FormMessreihe.get());

  Form1->show();
  FensterEinpassen(start, Form1.get());
  ZoomHinweisZeigen(start, Form1.get());
  const int ergebnis = anwendung.exec();
  // A sorting core of a running series cannot be interrupted, and the series
  // keeps nothing that would be lost: end at once instead of waiting for it.
  if (FormMessreihe->Laeuft()) std::_Exit(ergebnis);
  return ergebnis;
}
