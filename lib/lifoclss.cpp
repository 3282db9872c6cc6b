// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/lifoclss.h"

#include <utility>

// --- TLifoNode

TLifoNode::TLifoNode(std::unique_ptr<TBase> element) : element(std::move(element)) {}

TLifoNode::~TLifoNode() {
  auto unten = std::move(next);
  while (unten) unten = std::move(unten->next);
}

std::unique_ptr<TLifoNode> TLifoNode::Create(std::unique_ptr<TBase> element) {
  return std::make_unique<TLifoNode>(std::move(element));
}

// --- TLifo

TLifo::~TLifo() {
  Leeren();
}

void TLifo::Leeren() {
  while (!empty()) pop();
}

std::unique_ptr<TBase> TLifo::push(std::unique_ptr<TBase> element) {
  if (!element) return nullptr;
  if (itemCount == kKapazitaet) {
    UeberlaufMelden();
    return element;
  }
  auto knoten = TLifoNode::Create(std::move(element));
  knoten->next = std::move(head);
  head = std::move(knoten);
  ++itemCount;
  return nullptr;
}

TBase* TLifo::top() const {
  return head ? head->element.get() : nullptr;
}

void TLifo::pop() {
  if (itemCount == 0) return;
  auto alt = std::move(head);
  head = std::move(alt->next);
  --itemCount;
}

void TLifo::write() {
  for (const TLifoNode* k = head.get(); k; k = k->next.get()) k->element->writeValue();
}

void TLifo::save(const std::string& dateiname) {
  TErsatzDatei datei(dateiname);
  TWriter writer(datei, kPuffergroesse);
  writer.WriteInteger(itemCount);
  for (const TLifoNode* k = head.get(); k; k = k->next.get()) {
    writer.WriteString(k->element->ClassName());
    k->element->saveValue(writer);
  }
  writer.FlushBuffer();
  datei.Uebernehmen();
}

void TLifo::load(const std::string& dateiname) {
  TFileStream datei(dateiname);
  // The chain is built afresh from the top, so old elements would be lost and miscounted.
  Leeren();
  TReader reader(datei, kPuffergroesse);
  const auto n = static_cast<uint16_t>(reader.ReadInteger());
  // Each element read goes below the one before it: the first in the file is the top.
  std::unique_ptr<TLifoNode>* ende = &head;
  for (uint16_t i = 0; i < n; ++i) {
    auto element = KlasseErzeugen(reader.ReadString());
    element->loadValue(reader);
    *ende = TLifoNode::Create(std::move(element));
    ende = &(*ende)->next;
    ++itemCount;
  }
}

std::unique_ptr<TLifo> TLifo::Kopieren() const {
  // Built from the top down by appending, so a long stack needs no recursion.
  auto ergebnis = Create();
  std::unique_ptr<TLifoNode>* ende = &ergebnis->head;
  for (const TLifoNode* k = head.get(); k; k = k->next.get()) {
    *ende = TLifoNode::Create(k->element->copy());
    ende = &(*ende)->next;
    ++ergebnis->itemCount;
  }
  return ergebnis;
}

std::unique_ptr<TLifo> TLifo::copy() {
  return Kopieren();
}

std::unique_ptr<TBase> TLifo::copy() const {
  return Kopieren();
}
