// SPDX-License-Identifier: GPL-3.0-or-later
#include "muhurtha/MuhurthaCondition.h"

#include "muhurtha/clsMuhurtha.h"
#include "queries/ChartBodies.h"

namespace {

using namespace ChartBodies;
using Code = MuhurthaCondition::Code;

// Correct only while GIRLMOON is the last enumerator. A code appended after it without changing
// this line would fail the range check in Read and be treated as unknown.
constexpr int kCodeCount = static_cast<int>(Code::GIRLMOON) + 1;

// Bit n stands for body n, so numbers must lie in 0..12; bitset::set throws std::out_of_range
// beyond that.
std::bitset<13> Of(std::initializer_list<int> bodies) {
  std::bitset<13> set;
  for (const int body : bodies) set.set(static_cast<size_t>(body));
  return set;
}

}  // namespace

MuhurthaCondition MuhurthaCondition::Read(const QString& condition) {
  // Splitting keeps empty parts, so even an empty condition yields one part and first() is valid.
  const QStringList parts = condition.split(u':');
  MuhurthaCondition c;
  c.text = parts.first().toUpper();
  const qsizetype index = clsMuhurtha::ElementCodes().indexOf(c.text);
  // The position in ElementCodes() is cast straight to the enum, so both lists must keep the same
  // order. A word not found gives -1 and leaves code empty, with the text kept.
  if (index >= 0 && index < kCodeCount) c.code = static_cast<Code>(index);
  if (parts.size() == 2) {
    bool ok = false;
    const int value = parts[1].toInt(&ok);
    // toInt alone would accept "05" as 5; writing the number back and comparing the text rejects
    // it.
    if (ok && QString::number(value) == parts[1]) c.number = value;
  }
  return c;
}

std::vector<MuhurthaCondition> MuhurthaCondition::ReadAll(const QString& conditions) {
  std::vector<MuhurthaCondition> list;
  // Items are not trimmed: in "T:5, N:3" the second is looked up with its leading space.
  for (const QString& item : conditions.split(u',', Qt::SkipEmptyParts)) list.push_back(Read(item));
  return list;
}

// Each set must cover what the matching rule reads from the chart. YutiDoshaCheck, for example,
// compares six bodies with the Moon, hence seven here.
std::bitset<13> MuhurthaCondition::Bodies() const {
  if (!code) return {};
  switch (*code) {
    // The weekday, the clock, the Lagna and the sunrise need no body of the moment.
    case Code::D: case Code::D2: case Code::L: case Code::L2: case Code::RAHUKAAL: case Code::VISHDAY:
    case Code::DISHASHULA: case Code::VEDHANAK: case Code::EKARGALADOSHA: case Code::BOYSURYA:
    case Code::GIRLGURU: case Code::BOYMOON: case Code::GIRLMOON:
      return {};
    case Code::N: case Code::M12: case Code::TG: case Code::PH: case Code::MDIR:
      return Of({kMoon});
    case Code::M: case Code::MN: case Code::UTTARAYAN: case Code::EARTHSLEEPING: case Code::KHARMAAS:
      return Of({kSun});
    // The tithi and the karana are the Moon's distance from the Sun.
    case Code::T: case Code::KP: case Code::SP: case Code::RIKTABAD: case Code::YOGNIV: case Code::BHADRA:
    case Code::BHADRABAD: case Code::DP: case Code::DP2: case Code::TP: case Code::TP2: case Code::SD:
    case Code::SSD: case Code::VISHTITHI: case Code::PAATDOSHA: case Code::KRANTISAMYA: case Code::UPAGRAHADOSHA:
    case Code::TITHIDAGDHADOSHA: case Code::HARISHAYAN:
      return Of({kSun, kMoon});
    case Code::JUPVENCOMBUST:
      return Of({kSun, kVenus, kJupiter});
    case Code::LATTADOSHA:
      return Of({kSun, kMercury, kVenus, kMars, kJupiter, kSaturn, kMoon, kRahu});
    case Code::YUTIDOSHA:
      return Of({kSun, kVenus, kMars, kSaturn, kMoon, kRahu, kKetu});
    // Every body from the Sun to Ketu, and the Lagna's lord among them.
    case Code::LAGNASHUDDHI: case Code::JAMITRADOSHA:
      return Of({kSun, kMercury, kVenus, kMars, kJupiter, kSaturn, kMoon, kRahu, kKetu});
  }
  // There is no default case, so a compiler can warn when a new code is not handled above.
  return {};
}
