// SPDX-License-Identifier: GPL-3.0-or-later
// The report's state with the built English texts and, to choose from, the three births the
// chart pages are checked on (cast by the ephemeris) or a chart of stated longitudes.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "pages/DashaPageFixture.h"
#include "support/Births.h"
#include "support/ChartFixture.h"

class ThreeBirthsFixture : public DashaPageFixture {
 protected:
  struct NamedBirth {
    const char* name;
    Birth birth;
    const char* timeCorr;
    int timeCorrIndex;
  };

  // New Delhi 01/01/2000 12.00 (+05.30), Chicago 04/07/1990 06.45 (-06.00, summer time) and
  // Adelaide 29/02/1988 23.50 (+09.30).
  static std::vector<NamedBirth> Births() {
    return {
        {"Asha Verma",
         {.day = 1, .month = 1, .year = 2000, .hour = 12, .minutes = 0, .gmt = QStringLiteral("5.5"), .latDeg = 28,
          .latMT = 36, .longDeg = 77, .longMT = 12},
         "+00.00", 0},
        {"John Miller",
         {.day = 4, .month = 7, .year = 1990, .hour = 6, .minutes = 45, .gmt = QStringLiteral("-6"), .latDeg = 41,
          .latMT = 52, .longDeg = 87, .longMT = 38, .ew = QStringLiteral("W")},
         "-01.00", 1},
        {"Claire Dubois",
         {.day = 29, .month = 2, .year = 1988, .hour = 23, .minutes = 50, .gmt = QStringLiteral("9.5"), .latDeg = 34,
          .latMT = 55, .ns = QStringLiteral("S"), .longDeg = 138, .longMT = 36},
         "+00.00", 0},
    };
  }

  // Casts the birth and makes it the report's chart.
  clsPlanets& Cast(const NamedBirth& b) {
    auto chart = std::make_shared<clsPlanets>(settings_, messages_);
    chart->setTextDB(state_.TextDatabase.get(), state_.MainDatabase.get());
    clsPerson& p = chart->Person();
    p.setName(QString::fromUtf8(b.name));
    FillBirth(p, b.birth);
    p.setAMPM(b.birth.hour < 12 ? 1 : 2);
    p.setTimeCorr(QString::fromLatin1(b.timeCorr));
    p.setTimeCorrInde(b.timeCorrIndex);
    chart->Calculate();
    state_.CurrentChart = chart;
    return *chart;
  }

  // A chart of stated longitudes, reading the English texts, made the report's chart.
  clsPlanets& CastAt(double lagna, ChartFixture::Bodies bodies) {
    std::shared_ptr<clsPlanets> chart = positions_.NewChart(ChartFixture::Positions(lagna, bodies));
    chart->setTextDB(state_.TextDatabase.get(), state_.MainDatabase.get());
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
