// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/bibliotheksmeldungen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <utility>
#include <vector>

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

std::mutex& AufraeumerSperre() {
  static std::mutex sperre;
  return sperre;
}

std::vector<AbbruchAufraeumen*>& Aufraeumer() {
  static std::vector<AbbruchAufraeumen*> liste;
  return liste;
}

}  // namespace

void StopHandlerSetzen(LibMeldung h) {
  StopHandler() = h ? std::move(h) : LibMeldung(AufStandardfehler);
}

void UeberlaufHandlerSetzen(LibMeldung h) {
  UeberlaufHandler() = h ? std::move(h) : LibMeldung(AufStandardfehler);
}

AbbruchAufraeumen::AbbruchAufraeumen(std::function<void()> aufraeumen)
    : aufraeumen_(std::move(aufraeumen)) {
  std::lock_guard<std::mutex> sperre(AufraeumerSperre());
  Aufraeumer().push_back(this);
}

AbbruchAufraeumen::~AbbruchAufraeumen() {
  std::lock_guard<std::mutex> sperre(AufraeumerSperre());
  auto& liste = Aufraeumer();
  liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
}

void ProgrammAbbrechen(const std::string& text) {
  {
    // Newest first; each one runs once, so a handler that throws (tests) leaves the owners'
    // destructors nothing more to do.
    std::lock_guard<std::mutex> sperre(AufraeumerSperre());
    for (auto it = Aufraeumer().rbegin(); it != Aufraeumer().rend(); ++it) {
      auto aufraeumen = std::move((*it)->aufraeumen_);
      (*it)->aufraeumen_ = nullptr;
      if (aufraeumen) aufraeumen();
    }
  }
  StopHandler()(text);
  // The caller is in the middle of an operation that cannot go on, so no destructors and exit
  // handlers run on its half-built objects; only the output buffers are written out.
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

void UeberlaufMelden() {
  UeberlaufHandler()("Überlauf");
}
