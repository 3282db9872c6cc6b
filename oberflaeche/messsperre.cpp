// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/messsperre.h"

bool Messsperre::Belegen(Halter halter) {
  // The holder asking again gets true without a second signal; any other holder gets false.
  if (halter_ != Halter::Keiner) return halter_ == halter;
  halter_ = halter;
  emit Geaendert(halter_);
  return true;
}

void Messsperre::Freigeben(Halter halter) {
  if (halter_ != halter) return;
  halter_ = Halter::Keiner;
  emit Geaendert(halter_);
}
