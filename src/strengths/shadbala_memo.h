// SPDX-License-Identifier: GPL-3.0-or-later
// The members of clsShadBala whose texts a model computes once per planet.
#pragma once

#include "strengths/shadbala.h"

namespace ShadBalaMemo {
enum Member {
  SthanaPart = 0,  // with the part asked for as the option
  Dik,
  Drig,
  NataUnnata,
  Paksha,
  TriBhaga,
  Vara,
  Hora,
  Varsha,
  Maasa,
  Ayana,
  Yuddha,
  Kaala,
  Chesta,
};
}  // namespace ShadBalaMemo

template <typename Compute>
QString clsShadBala::Remember(int member, int option, int planet, Compute compute) {
  const auto key = std::make_tuple(member, option, planet);
  const auto found = remembered_.find(key);
  if (found != remembered_.end()) return found->second;
  QString text = compute();
  remembered_.emplace(key, text);
  return text;
}

template <typename Compute>
QString clsShadBala::Remember(int member, int planet, Compute compute) {
  return Remember(member, 0, planet, compute);
}
