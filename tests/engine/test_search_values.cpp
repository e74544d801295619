// SPDX-License-Identifier: GPL-3.0-or-later
// The time searches give the moments they have always given: sunrise and sunset, the night's
// length, the first days of the solar year and month, and transit moments of the Lagna, the
// Sun, the Moon and Mars, over the wide births and a thousand random ones, against a table
// of the values the searches gave when they cast a whole chart at every step.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/Functions.h"
#include "engine/gochara.h"
#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Numeric.h"
#include "platform/RecordingMessageSink.h"
#include "support/ValueTable.h"
#include "support/WideBirths.h"

namespace {

// A value that could not be computed (the search or the chart refused) stands as NaN's
// stand-in, so a refusal must stay a refusal.
constexpr double kRefused = -999999;

double Guarded(const std::function<double()>& compute) {
  try {
    return compute();
  } catch (const std::exception&) {
    return kRefused;
  }
}

double Clock(const QString& text) { return Numeric::NumberFromText(text); }
double Seconds(const OleDate& moment) { return std::round(moment.Days() * 86400.0); }

TEST(SearchValues, EveryMomentIsAsTheWholeChartSearchFoundIt) {
  const std::vector<ValueRow> rows = RowsOfCastBirths([](clsPlanets& chart) {
    std::vector<double> row;
    auto add = [&row](const std::function<double()>& compute) { row.push_back(Guarded(compute)); };
    add([&] { return chart.SunRiseTime(); });
    add([&] { return chart.SunSetTime(); });
    add([&] { return Clock(Functions::FindSunRise(chart, -1)); });
    add([&] { return Clock(Functions::FindSunRise(chart, 1)); });
    add([&] { return Clock(Functions::FindSunSet(chart, -1)); });
    add([&] { return chart.NightDuration(); });
    add([&] { return chart.DayBirth() ? 1.0 : 0.0; });
    add([&] { return chart.FirstDayOfYear(); });
    add([&] { return chart.FirstDayOfMonth(); });
    // Transits of the Lagna to the Sun, the Sun to its sign's start, the Moon ten degrees on
    // and Mars a degree on: the moment reached and the chart cast there.
    const struct {
      int body;
      double wanted;
      double accuracy;
    } searches[] = {
        {0, chart.LysPlnt(1), 9},
        {1, 30.0 * std::floor(chart.LysPlnt(1) / 30.0), 1},
        {7, Functions::WrapLongitude(chart.LysPlnt(7) + 10.0), 1},
        {4, Functions::WrapLongitude(chart.LysPlnt(4) + 1.0), 5},
    };
    for (const auto& s : searches) {
      clsGochara search;
      std::shared_ptr<clsPlanets> found;
      add([&] {
        found = search.Gochara(s.body, s.wanted, s.accuracy, chart);
        return Seconds(found->Person().GetBirthDate());
      });
      add([&] { return found ? found->LysPlnt(s.body) : kRefused; });
      add([&] { return found ? found->LysPlnt(7) : kRefused; });
    }
    return row;
  });
  std::vector<double> tolerances(9, 0.0);
  for (int s = 0; s < 4; ++s) tolerances.insert(tolerances.end(), {1.0, 1e-9, 1e-9});
  ExpectSameAsTable(QStringLiteral(VANTREL_TESTS_DIR "/engine/values/search_moments.tsv"), rows, tolerances);
}

// What a search reads at a step is what a whole chart cast at that moment holds: every body,
// under every kind of ayanamsha and both node modes, with a time correction and to the
// second.
TEST(SearchValues, AFollowedBodyStandsWhereTheCastChartPutsIt) {
  const struct {
    int ayanType;
    int nodeMode;
    const char* correction;
    bool toTheSecond;
  } settingsCases[] = {
      {1, 1, "", false},  {3, 2, "", false},      {15, 1, "", false}, {13, 1, "", false},
      {2, 2, "+00.45", true}, {9, 1, "-01.30", false}, {0, 1, "", true},
  };
  for (const auto& c : settingsCases) {
    MemorySettingsStore settings;
    settings.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QString::number(c.ayanType));
    settings.Save(QStringLiteral("Init"), QStringLiteral("CustAyan"), QStringLiteral("23.15"));
    settings.Save(QStringLiteral("Init"), QStringLiteral("RahuKetuMode"), QString::number(c.nodeMode));
    RecordingMessageSink messages;
    for (const Birth& birth : kWideBirths) {
      clsPlanets chart(settings, messages);
      FillBirth(chart.Person(), birth);
      chart.Person().setseconds(37);
      chart.Person().setTimeCorr(QString::fromLatin1(c.correction));
      chart.setCastsToTheSecond(c.toTheSecond);
      chart.Calculate();
      for (int body = 0; body <= 12; ++body) {
        const clsPlanets::BodyMotion followed = chart.FollowBody(body);
        EXPECT_EQ(followed.longitude, chart.LysPlnt(body)) << c.ayanType << " " << birth.year << " body " << body;
        EXPECT_EQ(followed.hourly, chart.PlanetSpeed(body)) << c.ayanType << " " << birth.year << " body " << body;
        EXPECT_EQ(chart.LongitudeOfRecord(body), followed.longitude);
      }
    }
  }
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  clsPlanets chart(settings, messages);
  EXPECT_THROW(chart.FollowBody(13), std::out_of_range);
  EXPECT_THROW(chart.LongitudeOfRecord(-1), std::out_of_range);
  // An empty record is refused as a calculation refuses it.
  EXPECT_THROW(chart.FollowBody(1), ConversionError);
}

}  // namespace
