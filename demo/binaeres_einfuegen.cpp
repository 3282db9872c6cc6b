// Binary insertion step by step, as the timed core runs it: the element of
// position Grenze goes to V; a binary search over the places Links..Rechts
// (1 to Grenze at first) finds the lowest place whose element is not smaller
// than V; the elements from there to Grenze - 1 move up by one, the highest
// first (Lauf), and V goes to the place. MinStelle is the middle of the
// range last compared. The labels mark the range: Links yellow, Rechts lime,
// olive when one place is left.
#include "demo/erzaehlung.h"
#include "demo/schritthilfen.h"
#include "demo/verfahrenstabelle.h"

namespace {

constexpr int32_t kSuchen = 3;
constexpr int32_t kVerschieben = 5;

}  // namespace

extern const DemoVerfahren kBinaeresEinfuegenVerfahren = {
    .buchstabe = 'N',
    .name = "Binäres Einfügen",
    .kurz = "Binaer",
    .starten = &tsortdemo::BinaeresEinfuegenStarten,
    .schritt = &tsortdemo::BinaeresEinfuegenSchritt,
    .schluss = &EinfuegenSchluss,
    .indexLabels = true,
    .weitereMenue = "&Binäres Einfügen",
};

void tsortdemo::BinaeresEinfuegenStarten() {
  Grenze = 2;
  Lauf = 2;
  Links = 1;
  Rechts = 2;
  Starten(kBinaeresEinfuegenVerfahren);
  LabelsNeutral();
  BinaeresEinfuegenSchritt();
}

void tsortdemo::BinaeresEinfuegenSchritt() {
  int32_t& i = Grenze;
  int32_t& lo = Links;
  int32_t& hi = Rechts;
  int32_t& mitte = MinStelle;
  // Colours the labels of von..bis as the range lo..hi now asks; labels
  // between the bounds are black already.
  const auto bereichZeigen = [&](int32_t von, int32_t bis) {
    for (int32_t k = von; k <= bis; ++k) {
      if (k == lo && k == hi) {
        fenster_->IndexFaerben(Byte(k), Farbe::Oliv);
      } else if (k == lo) {
        fenster_->IndexFaerben(Byte(k), Farbe::Gelb);
      } else if (k == hi) {
        fenster_->IndexFaerben(Byte(k), Farbe::Hellgruen);
      } else if (k < lo || k > hi) {
        fenster_->IndexFaerben(Byte(k), Farbe::Schwarz);
      }
    }
  };
  switch (Schritt) {
    case 1:
      // The start of a pass is Insertion-Sort's: the sorted part and what is inserted.
      InsertionSortSchritt();
      break;
    case 2:
      lo = 1;
      hi = i;
      MeldungAusgeben(meldung::kKopiereSuchbereich, i, lo, hi);
      ElementKopieren(i, -1, Farbe::Schwarz);
      ++Zuweisungen;
      bereichZeigen(lo, hi);
      Schritt = kSuchen;
      break;
    case kSuchen:
      mitte = (lo + hi) / 2;
      MeldungAusgeben(meldung::kMitteVergleich, mitte, lo, hi);
      ElementeFaerben(-1, mitte, Farbe::Rot);
      Schritt = kSuchen + 1;
      break;
    case kSuchen + 1: {
      ++Vergleiche;
      const int32_t von = lo;
      const int32_t bis = hi;
      if (Feld[-1] > Feld[mitte]) {
        MeldungAusgeben(meldung::kRechtsVonMitte, mitte);
        lo = mitte + 1;
      } else {
        MeldungAusgeben(meldung::kMitteOderLinks, mitte);
        hi = mitte;
      }
      ElementeFaerben(-1, -1, Farbe::Schwarz);
      ElementeFaerben(mitte, mitte, Farbe::Petrol);
      bereichZeigen(von, bis);
      Lauf = i - 1;
      Schritt = lo < hi ? kSuchen : kVerschieben;
      break;
    }
    case kVerschieben:
      if (Lauf >= lo) {
        MeldungAusgeben(meldung::kAufruecken, Lauf, Lauf + 1, lo);
        ElementKopieren(Lauf, Lauf + 1, Farbe::Petrol);
        ++Zuweisungen;
        --Lauf;
      } else {
        MeldungAusgeben(meldung::kEinfuegestelle, -1, lo);
        ElementKopieren(-1, lo, Farbe::Petrol);
        ++Zuweisungen;
        fenster_->IndexFaerben(Byte(lo), Farbe::Schwarz);
        ++i;
        Schritt = 1;
      }
      break;
    default:
      break;
  }
}
