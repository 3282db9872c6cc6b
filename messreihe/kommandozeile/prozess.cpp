// SPDX-License-Identifier: GPL-3.0-or-later
#include "messreihe/kommandozeile/prozess.h"

#include <csignal>
#include <cstddef>

#if defined(__unix__) || defined(__APPLE__)
#define VELMORA_POSIX 1
#include <unistd.h>
#else
#define VELMORA_POSIX 0
#endif

namespace {

// Set by the constructor and cleared by the destructor. The handler calls it, so the function must
// do no more than a signal handler may.
void (*abbruchZiel)() = nullptr;
// The number of the signal that came, or 0 until one does. Status turns it into 128 plus that
// number, so SIGINT (2) gives 130.
volatile std::sig_atomic_t gekommen = 0;

constexpr int kSignale[] = {
    SIGINT,
#if VELMORA_POSIX
    SIGTERM,
    SIGHUP,
#endif
};

void Schreiben(const char* text, std::size_t laenge) {
#if VELMORA_POSIX
  [[maybe_unused]] const auto n = ::write(STDERR_FILENO, text, laenge);
#else
  (void)text;
  (void)laenge;
#endif
}

void Zuruecksetzen() {
  // Restoring the default action is what makes a second stop signal end the program at once,
  // instead of reaching the handler again.
  for (int s : kSignale) std::signal(s, SIG_DFL);
}

// Only what a signal handler may do: an atomic flag, write, and the default action again.
extern "C" void BeiStoppsignal(int signal) {
  gekommen = signal;
  // This comes first in the handler, so a second signal arriving while the handler still runs
  // already takes the default action.
  Zuruecksetzen();
  if (abbruchZiel) abbruchZiel();
  if (signal == SIGINT) {
    static const char kText[] =
        "\nAbbruch: der laufende Sortiervorgang wird noch beendet, dann wird das Gemessene "
        "geschrieben. Ein zweites Strg+C beendet sofort.\n";
    // sizeof minus 1 leaves the terminating null byte out of what is written.
    Schreiben(kText, sizeof kText - 1);
  } else {
    static const char kText[] =
        "\nAbbruch durch ein Signal: der laufende Sortiervorgang wird noch beendet, dann wird das "
        "Gemessene geschrieben.\n";
    Schreiben(kText, sizeof kText - 1);
  }
}

}  // namespace

bool FehlerausgabeIstTerminal() {
#if VELMORA_POSIX
  return ::isatty(STDERR_FILENO) == 1;
#else
  return false;
#endif
}

Stoppsignale::Stoppsignale(void (*abbrechen)()) {
  abbruchZiel = abbrechen;
  gekommen = 0;
  // Every signal in kSignale goes to the same handler; gekommen is zeroed first, so Status reports
  // only signals that come while this object lives.
  for (int s : kSignale) std::signal(s, BeiStoppsignal);
}

Stoppsignale::~Stoppsignale() {
  Zuruecksetzen();
  abbruchZiel = nullptr;
}

int Stoppsignale::Status() const {
  return gekommen == 0 ? 0 : 128 + gekommen;
}
