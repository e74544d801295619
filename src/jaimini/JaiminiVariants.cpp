// SPDX-License-Identifier: GPL-3.0-or-later
// The padas of the twelve houses by both rules, and the drekkana and navamsha signs by the
// methods of the Jaimini school beside the ordinary ones of the varga table.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "jaimini/JaiminiSystem.h"

namespace {

int LordOf(int sign) { return clsPlanets::SignLord(sign).value_or(0); }

// Somanath drekkana, by the 30-degree span (rows) and the third of it (columns) of a
// longitude folded into (0, 240]: odd signs count forward from their start, even signs back.
constexpr std::array<std::array<int, 3>, 8> kSomanathSigns{{
    {1, 2, 3},
    {12, 11, 10},
    {4, 5, 6},
    {9, 8, 7},
    {7, 8, 9},
    {6, 5, 4},
    {10, 11, 12},
    {3, 2, 1},
}};

int CyclicDrekkana(double longitude) { return static_cast<int>(std::floor(longitude / 10.0)) % 12 + 1; }

int SomanathDrekkana(double longitude) {
  const double x = Functions::WrapTo(longitude, 240.0);
  // A value on a boundary belongs to the part that ends there.
  const int part = std::clamp(static_cast<int>(std::ceil(x / 10.0)), 1, 24);
  return kSomanathSigns.at(static_cast<std::size_t>((part - 1) / 3)).at(static_cast<std::size_t>((part - 1) % 3));
}

}  // namespace

// ---- Padas ----

void clsJaiminiSystem::JaiminiPadaPopular() {
  const int lagna = Chart().Sign(0);
  for (int house = 1; house <= 12; ++house) {
    const int sign = Functions::WrapSign(lagna + house - 1);
    const int lordSign = Chart().Sign(LordOf(sign));
    PadaSignsPopular.at(static_cast<std::size_t>(house)) =
        Functions::WrapSign(lordSign + Functions::WrapSign(lordSign - sign));
  }
}

void clsJaiminiSystem::JaiminiPadaConditional() {
  const int lagna = Chart().Sign(0);
  for (int house = 1; house <= 12; ++house) {
    const int sign = Functions::WrapSign(lagna + house - 1);
    const int lordSign = Chart().Sign(LordOf(sign));
    int pada = Functions::WrapSign(lordSign + Functions::WrapSign(lordSign - sign));
    // Where plain counting falls back on the house itself, the 10th from it serves; where
    // it falls on the 7th from the house, the 4th.
    if (lordSign == sign || lordSign == Functions::WrapSign(sign + 6)) {
      pada = Functions::WrapSign(sign + 9);
    } else if (lordSign == Functions::WrapSign(sign + 3) || lordSign == Functions::WrapSign(sign + 9)) {
      pada = Functions::WrapSign(sign + 3);
    }
    PadaSignsConditional.at(static_cast<std::size_t>(house)) = pada;
  }
}

int clsJaiminiSystem::JaiminiPadaSign(int house, int kind) const {
  const auto& table = kind == 1 ? PadaSignsPopular : PadaSignsConditional;
  return table.at(static_cast<std::size_t>(house));
}

// ---- Drekkana and navamsha variants ----

void clsJaiminiSystem::SetDrekkanaSigns(int kind) {
  if (kind != 2 && kind != 3) return;
  for (int body = 0; body <= 9; ++body) {
    const double longitude = Chart().LysPlnt(body);
    DrekkanaSigns.at(static_cast<std::size_t>(body)) =
        kind == 2 ? CyclicDrekkana(longitude) : SomanathDrekkana(longitude);
  }
}

int clsJaiminiSystem::JmnDrkSign(int body, int kind) {
  SetDrekkanaSigns(kind);
  return DrekkanaSigns.at(static_cast<std::size_t>(body));
}

int clsJaiminiSystem::DrekkanaLagna(int kind) { return kind == 2 || kind == 3 ? JmnDrkSign(0, kind) : 0; }

int clsJaiminiSystem::kmNavSign(int body) const {
  if (body < 0 || body > 12) return 0;
  const int sign = Chart().Sign(body);
  const double degree = Chart().KrishAmsha(body);
  // A body at the very start of a sign reads 30 degrees: the first part. The small margin
  // keeps 3 deg 20 min itself in the part that begins there.
  const int part = degree >= 30.0 ? 1 : std::min(static_cast<int>(std::floor(degree * 3.0 / 10.0 + 1e-9)) + 1, 9);
  switch (sign) {
    case 1:
    case 9: return part;
    case 2:
    case 10: return Functions::WrapSign(13 - part);
    case 3:
    case 11: return Functions::WrapSign(part + 9);
    case 4:
    case 12: return Functions::WrapSign(4 - part);
    case 5: return Functions::WrapSign(part + 6);
    case 6: return Functions::WrapSign(7 - part);
    case 7: return Functions::WrapSign(part + 3);
    case 8: return Functions::WrapSign(10 - part);
    default: return 0;
  }
}

int clsJaiminiSystem::JaiminiNavamshSign(int body) const {
  return Chart().Person().SexValue() == 1 ? Chart().NavamshSign(body) : kmNavSign(body);
}

int clsJaiminiSystem::NavamshLagna(int kind) const {
  switch (kind) {
    case 1: return Chart().NavamshSign(0);
    case 2: return kmNavSign(0);
    default: return 0;
  }
}
