// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/modell/ueben.h"

#include <algorithm>

#include "demo/modell/demo.h"
#include "demo/modell/erzaehlung.h"
#include "demo/modell/verfahrenstabelle.h"

namespace {

// Far more presses than any method needs on eight elements; a trial stops there.
constexpr int32_t kHoechstensPressen = 5000;

// The question line shown while a pair question is open; the next line is the one for an outcome
// question. FrageText returns one of the two.
const char* const kFrageVergleich = "Welche zwei Elemente werden als Nächstes verglichen?";
const char* const kFrageErgebnis = "Was ergibt der Vergleich?";

// Sees what the trial presses draw; the window sees nothing of them.
class Beobachter : public DemoFenster {
 public:
  explicit Beobachter(std::vector<Pressenbild>& bilder) : bilder_(bilder) {}

  // Keeps each position drawn red once, in the order it was first drawn; other colours are
  // ignored, and a later non-red drawing does not remove a recorded position.
  void RechteckZeichnen(int32_t index, int32_t, Farbe farbe) override {
    std::vector<int32_t>& rot = bilder_.back().rot;
    if (farbe == Farbe::Rot && std::find(rot.begin(), rot.end(), index) == rot.end()) {
      rot.push_back(index);
    }
  }
  void FeldZeigen(Farbe) override {}
  void IndexFaerben(uint8_t, Farbe) override {}
  void IndizesFaerben(uint8_t, uint8_t) override {}
  // Clearing the message also clears the lines already gathered for this press, so zeilen ends up
  // holding only the narration left after the last clearing.
  void MeldungLeeren() override { bilder_.back().zeilen.clear(); }
  void MeldungZeileHinzufuegen(const std::string& zeile) override {
    bilder_.back().zeilen.push_back(zeile);
  }
  void SortierInfoSetzen(const std::string&) override {}
  void WeiterFreigeben(bool) override {}
  void AbbruchFreigeben(bool) override {}
  void ZurueckFreigeben(bool) override {}
  void AnzeigeSetzen(const DemoAnzeige&) override {}

 private:
  std::vector<Pressenbild>& bilder_;
};

// Feld is read at positions 1..8 (V and H sit at -1 and 0), and element k lands at array index
// k-1.
std::array<uint8_t, 8> Elemente(const tsortdemo& demo) {
  std::array<uint8_t, 8> elemente{};
  for (int32_t k = 1; k <= 8; ++k) elemente[static_cast<size_t>(k - 1)] = demo.Feld[k];
  return elemente;
}

// Takes its argument by value and sorts the copy, so two results compare equal exactly when both
// hold the same values in any order.
std::array<uint8_t, 8> Sortiert(std::array<uint8_t, 8> elemente) {
  std::sort(elemente.begin(), elemente.end());
  return elemente;
}

// Puts the smaller position first, so picks (5,2) and (2,5) compare equal.
Stellenpaar Geordnet(int32_t a, int32_t b) {
  return a <= b ? Stellenpaar{a, b} : Stellenpaar{b, a};
}

// Joins with single spaces and no leading space: {"a","b"} gives "a b", and an empty list gives
// "".
std::string Verbunden(const std::vector<std::string>& zeilen) {
  std::string text;
  for (const std::string& zeile : zeilen) text += (text.empty() ? "" : " ") + zeile;
  return text;
}

// The singular is used only for exactly 1, so 0 reads "0 Tipps" and 2 reads "2 Tipps".
std::string Anzahl(int32_t n, const char* einer, const char* mehrere) {
  return std::to_string(n) + " " + (n == 1 ? einer : mehrere);
}

}  // namespace

Ueben::Ueben(tsortdemo& demo) : demo_(demo) {}

// Neubeginn runs even while no demonstration is active; its trial steps check Laeuft and do
// nothing then.
void Ueben::ModusSetzen(UebenModus modus) {
  modus_ = modus;
  Neubeginn();
}

// Only the pending pick and the feedback line are dropped; the open question and the counts stay.
void Ueben::Vergessen() {
  ersteWahl_.reset();
  rueckmeldung_.clear();
}

// Practice presses and the counters start again. The automatic run to the end gets a fresh group
// so one step back undoes it alone. It runs before FrageStellen, because once the demonstration is
// Fertig no question is asked.
void Ueben::Neubeginn() {
  Vergessen();
  pressen_.clear();
  fehlversuche_ = 0;
  tipps_ = 0;
  ZuEndeOhneZug(++gruppen_);
  FrageStellen();
}

void Ueben::Begonnen() {
  aktiv_ = true;
  Neubeginn();
}

// The mode is kept, so the next Begonnen starts practice in it again; the counters are reset only
// by Neubeginn.
void Ueben::Beendet() {
  aktiv_ = false;
  Vergessen();
  pressen_.clear();
  frage_ = {};
}

// Also requires the current method to have a row in the table, so callers that pass this check may
// dereference DemoVerfahrenZu's result.
bool Ueben::Laeuft() const {
  return aktiv_ && !demo_.Fertig && DemoVerfahrenZu(demo_.Verfahren) != nullptr;
}

// ---- Trial presses ------------------------------------------------------------

std::vector<Pressenbild> Ueben::Vorschau(int32_t hoechstens,
                                         const std::function<bool(const Pressenbild&)>& halt,
                                         const std::function<void(tsortdemo&)>& vorher) {
  // A picture is added before each press because the observer writes into the last one; the
  // halting test runs after the picture is filled, so the picture that stopped the loop is
  // returned too.
  std::vector<Pressenbild> bilder;
  Beobachter beobachter(bilder);
  demo_.Probieren(beobachter, [&] {
    if (vorher) vorher(demo_);
    // The press after the final message would clear the window and the history.
    while (static_cast<int32_t>(bilder.size()) < hoechstens && !demo_.Fertig) {
      bilder.emplace_back();
      // The comparisons of a press are the difference of the counter before and after it.
      const int32_t vergleiche = demo_.Vergleiche;
      demo_.Weiter();
      bilder.back().vergleiche = demo_.Vergleiche - vergleiche;
      bilder.back().elemente = Elemente(demo_);
      bilder.back().meldung = demo_.DruckMeldung();
      bilder.back().stellen = demo_.DruckStellen();
      if (halt && halt(bilder.back())) break;
    }
  });
  return bilder;
}

// The pair the last press drew red, which the comparison after it compares;
// without a press of practice's own, what the picture shows red.
std::optional<Stellenpaar> Ueben::ZuletztRot() const {
  std::vector<int32_t> rot;
  if (!pressen_.empty()) {
    rot = pressen_.back().rot;
  } else {
    const DemoAnzeige& bild = demo_.Anzeige();
    for (size_t k = 0; k < bild.balken.size(); ++k) {
      if (bild.balken[k].hoehe > 0 && bild.balken[k].farbe == Farbe::Rot) {
        rot.push_back(static_cast<int32_t>(k) - 1);
      }
    }
  }
  if (rot.size() != 2) return std::nullopt;
  return Stellenpaar{rot[0], rot[1]};
}

// Trial presses stop at the first one that counts a comparison; if none does before the end or the
// limit, there is nothing to predict.
std::optional<Stellenpaar> Ueben::NaechsterVergleich() {
  if (!Laeuft()) return std::nullopt;
  const std::vector<Pressenbild> bilder =
      Vorschau(kHoechstensPressen, [](const Pressenbild& bild) { return bild.vergleiche > 0; });
  if (bilder.empty() || bilder.back().vergleiche == 0) return std::nullopt;
  // A comparison is announced by the press before it, which draws the pair red.
  const size_t k = bilder.size() - 1;
  if (k == 0) {
    if (const std::optional<Stellenpaar> paar = ZuletztRot()) return paar;
  } else if (bilder[k - 1].rot.size() == 2) {
    return Stellenpaar{bilder[k - 1].rot[0], bilder[k - 1].rot[1]};
  }
  if (bilder[k].rot.size() == 2) return Stellenpaar{bilder[k].rot[0], bilder[k].rot[1]};
  return std::nullopt;
}

// A move begins with the first press that changes an element and ends when
// the eight elements are the same values again (an exchange through H, an
// insertion through V).
std::optional<Ueben::Zugplan> Ueben::NaechsterZug() {
  if (!Laeuft()) return std::nullopt;
  const DemoVerfahren* verfahren = DemoVerfahrenZu(demo_.Verfahren);
  // Laeuft has already ensured that the method has a row, so verfahren is not null here.
  if (!verfahren->zuege.empty()) return NaechsterEinzelzug(verfahren->zuege);
  const std::array<uint8_t, 8> vorher = Elemente(demo_);
  const std::array<uint8_t, 8> werte = Sortiert(vorher);
  bool begonnen = false;
  bool fertig = false;
  const std::vector<Pressenbild> bilder =
      Vorschau(kHoechstensPressen, [&](const Pressenbild& bild) {
        // Example: starting from 5 3, a press writing 3 into element 1 gives 3 3, a different set
        // of values, so the move has begun but is not done; a later press writing 5 into element 2
        // gives 3 5, the same values again, and the move ends there.
        begonnen = begonnen || bild.elemente != vorher;
        fertig = begonnen && Sortiert(bild.elemente) == werte;
        return fertig;
      });
  if (!fertig) return std::nullopt;
  // Only elements 1..8 are compared, so this plan's pair never names V or H; a move that ends with
  // every element back at its start yields no plan.
  std::vector<int32_t> geaendert;
  for (int32_t k = 1; k <= 8; ++k) {
    if (bilder.back().elemente[static_cast<size_t>(k - 1)] != vorher[static_cast<size_t>(k - 1)]) {
      geaendert.push_back(k);
    }
  }
  if (geaendert.empty()) return std::nullopt;
  return Zugplan{static_cast<int32_t>(bilder.size()), {geaendert.front(), geaendert.back()}};
}

// A move is the press whose message is one of the method's moves; an
// exchange goes on with the silent presses that complete it.
std::optional<Ueben::Zugplan> Ueben::NaechsterEinzelzug(std::span<const Einzelzug> zuege) {
  // gedrueckt counts trial presses, so davor is the number of presses before the one whose message
  // matches a move.
  std::optional<Stellenpaar> paar;
  int32_t davor = 0;
  int32_t gedrueckt = 0;
  bool tausch = false;
  bool weitererSatz = false;
  const std::vector<Pressenbild> bilder =
      Vorschau(kHoechstensPressen, [&](const Pressenbild& bild) {
        ++gedrueckt;
        if (paar) {
          weitererSatz = bild.meldung != 0;
          return weitererSatz;
        }
        for (const Einzelzug& zug : zuege) {
          if (zug.meldung != bild.meldung) continue;
          // zug.von and zug.nach pick which of the message's three positions are the two places of
          // the move.
          paar = Geordnet(bild.stellen[zug.von], bild.stellen[zug.nach]);
          davor = gedrueckt - 1;
          tausch = zug.tausch;
          // A non-exchange move ends at its own press; an exchange keeps going until a later press
          // writes any message.
          return !tausch;
        }
        return false;
      });
  if (!paar) return std::nullopt;
  // The press that narrates again belongs to what follows the exchange.
  const int32_t pressen = static_cast<int32_t>(bilder.size()) - (tausch && weitererSatz ? 1 : 0);
  return Zugplan{pressen, *paar, davor};
}

// ---- Presses ------------------------------------------------------------------

void Ueben::Druecken(int32_t gruppe, int32_t gefragt, int32_t richtig, bool zug) {
  // A one-press trial first records what the real press will draw red, which ZuletztRot later
  // reads; once the demonstration is Fertig the trial is empty and nothing is stored.
  const std::vector<Pressenbild> bild = Vorschau(1, {});
  demo_.Weiter();
  pressen_.push_back(
      {gruppe, gefragt, richtig, zug, bild.empty() ? std::vector<int32_t>{} : bild[0].rot});
}

// The final message keeps its counts and adds the practice's result.
void Ueben::Abschliessen() {
  // Only at the final message and only after presses made through practice; in Aus mode neither
  // line is added.
  if (!aktiv_ || !demo_.Fertig || pressen_.empty()) return;
  if (modus_ == UebenModus::Vorhersagen) demo_.ZeileAnfuegen(Punktestand());
  if (modus_ == UebenModus::SelbstSortieren) demo_.ZeileAnfuegen(Zugstand());
}

// Not const because in Selbst sortieren it runs trial presses: OK stays blocked while the method
// still has a move for the pupil.
bool Ueben::WeiterErlaubt() {
  if (!Laeuft()) return true;
  switch (modus_) {
    case UebenModus::Aus:
      return true;
    case UebenModus::Vorhersagen:
      return frage_.art == UebenFrage::Art::Keine;
    case UebenModus::SelbstSortieren:
      return !NaechsterZug();
  }
  return true;
}

void Ueben::Weiter() {
  // Without practice the press passes straight through; at the final message it is the clearing
  // press, after which practice ends.
  if (modus_ == UebenModus::Aus || !aktiv_) {
    demo_.Weiter();
    return;
  }
  if (demo_.Fertig) {
    demo_.Weiter();
    Beendet();
    return;
  }
  // A blocked press does nothing here; WeiterVerweigern is what writes the reason.
  if (!WeiterErlaubt()) return;
  Vergessen();
  // Each allowed press gets a group of its own, so one step back takes back exactly this press.
  Druecken(++gruppen_, 0, 0, false);
  Abschliessen();
  FrageStellen();
}

bool Ueben::WeiterVerweigern() {
  // The reason is written only when OK is actually held back; it names the open question and how
  // to answer it.
  if (WeiterErlaubt()) return false;
  switch (modus_) {
    case UebenModus::Aus:
      return false;
    case UebenModus::Vorhersagen:
      rueckmeldung_ =
          "Erst antworten: " + FrageText() +
          (frage_.art == UebenFrage::Art::Ergebnis ? " J oder N wählt die Antwort."
                                                   : " Zwei Balken oder ihre Ziffern wählen sie.");
      break;
    case UebenModus::SelbstSortieren:
      rueckmeldung_ =
          "Erst bist du am Zug: " + Zugfrage() + " Zwei Balken oder ihre Ziffern wählen den Zug.";
      break;
  }
  return true;
}

void Ueben::Zurueck() {
  Vergessen();
  // With no practice presses there is one plain step back; otherwise every press of the newest
  // group is taken back, e.g. all presses of the pupil's last move together with the run to the
  // end that Zug gave the same group.
  if (pressen_.empty()) {
    demo_.SchrittZurueck();
  } else {
    const int32_t gruppe = pressen_.back().gruppe;
    while (!pressen_.empty() && pressen_.back().gruppe == gruppe) {
      pressen_.pop_back();
      demo_.SchrittZurueck();
    }
  }
  FrageStellen();
}

// ---- Vorhersagen --------------------------------------------------------------

void Ueben::FrageStellen() {
  // Trial presses stop at the first comparison, at most two. If the very next press compares, the
  // question is its outcome on the pair red now; if only the second compares and the first draws
  // exactly two red, the question is that pair. Otherwise no question is open and OK may be
  // pressed.
  frage_ = {};
  if (modus_ != UebenModus::Vorhersagen || !Laeuft()) return;
  const std::vector<Pressenbild> bilder =
      Vorschau(2, [](const Pressenbild& bild) { return bild.vergleiche > 0; });
  if (bilder.empty()) return;
  if (bilder[0].vergleiche > 0) {
    if (const std::optional<Stellenpaar> paar = ZuletztRot()) ErgebnisFrage(*paar);
  } else if (bilder.size() == 2 && bilder[1].vergleiche > 0 && bilder[0].rot.size() == 2) {
    frage_.art = UebenFrage::Art::Paar;
    frage_.paar = {bilder[0].rot[0], bilder[0].rot[1]};
  }
}

// The possible answers are what the engine itself says when the first of the
// two is greater, smaller or equal: the next press is tried on each.
void Ueben::ErgebnisFrage(Stellenpaar paar) {
  const auto [a, b] = paar;
  if (a == b) return;
  auto ausgang = [&](const std::function<void(tsortdemo&)>& vorher) {
    const std::vector<Pressenbild> bild = Vorschau(1, {}, vorher);
    return bild.empty() ? std::string() : Verbunden(bild[0].zeilen);
  };
  const std::string wirklich = ausgang({});
  // Three setups before the trial press: a greater than b, a smaller, and equal. The bounds keep
  // the value in a byte: with Feld[b] = 255 the first makes b 254 and a 255; with Feld[b] = 0 the
  // second makes b 1 and a 0.
  const std::function<void(tsortdemo&)> faelle[] = {
      [a, b](tsortdemo& d) {
        if (d.Feld[b] == 255) d.Feld[b] = 254;
        d.Feld[a] = static_cast<uint8_t>(d.Feld[b] + 1);
      },
      [a, b](tsortdemo& d) {
        if (d.Feld[b] == 0) d.Feld[b] = 1;
        d.Feld[a] = static_cast<uint8_t>(d.Feld[b] - 1);
      },
      [a, b](tsortdemo& d) { d.Feld[a] = d.Feld[b]; },
  };
  std::vector<std::string> antworten;
  for (const auto& fall : faelle) {
    const std::string satz = ausgang(fall);
    if (std::find(antworten.begin(), antworten.end(), satz) == antworten.end()) {
      antworten.push_back(satz);
    }
  }
  const auto treffer = std::find(antworten.begin(), antworten.end(), wirklich);
  // A question needs the real narration among the distinct outcomes and at least two distinct
  // ones.
  if (treffer == antworten.end() || antworten.size() < 2) return;
  // Two answers, J and N: the true one and the first other, in the order above.
  std::vector<std::string> zwei;
  // Traced with outcomes [X,Y,Z]: true X keeps [X,Y]; true Y keeps [X,Y]; true Z keeps [X,Z], so
  // richtig is 1. The true answer keeps its place in the order greater, smaller, equal.
  for (const std::string& satz : antworten) {
    if (satz == wirklich || zwei.empty() || (zwei.size() == 1 && zwei[0] == wirklich)) {
      zwei.push_back(satz);
    }
  }
  antworten = std::move(zwei);
  frage_.art = UebenFrage::Art::Ergebnis;
  frage_.paar = paar;
  frage_.richtig = antworten[0] == wirklich ? 0 : 1;
  frage_.antworten = std::move(antworten);
}

std::string Ueben::FrageText() const {
  switch (frage_.art) {
    case UebenFrage::Art::Paar:
      return kFrageVergleich;
    case UebenFrage::Art::Ergebnis:
      return kFrageErgebnis;
    case UebenFrage::Art::Keine:
      break;
  }
  return "";
}

bool Ueben::PaarAntworten(int32_t a, int32_t b) {
  if (frage_.art != UebenFrage::Art::Paar) return false;
  Vergessen();
  // The order of the two picks does not matter.
  const bool richtig = Geordnet(a, b) == Geordnet(frage_.paar.first, frage_.paar.second);
  // The press runs whether the answer is right or wrong; it counts as one question and scores 1 or
  // 0. The verdict line is appended afterwards, so it follows the press's own narration.
  Druecken(++gruppen_, 1, richtig ? 1 : 0, false);
  demo_.ZeileAnfuegen(richtig ? std::string("Richtig.")
                              : "Falsch: gewählt hattest du die Elemente " + StellenText(a) +
                                    " und " + StellenText(b) + ".");
  Abschliessen();
  FrageStellen();
  return richtig;
}

bool Ueben::ErgebnisAntworten(size_t antwort) {
  // An index outside the answers returns false without a press.
  if (frage_.art != UebenFrage::Art::Ergebnis || antwort >= frage_.antworten.size()) return false;
  Vergessen();
  const bool richtig = antwort == frage_.richtig;
  const std::string gewaehlt = frage_.antworten[antwort];
  Druecken(++gruppen_, 1, richtig ? 1 : 0, false);
  demo_.ZeileAnfuegen(richtig ? std::string("Richtig.")
                              : "Falsch: gewählt hattest du „" + gewaehlt + "“.");
  Abschliessen();
  FrageStellen();
  return richtig;
}

int32_t Ueben::Richtige() const {
  int32_t n = 0;
  for (const Presse& presse : pressen_) n += presse.richtig;
  return n;
}

int32_t Ueben::Gefragt() const {
  int32_t n = 0;
  for (const Presse& presse : pressen_) n += presse.gefragt;
  return n;
}

std::string Ueben::Punktestand() const {
  return "Richtig: " + std::to_string(Richtige()) + " von " + std::to_string(Gefragt());
}

// ---- Selbst sortieren ------------------------------------------------------------

int32_t Ueben::EigeneZuege() const {
  return static_cast<int32_t>(
      std::count_if(pressen_.begin(), pressen_.end(), [](const Presse& p) { return p.zug; }));
}

std::string Ueben::Zugstand() const {
  return "Sortiert mit " + Anzahl(EigeneZuege(), "eigenen Zug", "eigenen Zügen") + ", " +
         Anzahl(fehlversuche_, "Fehlversuch", "Fehlversuchen") + " und " +
         Anzahl(tipps_, "Tipp", "Tipps");
}

// Once the method has no move left, the presses up to its final message run
// on their own: the sorting is done.
void Ueben::ZuEndeOhneZug(int32_t gruppe) {
  // The presses up to the final message share the group passed in, so one step back removes them
  // together with the move that led here; kHoechstensPressen bounds the loop.
  if (modus_ != UebenModus::SelbstSortieren || !Laeuft() || NaechsterZug()) return;
  for (int32_t n = 0; n < kHoechstensPressen && !demo_.Fertig; ++n) Druecken(gruppe, 0, 0, false);
  Abschliessen();
}

Ueben::Zugantwort Ueben::Zug(int32_t a, int32_t b) {
  if (modus_ != UebenModus::SelbstSortieren || !Laeuft()) return {};
  const Stellenpaar paar = Geordnet(a, b);
  const std::optional<Zugplan> plan = NaechsterZug();
  // A move is accepted only as the plan's pair with the smaller place first. Its presses run with
  // only the first flagged as the pupil's own, and a final message reached by them gets the result
  // line.
  if (plan && plan->paar == paar) {
    Vergessen();
    const int32_t gruppe = ++gruppen_;
    for (int32_t k = 0; k < plan->pressen; ++k) Druecken(gruppe, 0, 0, k == 0);
    if (demo_.Fertig) Abschliessen();
    ZuEndeOhneZug(gruppe);
    return {true, ""};
  }
  // A refused move makes no press and counts as a failed try.
  ++fehlversuche_;
  if (!plan || plan->davor == 0) return {false, Ablehnungssatz(paar, plan)};
  std::string satz;
  // The refusal is judged where the method would move: the plan's earlier presses run as a trial
  // first. bilder holds one picture because the observer writes into its last one.
  std::vector<Pressenbild> bilder(1);
  Beobachter beobachter(bilder);
  demo_.Probieren(beobachter, [&] {
    for (int32_t k = 0; k < plan->davor; ++k) demo_.Weiter();
    satz = Ablehnungssatz(paar, plan);
  });
  return {false, satz};
}

std::string Ueben::Ablehnungssatz(Stellenpaar paar, const std::optional<Zugplan>& plan) const {
  const DemoVerfahren* verfahren = DemoVerfahrenZu(demo_.Verfahren);
  const std::string name = verfahren ? verfahren->name : "Das Verfahren";
  // The pair arrives ordered, so first is the smaller place: 0 there means H is involved, below 0
  // means V. V is refused only when the method makes no moves with V.
  if (paar.first == paar.second) return "Ein Zug braucht zwei verschiedene Elemente";
  const bool mitV = verfahren && verfahren->zugMitV;
  if (paar.first == 0 && mitV)
    return "H braucht " + name + " nicht, das einzufügende Element hält es in V";
  if (paar.first == 0 || (paar.first < 0 && !mitV))
    return "Sortiert werden nur die Elemente 1 bis 8, V und H füllt " + name + " selbst";
  const bool planV = plan && plan->paar.first == -1;
  const auto [a, b] = paar;
  // A child of a, and its sibling.
  const bool kind = b == 2 * a || b == 2 * a + 1;
  const int32_t geschwister = b % 2 == 0 ? b + 1 : b - 1;
  if (verfahren) {
    // The method's rules are tried in table order and the first that fits gives the sentence;
    // Sonst always fits.
    for (const Ablehnung& ablehnung : verfahren->ablehnungen) {
      bool passt = false;
      switch (ablehnung.regel) {
        case Fehlzug::NichtBenachbart:
          passt = b - a != 1;
          break;
        case Fehlzug::Geordnet:
          passt = demo_.Feld[a] <= demo_.Feld[b];
          break;
        case Fehlzug::NichtGroesserAlsV:
          passt = a >= 1 && demo_.Feld[a] <= demo_.Feld[-1];
          break;
        case Fehlzug::MitV:
          passt = a == -1 && plan && !planV;
          break;
        case Fehlzug::OhneV:
          passt = a != -1 && planV;
          break;
        case Fehlzug::FalscheStelle:
          passt = a == -1 && planV && b != plan->paar.second;
          break;
        case Fehlzug::AndererAbstand:
          passt = a >= 1 && plan && !planV && b - a != plan->paar.second - plan->paar.first;
          break;
        case Fehlzug::KeinKind:
          passt = !kind;
          break;
        case Fehlzug::KleineresKind:
          // Fits when the sibling lies within demo_.Rechts and holds a greater value, i.e. the
          // pupil chose the smaller child.
          passt = kind && geschwister <= demo_.Rechts && demo_.Feld[geschwister] > demo_.Feld[b];
          break;
        case Fehlzug::Sonst:
          passt = true;
          break;
      }
      if (passt) return ablehnung.satz;
    }
  }
  return name + " macht als Nächstes einen anderen Zug";
}

std::string Ueben::Tipp() {
  const DemoVerfahren* verfahren = DemoVerfahrenZu(demo_.Verfahren);
  const std::string name = verfahren ? verfahren->name : "Das Verfahren";
  // The hint is counted even when no comparison is left to name.
  ++tipps_;
  const std::optional<Stellenpaar> paar = NaechsterVergleich();
  if (!paar) return "Tipp: " + name + " vergleicht keine Elemente mehr";
  return "Tipp: " + name + " vergleicht als Nächstes die Elemente " + StellenText(paar->first) +
         " und " + StellenText(paar->second);
}

std::string Ueben::Zugzaehler() const {
  return "Eigene Züge: " + std::to_string(EigeneZuege()) +
         "   Fehlversuche: " + std::to_string(fehlversuche_) +
         "   Tipps: " + std::to_string(tipps_);
}

// ---- The window's side ----------------------------------------------------------

bool Ueben::Waehlen(int32_t stelle) {
  const bool paarFrage = modus_ == UebenModus::Vorhersagen && frage_.art == UebenFrage::Art::Paar;
  // A pick is accepted only while a pair is asked, or while the pupil sorts a demonstration not
  // yet at its final message.
  if (!paarFrage && !(modus_ == UebenModus::SelbstSortieren && aktiv_ && !demo_.Fertig)) {
    return false;
  }
  // The first pick is stored; picking the same bar again clears it, and a different bar completes
  // the pair.
  if (!ersteWahl_ || *ersteWahl_ == stelle) {
    ersteWahl_ = ersteWahl_ ? std::nullopt : std::optional<int32_t>(stelle);
    return true;
  }
  const int32_t erste = *ersteWahl_;
  ersteWahl_.reset();
  if (paarFrage) {
    PaarAntworten(erste, stelle);
  } else {
    // An accepted move returns an empty sentence, so the feedback line then empties and the
    // question shows again.
    rueckmeldung_ = Zug(erste, stelle).satz;
  }
  return true;
}

bool Ueben::Antworten(size_t antwort) {
  // ErgebnisAntworten checks the index against the answers.
  if (frage_.art != UebenFrage::Art::Ergebnis) return false;
  ErgebnisAntworten(antwort);
  return true;
}

bool Ueben::TippVerlangen() {
  if (modus_ != UebenModus::SelbstSortieren || !aktiv_ || demo_.Fertig) return false;
  rueckmeldung_ = Tipp();
  return true;
}

bool Ueben::WahlErwartet() const {
  return aktiv_ && !demo_.Fertig &&
         ((modus_ == UebenModus::Vorhersagen && frage_.art == UebenFrage::Art::Paar) ||
          modus_ == UebenModus::SelbstSortieren);
}

std::string Ueben::Zugfrage() const {
  const DemoVerfahren* verfahren = DemoVerfahrenZu(demo_.Verfahren);
  // A method's own question from the table takes precedence over the generic one about exchanging.
  if (verfahren && verfahren->zugFrage) return verfahren->zugFrage;
  return "Welche zwei Elemente tauscht " + std::string(verfahren ? verfahren->name : "") +
         " als Nächstes?";
}

UebenAnsicht Ueben::Ansicht() const {
  UebenAnsicht ansicht;
  // Without practice every field stays empty, so the window hides it all.
  if (modus_ == UebenModus::Aus) return ansicht;
  const bool laeuft = aktiv_ && !demo_.Fertig;
  if (modus_ == UebenModus::Vorhersagen) {
    ansicht.frage = FrageText();
    if (aktiv_) ansicht.stand = Punktestand();
  } else {
    if (laeuft) ansicht.frage = Zugfrage();
    if (aktiv_) ansicht.stand = Zugzaehler();
  }
  // Feedback replaces the question, and a pending pick is added only when there is text to add it
  // to.
  if (!rueckmeldung_.empty()) ansicht.frage = rueckmeldung_;
  if (ersteWahl_ && !ansicht.frage.empty())
    ansicht.frage += "  Gewählt: " + StellenText(*ersteWahl_);

  // The J and N buttons appear only for an outcome question that kept exactly two answers.
  if (frage_.art == UebenFrage::Art::Ergebnis && frage_.antworten.size() == 2) {
    ansicht.antworten = {"J: " + frage_.antworten[0], "N: " + frage_.antworten[1]};
    ansicht.antwortNamen = {"Antwort J: " + frage_.antworten[0],
                            "Antwort N: " + frage_.antworten[1]};
  }
  ansicht.tipp = modus_ == UebenModus::SelbstSortieren;
  ansicht.tippMoeglich = laeuft;
  // The screen-reader hint repeats the final question line, including any pick shown.
  if (WahlErwartet()) ansicht.balkenHinweis = ansicht.frage + " Leertaste wählt dieses Element.";
  return ansicht;
}
