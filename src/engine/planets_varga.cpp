// SPDX-License-Identifier: GPL-3.0-or-later
// The varga table: the sign of the Lagna and of each body in the seventeen divisional
// charts, filled once per calculation and then only read.
#include <cmath>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace {

enum SignClass { Movable, Fixed, Dual };
enum Element { Fire, Earth, Air, Water };

int16_t Sign(int s) { return static_cast<int16_t>(Functions::WrapSign(s)); }
int Floor(double x) { return static_cast<int>(std::floor(x)); }

// Positions 1..17 in varga order (D1 D2 D3 D4 D7 D9 D10 D12 D16 D20 D24 D27 D30 D40 D45 D60
// D11) of a sidereal longitude in [0, 360).
std::array<int16_t, 18> VargaSigns(double longitude) {
  const double l = longitude;
  const int h = Floor(l / 30.0);  // 0..11
  const int s = h + 1;
  // The degree in the sign counts a boundary into the sign before: 30, not 0, at 30 Aries.
  const double d = Functions::WrapDegreeInSign(l);
  const double f = clsPlanets::FractionOf(l / 30.0);
  const bool odd = s % 2 == 1;
  const SignClass cls = static_cast<SignClass>((s - 1) % 3);
  const Element element = static_cast<Element>((s - 1) % 4);

  std::array<int16_t, 18> row{};
  row[1] = Sign(s);
  row[2] = (d <= 15) == odd ? 5 : 4;
  row[3] = Sign(d <= 10 ? s : d <= 20 ? s + 4 : s + 8);
  row[4] = Sign(d <= 7.5 ? s : d <= 15 ? s + 3 : d <= 22.5 ? s + 6 : s + 9);
  // D7, D9 and D16 count their parts from 0 Aries over the whole circle.
  row[5] = Sign(Floor(1.0 + 7.0 * l / 30.0));
  row[6] = Sign(Floor(1.0 + 9.0 * l / 30.0));
  const int tenth = Floor(f * 10.0);
  row[7] = Sign(h % 2 == 0 ? h + tenth + 1 : h + tenth + 9);
  row[8] = Sign(h + Floor(f * 12.0) + 1);
  row[9] = Sign(Floor(1.0 + 16.0 * (l / 30.0)));
  static const int kD20Start[] = {1, 9, 5};
  row[10] = Sign(Floor(d / 1.5) + kD20Start[cls]);
  row[11] = Sign(Floor(d / 1.25) + (odd ? 5 : 4));
  static const int kD27Start[] = {1, 4, 7, 10};
  row[12] = Sign(Floor(d / (30.0 / 27.0)) + kD27Start[element]);
  if (odd) {
    row[13] = d <= 5 ? 1 : d <= 10 ? 11 : d <= 18 ? 9 : d <= 25 ? 3 : 7;
  } else {
    row[13] = d <= 5 ? 2 : d <= 12 ? 6 : d <= 20 ? 12 : d <= 25 ? 10 : 8;
  }
  row[14] = Sign(Floor(d / (30.0 / 40.0)) + (odd ? 1 : 7));
  static const int kD45Start[] = {1, 5, 9};
  row[15] = Sign(Floor(d / (30.0 / 45.0)) + kD45Start[cls]);
  row[16] = Sign(s + Floor(2.0 * Functions::WrapTo(d, 6.0)));
  // D11 counts backwards from the sign before; at the last degree (d = 30) it reaches the
  // sign itself.
  row[17] = Sign(s - (Floor(d / (30.0 / 11.0)) + 1));
  return row;
}

}  // namespace

void clsPlanets::CalcVargaSigns(double longitude) { vargaRow_ = VargaSigns(longitude); }

void clsPlanets::FillVargaTable() {
  for (int body = 0; body <= 12; ++body) {
    CalcVargaSigns(Functions::WrapLongitude(LysPlnt(body)));
    for (int v = 1; v <= 17; ++v) vargaTable_[body][v] = vargaRow_[v];
  }
}

std::optional<int16_t> clsPlanets::PrediVarga(int body, int varga) const {
  return vargaTable_.at(static_cast<size_t>(body)).at(static_cast<size_t>(varga));
}
