// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command line needs of the operating system: whether standard error
// is a terminal, and the stop signals. The one place that speaks POSIX; where
// there is none, standard error counts as no terminal and only Ctrl+C is caught.
bool FehlerausgabeIstTerminal();

// While it lives, Ctrl+C, SIGTERM (as `timeout` and a shutdown send) and SIGHUP
// (a closed terminal) call abbrechen from the signal handler (so it may only
// store to an atomic) and say on standard error that the series stops after
// its running sort; a second stop signal ends the program at once. Only one
// may live at a time.
class Stoppsignale {
 public:
  explicit Stoppsignale(void (*abbrechen)());
  ~Stoppsignale();
  Stoppsignale(const Stoppsignale&) = delete;
  Stoppsignale& operator=(const Stoppsignale&) = delete;

  // The exit status the signal that came asks for, as a shell reports one that
  // ended a program (128 + its number: 130, 143, 129); 0 when none came.
  int Status() const;
};
