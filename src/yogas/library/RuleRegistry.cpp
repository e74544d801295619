// SPDX-License-Identifier: GPL-3.0-or-later
#include "yogas/library/RuleRegistry.h"

#include <stdexcept>
#include <string>

namespace YogaLibrary {

// The list is built on the first call and kept for the run, so it does not depend on the order in
// which source files are initialised.
const std::vector<std::span<const LibraryRule>>& AllGroups() {
  static const std::vector<std::span<const LibraryRule>> groups = {
      MindAndKinYogas(),
      DeceitAndCurseYogas(),
      ProgenyYogas(),
      IntellectAndSpouseYogas(),
      DiseaseYogas(),
      ArgalaAndNamedYogas(),
      RoyalYogas(),
      LongevityYogas(),
      SovereigntyYogas(),
      AfflictionAndFortuneYogas(),
      NabhashaYogas(),
      RajaYogas(),
      JaiminiYogas(),
      VehicleYogas(),
      NumberedWealthYogas(),
      WealthLossYogas(),
      GreatWealthYogas(),
      TraitYogas(),
  };
  return groups;
}

// A linear search in group order: if two groups held the same name, the earlier one would win. The
// pointer leads into the group's own table.
const LibraryRule* FindRule(std::string_view name) {
  for (const auto& group : AllGroups()) {
    for (const LibraryRule& rule : group) {
      if (rule.name == name) return &rule;
    }
  }
  return nullptr;
}

bool Read(const clsPlanets& chart, std::string_view name) {
  const LibraryRule* rule = FindRule(name);
  // Throwing keeps a misspelt name from passing for a yoga that does not hold.
  if (rule == nullptr) throw std::invalid_argument("no yoga rule is named " + std::string(name));
  return rule->holds(chart);
}

}  // namespace YogaLibrary
