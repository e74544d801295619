// SPDX-License-Identifier: GPL-3.0-or-later
// Charts for the yoga tests, placed by sign, and the reports of a run as text.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

#include "support/ChartFixture.h"
#include "yogas/RecordingYogaSink.h"

namespace yogatest {

// Signs of the Lagna, then of bodies 1..9 (Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon,
// Rahu, Ketu), each placed in the middle of its sign; the outer planets stand at 0.
using Signs = std::array<int, 10>;
// Bodies moved to exact longitudes afterwards (0 the Lagna, 10 to 12 the outer planets).
using Longitudes = std::vector<std::pair<int, double>>;

inline ChartPositions BySign(const Signs& signs, const Longitudes& at = {}) {
  ChartPositions p = ChartFixture::Positions((signs[0] - 1) * 30 + 15, {});
  for (size_t body = 1; body < signs.size(); ++body) p.bodies.at(body) = (signs[body] - 1) * 30 + 15;
  for (const auto& [body, longitude] : at) {
    if (body == 0) {
      p.lagna = longitude;
    } else {
      p.bodies.at(static_cast<size_t>(body)) = longitude;
    }
  }
  return p;
}

// "heading/text" for each report, in order.
inline QStringList Pairs(const CheckYogas::RecordingYogaSink& sink) {
  QStringList pairs;
  for (const auto& [heading, text] : sink.reports) pairs << heading + u'/' + text;
  return pairs;
}

inline QStringList Headings(const CheckYogas::RecordingYogaSink& sink) {
  QStringList headings;
  for (const auto& report : sink.reports) headings << report.first;
  return headings;
}

}  // namespace yogatest
