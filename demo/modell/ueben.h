// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice on the demonstration: the pupil predicts the next comparison and
// its outcome ("Vorhersagen"), or carries out the method's moves ("Selbst
// sortieren"). Every answer comes from the engines themselves: the next
// presses are tried on the model and taken back, so practice can never
// disagree with the demonstration, and a method added to the table gets both
// modes as it is.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class tsortdemo;
struct Einzelzug;

enum class UebenModus : uint8_t { Aus, Vorhersagen, SelbstSortieren };

// Two positions of the field: -1 V, 0 H, 1..8 the elements.
using Stellenpaar = std::pair<int32_t, int32_t>;

struct UebenFrage {
  enum class Art : uint8_t { Keine, Paar, Ergebnis };
  Art art = Art::Keine;
  // Paar: the right answer; Ergebnis: the pair being compared.
  Stellenpaar paar{0, 0};
  // Ergebnis: what the narration says for each outcome, the J answer first.
  std::vector<std::string> antworten;
  // Ergebnis: the answer the engine will give.
  size_t richtig = 0;
};

// What the window shows of the practice, in words; an empty text is hidden.
struct UebenAnsicht {
  std::string frage;  // the question, or why a move was refused, with the bar picked so far
  std::string stand;  // the running score
  // The two answers of an outcome question as their buttons read them
  // ("J: …", "N: …") and as a screen reader names them; empty without one.
  std::vector<std::string> antworten;
  std::vector<std::string> antwortNamen;
  bool tipp = false;          // the hint is offered (Selbst sortieren)
  bool tippMoeglich = false;  // and a demonstration runs for it
  // What a bar tells a screen reader while a bar may be picked; empty otherwise.
  std::string balkenHinweis;
};

// One press as a trial run sees it.
struct Pressenbild {
  int32_t vergleiche = 0;             // comparisons it counted
  std::vector<int32_t> rot;           // positions it drew red, each once, in order
  std::vector<std::string> zeilen;    // the narration it left
  std::array<uint8_t, 8> elemente{};  // elements 1..8 afterwards
  int32_t meldung = 0;                // the message it wrote (0: none)
  std::array<int32_t, 3> stellen{};   // and that message's positions
};

class Ueben {
 public:
  explicit Ueben(tsortdemo& demo);

  // Switching starts the points and moves anew.
  void ModusSetzen(UebenModus modus);
  UebenModus Modus() const { return modus_; }
  // A demonstration was started: points and moves begin anew.
  void Begonnen();
  // The demonstration was abandoned or cleared: nothing left to ask.
  void Beendet();
  // A demonstration runs or shows its final message under practice.
  bool Aktiv() const { return aktiv_; }

  // Vorhersagen.
  const UebenFrage& Frage() const { return frage_; }
  // The open question in words, or empty.
  std::string FrageText() const;
  // The pupil's answers; true when right. The step runs either way.
  bool PaarAntworten(int32_t a, int32_t b);
  bool ErgebnisAntworten(size_t antwort);
  int32_t Richtige() const;
  int32_t Gefragt() const;
  std::string Punktestand() const;  // "Richtig: 7 von 9"

  // Whether OK may be pressed now: not while a question is open, and in
  // Selbst sortieren only when the method has no move left.
  bool WeiterErlaubt();
  // OK, or the press that clears the window after the final message.
  void Weiter();
  // OK or Enter while WeiterErlaubt() holds it back: when an answer or a
  // move is awaited, the question line says so first; false when none is.
  bool WeiterVerweigern();
  // The step back: the last press with its point, or the pupil's last move.
  void Zurueck();

  // Selbst sortieren. a and b are the two places the pupil picked.
  struct Zugantwort {
    bool ausgefuehrt = false;
    std::string satz;  // why not, when refused
  };
  Zugantwort Zug(int32_t a, int32_t b);
  // Which two elements the method compares next; counted.
  std::string Tipp();
  // "Sortiert mit 12 eigenen Zügen, 2 Fehlversuchen und 1 Tipp"
  std::string Zugstand() const;
  int32_t EigeneZuege() const;
  int32_t Fehlversuche() const { return fehlversuche_; }
  int32_t Tipps() const { return tipps_; }

  // "Eigene Züge: 3   Fehlversuche: 1   Tipps: 2"
  std::string Zugzaehler() const;

  // The window's side; each returns false when it meant nothing now.
  // A bar clicked or picked by its key (-1 V, 0 H, 1..8): the first pick is
  // remembered, the same bar again takes it back, a second bar answers the
  // pair question or is the pupil's move.
  bool Waehlen(int32_t stelle);
  // J (0) or N (1), while an outcome is asked.
  bool Antworten(size_t antwort);
  // The hint button or F1: while the pupil sorts a running demonstration,
  // the hint is shown in place of the question.
  bool TippVerlangen();
  // Whether a bar may be picked now: a pair is asked, or the pupil sorts.
  bool WahlErwartet() const;
  // Everything the window shows of the practice now.
  UebenAnsicht Ansicht() const;

  // What the engines will do, tried on the model and taken back.
  std::optional<Stellenpaar> NaechsterVergleich();
  struct Zugplan {
    int32_t pressen = 0;     // presses up to and including the move
    Stellenpaar paar{0, 0};  // the first and the last place it changes
    // Presses before the move, which run on their own (comparisons); a
    // refused move is judged where the method makes its own.
    int32_t davor = 0;
  };
  std::optional<Zugplan> NaechsterZug();

 private:
  struct Presse {
    int32_t gruppe;
    int32_t gefragt;
    int32_t richtig;
    bool zug;
    std::vector<int32_t> rot;
  };
  std::vector<Pressenbild> Vorschau(int32_t hoechstens,
                                    const std::function<bool(const Pressenbild&)>& halt,
                                    const std::function<void(tsortdemo&)>& vorher = {});
  bool Laeuft() const;
  void Druecken(int32_t gruppe, int32_t gefragt, int32_t richtig, bool zug);
  void Abschliessen();
  std::optional<Stellenpaar> ZuletztRot() const;
  void FrageStellen();
  void ErgebnisFrage(Stellenpaar paar);
  void ZuEndeOhneZug(int32_t gruppe);
  std::string Ablehnungssatz(Stellenpaar paar, const std::optional<Zugplan>& plan) const;
  std::optional<Zugplan> NaechsterEinzelzug(std::span<const Einzelzug> zuege);
  // Selbst sortieren's question, in the method's own verb.
  std::string Zugfrage() const;
  // Points and moves begin anew in the present mode.
  void Neubeginn();
  // A bar picked and the last refusal, hint or note belong to the step they
  // were given at: whatever changes the step forgets them.
  void Vergessen();

  tsortdemo& demo_;
  UebenModus modus_ = UebenModus::Aus;
  bool aktiv_ = false;
  UebenFrage frage_;
  // The presses made through practice, the newest last, as the step back has them.
  std::vector<Presse> pressen_;
  int32_t gruppen_ = 0;
  int32_t fehlversuche_ = 0;
  int32_t tipps_ = 0;
  std::optional<int32_t> ersteWahl_;  // the bar picked first, waiting for the second
  std::string rueckmeldung_;  // the last refusal, hint or note, shown instead of the question
};
