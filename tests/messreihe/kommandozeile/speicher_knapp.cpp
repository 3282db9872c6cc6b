// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into velmora-messreihe by its test: malloc refuses requests of
// exactly VELMORA_MALLOC_VERWEIGERT bytes, as it does when memory runs out,
// and serves all others. Lets a test run out of memory at one chosen
// allocation (the chart's picture) instead of at a random one.
#include <cstddef>
#include <cstdlib>

extern "C" void* __libc_malloc(std::size_t groesse);

namespace {
std::size_t verweigert = static_cast<std::size_t>(-1);

__attribute__((constructor)) void Lesen() {
  const char* text = std::getenv("VELMORA_MALLOC_VERWEIGERT");
  if (text) verweigert = static_cast<std::size_t>(std::strtoull(text, nullptr, 10));
}
}  // namespace

extern "C" void* malloc(std::size_t groesse) {
  if (groesse == verweigert) return nullptr;
  return __libc_malloc(groesse);
}
