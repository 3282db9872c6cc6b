// SPDX-License-Identifier: GPL-3.0-or-later
// The model's life and what it is handed: its window and its generator.
#include "demo/modell/demo.h"

#include <chrono>
#include <utility>

#include "demo/modell/historie.h"
#include "demo/modell/mitschrift.h"

tsortdemo::tsortdemo()
    : mitschrift_(std::make_unique<Mitschrift>(*this)),
      fenster_(mitschrift_.get()),
      eigenerZufall_(static_cast<std::minstd_rand::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

tsortdemo::~tsortdemo() = default;

void tsortdemo::FensterSetzen(DemoFenster* fenster) {
  mitschrift_->ZielSetzen(fenster);
}

const DemoAnzeige& tsortdemo::Anzeige() const {
  return mitschrift_->Bild();
}

void tsortdemo::ZufallSetzen(std::function<uint32_t(uint32_t)> zufall) {
  zufall_ = std::move(zufall);
}
