// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the step back keeps of each press.
#include <memory>
#include <tuple>
#include <type_traits>

#include "demo/modell/demo.h"
#include "lib/lifoclss.h"

// The fields a press may change besides the stack: cells, counters and the
// step machine. This list is the only place that names them; saving and
// restoring both go through it.
inline auto tsortdemo::ZustandFelder() {
  return std::tie(Feld, Zuweisungen, Vergleiche, Lauf, Grenze, Schritt, MinStelle, Links, Rechts,
                  LaufRechts, Fertig, Vertauscht, Verfahren, druckSchritt_, druckMeldung_,
                  druckStellen_);
}

namespace historie {
// The values behind a tuple of references.
template <typename... T>
std::tuple<std::remove_cvref_t<T>...> Werte(const std::tuple<T...>& felder) {
  return felder;
}
}  // namespace historie

struct tsortdemo::Stand {
  decltype(historie::Werte(std::declval<tsortdemo&>().ZustandFelder())) zustand;
  std::unique_ptr<TLifo> stapel;
  DemoAnzeige anzeige;
};
