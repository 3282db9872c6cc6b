/*
 * Holds the demonstration model: four step machines sort eight bar heights, with the cells V and
 * H, one press at a time. Every drawing goes from the engines through fenster_, which points at
 * the Mitschrift. The Mitschrift records the picture in a DemoAnzeige and forwards each call to
 * the real window or to a do-nothing one. A fill resets the counters and sets Schritt to 1, and it
 * must come before a start; the start shows the field, enables the buttons and runs the first
 * step. Each Weiter first saves the fields, a copy of the Quick-Sort stack and the recorded
 * picture, so SchrittZurueck can restore them. Weiter also decides when Bubble-, Selection- and
 * Insertion-Sort end, while Quick-Sort ends itself once its stack is empty.
 */
#include "demo/demo.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "lib/baseclss.h"
#include "lib/lifoclss.h"

namespace {

// Stands in for the window until one is set, so the model never tests for it.
class KeinFenster : public DemoFenster {
 public:
  // Every drawing and button call is ignored here; the transcript still records its own picture
  // before forwarding.
  void RechteckZeichnen(int32_t, int32_t, Farbe) override {}
  void FeldZeigen(Farbe) override {}
  void IndexFaerben(uint8_t, Farbe) override {}
  void IndizesFaerben(uint8_t, uint8_t) override {}
  void MeldungLeeren() override {}
  void MeldungZeileHinzufuegen(const std::string&) override {}
  void SortierInfoSetzen(const std::string&) override {}
  void WeiterFreigeben(bool) override {}
  void AbbruchFreigeben(bool) override {}
  void ZurueckFreigeben(bool) override {}
  void AnzeigeSetzen(const DemoAnzeige&) override {}
};

// One shared do-nothing window, built on first use, so ziel_ can always be called without a null
// test.
KeinFenster& OhneFenster() {
  static KeinFenster fenster;
  return fenster;
}

// Position text for messages: -1 is the cell V, 0 the cell H, and anything else its number, e.g. 3
// gives "3".
std::string StellenText(int32_t stelle) {
  if (stelle == -1) return "V";
  if (stelle == 0) return "H";
  return std::to_string(stelle);
}

// The positions of Quick-Sort go to the labels as bytes: -1 becomes 255, 0
// and 9 stay, and none of them has a label.
uint8_t Byte(int32_t stelle) {
  return static_cast<uint8_t>(stelle);
}

// Only positions 1..8 carry a label; 0, 9 and 255 (Byte(-1)) still reach the window but are never
// written into labels, which keeps labels[index - 1] inside its eight entries.
bool HatLabel(uint8_t index) {
  return index >= 1 && index <= 8;
}

}  // namespace

// Keeps the picture the model has drawn and passes every call on.
class tsortdemo::Mitschrift : public DemoFenster {
 public:
  // Keeps a reference to the model so FeldZeigen can read the current Feld values when it records
  // the bars.
  explicit Mitschrift(const tsortdemo& demo) : demo_(demo) {}

  // A new window shows its starting picture.
  void ZielSetzen(DemoFenster* ziel) {
    // nullptr falls back to the do-nothing window; resetting bild_ makes Anzeige() and later
    // history entries start from an empty picture rather than from the previous window's.
    ziel_ = ziel ? ziel : &OhneFenster();
    bild_ = DemoAnzeige{};
  }
  const DemoAnzeige& Bild() const { return bild_; }

  void RechteckZeichnen(int32_t index, int32_t wert, Farbe farbe) override {
    // balken is laid out V, H, 1..8, so index -1 lands in slot 0 and element 8 in slot 9; the bar
    // is recorded as drawn, with its full height visible.
    bild_.balken[static_cast<size_t>(index + 1)] = {wert, wert, farbe, true};
    ziel_->RechteckZeichnen(index, wert, farbe);
  }
  void FeldZeigen(Farbe farbe) override {
    // V and H are hidden by height 0 while their last drawn wert is kept.
    bild_.balken[0].hoehe = 0;
    bild_.balken[1].hoehe = 0;
    for (int32_t i = 1; i <= 8; ++i) {
      BalkenBild& balken = bild_.balken[static_cast<size_t>(i + 1)];
      // Flaeche hides the element bars the same way; any other colour redraws each at its current
      // value, e.g. Feld[3] = 40 gives slot 4 = {40, 40, farbe, true}.
      if (farbe == Farbe::Flaeche) {
        balken.hoehe = 0;
      } else {
        balken = {demo_.Feld[i], demo_.Feld[i], farbe, true};
      }
    }
    ziel_->FeldZeigen(farbe);
  }
  void IndexFaerben(uint8_t index, Farbe farbe) override {
    if (HatLabel(index)) bild_.labels[index - 1u] = farbe;
    ziel_->IndexFaerben(index, farbe);
  }
  void IndizesFaerben(uint8_t erster, uint8_t zweiter) override {
    // The same helper as the window decides which labels change and in which order, including the
    // black erster-1 and zweiter+1 that may fall outside 1..8, so the record matches the window.
    IndizesFaerbenMit(erster, zweiter, [this](uint8_t index, Farbe farbe) {
      if (HatLabel(index)) bild_.labels[index - 1u] = farbe;
    });
    ziel_->IndizesFaerben(erster, zweiter);
  }
  void MeldungLeeren() override {
    bild_.meldung.clear();
    ziel_->MeldungLeeren();
  }
  void MeldungZeileHinzufuegen(const std::string& zeile) override {
    bild_.meldung.push_back(zeile);
    ziel_->MeldungZeileHinzufuegen(zeile);
  }
  void SortierInfoSetzen(const std::string& text) override {
    bild_.sortierInfo = text;
    ziel_->SortierInfoSetzen(text);
  }
  void WeiterFreigeben(bool an) override {
    bild_.weiter = an;
    ziel_->WeiterFreigeben(an);
  }
  void AbbruchFreigeben(bool an) override {
    bild_.abbruch = an;
    ziel_->AbbruchFreigeben(an);
  }
  // Only forwarded: DemoAnzeige has no field for it, because the back button depends on the
  // history and not on the picture.
  void ZurueckFreigeben(bool an) override { ziel_->ZurueckFreigeben(an); }
  void AnzeigeSetzen(const DemoAnzeige& anzeige) override {
    // Replaces the whole record; this is how SchrittZurueck makes Anzeige() equal the restored
    // picture.
    bild_ = anzeige;
    ziel_->AnzeigeSetzen(anzeige);
  }

 private:
  const tsortdemo& demo_;
  DemoFenster* ziel_ = &OhneFenster();
  DemoAnzeige bild_;
};

// mitschrift_ is declared before fenster_, so it exists when fenster_ takes its address; the own
// generator is seeded once from the clock count, converted to the generator's seed type.
tsortdemo::tsortdemo()
    : mitschrift_(std::make_unique<Mitschrift>(*this)),
      fenster_(mitschrift_.get()),
      eigenerZufall_(static_cast<std::minstd_rand::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

tsortdemo::~tsortdemo() = default;

void tsortdemo::FensterSetzen(DemoFenster* fenster) {
  // Only the transcript's target changes; fenster_ keeps pointing at the transcript.
  mitschrift_->ZielSetzen(fenster);
}

const DemoAnzeige& tsortdemo::Anzeige() const {
  return mitschrift_->Bild();
}

void tsortdemo::ZufallSetzen(std::function<uint32_t(uint32_t)> zufall) {
  zufall_ = std::move(zufall);
}

// ---- Fills ------------------------------------------------------------------

void tsortdemo::Zuruecksetzen() {
  // V (-1) and H (0) are cleared with the counters; Schritt = 1 is the first state of every step
  // machine, and a start relies on a fill having set it.
  Feld[-1] = 0;
  Feld[0] = 0;
  Vergleiche = 0;
  Zuweisungen = 0;
  Fertig = false;
  Schritt = 1;
}

void tsortdemo::FeldZufaellig() {
  Zuruecksetzen();
  // Dropping the own numbers makes EigenerWert return nothing for the new random heights.
  eigeneZahlen_.reset();
  for (int32_t k = 1; k <= 8; ++k) {
    uint32_t r;
    if (zufall_) {
      // Either way r lies in 0..7, so the heights are 10..80 in steps of 10 and may repeat.
      r = zufall_(8);
    } else {
      r = std::uniform_int_distribution<uint32_t>(0, 7)(eigenerZufall_);
    }
    Feld[k] = static_cast<uint8_t>((r + 1) * 10);
  }
}

void tsortdemo::FeldAufsteigend() {
  Zuruecksetzen();
  eigeneZahlen_.reset();
  for (int32_t k = 1; k <= 8; ++k) Feld[k] = static_cast<uint8_t>(10 * k);
}

void tsortdemo::FeldAbsteigend() {
  Zuruecksetzen();
  eigeneZahlen_.reset();
  for (int32_t k = 1; k <= 8; ++k) Feld[k] = static_cast<uint8_t>((9 - k) * 10);
}

void tsortdemo::FeldSchlechtesterFall() {
  Zuruecksetzen();
  eigeneZahlen_.reset();
  constexpr uint8_t kWerte[8] = {20, 40, 60, 80, 10, 50, 30, 70};
  for (int32_t k = 1; k <= 8; ++k) Feld[k] = kWerte[k - 1];
}

namespace {

std::array<uint8_t, 8> Hoehen(const std::array<uint16_t, 8>& zahlen) {
  std::array<std::optional<uint16_t>, 8> alle;
  // All eight numbers are present, so none of them gets the height 0.
  std::copy(zahlen.begin(), zahlen.end(), alle.begin());
  return HoehenNachRang(alle);
}

}  // namespace

void tsortdemo::FeldEigeneWerte(const std::array<uint16_t, 8>& zahlen) {
  Zuruecksetzen();
  const std::array<uint8_t, 8> hoehen = Hoehen(zahlen);
  for (int32_t k = 1; k <= 8; ++k) Feld[k] = hoehen[static_cast<size_t>(k - 1)];
  // The raw numbers are kept so each height can later be mapped back to its number.
  eigeneZahlen_ = zahlen;
}

std::optional<uint16_t> tsortdemo::EigenerWert(int32_t hoehe) const {
  if (!eigeneZahlen_) return std::nullopt;
  // Heights are recomputed from the kept numbers and the first position with the asked height
  // answers; e.g. {7, 3, 7, 5, 5, 5, 5, 5} maps height 30 to 7, while height 40 gives nothing.
  const std::array<uint8_t, 8> hoehen = Hoehen(*eigeneZahlen_);
  for (size_t k = 0; k < 8; ++k) {
    if (hoehen[k] == hoehe) return (*eigeneZahlen_)[k];
  }
  return std::nullopt;
}

// ---- The class's own numbers ------------------------------------------------

namespace {

bool NurZiffern(const std::string& text) {
  // Empty text is rejected too, so a lone sign such as "+" counts as no whole number.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char z) { return z >= '0' && z <= '9'; });
}

}  // namespace

std::optional<uint16_t> EigenenWertLesen(const std::string& roh, std::string* grund) {
  // Only spaces and tabs are trimmed from both ends; any other whitespace stays and then fails the
  // digit test.
  const auto leer = [](char z) { return z == ' ' || z == '\t'; };
  size_t anfang = 0;
  size_t ende = roh.size();
  while (anfang < ende && leer(roh[anfang])) ++anfang;
  while (ende > anfang && leer(roh[ende - 1])) --ende;
  const std::string text = roh.substr(anfang, ende - anfang);

  // A sign is allowed as on a pocket calculator: "+5" is 5, "-0" is 0.
  const bool vorzeichen = !text.empty() && (text[0] == '+' || text[0] == '-');
  const std::string betrag = vorzeichen ? text.substr(1) : text;
  std::string warum;
  if (text.empty()) {
    warum = "Es ist keine Zahl eingetragen.";
  } else if (!NurZiffern(betrag)) {
    warum = "„" + text + "“ ist keine ganze Zahl.";
  } else {
    // Leading zeros count for nothing; beyond them, more than four digits
    // are too many, so no number is read that could overflow.
    const std::string ziffern =
        betrag.substr(std::min(betrag.find_first_not_of('0'), betrag.size() - 1));
    // find_first_not_of gives npos for all zeros, and the min with size()-1 then keeps one "0":
    // "007" gives "7", "000" gives "0"; betrag is non-empty here, so size()-1 cannot wrap. Thus
    // "-0" and "-000" pass as 0 while "-5" is refused.
    if (text[0] == '-' && ziffern != "0") {
      warum = text + " ist kleiner als 0.";
    } else if (ziffern.size() <= 4) {
      // At most four digits, so stoi reads at most 9999 and the cast keeps the value; "12345" and
      // "00012345" both reach the branch below.
      return static_cast<uint16_t>(std::stoi(ziffern));
    } else {
      warum = text + " ist größer als 9999.";
    }
  }
  // grund is written only on failure; a successful read leaves it untouched.
  if (grund) *grund = warum;
  return std::nullopt;
}

EigeneWerteErgebnis EigeneWerteLesen(const std::array<std::string, 8>& texte) {
  EigeneWerteErgebnis ergebnis;
  for (size_t k = 0; k < 8; ++k) {
    std::string grund;
    const std::optional<uint16_t> zahl = EigenenWertLesen(texte[k], &grund);
    if (!zahl) {
      // Reading stops at the first bad text, e.g. "Wert 3: „abc“ ist keine ganze Zahl. Erlaubt
      // sind ganze Zahlen von 0 bis 9999."; zahlen then holds only the values before it.
      ergebnis.fehler = "Wert " + std::to_string(k + 1) + ": " + grund +
                        " Erlaubt sind ganze Zahlen von 0 bis 9999.";
      ergebnis.feld = static_cast<int>(k + 1);
      return ergebnis;
    }
    ergebnis.zahlen[k] = *zahl;
  }
  return ergebnis;
}

std::array<uint8_t, 8> HoehenNachRang(const std::array<std::optional<uint16_t>, 8>& zahlen) {
  // Present numbers are sorted and deduplicated, so a number's rank is its index among the
  // distinct values.
  std::vector<uint16_t> verschieden;
  for (const std::optional<uint16_t>& zahl : zahlen) {
    if (zahl) verschieden.push_back(*zahl);
  }
  std::sort(verschieden.begin(), verschieden.end());
  verschieden.erase(std::unique(verschieden.begin(), verschieden.end()), verschieden.end());
  // Zero-initialised, so a missing number keeps height 0.
  std::array<uint8_t, 8> hoehen{};
  for (size_t k = 0; k < 8; ++k) {
    if (!zahlen[k]) continue;
    // Example: {500, 3, 500, 42, 3, 0, 9999, 1} gives distinct [0, 1, 3, 42, 500, 9999]; 500 has
    // rank 4 and height 50, 3 gets 30 and 9999 gets 60.
    const auto rang =
        std::lower_bound(verschieden.begin(), verschieden.end(), *zahlen[k]) - verschieden.begin();
    hoehen[k] = static_cast<uint8_t>(10 * (rang + 1));
  }
  return hoehen;
}

// ---- Narration --------------------------------------------------------------

void tsortdemo::MeldungAusgeben(int32_t nr, int32_t a, int32_t b, int32_t c) {
  // Each position is turned into text up front, e.g. MeldungAusgeben(1, -1, 3) gives "Vergleich
  // der Elemente V und 3".
  const std::string A = StellenText(a);
  const std::string B = StellenText(b);
  const std::string C = StellenText(c);
  // The counters are read at call time; only the closing messages 3, 11, 12 and 45 add them as a
  // second line.
  const std::string anzahlen =
      "Anzahl der Vergleiche von Feldelementen: " + std::to_string(Vergleiche) +
      "   Anzahl der Zuweisungen von Feldelementen: " + std::to_string(Zuweisungen);
  std::string z1;
  std::string z2;
  switch (nr) {
    case 1:
      z1 = "Vergleich der Elemente " + A + " und " + B;
      break;
    case 2:
      z1 = "Tausch der Elemente " + A + " und " + B;
      break;
    case 3:
      z1 = "Das Element " + A + " ist an der richtigen Stelle - das Feld ist sortiert";
      z2 = anzahlen;
      break;
    case 4:
      z1 = "Das Element " + A + " steht bereits an der richtigen Stelle";
      break;
    case 5:
      z1 = "Kopiere das Element " + A + " nach " + B;
      break;
    case 10:
      z1 = "Das Element " + A + " ist am größten und kann abgespalten werden";
      break;
    case 11:
      z1 = "Es hat bei diesem Durchgang keine Vertauschung stattgefunden - das Feld ist sortiert";
      z2 = anzahlen;
      break;
    case 12:
      z1 = "Die letzten beiden Elemente wurden bearbeitet - das Feld ist sortiert";
      z2 = anzahlen;
      break;
    case 13:
      z1 = "Kein Tausch der Elemente " + A + " und " + B;
      break;
    case 20:
      z1 = "Das Element " + A + " ist am kleinsten und kann daher abgespalten werden";
      break;
    case 21:
      z1 = "Das Element " + A + " ist nicht kleiner als das Element " + B +
           " und wird nicht nach " + B + " kopiert";
      break;
    case 22:
      z1 = "Das Element " + A + " ist kleiner als das Element " + B + " und wird daher nach " + B +
           " kopiert";
      break;
    case 23:
      z1 = "Es wird das kleinste Element des Feldes von " + A + " bis " + B + " gesucht";
      break;
    case 24:
      z1 = "Kopiere das Element " + A + " nach " + B +
           ", weil das kleinste Element dort ursprünglich stand";
      break;
    case 30:
      z1 = "Das Element " + A + " soll im sortierten Teilfeld von " + B + " bis " + C +
           " richtig eingeordnet werden";
      break;
    case 31:
      z1 = "Die Einfügestelle wurde gefunden - kopiere das Element " + A + " nach " + B;
      break;
    case 32:
      z1 = "Das Element " + A + " ist größer als das Element " + B + " und wird daher nach " + C +
           " kopiert";
      break;
    case 40:
      z1 = "Vergleich der Elemente " + A + " und " + B + ", um von links ein Element zu suchen,";
      z2 = "welches größer oder gleich dem Element in " + B + " ist";
      break;
    case 41:
      z1 = "Vergleich der Elemente " + A + " und " + B + ", um von rechts ein Element zu suchen,";
      z2 = "welches kleiner oder gleich dem Element " + B + " ist";
      break;
    case 42:
      z1 = "Das Feld von " + A + " bis " + B +
           " ist zerlegt. Im linken Teil stehen alle Elemente, die";
      z2 = "kleiner oder gleich dem Element " + C + ", im rechten, die größer oder gleich sind";
      break;
    case 43:
      z1 = "Nun wird das Teilfeld von " + A + " bis " + B + " bearbeitet";
      break;
    case 44:
      z1 = "Das Teilfeld von " + A + " bis " + A + " ist sortiert, da es nur ein Element enthält";
      break;
    case 45:
      z1 = "Das Feld ist sortiert";
      z2 = anzahlen;
      break;
    case 46:
      z1 = "Kopiere das mittlere Element des Feldes von " + A + " bis " + B +
           " (nämlich das Element " + C + ")";
      z2 = "nach V, um es als Vergleichselement zu benutzen";
      break;
    case 47:
      z1 = "Das Element " + A + " ist kleiner als das Element " + B;
      break;
    case 48:
      z1 = "Das Element " + A + " ist größer oder gleich dem Element " + B;
      break;
    case 49:
      z1 = "Das Element " + A + " ist größer als das Element " + B;
      break;
    case 50:
      z1 = "Das Element " + A + " ist kleiner oder gleich dem Element " + B;
      break;
    case 51:
      z1 = "Die Element " + A + " und " + B + " sind gleich und werden daher nicht ausgetauscht";
      break;
    default:
      break;
  }
  // The memo is replaced, not appended: it is cleared, then gets one or two lines. An nr without a
  // case still clears it and adds one empty line.
  fenster_->MeldungLeeren();
  fenster_->MeldungZeileHinzufuegen(z1);
  if (!z2.empty()) fenster_->MeldungZeileHinzufuegen(z2);
}

// ---- Step helpers -----------------------------------------------------------

void tsortdemo::ElementKopieren(int32_t von, int32_t nach, Farbe farbe) {
  // Copies the value and redraws the target bar; counting the assignment is left to the caller.
  Feld[nach] = Feld[von];
  fenster_->RechteckZeichnen(nach, Feld[nach], farbe);
}

void tsortdemo::ElementeFaerben(int32_t a, int32_t b, Farbe farbe) {
  fenster_->RechteckZeichnen(a, Feld[a], farbe);
  // With a == b the single bar is drawn once, which the engines use to colour one place.
  if (b != a) fenster_->RechteckZeichnen(b, Feld[b], farbe);
}

void tsortdemo::TauschSchritt(int32_t phase, uint8_t a, uint8_t b) {
  // Phases are a to H, b to a, H to b, one press each; the caller adds 3 to Zuweisungen after
  // phase 3.
  switch (phase) {
    case 1:
      ElementKopieren(a, 0, Farbe::Rot);
      break;
    case 2:
      ElementKopieren(b, a, Farbe::Rot);
      break;
    case 3:
      ElementKopieren(0, b, Farbe::Rot);
      // H keeps its value; only its bar goes.
      fenster_->RechteckZeichnen(0, 0, Farbe::Flaeche);
      break;
    default:
      break;
  }
}

// ---- Starts -----------------------------------------------------------------

void tsortdemo::Starten(char verfahren, const char* name) {
  // A new start forgets earlier presses, so SchrittZurueck cannot reach into a previous
  // demonstration; Schritt is left as the fill set it.
  HistorieLeeren();
  Verfahren = verfahren;
  fenster_->SortierInfoSetzen(name);
  fenster_->FeldZeigen(Farbe::Schwarz);
  fenster_->WeiterFreigeben(true);
  fenster_->AbbruchFreigeben(true);
}

void tsortdemo::BubbleSortStarten() {
  Lauf = 1;
  Grenze = 8;
  Vertauscht = false;
  // The step run right after Starten shows the first comparison, of positions 1 and 2.
  Starten('B', "Bubble-Sort");
  BubbleSortSchritt();
}

void tsortdemo::SelectionSortStarten() {
  Lauf = 1;
  // Grenze is the place to fill next and Lauf where the search for the minimum starts; both begin
  // at 1.
  Grenze = 1;
  Starten('S', "Selection-Sort");
  SelectionSortSchritt();
}

void tsortdemo::InsertionSortStarten() {
  // Position 1 alone is already sorted, so insertion begins with element 2.
  Grenze = 2;
  Lauf = 2;
  Starten('I', "Insertion-Sort");
  InsertionSortSchritt();
}

void tsortdemo::QuickSortStarten() {
  // Links/Rechts bound the current range, Grenze and LaufRechts are the left and right scans; all
  // start on the whole field 1..8.
  Links = 1;
  Grenze = 1;
  Rechts = 8;
  LaufRechts = 8;
  // A stack left by a demonstration that a menu command interrupted goes here.
  Stapel = std::make_unique<TLifo>();
  Starten('Q', "Quick-Sort");
  QuickSortSchritt();
}

// ---- Bubble-Sort ------------------------------------------------------------

void tsortdemo::BubbleSortSchritt() {
  // j and n alias fields, so Weiter can read the pass state between presses.
  int32_t& j = Lauf;
  int32_t& n = Grenze;
  switch (Schritt) {
    case 1:
      MeldungAusgeben(1, j, j + 1);
      ElementeFaerben(j, j + 1, Farbe::Rot);
      Schritt = 2;
      break;
    case 2:
      ++Vergleiche;
      // Only a strictly larger left element is exchanged, so equal neighbours keep their order.
      if (Feld[j] > Feld[j + 1]) {
        MeldungAusgeben(2, j, j + 1);
        TauschSchritt(1, Byte(j), Byte(j + 1));
        Schritt = 3;
      } else {
        MeldungAusgeben(13, j, j + 1);
        ElementeFaerben(j, j + 1, Farbe::Schwarz);
        ++j;
        // When j reaches n the pass is over; case 5 runs only if Weiter, checking Grenze and
        // Vertauscht, does not end the demonstration first.
        Schritt = j == n ? 5 : 1;
      }
      break;
    case 3:
      TauschSchritt(2, Byte(j), Byte(j + 1));
      Schritt = 4;
      break;
    case 4:
      TauschSchritt(3, Byte(j), Byte(j + 1));
      Vertauscht = true;
      ElementeFaerben(j, j + 1, Farbe::Schwarz);
      Zuweisungen += 3;
      ++j;
      Schritt = j == n ? 5 : 1;
      break;
    case 5:
      // Position n now holds the largest of 1..n and is coloured as done; the next pass ends one
      // place earlier and starts with no exchange recorded.
      MeldungAusgeben(10, n);
      ElementeFaerben(n, n, Farbe::Petrol);
      j = 1;
      --n;
      Vertauscht = false;
      Schritt = 1;
      break;
    default:
      break;
  }
}

// ---- Selection-Sort ---------------------------------------------------------

void tsortdemo::SelectionSortSchritt() {
  // i is the place being filled, j the scan, m the position the minimum held in V came from.
  int32_t& i = Grenze;
  int32_t& j = Lauf;
  int32_t& m = MinStelle;
  switch (Schritt) {
    case 1:
      MeldungAusgeben(23, j, 8);
      Schritt = 2;
      break;
    case 2:
      // The first candidate is Feld[i] itself (j equals i here), copied to V; the scan then begins
      // at i + 1.
      MeldungAusgeben(5, j, -1);
      m = j;
      ElementKopieren(j, -1, Farbe::Schwarz);
      ++Zuweisungen;
      ++j;
      Schritt = 3;
      break;
    case 3:
      ElementeFaerben(-1, j, Farbe::Rot);
      MeldungAusgeben(1, -1, j);
      Schritt = 4;
      break;
    case 4:
      // Strictly less: of several equal minima the first one stays.
      if (Feld[j] < Feld[-1]) {
        m = j;
        MeldungAusgeben(22, j, -1);
        ElementKopieren(j, -1, Farbe::Rot);
        ++Zuweisungen;
      } else {
        MeldungAusgeben(21, j, -1);
      }
      ElementeFaerben(-1, j, Farbe::Schwarz);
      ++Vergleiche;
      // The scan runs through position 8; then case 5 places the minimum.
      if (j == 8) {
        Schritt = 5;
      } else {
        ++j;
        Schritt = 3;
      }
      break;
    case 5:
      // When the minimum already stands at i nothing is copied and case 6 is skipped.
      if (i == m) {
        MeldungAusgeben(4, i);
        Schritt = 7;
      } else {
        MeldungAusgeben(24, i, m);
        // Feld[i] moves to m first; V still holds the minimum, so position i can be overwritten in
        // case 6.
        ElementKopieren(i, m, Farbe::Rot);
        ++Zuweisungen;
        Schritt = 6;
      }
      break;
    case 6:
      // V holds the minimum: the exchange ends by copying it to position i.
      MeldungAusgeben(5, -1, i);
      ElementKopieren(-1, i, Farbe::Rot);
      ElementeFaerben(i, m, Farbe::Schwarz);
      ++Zuweisungen;
      Schritt = 7;
      break;
    case 7:
      MeldungAusgeben(20, i);
      ElementeFaerben(i, i, Farbe::Petrol);
      ++i;
      j = i;
      Schritt = 1;
      break;
    default:
      break;
  }
}

// ---- Insertion-Sort ---------------------------------------------------------

void tsortdemo::InsertionSortSchritt() {
  // i is the element being inserted, j the place compared with it, moving left.
  int32_t& i = Grenze;
  int32_t& j = Lauf;
  switch (Schritt) {
    case 1:
      // Positions 1..i-1 form the sorted part and are shown as such before each insertion.
      for (int32_t k = 1; k <= i - 1; ++k) ElementeFaerben(k, k, Farbe::Petrol);
      MeldungAusgeben(30, i, 1, i - 1);
      Schritt = 2;
      break;
    case 2:
      MeldungAusgeben(5, i, -1);
      ElementKopieren(i, -1, Farbe::Schwarz);
      ++Zuweisungen;
      j = i - 1;
      Schritt = 3;
      break;
    case 3:
      MeldungAusgeben(1, -1, j);
      ElementeFaerben(-1, j, Farbe::Rot);
      Schritt = 4;
      break;
    case 4:
      ++Vergleiche;
      // Each branch below copies exactly one element, so each visit counts one assignment and one
      // comparison.
      ++Zuweisungen;
      if (Feld[j] > Feld[-1] && j != 0) {
        MeldungAusgeben(32, j, -1, j + 1);
        ElementKopieren(j, j + 1, Farbe::Petrol);
        ElementeFaerben(-1, j, Farbe::Schwarz);
        --j;
        // At position 0 the next press inserts at 1 without a comparison message.
        if (j > 0) Schritt = 3;
      } else {
        MeldungAusgeben(31, -1, j + 1);
        ElementKopieren(-1, j + 1, Farbe::Petrol);
        // At j = 0 there is no element left of the insertion place to recolour.
        if (j > 0) ElementeFaerben(j, j, Farbe::Petrol);
        ElementeFaerben(-1, -1, Farbe::Schwarz);
        // Weiter stops once i passes 8 and reports position 8 as the last one placed.
        ++i;
        Schritt = 1;
      }
      break;
    default:
      break;
  }
}

// ---- Quick-Sort -------------------------------------------------------------

// After an exchange or an equal pair both scans move on by one place.
void tsortdemo::QuickWeiterNachTausch() {
  int32_t& i = Grenze;
  int32_t& j = LaufRechts;
  // Used after the equal-pair branch of case 6 and after phase 3 of an exchange; e.g. i = 3, j = 6
  // become 4 and 5, and crossing scans lead to case 9.
  ElementeFaerben(i, j, Farbe::Schwarz);
  ++i;
  --j;
  fenster_->IndizesFaerben(Byte(i), Byte(j));
  Schritt = i <= j ? 2 : 9;
}

int32_t tsortdemo::ObenNehmen() {
  // A top entry that is no TInteger yields 0; the entry is popped either way.
  const auto* oben = dynamic_cast<const TInteger*>(Stapel->top());
  const int32_t wert = oben ? oben->getValue() : 0;
  Stapel->pop();
  return wert;
}

void tsortdemo::QuickSortSchritt() {
  // The stack lives from the start to the end or abort; without it no
  // Quick-Sort demonstration is running.
  if (!Stapel) return;
  int32_t& l = Links;
  int32_t& r = Rechts;
  int32_t& i = Grenze;
  int32_t& j = LaufRechts;
  switch (Schritt) {
    case 1: {
      // The pivot is the middle of the range, rounded down: range 1..8 uses position 4, copied to
      // V so exchanges can move the original.
      const int32_t mitte = (i + j) / 2;
      MeldungAusgeben(46, i, j, mitte);
      fenster_->IndexFaerben(Byte(i), Farbe::Gelb);
      fenster_->IndexFaerben(Byte(j), Farbe::Hellgruen);
      ElementKopieren(mitte, -1, Farbe::Rot);
      ++Zuweisungen;
      Schritt = 2;
      break;
    }
    case 2:
      MeldungAusgeben(40, i, -1);
      ElementeFaerben(-1, i, Farbe::Rot);
      Schritt = 3;
      break;
    case 3:
      ++Vergleiche;
      // The left scan stops at the first element not less than V; if the scans cross while it
      // moves, the partition ends.
      if (Feld[i] < Feld[-1]) {
        MeldungAusgeben(47, i, -1);
        ElementeFaerben(i, i, Farbe::Schwarz);
        ++i;
        // The place i left returns to lime if j stands there, else black; the new i shows olive
        // when it meets j.
        fenster_->IndexFaerben(Byte(i - 1), i - 1 == j ? Farbe::Hellgruen : Farbe::Schwarz);
        fenster_->IndexFaerben(Byte(i), i == j ? Farbe::Oliv : Farbe::Gelb);
        Schritt = i <= j ? 2 : 9;
      } else {
        MeldungAusgeben(48, i, -1);
        Schritt = 4;
      }
      break;
    case 4:
      MeldungAusgeben(41, j, -1);
      ElementeFaerben(-1, j, Farbe::Rot);
      Schritt = 5;
      break;
    case 5:
      ++Vergleiche;
      // The right scan mirrors case 3 and stops at the first element not greater than V.
      if (Feld[j] > Feld[-1]) {
        MeldungAusgeben(49, j, -1);
        ElementeFaerben(j, j, Farbe::Schwarz);
        --j;
        fenster_->IndexFaerben(Byte(j + 1), j + 1 == i ? Farbe::Gelb : Farbe::Schwarz);
        fenster_->IndexFaerben(Byte(j), i == j ? Farbe::Oliv : Farbe::Hellgruen);
        Schritt = i <= j ? 4 : 9;
      } else {
        MeldungAusgeben(50, j, -1);
        Schritt = 6;
      }
      break;
    case 6:
      // Equal values are not exchanged, yet both scans still move past them.
      if (Feld[i] == Feld[j]) {
        MeldungAusgeben(51, i, j);
        QuickWeiterNachTausch();
      } else {
        MeldungAusgeben(2, i, j);
        TauschSchritt(1, Byte(i), Byte(j));
        Schritt = 7;
      }
      break;
    case 7:
      TauschSchritt(2, Byte(i), Byte(j));
      Schritt = 8;
      break;
    case 8:
      TauschSchritt(3, Byte(i), Byte(j));
      Zuweisungen += 3;
      QuickWeiterNachTausch();
      break;
    case 9: {
      // k is one place right of j, or two when j has fallen left of l; e.g. j = 3, l = 1 colours
      // position 4, and j = 0, l = 1 colours position 2.
      const int32_t k = j < l ? j + 2 : j + 1;
      ElementeFaerben(k, k, Farbe::Petrol);
      MeldungAusgeben(42, l, r, -1);
      fenster_->IndexFaerben(Byte(i), Farbe::Schwarz);
      fenster_->IndexFaerben(Byte(j), Farbe::Schwarz);
      Schritt = 10;
      break;
    }
    case 10:
      // The left part l..j is handled first; i and r still hold the right part's bounds when they
      // are pushed.
      if (l < j) {
        // The right part waits on the stack: left bound first, right bound on top.
        Stapel->push(TInteger::Create(i));
        Stapel->push(TInteger::Create(r));
        // j already equals the new right bound, so the new range's scans start at l and j.
        r = j;
        i = l;
        MeldungAusgeben(43, l, j);
        Schritt = 1;
      } else {
        ElementeFaerben(l, l, Farbe::Petrol);
        MeldungAusgeben(44, l);
        Schritt = 11;
      }
      break;
    case 11:
      // i..r is the right part of the partition just finished; with more than one element it is
      // taken at once, without the stack.
      if (i < r) {
        l = i;
        j = r;
        MeldungAusgeben(43, i, r);
        Schritt = 1;
      } else {
        ElementeFaerben(r, r, Farbe::Petrol);
        MeldungAusgeben(44, r);
        Schritt = 12;
      }
      break;
    case 12:
      if (Stapel->empty()) {
        MeldungAusgeben(45);
        // Quick-Sort ends itself here; Weiter has no end test for it.
        Fertig = true;
      } else {
        // Pops in reverse of the push order: right bound first, then left bound.
        r = ObenNehmen();
        j = r;
        i = ObenNehmen();
        l = i;
        // A single-element part is only coloured; Schritt stays 12, so the next press pops the
        // following range.
        if (i == j) {
          ElementeFaerben(r, r, Farbe::Petrol);
          MeldungAusgeben(44, r);
        } else {
          MeldungAusgeben(43, i, j);
          Schritt = 1;
        }
      }
      break;
    default:
      break;
  }
}

// ---- Step dispatch ----------------------------------------------------------

void tsortdemo::FensterLeeren() {
  fenster_->WeiterFreigeben(false);
  fenster_->AbbruchFreigeben(false);
  fenster_->MeldungLeeren();
  fenster_->SortierInfoSetzen("");
  fenster_->FeldZeigen(Farbe::Flaeche);
}

void tsortdemo::Beenden(int32_t nr, int32_t stelle) {
  fenster_->FeldZeigen(Farbe::Petrol);
  MeldungAusgeben(nr, stelle);
  Fertig = true;
}

void tsortdemo::Weiter() {
  // After the closing message the next press only clears the window and forgets the history; the
  // Quick-Sort stack is dropped here.
  if (Fertig) {
    FensterLeeren();
    if (Verfahren == 'Q') Stapel.reset();
    HistorieLeeren();
    return;
  }
  // The snapshot is taken before the step runs: the fields via ZustandFelder, the stack's copy()
  // if a stack exists, and the recorded picture.
  historie_.push_back(Stand{ZustandFelder(), Stapel ? Stapel->copy() : nullptr, Anzeige()});
  fenster_->ZurueckFreigeben(true);
  switch (Verfahren) {
    case 'B':
      // The pass over positions 1 and 2 ends the demonstration whether or not it exchanged.
      if (Lauf != Grenze) {
        BubbleSortSchritt();
      } else if (Grenze == 2) {
        Beenden(12, 0);
      } else if (Vertauscht) {
        BubbleSortSchritt();
      } else {
        Beenden(11, 0);
      }
      break;
    case 'S':
      // While Grenze < 8 places remain to fill; at 8 the closing message names position 8.
      if (Grenze < 8) {
        SelectionSortSchritt();
      } else {
        Beenden(3, Grenze);
      }
      break;
    case 'I':
      if (Grenze <= 8) {
        InsertionSortSchritt();
      } else {
        Beenden(3, Grenze - 1);
      }
      break;
    case 'Q':
      QuickSortSchritt();
      break;
    default:
      break;
  }
}

void tsortdemo::Abbrechen() {
  HistorieLeeren();
  FensterLeeren();
  if (Verfahren == 'Q') {
    Stapel.reset();
    // Only Quick-Sort colours the index labels, so only its labels are reset to black.
    for (int32_t k = 1; k <= 8; ++k) fenster_->IndexFaerben(Byte(k), Farbe::Schwarz);
  }
}

// ---- Step back --------------------------------------------------------------

void tsortdemo::HistorieLeeren() {
  historie_.clear();
  fenster_->ZurueckFreigeben(false);
}

std::tuple<DemoFeld&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&,
           int32_t&, int32_t&, bool&, bool&, char&>
tsortdemo::ZustandFelder() {
  // The order must match the Zustand type exactly: building a Zustand from this tie copies every
  // field, and assigning one to it writes them all back.
  return std::tie(Feld, Zuweisungen, Vergleiche, Lauf, Grenze, Schritt, MinStelle, Links, Rechts,
                  LaufRechts, Fertig, Vertauscht, Verfahren);
}

void tsortdemo::SchrittZurueck() {
  if (historie_.empty()) return;
  Stand& stand = historie_.back();
  ZustandFelder() = stand.zustand;
  // The saved stack is moved back, replacing the current one; the emptied Stand is popped right
  // after.
  Stapel = std::move(stand.stapel);
  // Goes through the transcript, so Anzeige() afterwards equals the restored picture.
  fenster_->AnzeigeSetzen(stand.anzeige);
  historie_.pop_back();
  // The back button stays enabled only while earlier presses remain.
  fenster_->ZurueckFreigeben(!historie_.empty());
}
