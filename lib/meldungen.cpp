#include "meldungen.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace {

void AufStandardfehler(const std::string& text) {
  std::cerr << text << std::endl;
}

LibMeldung& StopHandler() {
  static LibMeldung handler = AufStandardfehler;
  return handler;
}

LibMeldung& UeberlaufHandler() {
  static LibMeldung handler = AufStandardfehler;
  return handler;
}

}  // namespace

void StopHandlerSetzen(LibMeldung h) {
  StopHandler() = h ? std::move(h) : LibMeldung(AufStandardfehler);
}

void UeberlaufHandlerSetzen(LibMeldung h) {
  UeberlaufHandler() = h ? std::move(h) : LibMeldung(AufStandardfehler);
}

void ProgrammAbbrechen(const std::string& text) {
  StopHandler()(text);
  // The caller is in the middle of an operation that cannot go on, so no destructors and exit
  // handlers run on its half-built objects; only the output buffers are written out.
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

void UeberlaufMelden() {
  UeberlaufHandler()("Überlauf");
}
