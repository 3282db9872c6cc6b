// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages the class library cannot show itself: the program installs handlers that put them in
// message boxes; without a window they go to standard error.
#include <functional>
#include <string>

using LibMeldung = std::function<void(const std::string& text)>;

// Handler for the stop message of a base operation that a class does not supply. When the handler
// returns, the library ends the process with a non-zero status, so control never gets back to the
// caller. A handler that throws lets its exception through instead; that keeps tests and the
// fuzzer in one process. An empty handler brings back the default, which writes the message to
// standard error.
void StopHandlerSetzen(LibMeldung h);

// Handler for a push refused by a full stack ("Überlauf"). The program goes on afterwards. An
// empty handler brings back the default, which writes "Überlauf" to standard error.
void UeberlaufHandlerSetzen(LibMeldung h);

// Shows the stop message and ends the program (see StopHandlerSetzen).
[[noreturn]] void ProgrammAbbrechen(const std::string& text);

// Shows "Überlauf" and returns.
void UeberlaufMelden();

// What a stop must not leave behind, such as a half-written temporary file: registered for as
// long as it is needed, and carried out by ProgrammAbbrechen before the stop message is shown
// (after it the process ends without running destructors).
class AbbruchAufraeumen {
 public:
  explicit AbbruchAufraeumen(std::function<void()> aufraeumen);
  ~AbbruchAufraeumen();
  AbbruchAufraeumen(const AbbruchAufraeumen&) = delete;
  AbbruchAufraeumen& operator=(const AbbruchAufraeumen&) = delete;

 private:
  friend void ProgrammAbbrechen(const std::string& text);
  std::function<void()> aufraeumen_;
};
