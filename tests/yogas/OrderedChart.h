// SPDX-License-Identifier: GPL-3.0-or-later
// A short form of the rule-chart text for tables of many charts:
//
//   Ordered("Ari | Vir Vir Leo Leo Leo Leo Leo Leo", {"Ju=Leo/Ari", "Gu=0"})
//
// gives the Lagna's sign, then the places of the Sun, Mercury, Venus, Mars, Jupiter, Saturn,
// the Moon and Rahu, in that order; each change replaces a body's place or adds a token.
#pragma once

#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace yogatest {

inline std::string Ordered(std::string_view line, std::initializer_list<std::string_view> changes = {}) {
  static constexpr std::string_view kOrder[] = {"La", "|", "Su", "Me", "Ve", "Ma", "Ju", "Sa", "Mo", "Ra"};
  std::vector<std::pair<std::string, std::string>> places;
  std::istringstream words{std::string(line)};
  std::string word;
  size_t i = 0;
  while (words >> word) {
    if (i >= std::size(kOrder)) throw std::invalid_argument("too many places: " + std::string(line));
    if (kOrder[i] != "|") places.emplace_back(std::string(kOrder[i]), word);
    else if (word != "|") throw std::invalid_argument("the Lagna is followed by |: " + std::string(line));
    ++i;
  }
  if (i != std::size(kOrder)) throw std::invalid_argument("too few places: " + std::string(line));
  for (std::string_view change : changes) {
    const size_t equals = change.find('=');
    const std::string name(change.substr(0, equals));
    const std::string place(change.substr(equals == std::string_view::npos ? change.size() : equals + 1));
    bool replaced = false;
    for (auto& [body, where] : places) {
      if (body == name) {
        where = place;
        replaced = true;
      }
    }
    if (!replaced) places.emplace_back(name, place);
  }
  std::string text;
  for (const auto& [body, where] : places) text += (text.empty() ? "" : " ") + body + "=" + where;
  return text;
}

}  // namespace yogatest
