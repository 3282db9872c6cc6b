// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/modell/erzaehlung.h"

#include "demo/modell/demo.h"

// Every position in a message is named through this: -1 is V, 0 is H, and anything else is its
// number. A default 0 therefore reads "H", but only if the message text uses that letter.
std::string StellenText(int32_t stelle) {
  if (stelle == -1) return "V";
  if (stelle == 0) return "H";
  return std::to_string(stelle);
}

namespace {

// The positions von, von + schritt, ... up to bis: "1, 4, 7".
std::string Kette(int32_t von, int32_t schritt, int32_t bis) {
  // An empty chain comes back when von is past bis.
  std::string text;
  // The test on schritt keeps a step of 0 or less from looping forever. For example, Kette(1, 3,
  // 8) yields "1, 4, 7".
  for (int32_t k = von; k <= bis && schritt > 0; k += schritt) {
    if (!text.empty()) text += ", ";
    text += StellenText(k);
  }
  return text;
}

}  // namespace

// This is the short form of the counts; the final messages use the longer wording built in
// MeldungsZeilen.
std::string AnzahlenZeile(int32_t vergleiche, int32_t zuweisungen) {
  return "Vergleiche: " + std::to_string(vergleiche) +
         "   Zuweisungen: " + std::to_string(zuweisungen);
}

// Builds the memo text for message nr as one or two lines. A, B and C are formatted for every
// message, even where the text uses fewer of them. An unknown nr falls to default and still yields
// one empty line.
std::vector<std::string> MeldungsZeilen(int32_t nr, int32_t a, int32_t b, int32_t c,
                                        int32_t vergleiche, int32_t zuweisungen) {
  using namespace meldung;
  const std::string A = StellenText(a);
  const std::string B = StellenText(b);
  const std::string C = StellenText(c);
  // The counts are those handed in when the message is written, so an engine that increments a
  // counter after writing its message shows the old value. Only the final messages append this
  // line.
  const std::string anzahlen =
      "Anzahl der Vergleiche von Feldelementen: " + std::to_string(vergleiche) +
      "   Anzahl der Zuweisungen von Feldelementen: " + std::to_string(zuweisungen);
  std::string z1;
  std::string z2;
  switch (nr) {
    case kVergleich:
      z1 = "Vergleich der Elemente " + A + " und " + B;
      break;
    case kTausch:
      z1 = "Tausch der Elemente " + A + " und " + B;
      break;
    case kSortiertBisElement:
      z1 = "Das Element " + A + " ist an der richtigen Stelle - das Feld ist sortiert";
      z2 = anzahlen;
      break;
    case kBereitsAnStelle:
      z1 = "Das Element " + A + " steht bereits an der richtigen Stelle";
      break;
    case kKopiere:
      z1 = "Kopiere das Element " + A + " nach " + B;
      break;
    case kGroesstesAbgespalten:
      z1 = "Das Element " + A + " ist am größten und kann abgespalten werden";
      break;
    case kSortiertOhneTausch:
      z1 = "Es hat bei diesem Durchgang keine Vertauschung stattgefunden - das Feld ist sortiert";
      z2 = anzahlen;
      break;
    case kSortiertLetzteZwei:
      z1 = "Die letzten beiden Elemente wurden bearbeitet - das Feld ist sortiert";
      z2 = anzahlen;
      break;
    case kKeinTausch:
      z1 = "Kein Tausch der Elemente " + A + " und " + B;
      break;
    case kKleinstesAbgespalten:
      z1 = "Das Element " + A + " ist am kleinsten und kann daher abgespalten werden";
      break;
    case kNichtKleiner:
      z1 = "Das Element " + A + " ist nicht kleiner als das Element " + B +
           " und wird nicht nach " + B + " kopiert";
      break;
    case kNeuesMinimum:
      z1 = "Das Element " + A + " ist kleiner als das Element " + B + " und wird daher nach " + B +
           " kopiert";
      break;
    case kMinimumSuchen:
      z1 = "Es wird das kleinste Element des Feldes von " + A + " bis " + B + " gesucht";
      break;
    case kKopiereAnMinimumStelle:
      z1 = "Kopiere das Element " + A + " nach " + B +
           ", weil das kleinste Element dort ursprünglich stand";
      break;
    case kEinordnen:
      z1 = "Das Element " + A + " soll im sortierten Teilfeld von " + B + " bis " + C +
           " richtig eingeordnet werden";
      break;
    case kEinfuegestelle:
      z1 = "Die Einfügestelle wurde gefunden - kopiere das Element " + A + " nach " + B;
      break;
    case kVerschieben:
      z1 = "Das Element " + A + " ist größer als das Element " + B + " und wird daher nach " + C +
           " kopiert";
      break;
    case kSucheVonLinks:
      z1 = "Vergleich der Elemente " + A + " und " + B + ", um von links ein Element zu suchen,";
      z2 = "welches größer oder gleich dem Element in " + B + " ist";
      break;
    case kSucheVonRechts:
      z1 = "Vergleich der Elemente " + A + " und " + B + ", um von rechts ein Element zu suchen,";
      z2 = "welches kleiner oder gleich dem Element " + B + " ist";
      break;
    case kZerlegt:
      z1 = "Das Feld von " + A + " bis " + B +
           " ist zerlegt. Im linken Teil stehen alle Elemente, die";
      z2 = "kleiner oder gleich dem Element " + C + ", im rechten, die größer oder gleich sind";
      break;
    case kTeilfeld:
      z1 = "Nun wird das Teilfeld von " + A + " bis " + B + " bearbeitet";
      break;
    case kEinElement:
      // The one-element part runs from a to a, so A is used for both bounds.
      z1 = "Das Teilfeld von " + A + " bis " + A + " ist sortiert, da es nur ein Element enthält";
      break;
    case kSortiert:
      z1 = "Das Feld ist sortiert";
      z2 = anzahlen;
      break;
    case kVergleichselement:
      z1 = "Kopiere das mittlere Element des Feldes von " + A + " bis " + B +
           " (nämlich das Element " + C + ")";
      z2 = "nach V, um es als Vergleichselement zu benutzen";
      break;
    case kLinksKleiner:
      z1 = "Das Element " + A + " ist kleiner als das Element " + B;
      break;
    case kLinksGroesserGleich:
      z1 = "Das Element " + A + " ist größer oder gleich dem Element " + B;
      break;
    case kRechtsGroesser:
      z1 = "Das Element " + A + " ist größer als das Element " + B;
      break;
    case kRechtsKleinerGleich:
      z1 = "Das Element " + A + " ist kleiner oder gleich dem Element " + B;
      break;
    case kGleichKeinTausch:
      z1 = "Die Element " + A + " und " + B + " sind gleich und werden daher nicht ausgetauscht";
      break;
    case kAnfangErreicht:
      z1 = "Der Anfang des Feldes ist erreicht - kopiere das Element " + A + " nach " + B;
      break;
    case kKopiereSuchbereich:
      z1 = "Kopiere das Element " + A + " nach V - die Einfügestelle liegt zwischen " + B +
           " und " + C;
      break;
    case kMitteVergleich:
      z1 = "Vergleich der Elemente V und " + A + " - das Element " + A +
           " ist das mittlere des Bereichs von " + B + " bis " + C;
      break;
    case kRechtsVonMitte:
      z1 = "Das Element V ist größer als das Element " + A +
           " - die Einfügestelle liegt rechts davon";
      break;
    case kMitteOderLinks:
      z1 = "Das Element V ist nicht größer als das Element " + A + " - die Einfügestelle ist " + A +
           " oder liegt links davon";
      break;
    case kAufruecken:
      z1 = "Kopiere das Element " + A + " nach " + B + ", um an der Einfügestelle " + C +
           " Platz zu schaffen";
      break;
    case kSchrittweite:
      // Here a is the step width and b the last position. With a = 4 and b = 8, the chain is
      // Kette(1, 4, 8), which gives "1, 5".
      if (a == 1) {
        z1 = "Nun wird mit der Schrittweite 1 das ganze Feld von 1 bis " + B +
             " durch Einfügen sortiert";
      } else {
        z1 = "Nun wird mit der Schrittweite " + A + " die Folge der Elemente " + Kette(1, a, b) +
             " durch Einfügen sortiert;";
        z2 = "die übrigen Elemente bleiben bei dieser Schrittweite, wo sie sind";
      }
      break;
    case kEinordnenKette:
      // Here a is the position being placed and b the step width; the chain runs from 1 up to the
      // element left of a. With a = 7 and b = 3, it reads "1, 4".
      z1 = "Das Element " + A + " soll in der sortierten Folge der Elemente " + Kette(1, b, a - b) +
           " richtig eingeordnet werden";
      break;
    case kHeapAufbauen:
      z1 = "Aus dem Feld von " + A + " bis " + B + " wird ein Heap aufgebaut: Jedes Element k";
      z2 = "soll größer oder gleich seinen Nachfolgern an den Stellen 2k und 2k+1 sein";
      break;
    case kVersickern:
      z1 = "Das Element " + A + " soll im Teilfeld von " + A + " bis " + B + " versickert werden";
      break;
    case kKeineNachfolger:
      z1 = "Das Element " + A + " hat im Teilfeld bis " + B +
           " keine Nachfolger - kopiere das Element V nach " + A;
      break;
    case kHeapFertig:
      z1 = "Das Feld von " + A + " bis " + B +
           " ist ein Heap - das größte Element steht an der Stelle " + A;
      break;
    default:
      break;
  }
  // The first line is always present, even when empty; the second is added only when a message
  // filled it, so every message has one or two lines.
  std::vector<std::string> zeilen{z1};
  if (!z2.empty()) zeilen.push_back(z2);
  return zeilen;
}

// Message number and positions are recorded before drawing, so practice and the code panel can
// read them back through DruckMeldung and DruckStellen. The memo is cleared first, so a line
// appended earlier by ZeileAnfuegen disappears with the next message.
void tsortdemo::MeldungAusgeben(int32_t nr, int32_t a, int32_t b, int32_t c) {
  druckMeldung_ = nr;
  druckStellen_ = {a, b, c};
  fenster_->MeldungLeeren();
  for (const std::string& zeile : MeldungsZeilen(nr, a, b, c, Vergleiche, Zuweisungen)) {
    fenster_->MeldungZeileHinzufuegen(zeile);
  }
}
