// SPDX-License-Identifier: GPL-3.0-or-later
// The library's yoga rules by name: each group of rules is a table in the order the rule
// object lists them, and the groups follow one another in that order too.
#pragma once

#include <span>
#include <string_view>
#include <vector>

class clsPlanets;

namespace YogaLibrary {

using RuleTest = bool (*)(const clsPlanets&);

struct LibraryRule {
  std::string_view name;
  RuleTest holds;
};

// The groups, each in its own source.
std::span<const LibraryRule> MindAndKinYogas();
std::span<const LibraryRule> DeceitAndCurseYogas();
std::span<const LibraryRule> ProgenyYogas();
std::span<const LibraryRule> IntellectAndSpouseYogas();
std::span<const LibraryRule> DiseaseYogas();
std::span<const LibraryRule> ArgalaAndNamedYogas();
std::span<const LibraryRule> RoyalYogas();
std::span<const LibraryRule> LongevityYogas();
std::span<const LibraryRule> SovereigntyYogas();
std::span<const LibraryRule> AfflictionAndFortuneYogas();
std::span<const LibraryRule> NabhashaYogas();
std::span<const LibraryRule> RajaYogas();
std::span<const LibraryRule> JaiminiYogas();
std::span<const LibraryRule> VehicleYogas();
std::span<const LibraryRule> NumberedWealthYogas();
std::span<const LibraryRule> WealthLossYogas();
std::span<const LibraryRule> GreatWealthYogas();
std::span<const LibraryRule> TraitYogas();

// Every group, in order.
const std::vector<std::span<const LibraryRule>>& AllGroups();
// The rule of that name; nothing for a name no group holds.
const LibraryRule* FindRule(std::string_view name);
// The rule of that name read on the chart, for a rule that asks another; a name no group
// holds throws std::invalid_argument.
bool Read(const clsPlanets& chart, std::string_view name);

}  // namespace YogaLibrary
