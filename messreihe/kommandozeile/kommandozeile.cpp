// SPDX-License-Identifier: GPL-3.0-or-later
#include "messreihe/kommandozeile/kommandozeile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <new>
#include <string>

#include "messreihe/ausgabe/ausgabe.h"
#include "messreihe/ausgabe/diagramm.h"
#include "messreihe/kommandozeile/prozess.h"
#include "messreihe/modell/auftrag.h"
#include "messreihe/modell/csv.h"
#include "messreihe/modell/messreihe.h"
#include "oberflaeche/befehlszeile.h"
#include "oberflaeche/schrift.h"
#include "oberflaeche/uebersetzung.h"

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "0"
#endif

namespace {

constexpr int kFertig = 0;
constexpr int kDateiFehler = 1;
constexpr int kFalscheAngaben = 2;

std::atomic<Messreihe*> laufendeReihe{nullptr};

void LaufendeAbbrechen() {
  if (Messreihe* reihe = laufendeReihe.load()) reihe->Abbrechen();
}

const QString kProgramm = QStringLiteral("velmora-messreihe");

// What cannot be done with these options: said as velmora says it, with where help is found.
void AngabenFehler(const QString& text) {
  std::fputs(BefehlszeilenFehler(kProgramm, text).toLocal8Bit().constData(), stderr);
}

void Fehler(const std::string& text) {
  std::fprintf(stderr, "velmora-messreihe: %s\n", text.c_str());
}

// Progress on standard error: a bar redrawn in place on a terminal, one line
// per point otherwise (a log, a pipe).
class Fortschrittsanzeige : public MessreiheBeobachter {
 public:
  // Keeps whether standard error is a terminal, which picks the output style, and the time limit
  // used for the over-limit notes.
  Fortschrittsanzeige(bool terminal, double zeitlimit)
      : terminal_(terminal), zeitlimit_(zeitlimit) {}
  // Clears a bar still left on the line when the display goes away, so the shell prompt does not
  // land after it.
  ~Fortschrittsanzeige() override { Abschliessen(); }

  void StandMelden(const MessreiheStand& stand) override {
    // Off a terminal no bar is drawn: redrawing with a carriage return would only pile up noise in
    // a log or pipe, which gets one line per point instead.
    if (!terminal_) return;
    const double anteil = stand.anteil;
    std::string rest;
    if (stand.rest) rest = "  noch etwa " + DauerText(*stand.rest);
    constexpr int kBreite = 30;
    // The share is rounded to whole cells: for anteil 0.42, 0.42 * 30 + 0.5 = 13.1 gives 13 '#'
    // and 17 '-', and the percent shows int(42.5) = 42.
    const int voll = static_cast<int>(anteil * kBreite + 0.5);
    std::string balken(static_cast<size_t>(voll), '#');
    balken.append(static_cast<size_t>(kBreite - voll), '-');
    // "\r\033[K" moves to the start of the line and erases it, so each report overwrites the last
    // bar in place.
    std::fprintf(stderr, "\r\033[K[%s] %3d %%%s  %s, %s Elemente", balken.c_str(),
                 static_cast<int>(anteil * 100 + 0.5), rest.c_str(), VerfahrensName(stand.methode),
                 ZahlMitPunkten(static_cast<uint64_t>(stand.anzahl)).c_str());
    std::fflush(stderr);
    // Records that a bar occupies the line, so Abschliessen knows it must clear it before any
    // other text is written.
    offen_ = true;
  }

  void PunktMelden(const Messpunkt& p) override {
    // A point far over the time limit by the clock: the limit counts processor time, and the
    // user waited by the clock. On a terminal the note stays above the bar.
    const std::string hinweis = UeberzogenText(p, zeitlimit_);
    if (!hinweis.empty()) {
      // Clears the bar first so the note starts on a clean line; the next StandMelden redraws the
      // bar below it.
      Abschliessen();
      std::fprintf(stderr, "Hinweis: %s\n", hinweis.c_str());
    }
    // On a terminal the bar alone shows progress; points are listed only off a terminal.
    if (terminal_) return;
    const std::string n = ZahlMitPunkten(static_cast<uint64_t>(p.anzahl));
    if (p.ausgelassen) {
      std::fprintf(stderr, "%s, %s Elemente: ausgelassen, geschätzt %s\n",
                   VerfahrensName(p.methode), n.c_str(), DauerText(p.schaetzung).c_str());
    } else {
      std::fprintf(stderr, "%s, %s Elemente: %s s, %s Vergleiche, %s Zuweisungen\n",
                   VerfahrensName(p.methode), n.c_str(), SekundenText(p.zeit).c_str(),
                   ZahlMitPunkten(p.vergleiche).c_str(), ZahlMitPunkten(p.zuweisungen).c_str());
    }
  }

  void Abschliessen() {
    // Clears only when a bar was drawn, so calling this several times (after a failure, after the
    // run, in the destructor) prints nothing extra.
    if (offen_) std::fputs("\r\033[K", stderr);
    offen_ = false;
  }

 private:
  bool terminal_;
  double zeitlimit_;
  bool offen_ = false;
};

// Qt's own notes (a missing runtime folder of the display-less platform and
// the like) are not for the user of a command-line tool; its errors are.
void QtMeldung(QtMsgType art, const QMessageLogContext&, const QString& text) {
  // Debug, info and warning messages are dropped; only critical and fatal ones reach standard
  // error.
  if (art == QtCriticalMsg || art == QtFatalMsg) {
    std::fprintf(stderr, "velmora-messreihe: %s\n", text.toLocal8Bit().constData());
  }
}

}  // namespace

int MessreiheKommando(int argc, char** argv) {
  // The chart is drawn without a display, whatever the environment names: a display that is
  // not there (dead ssh forwarding, sudo, cron) must not end a tool that needs none.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Installed before the QApplication so notes the platform prints while starting up are already
  // filtered.
  qInstallMessageHandler(QtMeldung);
  QApplication anwendung(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("velmora-messreihe"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
  // The parser's own texts ("Aufruf:", its error messages) in German.
  QtUebersetzungLaden(anwendung);
  AnwendungsschriftPruefen();  // the chart's texts

  QCommandLineParser parser;
  using V = MessreiheVorgabe;
  // Ties the help text's "verdoppelt" to the default factor: changing kFaktor stops the build
  // until the text is changed with it.
  static_assert(V::kFaktor == 2, "the help says \"verdoppelt\"");
  parser.setApplicationDescription(QString::fromStdString(
      "Velmora-Messreihe: misst, wie Zeit, Vergleiche und Zuweisungen der Sortierverfahren mit "
      "der Anzahl n der Elemente wachsen, und schreibt eine Zeile je Messpunkt als CSV.\n"
      "Ohne Angaben: alle neun Verfahren, " +
      ZahlMitPunkten(V::kVon) + " bis " + ZahlMitPunkten(V::kBis) +
      " Elemente (verdoppelt), zufällig gefüllt, " + std::to_string(V::kWiederholungen) +
      " Wiederholungen, Zeitlimit " + std::to_string(V::kZeitlimit) + " s Rechenzeit je Punkt."));
  const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                 QStringLiteral("Zeigt diese Hilfe."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Zeigt die Versionsnummer."));
  auto option = [](const char* name, const char* text, const char* wert) {
    return QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(text),
                              QString::fromUtf8(wert));
  };
  std::string schluessel;
  // Each key is followed by ", ", so the list runs straight into "oder alle bzw. hoehere".
  for (const Verfahren& v : AlleVerfahren()) schluessel += std::string(v.schluessel) + ", ";
  const std::string verfahrenText = "Kommaliste der Verfahren: " + schluessel +
                                    "oder alle bzw. hoehere (Heap- und Quick-Sort). Vorgabe: alle.";
  const QCommandLineOption verfahren = option("verfahren", verfahrenText.c_str(), "liste");
  const QCommandLineOption anzahl =
      option("anzahl", "Kommaliste der Anzahlen, z. B. 1000,2000,4000.", "liste");
  const std::string vonText = "Kleinste Anzahl (Vorgabe " + std::to_string(V::kVon) + ").";
  const std::string bisText = "Größte Anzahl (Vorgabe " + std::to_string(V::kBis) + ").";
  const std::string faktorText =
      "Faktor von einer Anzahl zur nächsten (Vorgabe " + Dezimal(V::kFaktor, 0) + ").";
  const QCommandLineOption von = option("von", vonText.c_str(), "n");
  const QCommandLineOption bis = option("bis", bisText.c_str(), "n");
  const QCommandLineOption faktor = option("faktor", faktorText.c_str(), "zahl");
  const QCommandLineOption schritt =
      option("schritt", "Abstand von einer Anzahl zur nächsten, statt eines Faktors.", "n");
  const QCommandLineOption fuellung =
      option("fuellung", "aufsteigend, absteigend oder zufaellig (Vorgabe).", "art");
  const std::string wiederholungenText = "Zeitmessungen je Punkt; der Median zählt (Vorgabe " +
                                         std::to_string(V::kWiederholungen) + ").";
  const QCommandLineOption wiederholungen =
      option("wiederholungen", wiederholungenText.c_str(), "n");
  const QCommandLineOption saat =
      option("saat", "Startwert des Zufallsgenerators, für eine wiederholbare Eingabe.", "zahl");
  const std::string zeitlimitText =
      "Sekunden Rechenzeit, die ein Punkt höchstens dauern darf (geschätzt aus dem Wachstum des "
      "Verfahrens); ein Verfahren, das länger bräuchte, wird für diese und die größeren Anzahlen "
      "ausgelassen. Gezählt wird die Rechenzeit des Prozessors, nicht die Uhrzeit: auf einem "
      "ausgelasteten Rechner dauert ein Punkt ein Vielfaches davon. 0: ohne Grenze. Vorgabe " +
      std::to_string(V::kZeitlimit) + ".";
  const QCommandLineOption zeitlimit = option("zeitlimit", zeitlimitText.c_str(), "sekunden");
  const QCommandLineOption csv = option("csv", "CSV-Datei (Vorgabe: Standardausgabe).", "datei");
  const QCommandLineOption diagramm =
      option("diagramm", "Diagramm als .png- oder .svg-Datei.", "datei");
  const QCommandLineOption darstellung =
      option("darstellung", "Was das Diagramm zeigt: zeit (Vorgabe), vergleiche oder zuweisungen.",
             "groesse");
  const QCommandLineOption format =
      option("format",
             "de (Vorgabe): Semikolon, Dezimalkomma, UTF-8 mit Byte-Order-Mark; en: Komma und "
             "Dezimalpunkt.",
             "de|en");
  parser.addOptions({hilfe, version, verfahren, anzahl, von, bis, faktor, schritt, fuellung,
                     wiederholungen, saat, zeitlimit, csv, diagramm, darstellung, format});

  const QStringList argumente = QCoreApplication::arguments();
  if (!parser.parse(argumente)) {
    AngabenFehler(ParserFehler(parser, argumente));
    return kFalscheAngaben;
  }
  // Help and version are answered before stray arguments are checked, and end with status 0.
  if (parser.isSet(hilfe)) {
    std::fputs(HilfeText(parser, argumente, kProgramm).toStdString().c_str(), stdout);
    return kFertig;
  }
  if (parser.isSet(version)) {
    std::printf("velmora-messreihe %s\n", VELMORA_VERSION);
    return kFertig;
  }
  if (!parser.positionalArguments().isEmpty()) {
    AngabenFehler(UnerwartetesArgument(kProgramm, parser.positionalArguments().first()));
    return kFalscheAngaben;
  }

  MessreiheAngaben angaben;
  // Only an option actually given fills its field; an absent one stays empty, leaving
  // AngabenAuswerten to decide what it means.
  auto uebernehmen = [&](const QCommandLineOption& o, std::optional<std::string>& ziel) {
    if (parser.isSet(o)) ziel = parser.value(o).toStdString();
  };
  uebernehmen(verfahren, angaben.verfahren);
  uebernehmen(anzahl, angaben.anzahl);
  uebernehmen(von, angaben.von);
  uebernehmen(bis, angaben.bis);
  uebernehmen(faktor, angaben.faktor);
  uebernehmen(schritt, angaben.schritt);
  uebernehmen(fuellung, angaben.fuellung);
  uebernehmen(wiederholungen, angaben.wiederholungen);
  uebernehmen(saat, angaben.saat);
  uebernehmen(zeitlimit, angaben.zeitlimit);
  uebernehmen(format, angaben.format);
  uebernehmen(darstellung, angaben.darstellung);
  std::string fehler;
  // The clock's raw tick count is handed to AngabenAuswerten as a value that differs from run to
  // run.
  const auto uhr =
      static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  MessreiheBefehl befehl = AngabenAuswerten(angaben, uhr, fehler);
  // Failure is judged by a non-empty message, not by the returned command.
  if (!fehler.empty()) {
    AngabenFehler(QString::fromStdString(fehler));
    return kFalscheAngaben;
  }

  const QString csvDatei = parser.value(csv);
  // An absent --csv or a single "-" both mean standard output.
  const bool aufStandardausgabe = csvDatei.isEmpty() || csvDatei == QLatin1String("-");
  const QString bildDatei = parser.value(diagramm);
  // Tested with isSet rather than by an empty value, so an explicit empty --diagramm also fails
  // the ending check and ends with status 2.
  if (parser.isSet(diagramm)) {
    const QString endung = QFileInfo(bildDatei).suffix().toLower();
    if (endung != QLatin1String("png") && endung != QLatin1String("svg")) {
      AngabenFehler(
          QStringLiteral("Das Diagramm wird als .png- oder .svg-Datei gespeichert, nicht als „%1“.")
              .arg(bildDatei));
      return kFalscheAngaben;
    }
  }
  // A file that cannot be written is found out before the measuring, not after it.
  for (const QString& datei : {aufStandardausgabe ? QString() : csvDatei, bildDatei}) {
    const QString grund = datei.isEmpty() ? QString() : SpeichernVerhindert(datei);
    if (!grund.isEmpty()) {
      Fehler(grund.toStdString());
      return kDateiFehler;
    }
  }

  // Display and core timer are declared before the series, so they are destroyed after it and
  // outlive every report it sends them.
  Fortschrittsanzeige anzeige(FehlerausgabeIstTerminal(), befehl.auftrag.zeitlimit);
  KernMesswerk werk;
  Messreihe reihe(befehl.auftrag, werk, anzeige);
  // Published before the stop signals are caught, so an abort arriving during the run always finds
  // the series.
  laufendeReihe.store(&reihe);
  bool gescheitert = false;
  int signalStatus = 0;
  {
    // The block limits the catching of stop signals to the run itself; the status is read before
    // the object goes away.
    Stoppsignale signale(LaufendeAbbrechen);
    try {
      reihe.Ausfuehren();
    } catch (const std::exception& e) {
      // The bar is cleared first so the error message starts on its own line.
      anzeige.Abschliessen();
      Fehler(AbbruchGrund(e));
      gescheitert = true;
    }
    signalStatus = signale.Status();
  }
  // Cleared right after the signal handling ends, so LaufendeAbbrechen can no longer reach a
  // series that is about to be destroyed.
  laufendeReihe.store(nullptr);
  anzeige.Abschliessen();

  // What was measured before a failure or a stop signal is written all the same.
  int ergebnis = gescheitert ? kDateiFehler : signalStatus != 0 ? signalStatus : kFertig;
  // Punkte() holds every point measured so far, so a stopped or failed series still writes its
  // partial results.
  const std::string text = CsvText(reihe.Punkte(), befehl.format);
  if (aufStandardausgabe) {
    // A short write or a failed flush, for example into a closed pipe or a full disk, is reported
    // and turns the status into 1.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
      Fehler("Die Standardausgabe lässt sich nicht schreiben.");
      ergebnis = kDateiFehler;
    }
  } else {
    QString dateiFehler;
    if (!TextSpeichern(text, csvDatei, dateiFehler)) {
      Fehler(dateiFehler.toStdString());
      ergebnis = kDateiFehler;
    }
  }
  if (!bildDatei.isEmpty()) {
    QString bildFehler;
    try {
      // The chart is always drawn at 1000 by 700 pixels, whatever the number of points.
      if (!DiagrammSpeichern(reihe.Punkte(), befehl.auftrag.methoden, befehl.darstellung, bildDatei,
                             QSize(1000, 700), bildFehler)) {
        Fehler(bildFehler.toStdString());
        ergebnis = kDateiFehler;
      }
    } catch (const std::bad_alloc&) {
      Fehler("Für das Diagramm ist nicht genug Speicher frei.");
      ergebnis = kDateiFehler;
    } catch (const std::exception& e) {
      Fehler(std::string("Das Diagramm ist an einem Fehler gescheitert: ") + e.what());
      ergebnis = kDateiFehler;
    }
  }
  // A failed CSV or chart write overrides a signal status, since each failure sets the status to
  // 1.
  return ergebnis;
}
