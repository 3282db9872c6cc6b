// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLifo: a last-in-first-out stack of value objects that owns what it holds, with its own file.
#include <cstdint>
#include <memory>
#include <string>

#include "lib/baseclss.h"

// One link of the chain, from the top down. Supplies none of the base operations.
class TLifoNode : public TBase {
 public:
  explicit TLifoNode(std::unique_ptr<TBase> element);
  // Unlinks the nodes below one by one, so a long chain does not recurse.
  ~TLifoNode() override;
  TLifoNode(const TLifoNode&) = delete;
  TLifoNode& operator=(const TLifoNode&) = delete;

  static std::unique_ptr<TLifoNode> Create(std::unique_ptr<TBase> element);
  const char* ClassName() const override { return "TLifoNode"; }

  std::unique_ptr<TBase> element;
  std::unique_ptr<TLifoNode> next;  // the node below; none at the bottom
};

class TLifo : public TBase {
 public:
  static constexpr uint16_t kKapazitaet = 65535;
  // Buffer of the value writer and reader of save and load.
  static constexpr std::size_t kPuffergroesse = 4000;

  TLifo() = default;
  ~TLifo() override;
  TLifo(const TLifo&) = delete;
  TLifo& operator=(const TLifo&) = delete;

  static std::unique_ptr<TLifo> Create() { return std::make_unique<TLifo>(); }
  const char* ClassName() const override { return "TLifo"; }

  // Takes the element and returns nullptr. A full stack reports "Überlauf" and hands the element
  // back to the caller. A null element is nothing to push.
  std::unique_ptr<TBase> push(std::unique_ptr<TBase> element);
  // The top element, lent: it stays owned by the stack and dies with pop. nullptr when empty.
  TBase* top() const;
  // Destroys the top element; nothing on an empty stack.
  void pop();
  bool empty() const { return itemCount == 0; }
  uint16_t count() const { return itemCount; }
  // writeValue on every element, from the top down.
  void write();
  // Writes the stack file: the count, then class name and value of each element, top first.
  // An existing file is replaced only when everything was written; on an error it stays as it was.
  void save(const std::string& dateiname);
  // Reads a stack file, emptying the stack first. After an error the stack holds exactly the
  // elements read completely before it.
  void load(const std::string& dateiname);
  // Deep copy in the same order; this stack keeps its elements.
  std::unique_ptr<TLifo> copy();
  std::unique_ptr<TBase> copy() const override;

 private:
  std::unique_ptr<TLifo> Kopieren() const;
  void Leeren();

  std::unique_ptr<TLifoNode> head;
  uint16_t itemCount = 0;
};
