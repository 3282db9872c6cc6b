// SPDX-License-Identifier: GPL-3.0-or-later
// Practice on the demonstration model: predicting and sorting oneself, for
// every method of the table on every kind of fill.
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "demo/modell/ueben.h"
#include "tests/demo/modell/demo_modell_hilfen.h"

namespace {

// The result of an uninterrupted demonstration: its whole transcript and both counters. The
// practice runs are compared against it.
struct Lauf {
  std::vector<std::string> protokoll;
  int32_t vergleiche = 0;
  int32_t zuweisungen = 0;
};

// Drops the lines practice adds to the narration, leaving what the engines drew.
std::vector<std::string> OhneUeben(std::vector<std::string> protokoll) {
  // The engines' own lines are left untouched, so once these three kinds are removed, a practice
  // transcript must equal the plain one line for line.
  std::erase_if(protokoll, [](const std::string& zeile) {
    return zeile.starts_with("M Richtig") || zeile.starts_with("M Falsch") ||
           zeile.starts_with("M Sortiert mit");
  });
  return protokoll;
}

// The demonstration as plain presses of OK.
Lauf Einfach(char verfahren, Fuellung fuellung, uint32_t saat) {
  // Builds its own model and fake window, so a reference run never disturbs the objects of the
  // fixture that asks for it.
  tsortdemo demo;
  FakeFenster fenster(demo);
  demo.FensterSetzen(&fenster);
  Fuellen(demo, fuellung, saat);
  Starten(demo, verfahren);
  // The cap of 1000 presses ends a run that never reaches Fertig; the comparison against such a
  // truncated transcript then fails in the calling test.
  for (int n = 0; n < 1000 && !demo.Fertig; ++n) demo.Weiter();
  return {fenster.Protokoll(), demo.Vergleiche, demo.Zuweisungen};
}

// Gives the name part used in the generated test names; "?" is returned only for a value that none
// of the cases covers.
const char* FuellungName(Fuellung fuellung) {
  switch (fuellung) {
    case Fuellung::Aufsteigend:
      return "Aufsteigend";
    case Fuellung::Absteigend:
      return "Absteigend";
    case Fuellung::Gleich:
      return "Gleich";
    case Fuellung::SchlechtesterFall:
      return "SchlechtesterFall";
    case Fuellung::Zufall:
      return "Zufall";
    case Fuellung::Eigene:
      return "Eigene";
  }
  return "?";
}

// Every method of the table on every fill; the random fill with three seeds.
std::vector<std::tuple<char, Fuellung, uint32_t>> AlleFaelle() {
  // Each method of the table gets the five fixed fills with seed 1 and the random fill with seeds
  // 1, 2 and 3, which makes eight cases per method.
  std::vector<std::tuple<char, Fuellung, uint32_t>> faelle;
  for (const DemoVerfahren* verfahren : DemoVerfahrenTabelle()) {
    for (Fuellung f : {Fuellung::Aufsteigend, Fuellung::Absteigend, Fuellung::Gleich,
                       Fuellung::SchlechtesterFall, Fuellung::Eigene}) {
      faelle.emplace_back(verfahren->buchstabe, f, 1);
    }
    for (uint32_t saat : {1u, 2u, 3u})
      faelle.emplace_back(verfahren->buchstabe, Fuellung::Zufall, saat);
  }
  return faelle;
}

// Joins method letter, fill name and seed; for example 'B', Fuellung::Zufall and seed 2 give
// "BZufall2".
std::string FallName(const ::testing::TestParamInfo<std::tuple<char, Fuellung, uint32_t>>& info) {
  return std::string(1, std::get<0>(info.param)) + FuellungName(std::get<1>(info.param)) +
         std::to_string(std::get<2>(info.param));
}

// Each parameter is a method letter, a fill and a seed. The members are declared demo first, so
// the model exists before the window and the practice object are built on it.
class UebenTest : public ::testing::TestWithParam<std::tuple<char, Fuellung, uint32_t>> {
 protected:
  // The window is connected in the body, after all members are constructed, so every engine line
  // reaches the fake window from the start.
  UebenTest() : fenster(demo), ueben(demo) { demo.FensterSetzen(&fenster); }

  // The mode is set before the field is filled and the method started, and Begonnen is told only
  // after Starten, so practice begins on the started demonstration.
  void Beginnen(UebenModus modus) {
    const auto [verfahren, fuellung, saat] = GetParam();
    ueben.ModusSetzen(modus);
    Fuellen(demo, fuellung, saat);
    Starten(demo, verfahren);
    ueben.Begonnen();
  }

  // Runs the same method, fill and seed on separate objects, so the fixture's own model stays at
  // its start.
  Lauf Einfach() const {
    const auto [verfahren, fuellung, saat] = GetParam();
    return ::Einfach(verfahren, fuellung, saat);
  }

  // A pair that is not the right one.
  static Stellenpaar Anderes(Stellenpaar richtig) {
    // The right pair is put in ascending order first, so a right pair given as 8, 1 still counts
    // as 1, 8. For example, right 5, 2 becomes 2, 5 and yields 1, 8; right 8, 1 becomes 1, 8 and
    // yields 2, 3.
    const Stellenpaar a{1, 8};
    const Stellenpaar r =
        richtig.first <= richtig.second ? richtig : Stellenpaar{richtig.second, richtig.first};
    return r == a ? Stellenpaar{2, 3} : a;
  }

  // Answers the open question, right unless this is question number falsch
  // (counted from 1); presses OK where nothing is asked.
  void Antworten(int falsch, int& frage) {
    const UebenFrage f = ueben.Frage();
    switch (f.art) {
      case UebenFrage::Art::Paar: {
        // The counter rises only when a question is answered, never on a plain press of OK. With
        // falsch 0 the comparison is never true, because the counter is at least 1 after the
        // increment.
        const Stellenpaar p = ++frage == falsch ? Anderes(f.paar) : f.paar;
        EXPECT_EQ(ueben.PaarAntworten(p.first, p.second), frage != falsch);
        break;
      }
      case UebenFrage::Art::Ergebnis: {
        const bool recht = ++frage != falsch;
        // The two outcomes are answer 0 and answer 1, so 1 - richtig is always the other, wrong
        // answer.
        EXPECT_EQ(ueben.ErgebnisAntworten(recht ? f.richtig : 1 - f.richtig), recht);
        break;
      }
      case UebenFrage::Art::Keine:
        // Pressing OK must be allowed where nothing is asked; on failure the assertion leaves this
        // helper at once.
        ASSERT_TRUE(ueben.WeiterErlaubt());
        ueben.Weiter();
        break;
    }
  }

  // Plays the whole demonstration; returns the number of questions.
  int Vorhersagen(int falsch) {
    int frage = 0;
    // Each iteration answers one question or presses OK once; the cap of 2000 stops a run that
    // never finishes.
    for (int n = 0; n < 2000 && !demo.Fertig; ++n) Antworten(falsch, frage);
    return frage;
  }

  tsortdemo demo;
  FakeFenster fenster;
  Ueben ueben;
};

// Answering every question right must leave the demonstration exactly as plain OK presses do: the
// same lines once the practice lines are removed, and the same counters.
TEST_P(UebenTest, WerImmerRichtigAntwortetHatAllePunkteUndDenselbenAblauf) {
  const Lauf einfach = Einfach();
  Beginnen(UebenModus::Vorhersagen);
  const int fragen = Vorhersagen(0);
  ASSERT_TRUE(demo.Fertig);
  EXPECT_EQ(OhneUeben(fenster.Protokoll()), einfach.protokoll);
  EXPECT_EQ(demo.Vergleiche, einfach.vergleiche);
  EXPECT_EQ(demo.Zuweisungen, einfach.zuweisungen);
  // Every comparison asks at least what it gives.
  EXPECT_GE(fragen, einfach.vergleiche);
  // Every answered question is counted, and all of them are right, so the final message reads, for
  // example, "Richtig: 12 von 12" after twelve questions.
  EXPECT_EQ(ueben.Gefragt(), fragen);
  EXPECT_EQ(ueben.Richtige(), fragen);
  EXPECT_EQ(fenster.meldung.back(),
            "Richtig: " + std::to_string(fragen) + " von " + std::to_string(fragen));
}

TEST_P(UebenTest, EineFalscheAntwortKostetGenauIhrenPunkt) {
  const Lauf einfach = Einfach();
  // The wrong answer is given to the first, the second and the fifth question in turn. Each run
  // builds fresh objects, because the fixture's members would keep the previous run's score.
  for (int falsch : {1, 2, 5}) {
    tsortdemo d;
    FakeFenster f(d);
    d.FensterSetzen(&f);
    Ueben u(d);
    u.ModusSetzen(UebenModus::Vorhersagen);
    const auto [verfahren, fuellung, saat] = GetParam();
    Fuellen(d, fuellung, saat);
    Starten(d, verfahren);
    u.Begonnen();
    int frage = 0;
    std::vector<std::string> nachFalsch;
    for (int n = 0; n < 2000 && !d.Fertig; ++n) {
      const UebenFrage offen = u.Frage();
      // Remembers the count before this iteration, so the message is captured only on the
      // iteration where the wrong answer is given, right after it.
      const int vorher = frage;
      if (offen.art == UebenFrage::Art::Paar) {
        const Stellenpaar p = ++frage == falsch ? Anderes(offen.paar) : offen.paar;
        u.PaarAntworten(p.first, p.second);
      } else if (offen.art == UebenFrage::Art::Ergebnis) {
        u.ErgebnisAntworten(++frage == falsch ? 1 - offen.richtig : offen.richtig);
      } else {
        u.Weiter();
      }
      if (vorher < falsch && frage == falsch) nachFalsch = f.meldung;
    }
    ASSERT_TRUE(d.Fertig);
    // A fill with fewer questions than falsch never receives the wrong answer, so the run has
    // nothing to check.
    if (frage < falsch) continue;  // fewer questions than that on this fill
    // The wrong answer costs its own point and nothing else: the transcript and the counters still
    // match the plain run.
    EXPECT_EQ(u.Richtige(), u.Gefragt() - 1) << falsch;
    EXPECT_EQ(OhneUeben(f.Protokoll()), einfach.protokoll) << falsch;
    EXPECT_EQ(d.Vergleiche, einfach.vergleiche);
    EXPECT_EQ(d.Zuweisungen, einfach.zuweisungen);
    // The narration says what happened; one more sentence what was chosen.
    ASSERT_GE(nachFalsch.size(), 2u);
    EXPECT_TRUE(std::any_of(nachFalsch.begin(), nachFalsch.end(), [](const std::string& z) {
      return z.starts_with("Falsch: gewählt hattest du");
    }));
  }
}

TEST_P(UebenTest, SchrittZurueckNimmtDieLetzteAntwortMitIhremPunkt) {
  Beginnen(UebenModus::Vorhersagen);
  // Go to the third question, answer it, and take it back.
  int frage = 0;
  // The loop stops once two questions are answered, so any question still open is the third.
  for (int n = 0; n < 2000 && !demo.Fertig && frage < 2; ++n) Antworten(0, frage);
  if (ueben.Frage().art == UebenFrage::Art::Keine) return;  // no third question on this fill
  const UebenFrage offen = ueben.Frage();
  // Snapshots of the display and of the score before the third answer; the step back must restore
  // all of them.
  const DemoAnzeige bild = demo.Anzeige();
  const int32_t gefragt = ueben.Gefragt();
  const int32_t richtige = ueben.Richtige();
  Antworten(0, frage);
  ASSERT_EQ(ueben.Gefragt(), gefragt + 1);
  // Undoing the answer must also remove its point and ask the same question again, with the same
  // pair and the same answers.
  ueben.Zurueck();
  EXPECT_EQ(ueben.Gefragt(), gefragt);
  EXPECT_EQ(ueben.Richtige(), richtige);
  EXPECT_EQ(demo.Anzeige(), bild);
  EXPECT_EQ(ueben.Frage().art, offen.art);
  EXPECT_EQ(ueben.Frage().paar, offen.paar);
  EXPECT_EQ(ueben.Frage().antworten, offen.antworten);
}

TEST_P(UebenTest, DieEigenenZuegeDesVerfahrensSortierenMitDenselbenZahlen) {
  const Lauf einfach = Einfach();
  Beginnen(UebenModus::SelbstSortieren);
  int zuege = 0;
  for (int n = 0; n < 200 && !demo.Fertig; ++n) {
    // In self-sorting, OK stays locked while a move of the pupil is due.
    EXPECT_FALSE(ueben.WeiterErlaubt());
    const std::optional<Ueben::Zugplan> plan = ueben.NaechsterZug();
    ASSERT_TRUE(plan.has_value());
    // The pupil may name the two places in either order.
    const Ueben::Zugantwort antwort = n % 2 ? ueben.Zug(plan->paar.first, plan->paar.second)
                                            : ueben.Zug(plan->paar.second, plan->paar.first);
    ASSERT_TRUE(antwort.ausgefuehrt) << antwort.satz;
    ++zuege;
  }
  ASSERT_TRUE(demo.Fertig);
  // The first two cells are left out, and the remaining cells must end up in ascending order.
  EXPECT_TRUE(std::is_sorted(demo.Feld.zellen.begin() + 2, demo.Feld.zellen.end()));
  EXPECT_EQ(OhneUeben(fenster.Protokoll()), einfach.protokoll);
  EXPECT_EQ(demo.Vergleiche, einfach.vergleiche);
  EXPECT_EQ(demo.Zuweisungen, einfach.zuweisungen);
  // Each accepted move counts once, and the last message is the move count that Zugstand reports.
  EXPECT_EQ(ueben.EigeneZuege(), zuege);
  EXPECT_EQ(fenster.meldung.back(), ueben.Zugstand());
}

// Creates one instance of every test in this suite for each case from AlleFaelle, named by
// FallName.
INSTANTIATE_TEST_SUITE_P(AlleVerfahren, UebenTest, ::testing::ValuesIn(AlleFaelle()), FallName);

// ---- Hand-checked cases ---------------------------------------------------------

// A refused move. The own numbers {4711, 12, 9999, 12, 0, 815, 4711, 3} stand as heights
// 60 30 70 30 10 50 60 20.
struct Fehlzugfall {
  // The method letter, as Starten expects it.
  char verfahren;
  // The two places the pupil names; -1 stands for V and 0 for H, as the cases below use them.
  Stellenpaar zug;
  // The exact sentence the refusal must give.
  const char* satz;
};

// Reuses the window and the model of DemoTest and adds a practice object bound to that model.
class UebenFall : public DemoTest {
 protected:
  UebenFall() : ueben(demo) {}
  // The move is refused with the sentence and changes nothing.
  void Ablehnen(const Fehlzugfall& fall);
  void Beginnen(UebenModus modus, char verfahren, Fuellung fuellung) {
    ueben.ModusSetzen(modus);
    Fuellen(fuellung);
    Starten(verfahren);
    ueben.Begonnen();
    // Drains the start's lines, so a later check of the transcript sees only what the move
    // produced.
    fenster.Protokoll();
  }
  Ueben ueben;
};

TEST_F(UebenFall, FalscheZuegeWerdenMitDemSatzDesVerfahrensAbgelehnt) {
  const Fehlzugfall faelle[] = {
      // Bubble-Sort's next move exchanges 1 and 2.
      {'B', {1, 3}, "Bubble-Sort vergleicht nur benachbarte Elemente"},
      {'B', {6, 8}, "Bubble-Sort vergleicht nur benachbarte Elemente"},
      {'B', {2, 3}, "Bubble-Sort tauscht nur, wenn das linke Element größer ist als das rechte"},
      {'B', {3, 4}, "Bubble-Sort geht das Feld Paar für Paar von links nach rechts durch"},
      // Selection-Sort's next move exchanges 1 and 5, the smallest.
      {'S',
       {1, 2},
       "Selection-Sort tauscht erst, wenn das kleinste Element des Restes gefunden ist"},
      {'S',
       {1, 8},
       "Selection-Sort tauscht erst, wenn das kleinste Element des Restes gefunden ist"},
      {'S',
       {5, 3},
       "Selection-Sort tauscht erst, wenn das kleinste Element des Restes gefunden ist"},
      // Insertion-Sort's next move puts element 2 before element 1.
      {'I', {1, 3}, "Insertion-Sort verschiebt nur größere Elemente nach rechts"},
      {'I',
       {3, 5},
       "Insertion-Sort fügt das nächste Element des unsortierten Teils links davon richtig ein"},
      // Quick-Sort's first exchange: 60 at 1 and 20 at 8 around the middle's 30.
      {'Q', {2, 3}, "Quick-Sort tauscht nur, wenn das linke Element größer ist als das rechte"},
      {'Q',
       {1, 2},
       "Quick-Sort tauscht erst, wenn die Suchen von links und von rechts je ein Element "
       "gefunden haben, das auf die andere Seite des Vergleichselements gehört"},
  };
  // Every case restarts the fill and the method. Ablehnen expects exactly one failed try, so each
  // new start must reset that count.
  for (const Fehlzugfall& fall : faelle) {
    Beginnen(UebenModus::SelbstSortieren, fall.verfahren, Fuellung::Eigene);
    Ablehnen(fall);
  }
}

// The further methods say why in their own terms, judged where the method
// makes its move (the comparisons before it run on their own). Some cases
// begin after the method's first move, given as vorher.
TEST_F(UebenFall, FalscheZuegeDerWeiterenVerfahrenMitIhrerRegel) {
  // A refusal together with the accepted moves that must be played before it.
  struct Fall {
    Fehlzugfall fall;
    std::vector<Stellenpaar> vorher;
  };
  // Shared by two of the cases below that give the same sentence.
  const char* const ohneMarkeV =
      "Einfügen ohne Marke fügt V erst ein, wenn links davon kein größeres Element mehr steht "
      "oder der Anfang des Feldes erreicht ist";
  const Fall faelle[] = {
      // Shaker-Sort's next move exchanges 1 and 2.
      {{'K', {1, 3}, "Shaker-Sort vergleicht nur benachbarte Elemente"}, {}},
      {{'K', {2, 3}, "Shaker-Sort tauscht nur, wenn das linke Element größer ist als das rechte"},
       {}},
      {{'K',
        {3, 4},
        "Shaker-Sort geht das Feld Paar für Paar abwechselnd nach rechts und wieder zurück nach "
        "links durch"},
       {}},
      // Einfügen ohne Marke holds the 30 of 2 in V and moves the 60 of 1 on.
      {{'O', {-1, 1}, ohneMarkeV}, {}},
      {{'O',
        {1, 3},
        "Einfügen ohne Marke verschiebt ein Element immer nur um eine Stelle nach rechts"},
       {}},
      {{'O', {2, 3}, "Einfügen ohne Marke verschiebt nur Elemente, die größer sind als V"}, {}},
      {{'O',
        {3, 4},
        "Einfügen ohne Marke verschiebt die größeren Elemente links von V eines nach dem anderen, "
        "von rechts her, um eine Stelle nach rechts"},
       {}},
      {{'O', {0, 3}, "H braucht Einfügen ohne Marke nicht, das einzufügende Element hält es in V"},
       {}},
      // Then the start of the field is reached: V goes to 1.
      {{'O', {2, 3}, "Die Einfügestelle ist gefunden: Einfügen ohne Marke fügt jetzt V dort ein"},
       {{1, 2}}},
      {{'O',
        {-1, 2},
        "Einfügen ohne Marke fügt V direkt rechts neben dem ersten Element ein, das nicht größer "
        "ist, oder am Anfang des Feldes"},
       {{1, 2}}},
      // Binary insertion halves 1..2 to 1 and moves the 60 up to free it.
      {{'N',
        {-1, 1},
        "Binäres Einfügen fügt V erst ein, wenn alle Elemente ab der Einfügestelle um eine Stelle "
        "nach rechts gerückt sind"},
       {}},
      {{'N', {1, 3}, "Binäres Einfügen rückt ein Element immer nur um eine Stelle nach rechts"},
       {}},
      {{'N',
        {4, 5},
        "Binäres Einfügen sucht die Einfügestelle durch Halbieren und rückt dann die Elemente ab "
        "dort, das rechte zuerst, um eine Stelle nach rechts"},
       {}},
      {{'N', {2, 3}, "Die Einfügestelle ist frei: Binäres Einfügen fügt jetzt V dort ein"},
       {{1, 2}}},
      {{'N',
        {-1, 2},
        "Binäres Einfügen findet die Einfügestelle durch Halbieren des Suchbereichs, und sie liegt "
        "woanders"},
       {{1, 2}}},
      // Shell-Sort with gap 3 holds the 30 of 4 in V and moves the 60 of 1 on to 4.
      {{'L',
        {1, 2},
        "Shell-Sort vergleicht und verschiebt nur Elemente, die eine Schrittweite "
        "auseinanderliegen"},
       {}},
      {{'L',
        {-1, 4},
        "Shell-Sort fügt V erst ein, wenn in seiner Folge links davon kein größeres Element mehr "
        "steht"},
       {}},
      {{'L', {2, 5}, "Shell-Sort verschiebt nur Elemente, die größer sind als V"}, {}},
      {{'L',
        {3, 6},
        "Shell-Sort fügt bei jeder Schrittweite die Elemente einer Folge der Reihe nach von links "
        "her ein"},
       {}},
      {{'L', {4, 7}, "Die Einfügestelle ist gefunden: Shell-Sort fügt jetzt V dort ein"}, {{1, 4}}},
      {{'L',
        {-1, 4},
        "Shell-Sort fügt V in seiner Folge direkt hinter dem ersten Element ein, das nicht größer "
        "ist"},
       {{1, 4}}},
      // Heap-Sort's building sifts 60 down from 1: its larger child, the 70 of 3, moves up.
      {{'P', {1, 2}, "Heap-Sort lässt von zwei Kindern das größere aufrücken"}, {}},
      {{'P',
        {1, 4},
        "Heap-Sort lässt nur ein Kind an der Stelle 2k oder 2k+1 in die Lücke an der Stelle k "
        "aufrücken, und die Wurzel kommt erst ans Ende, wenn das Feld ein Heap ist"},
       {}},
      {{'P',
        {3, 7},
        "Heap-Sort lässt ein Kind nur in die Lücke aufrücken, wenn es größer ist als das "
        "versickernde Element in V"},
       {}},
      {{'P', {-1, 1}, "Sortiert werden nur die Elemente 1 bis 8, V und H füllt Heap-Sort selbst"},
       {}},
  };
  for (const Fall& fall : faelle) {
    Beginnen(UebenModus::SelbstSortieren, fall.fall.verfahren, Fuellung::Eigene);
    // The earlier moves must be accepted, or the refusal would be measured at the wrong step.
    for (const Stellenpaar& zug : fall.vorher) {
      ASSERT_TRUE(ueben.Zug(zug.first, zug.second).ausgefuehrt) << fall.fall.verfahren;
    }
    // Drains the lines of those moves, because Ablehnen expects the refused move to add none.
    fenster.Protokoll();
    Ablehnen(fall.fall);
  }
}

// Confirms that the first move each refusal case is measured against is accepted as the method's
// own.
TEST_F(UebenFall, DieZuegeDerWeiterenVerfahrenAufEigenenWerten) {
  // The moves the refusals above are measured against are the methods' own.
  const std::pair<char, Stellenpaar> faelle[] = {
      {'K', {1, 2}}, {'O', {1, 2}}, {'N', {1, 2}}, {'L', {1, 4}}, {'P', {1, 3}}};
  for (const auto& [verfahren, zug] : faelle) {
    Beginnen(UebenModus::SelbstSortieren, verfahren, Fuellung::Eigene);
    EXPECT_TRUE(ueben.Zug(zug.first, zug.second).ausgefuehrt) << verfahren;
  }
}

// Snapshots the display, the cells and the comparison count before the move, because a refused
// move must leave all of them unchanged.
void UebenFall::Ablehnen(const Fehlzugfall& fall) {
  const DemoAnzeige bild = demo.Anzeige();
  const DemoFeld feld = demo.Feld;
  const int32_t vergleiche = demo.Vergleiche;
  const Ueben::Zugantwort antwort = ueben.Zug(fall.zug.first, fall.zug.second);
  EXPECT_FALSE(antwort.ausgefuehrt) << fall.verfahren << fall.zug.first << fall.zug.second;
  EXPECT_EQ(antwort.satz, fall.satz) << fall.verfahren << fall.zug.first << fall.zug.second;
  // One failed try, counted since the last start.
  EXPECT_EQ(ueben.Fehlversuche(), 1);
  EXPECT_EQ(demo.Anzeige(), bild);
  EXPECT_EQ(demo.Feld.zellen, feld.zellen);
  EXPECT_EQ(demo.Vergleiche, vergleiche);
  // The refusal reaches the pupil through the returned sentence only; the transcript gets no line.
  EXPECT_TRUE(fenster.Protokoll().empty());
}

TEST_F(UebenFall, DieErstenZuegeAufAbsteigendenWerten) {
  // 80 ... 10: Bubble-Sort moves the 80 up pair by pair, Selection-Sort
  // exchanges from both ends. The insertions move each element one place on
  // and put the held one at the front: (i-1, i), ..., (1, 2), (V, 1) for each
  // i; Shell-Sort does so along 1, 4, 7 first. Heap-Sort's field is a heap
  // already: the root goes to the end, then the larger child moves up.
  std::vector<Stellenpaar> einfuegen;
  // For each i this adds i moves: i - 1 shifts right to left, then V into place 1. For i = 3 these
  // are (2, 3), (1, 2) and (-1, 1). Over i from 2 to 8 that makes 35 moves.
  for (int32_t i = 2; i <= 8; ++i) {
    for (int32_t j = i - 1; j >= 1; --j) einfuegen.emplace_back(j, j + 1);
    einfuegen.emplace_back(-1, 1);
  }
  const std::pair<char, std::vector<Stellenpaar>> faelle[] = {
      {'B', {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {1, 2}}},
      {'S', {{1, 8}, {2, 7}, {3, 6}, {4, 5}}},
      {'I', einfuegen},
      {'O', einfuegen},
      {'N', einfuegen},
      {'L', {{1, 4}, {-1, 1}, {4, 7}, {1, 4}, {-1, 1}}},
      {'P', {{1, 8}, {1, 2}, {2, 4}, {1, 7}, {1, 3}, {3, 6}}},
  };
  for (const auto& [verfahren, zuege] : faelle) {
    Beginnen(UebenModus::SelbstSortieren, verfahren, Fuellung::Absteigend);
    for (const Stellenpaar& zug : zuege) {
      EXPECT_TRUE(ueben.Zug(zug.first, zug.second).ausgefuehrt)
          << verfahren << zug.first << zug.second;
    }
    // Only Selection-Sort's four exchanges and the 35 insertion moves sort the whole field; the
    // other lists cover just the first moves, so only these two cases check the finish.
    if (verfahren == 'S' || zuege == einfuegen) {
      EXPECT_TRUE(demo.Fertig) << verfahren;
      // With no refusal and no hint, the final sentence counts exactly the moves just played, for
      // example 4 for Selection-Sort.
      EXPECT_EQ(fenster.meldung.back(), "Sortiert mit " + std::to_string(zuege.size()) +
                                            " eigenen Zügen, 0 Fehlversuchen und 0 Tipps");
    }
  }
}

// Each method asks for its move in its own verb: the insertions shift an
// element or put the held one into its place, Heap-Sort moves a child up or
// the root to the end.
TEST_F(UebenFall, DieFrageNenntDenZugDesVerfahrens) {
  const std::pair<char, const char*> faelle[] = {
      {'B', "Welche zwei Elemente tauscht Bubble-Sort als Nächstes?"},
      {'K', "Welche zwei Elemente tauscht Shaker-Sort als Nächstes?"},
      {'I', "Welches Element verschiebt Insertion-Sort als Nächstes, und wohin?"},
      {'O', "Welches Element verschiebt Einfügen ohne Marke als Nächstes, und wohin?"},
      {'N', "Welches Element verschiebt Binäres Einfügen als Nächstes, und wohin?"},
      {'L', "Welches Element verschiebt Shell-Sort als Nächstes, und wohin?"},
      {'P',
       "Welches Element bewegt Heap-Sort als Nächstes wohin: ein Kind in die Lücke oder die "
       "Wurzel ans Ende?"},
  };
  for (const auto& [verfahren, frage] : faelle) {
    // The question text names the method's kind of move, not the values, so the random fill is
    // enough.
    Beginnen(UebenModus::SelbstSortieren, verfahren, Fuellung::Zufall);
    EXPECT_EQ(ueben.Ansicht().frage, frage) << verfahren;
  }
}

TEST_F(UebenFall, TippZeigtDenNaechstenVergleichUndZaehlt) {
  Beginnen(UebenModus::SelbstSortieren, 'S', Fuellung::Eigene);
  // The display is kept to show that a hint only tells and moves nothing.
  const DemoAnzeige bild = demo.Anzeige();
  EXPECT_EQ(ueben.Tipp(), "Tipp: Selection-Sort vergleicht als Nächstes die Elemente V und 2");
  EXPECT_EQ(ueben.Tipps(), 1);
  EXPECT_EQ(demo.Anzeige(), bild);
  EXPECT_TRUE(fenster.Protokoll().empty());
  // The pair 1, 2 is not Selection-Sort's next move, so this try is refused and becomes the one
  // failed try of the final sentence.
  ueben.Zug(1, 2);
  ASSERT_TRUE(ueben.Zug(1, 5).ausgefuehrt);
  // Plays the planned moves until the field is sorted; the cap of 100 stops a run that never
  // finishes.
  for (int n = 0; n < 100 && !demo.Fertig;) {
    const std::optional<Ueben::Zugplan> plan = ueben.NaechsterZug();
    ASSERT_TRUE(plan);
    ueben.Zug(plan->paar.first, plan->paar.second);
    ++n;
  }
  // With a count of 1 the final sentence uses the singular forms "Fehlversuch" and "Tipp".
  EXPECT_EQ(fenster.meldung.back(), "Sortiert mit " + std::to_string(ueben.EigeneZuege()) +
                                        " eigenen Zügen, 1 Fehlversuch und 1 Tipp");
}

TEST_F(UebenFall, SchrittZurueckNimmtDenLetztenEigenenZug) {
  Beginnen(UebenModus::SelbstSortieren, 'B', Fuellung::Absteigend);
  ASSERT_TRUE(ueben.Zug(1, 2).ausgefuehrt);
  // The state after the first move, which the step back must restore along with the assignment
  // count.
  const DemoAnzeige bild = demo.Anzeige();
  const int32_t zuweisungen = demo.Zuweisungen;
  ASSERT_TRUE(ueben.Zug(2, 3).ausgefuehrt);
  EXPECT_EQ(ueben.EigeneZuege(), 2);
  ueben.Zurueck();
  EXPECT_EQ(ueben.EigeneZuege(), 1);
  EXPECT_EQ(demo.Anzeige(), bild);
  EXPECT_EQ(demo.Zuweisungen, zuweisungen);
  // After the step back the undone move is due again and is accepted a second time.
  EXPECT_TRUE(ueben.Zug(2, 3).ausgefuehrt);
}

TEST_F(UebenFall, VorhersagenFragtPaarUndErgebnisMitDenSaetzenDerErzaehlung) {
  Beginnen(UebenModus::Vorhersagen, 'B', Fuellung::Absteigend);
  // The start has shown the first comparison already: only its outcome is asked.
  ASSERT_EQ(ueben.Frage().art, UebenFrage::Art::Ergebnis);
  EXPECT_EQ(ueben.FrageText(), "Was ergibt der Vergleich?");
  EXPECT_EQ(ueben.Frage().antworten,
            (std::vector<std::string>{"Tausch der Elemente 1 und 2",
                                      "Kein Tausch der Elemente 1 und 2"}));
  EXPECT_FALSE(ueben.WeiterErlaubt());
  // Answer 1 is "Kein Tausch", which is wrong on a descending field. The message states the
  // outcome first and then the answer that was chosen.
  EXPECT_FALSE(ueben.ErgebnisAntworten(1));
  EXPECT_EQ(fenster.meldung,
            (Zeilen{"Tausch der Elemente 1 und 2",
                    "Falsch: gewählt hattest du „Kein Tausch der Elemente 1 und 2“."}));
  EXPECT_EQ(ueben.Punktestand(), "Richtig: 0 von 1");
  // The two thirds of the exchange ask nothing; then the next pair.
  ueben.Weiter();
  // The exchange goes through V in thirds; the two that follow the answer ask nothing, so they
  // take plain presses of OK.
  ueben.Weiter();
  ASSERT_EQ(ueben.Frage().art, UebenFrage::Art::Paar);
  EXPECT_EQ(ueben.FrageText(), "Welche zwei Elemente werden als Nächstes verglichen?");
  // The pair may be named in either order: 3, 2 counts as the pair 2, 3.
  EXPECT_TRUE(ueben.PaarAntworten(3, 2));
  EXPECT_EQ(fenster.meldung, (Zeilen{"Vergleich der Elemente 2 und 3", "Richtig."}));
  EXPECT_EQ(ueben.Punktestand(), "Richtig: 1 von 2");
}

TEST_F(UebenFall, OhneUebenBleibtOkWieBisher) {
  // With practice off, no question is asked and OK runs the engine step as before; the first step
  // of this Quick-Sort run makes no comparison.
  Beginnen(UebenModus::Aus, 'Q', Fuellung::SchlechtesterFall);
  EXPECT_EQ(ueben.Frage().art, UebenFrage::Art::Keine);
  EXPECT_TRUE(ueben.WeiterErlaubt());
  ueben.Weiter();
  EXPECT_EQ(demo.Vergleiche, 0);
  EXPECT_FALSE(fenster.Protokoll().empty());
}

// A refusal, a hint or a pick belongs to the step it was given at: the step
// back, a new start and the abort take it with them.
TEST_F(UebenFall, AblehnungTippUndWahlGehenMitIhremSchritt) {
  const std::string frage = "Welche zwei Elemente tauscht Bubble-Sort als Nächstes?";
  // Two ways to leave the step at which something was given; the abort is checked after the loop.
  const std::pair<const char*, std::function<void()>> wege[] = {
      {"step back", [this] { ueben.Zurueck(); }},
      {"new start",
       [this] {
         Fuellen(Fuellung::Absteigend);
         Starten('B');
         ueben.Begonnen();
       }},
  };
  // For each way, three kinds of last input are tried: a hint, two picks forming the move 1, 3,
  // which is not the next one, and a single pick.
  for (const auto& [was, weg] : wege) {
    Beginnen(UebenModus::SelbstSortieren, 'B', Fuellung::Absteigend);
    ASSERT_TRUE(ueben.Zug(1, 2).ausgefuehrt);
    for (const std::function<void(Ueben&)>& zuletzt :
         std::vector<std::function<void(Ueben&)>>{[](Ueben& u) { u.TippVerlangen(); },
                                                  [](Ueben& u) {
                                                    u.Waehlen(1);
                                                    u.Waehlen(3);
                                                  },
                                                  [](Ueben& u) { u.Waehlen(4); }}) {
      // Both ways undo the move just made, so it is played again to put each input at the same
      // step.
      if (ueben.EigeneZuege() == 0) {
        ASSERT_TRUE(ueben.Zug(1, 2).ausgefuehrt);
      }
      zuletzt(ueben);
      // The input must first change what is shown, or the check after the way proves nothing.
      ASSERT_NE(ueben.Ansicht().frage, frage) << was;
      weg();
      EXPECT_EQ(ueben.Ansicht().frage, frage) << was;
      EXPECT_EQ(ueben.Ansicht().balkenHinweis, frage + " Leertaste wählt dieses Element.") << was;
    }
  }
  // Aborted, nothing is asked and nothing of the last move is left.
  ueben.TippVerlangen();
  demo.Abbrechen();
  ueben.Beendet();
  EXPECT_EQ(ueben.Ansicht().frage, "");
}

// Where the pupil has to answer first, OK is held back and says why; where
// nothing is asked, it runs the step.
TEST_F(UebenFall, WeiterSagtWasZuerstGefragtIst) {
  // On a descending field the first outcome is an exchange, so answer 0, "J", is the right one.
  Beginnen(UebenModus::Vorhersagen, 'B', Fuellung::Absteigend);
  // WeiterVerweigern returns true while an answer is due and puts a note naming the question and
  // its keys in the question line.
  EXPECT_TRUE(ueben.WeiterVerweigern());
  EXPECT_EQ(ueben.Ansicht().frage,
            "Erst antworten: Was ergibt der Vergleich? J oder N wählt die Antwort.");
  EXPECT_EQ(demo.Vergleiche, 0);
  ASSERT_TRUE(ueben.Antworten(0));
  EXPECT_EQ(ueben.Ansicht().frage, "");
  EXPECT_FALSE(ueben.WeiterVerweigern());
  // The two thirds of the exchange need no answer, so OK runs them.
  ueben.Weiter();
  ueben.Weiter();
  ASSERT_EQ(ueben.Frage().art, UebenFrage::Art::Paar);
  EXPECT_TRUE(ueben.WeiterVerweigern());
  EXPECT_EQ(ueben.Ansicht().frage,
            "Erst antworten: Welche zwei Elemente werden als Nächstes verglichen? "
            "Zwei Balken oder ihre Ziffern wählen sie.");
  // The step back takes the note too.
  ueben.Zurueck();
  EXPECT_EQ(ueben.Ansicht().frage, "");

  Beginnen(UebenModus::SelbstSortieren, 'B', Fuellung::Absteigend);
  EXPECT_TRUE(ueben.WeiterVerweigern());
  EXPECT_EQ(ueben.Ansicht().frage,
            "Erst bist du am Zug: Welche zwei Elemente tauscht Bubble-Sort als Nächstes? "
            "Zwei Balken oder ihre Ziffern wählen den Zug.");
  // Making the due move lifts the block, and the question line returns to the plain question
  // without a note.
  ASSERT_TRUE(ueben.Zug(1, 2).ausgefuehrt);
  EXPECT_EQ(ueben.Ansicht().frage, "Welche zwei Elemente tauscht Bubble-Sort als Nächstes?");

  // With practice off, OK is never held back.
  Beginnen(UebenModus::Aus, 'B', Fuellung::Absteigend);
  EXPECT_FALSE(ueben.WeiterVerweigern());
}

// ---- What the window shows, in words --------------------------------------------

TEST_F(UebenFall, SelbstSortierenZeigtFrageWahlAblehnungTippUndZugzaehler) {
  Beginnen(UebenModus::SelbstSortieren, 'B', Fuellung::Absteigend);
  const std::string frage = "Welche zwei Elemente tauscht Bubble-Sort als Nächstes?";
  // One step of the script: what is done, with its result as the success, and the question line
  // and score line expected afterwards.
  struct Schritt {
    const char* was;
    std::function<bool(Ueben&)> tun;
    std::string frage;
    std::string stand;
  };
  const Schritt schritte[] = {
      {"start", [](Ueben&) { return true; }, frage, "Eigene Züge: 0   Fehlversuche: 0   Tipps: 0"},
      {"first pick", [](Ueben& u) { return u.Waehlen(1); }, frage + "  Gewählt: 1",
       "Eigene Züge: 0   Fehlversuche: 0   Tipps: 0"},
      {"same bar again", [](Ueben& u) { return u.Waehlen(1); }, frage,
       "Eigene Züge: 0   Fehlversuche: 0   Tipps: 0"},
      {"V picked", [](Ueben& u) { return u.Waehlen(-1); }, frage + "  Gewählt: V",
       "Eigene Züge: 0   Fehlversuche: 0   Tipps: 0"},
      {"refused", [](Ueben& u) { return u.Waehlen(3); },
       "Sortiert werden nur die Elemente 1 bis 8, V und H füllt Bubble-Sort selbst",
       "Eigene Züge: 0   Fehlversuche: 1   Tipps: 0"},
      {"hint", [](Ueben& u) { return u.TippVerlangen(); },
       "Tipp: Bubble-Sort vergleicht als Nächstes die Elemente 1 und 2",
       "Eigene Züge: 0   Fehlversuche: 1   Tipps: 1"},
      {"pick under the hint", [](Ueben& u) { return u.Waehlen(2); },
       "Tipp: Bubble-Sort vergleicht als Nächstes die Elemente 1 und 2  Gewählt: 2",
       "Eigene Züge: 0   Fehlversuche: 1   Tipps: 1"},
      {"the move", [](Ueben& u) { return u.Waehlen(1); }, frage,
       "Eigene Züge: 1   Fehlversuche: 1   Tipps: 1"},
      {"no outcome is asked", [](Ueben& u) { return !u.Antworten(0); }, frage,
       "Eigene Züge: 1   Fehlversuche: 1   Tipps: 1"},
  };
  for (const Schritt& schritt : schritte) {
    ASSERT_TRUE(schritt.tun(ueben)) << schritt.was;
    const UebenAnsicht ansicht = ueben.Ansicht();
    EXPECT_EQ(ansicht.frage, schritt.frage) << schritt.was;
    EXPECT_EQ(ansicht.stand, schritt.stand) << schritt.was;
    // The bar hint always repeats the current question line, whatever the pick, the refusal or the
    // hint.
    EXPECT_EQ(ansicht.balkenHinweis, schritt.frage + " Leertaste wählt dieses Element.")
        << schritt.was;
    EXPECT_TRUE(ansicht.antworten.empty()) << schritt.was;
    EXPECT_TRUE(ansicht.tipp) << schritt.was;
    EXPECT_TRUE(ansicht.tippMoeglich) << schritt.was;
  }
  EXPECT_EQ(ueben.Zugzaehler(), "Eigene Züge: 1   Fehlversuche: 1   Tipps: 1");

  // A switch of mode forgets the pick and the hint; there and back, the question is asked again.
  ASSERT_TRUE(ueben.Waehlen(4));
  ueben.TippVerlangen();
  ueben.ModusSetzen(UebenModus::Vorhersagen);
  ueben.ModusSetzen(UebenModus::SelbstSortieren);
  EXPECT_EQ(ueben.Ansicht().frage, frage);
  EXPECT_EQ(ueben.Ansicht().stand, "Eigene Züge: 0   Fehlversuche: 0   Tipps: 0");
}

TEST_F(UebenFall, VorhersagenZeigtDieAntwortenMitIhrenTasten) {
  Beginnen(UebenModus::Vorhersagen, 'B', Fuellung::Absteigend);
  UebenAnsicht ansicht = ueben.Ansicht();
  EXPECT_EQ(ansicht.frage, "Was ergibt der Vergleich?");
  EXPECT_EQ(ansicht.stand, "Richtig: 0 von 0");
  // Each outcome is prefixed with its key, J for answer 0 and N for answer 1; the names repeat it
  // as "Antwort J" and "Antwort N".
  EXPECT_EQ(ansicht.antworten, (std::vector<std::string>{"J: Tausch der Elemente 1 und 2",
                                                         "N: Kein Tausch der Elemente 1 und 2"}));
  EXPECT_EQ(ansicht.antwortNamen,
            (std::vector<std::string>{"Antwort J: Tausch der Elemente 1 und 2",
                                      "Antwort N: Kein Tausch der Elemente 1 und 2"}));
  EXPECT_FALSE(ansicht.tipp);
  // An outcome is no pair: no bar to pick, nor a hint.
  EXPECT_EQ(ansicht.balkenHinweis, "");
  // An outcome question refuses both a bar pick and a hint, each returning false.
  EXPECT_FALSE(ueben.Waehlen(3));
  EXPECT_FALSE(ueben.TippVerlangen());

  // Answer 0, the exchange, is right here; the two presses then run the exchange's remaining
  // thirds up to the pair question.
  ASSERT_TRUE(ueben.Antworten(0));
  ueben.Weiter();
  ueben.Weiter();
  ansicht = ueben.Ansicht();
  EXPECT_EQ(ansicht.frage, "Welche zwei Elemente werden als Nächstes verglichen?");
  EXPECT_EQ(ansicht.stand, "Richtig: 1 von 1");
  EXPECT_TRUE(ansicht.antworten.empty());
  EXPECT_EQ(ansicht.balkenHinweis,
            "Welche zwei Elemente werden als Nächstes verglichen? Leertaste wählt dieses Element.");
  // A pair question takes bar picks and shows each pick behind the question, but refuses an
  // outcome answer.
  ASSERT_TRUE(ueben.Waehlen(5));
  EXPECT_EQ(ueben.Ansicht().frage,
            "Welche zwei Elemente werden als Nächstes verglichen?  Gewählt: 5");
  EXPECT_FALSE(ueben.Antworten(0));
}

TEST_F(UebenFall, OhneUebenZeigtNichtsUndNimmtNichtsAn) {
  // With practice off, every view field stays empty, and picks, answers and hints are all refused
  // without being counted.
  Beginnen(UebenModus::Aus, 'S', Fuellung::Absteigend);
  const UebenAnsicht ansicht = ueben.Ansicht();
  EXPECT_EQ(ansicht.frage, "");
  EXPECT_EQ(ansicht.stand, "");
  EXPECT_TRUE(ansicht.antworten.empty());
  EXPECT_FALSE(ansicht.tipp);
  EXPECT_EQ(ansicht.balkenHinweis, "");
  EXPECT_FALSE(ueben.Waehlen(1));
  EXPECT_FALSE(ueben.Antworten(0));
  EXPECT_FALSE(ueben.TippVerlangen());
  EXPECT_EQ(ueben.Tipps(), 0);
}

}  // namespace
