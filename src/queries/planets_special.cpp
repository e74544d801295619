// SPDX-License-Identifier: GPL-3.0-or-later
// The Jaimini reference points by their plain rules: Arudha and Upapada lagnas, and the
// Atmakaraka with its sign.
#include "engine/Functions.h"
#include "engine/planets.h"
#include "queries/SignLordTable.h"

namespace {

// The sign as far from sign s as s is from the reference sign.
int PadaOf(int reference, int s) { return Functions::WrapSign(Functions::WrapSign(s - reference) + s); }

}  // namespace

int clsPlanets::FindAroodhaLagna() const {
  const int lagna = Sign(0);
  return PadaOf(lagna, Sign(PlanetSignLord(0)));
}

int clsPlanets::FindUpaPadaLagna() const {
  const int twelfth = Functions::WrapSign(Sign(0) + 11);
  return PadaOf(twelfth, Sign(SignLordTable::LordOfSign(twelfth)));
}

int clsPlanets::AtmaKaraka() const {
  // Full fractions decide: rounding the running best would let Mercury at 25.3 beat the
  // Sun at 25.4.
  int karaka = 0;
  double best = 0.0;
  for (int body = 1; body <= 7; ++body) {
    const double degree = Functions::WrapDegreeInSign(LysPlnt(body));
    if (degree > best) {
      best = degree;
      karaka = body;
    }
  }
  return karaka;
}

int clsPlanets::AtmaKarakaSign() const { return Sign(AtmaKaraka()); }
