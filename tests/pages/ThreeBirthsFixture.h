// SPDX-License-Identifier: GPL-3.0-or-later
// The report's state with the built English texts and, to choose from, the three births the
// chart pages are checked on (cast by the ephemeris) or a chart of stated longitudes.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "pages/DashaPageFixture.h"
#include "pages/ReportBirths.h"
#include "support/ChartFixture.h"

class ThreeBirthsFixture : public DashaPageFixture {
 protected:
  using NamedBirth = ReportBirth;

  // The year table the annual charts are cast with comes along.
  ThreeBirthsFixture() { program_.Copy(QStringLiteral("EPHE/COMMON/CONYEAR.DAT")); }

  // New Delhi 01/01/2000 12.00 (+05.30), Chicago 04/07/1990 06.45 (-06.00, summer time) and
  // Adelaide 29/02/1988 23.50 (+09.30).
  static std::vector<NamedBirth> Births() { return {kNewDelhi, kChicago, kAdelaide}; }

  // Casts the birth and makes it the report's chart.
  clsPlanets& Cast(const NamedBirth& b) {
    state_.CurrentChart =
        CastReportBirth(b, settings_, messages_, state_.TextDatabase.get(), state_.MainDatabase());
    return *state_.CurrentChart;
  }

  // Casts the birth and the annual chart of the year, as the year selector leaves them;
  // false when the year cannot be cast.
  bool CastYear(const NamedBirth& b, int year) {
    Cast(b);
    state_.VarshaYearOffset = static_cast<qint16>(year - b.year);
    return state_.CastVarsha();
  }

  // A chart of stated longitudes, reading the English texts, made the report's chart.
  clsPlanets& CastAt(double lagna, ChartFixture::Bodies bodies) {
    std::shared_ptr<clsPlanets> chart = positions_.NewChart(ChartFixture::Positions(lagna, bodies));
    chart->setTextDB(state_.TextDatabase.get(), state_.MainDatabase());
    chart->Person().setName(QStringLiteral("Stated Positions"));
    state_.CurrentChart = chart;
    return *chart;
  }

  // The "Item Not Found" boxes shown so far, by the report's charts and the stated ones.
  int AnyNotFound() {
    int count = 0;
    for (const RecordingMessageSink* sink : {&messages_, &positions_.Messages()}) {
      for (const MessageSink::Message& m : sink->shown) count += m.text.startsWith(QStringLiteral("Item Not Found"));
    }
    return count;
  }

  ChartFixture positions_;
};
