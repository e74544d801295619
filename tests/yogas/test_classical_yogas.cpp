// SPDX-License-Identifier: GPL-3.0-or-later
// Yogas whose names every classical source defines one way, run through the whole Yogas page:
// a chart that meets exactly what the yoga's text says reports it once, and a chart one step
// away does not. And on any chart, no yoga heading stands twice on the page.
#include <gtest/gtest.h>

#include <QMap>
#include <memory>
#include <random>
#include <vector>

#include "engine/planets.h"
#include "support/RuleChart.h"
#include "yogas/CheckYogas.h"
#include "yogas/YogaTestCharts.h"
#include "yogas/clsYoga.h"

namespace {

using CheckYogas::RecordingYogaSink;

// Every yoga of the Yogas page of the chart, as its page would be built anew.
RecordingYogaSink PageReports(const std::shared_ptr<clsPlanets>& chart) {
  QString marker;
  std::shared_ptr<clsYoga> rules;
  RecordingYogaSink sink;
  CheckYogas::PrintAllYogas(chart, marker, rules, sink);
  return sink;
}

struct Case {
  const char* what;
  const char* chart;
  QStringList reported;     // each exactly once
  QStringList notReported;
};

TEST(ClassicalYogas, AChartThatMeetsTheTextReportsItAndANearMissDoesNot) {
  const QString sunapha = QStringLiteral("Sunapha/SunaphaYoga");
  const QString anapha = QStringLiteral("Anapha/AnaphaYoga");
  const QString ubhayachari = QStringLiteral("Ubhaychari/UbhaychariYoga");
  const QString vesi = QStringLiteral("SubhavesiYoga/SubhavesiYoga");
  const QString vasi = QStringLiteral("SubhavasiYoga/SubhavasiYoga");
  const QString amala = QStringLiteral("Amala/Amala");
  const QString bhagya = QStringLiteral("Bhagya/BhagyaYoga");
  const QString maha = QStringLiteral("MahaYoga/MahaYoga");
  const QString ayatna = QStringLiteral("Ayatna/Ayatna");
  const QString pushkala = QStringLiteral("Pushkala/PushkalaYoga");
  const Case cases[] = {
      // The Moon in Leo: the 2nd sign from it is Virgo, the 12th Cancer.
      {"Mars alone in the 2nd from the Moon", "La=Ari Mo=Leo Ma=Vir Su=Sag Me=Sag Ve=Cap Ju=Ari Sa=Tau Ra=Gem",
       {sunapha}, {anapha}},
      {"Mars alone in the 12th from the Moon", "La=Ari Mo=Leo Ma=Can Su=Sag Me=Sag Ve=Cap Ju=Ari Sa=Tau Ra=Gem",
       {anapha}, {sunapha}},
      {"the Sun alone in the 2nd from the Moon", "La=Ari Mo=Leo Su=Vir Ma=Sag Me=Lib Ve=Cap Ju=Ari Sa=Tau Ra=Gem",
       {}, {sunapha, anapha}},
      // The Sun in Leo: the 2nd sign from it is Virgo, the 12th Cancer.
      {"Jupiter in the 12th from the Sun", "La=Ari Su=Leo Ju=Can Me=Leo Ve=Leo Mo=Sag Ma=Sag Sa=Cap Ra=Tau",
       {vasi}, {vesi, ubhayachari}},
      {"Jupiter in the 2nd from the Sun", "La=Ari Su=Leo Ju=Vir Me=Leo Ve=Leo Mo=Sag Ma=Sag Sa=Cap Ra=Tau",
       {vesi}, {vasi, ubhayachari}},
      {"Jupiter in the 12th and Venus in the 2nd from the Sun",
       "La=Ari Su=Leo Ju=Can Me=Leo Ve=Vir Mo=Sag Ma=Sag Sa=Cap Ra=Tau", {ubhayachari}, {vesi, vasi}},
      {"Jupiter in the 11th from the Sun", "La=Ari Su=Leo Ju=Gem Me=Leo Ve=Leo Mo=Sag Ma=Sag Sa=Cap Ra=Tau",
       {}, {vesi, vasi, ubhayachari}},
      // Aries rising with the Moon in Taurus: the 10th house is Capricorn, the 10th from the
      // Moon Aquarius.
      {"Mercury in the 10th house", "La=Ari Mo=Tau Me=Cap Su=Cap Ve=Sag Ju=Ari Ma=Gem Sa=Gem Ra=Can", {amala}, {}},
      {"Venus in the 10th from the Moon", "La=Ari Mo=Tau Ve=Aqu Su=Cap Me=Cap Ju=Ari Ma=Gem Sa=Gem Ra=Can",
       {amala}, {}},
      {"Jupiter in both 10ths at once", "La=Tau Mo=Tau Ju=Aqu Su=Ari Me=Ari Ve=Pis Ma=Gem Sa=Gem Ra=Can", {amala}, {}},
      {"Venus in the 4th from the Moon", "La=Ari Mo=Tau Ve=Leo Su=Sag Me=Sag Ju=Ari Ma=Gem Sa=Gem Ra=Can", {},
       {amala}},
      {"Mars in the 10th house and the 10th from the Moon", "La=Tau Mo=Tau Ma=Aqu Su=Ari Me=Ari Ve=Pis Ju=Gem "
       "Sa=Gem Ra=Can", {}, {amala}},
      // Taurus rising: Saturn rules the 9th (Capricorn), Pisces is the 11th.
      {"Jupiter with the 9th lord in the 11th", "La=Tau Ju=Pis Sa=Pis Su=Ari Mo=Gem Ma=Can Me=Ari Ve=Tau Ra=Leo",
       {bhagya}, {}},
      {"Uranus, not Jupiter, with the 9th lord in the 11th",
       "La=Tau Ur=Pis Sa=Pis Ju=Ari Su=Ari Mo=Gem Ma=Can Me=Ari Ve=Tau Ra=Leo", {}, {bhagya}},
      {"Jupiter in the 11th with the 9th lord elsewhere", "La=Tau Ju=Pis Sa=Ari Su=Ari Mo=Gem Ma=Can Me=Ari Ve=Tau "
       "Ra=Leo", {}, {bhagya}},
      // Aries rising: Jupiter rules the 9th (Sagittarius) itself.
      {"Jupiter, lord of the 9th, in the 11th", "La=Ari Ju=Aqu Sa=Tau Su=Gem Mo=Can Ma=Leo Me=Gem Ve=Tau Ra=Vir",
       {bhagya}, {}},
      // Taurus rising: Saturn rules the 10th (Aquarius), Jupiter the 11th (Pisces).
      {"only the 10th and 11th lords exchanged", "La=Tau Sa=Pis Ju=Aqu Su=Ari Me=Gem Ve=Tau Ma=Sco Mo=Can Ra=Lib",
       {maha}, {}},
      {"the 10th lord in its own sign", "La=Tau Sa=Cap Ju=Aqu Su=Ari Me=Gem Ve=Tau Ma=Sco Mo=Can Ra=Lib", {}, {maha}},
      {"the 1st and 3rd lords exchanged", "La=Tau Ve=Can Mo=Tau Sa=Cap Ju=Pis Su=Ari Me=Gem Ma=Sco Ra=Lib", {},
       {maha}},
      // Aries rising: Mars rules the Lagna, Venus the 2nd (Taurus).
      {"the 1st and 2nd lords exchanged", "La=Ari Ma=Tau Ve=Ari Su=Gem Me=Gem Mo=Leo Ju=Sco Sa=Sag Ra=Vir",
       {ayatna, maha}, {}},
      {"the Lagna lord in the 2nd, the 2nd lord in the 4th sign",
       "La=Ari Ma=Tau Ve=Can Su=Gem Me=Gem Mo=Leo Ju=Sco Sa=Sag Ra=Vir", {}, {ayatna}},
      {"the Lagna lord in the 2nd, the 2nd lord in the 3rd", "La=Ari Ma=Tau Ve=Gem Su=Gem Me=Gem Mo=Leo Ju=Sco "
       "Sa=Sag Ra=Vir", {}, {ayatna}},
      // Libra rising with Venus (own sign) and Saturn (exalted) in it; the Moon in Aries, whose
      // lord Mars aspects the Lagna from the 6th.
      {"two strong bodies in the Lagna", "La=Lib Ve=Lib Sa=Lib Mo=Ari Ma=Pis Su=Sag Me=Sag Ju=Gem Ra=Leo",
       {pushkala}, {}},
      {"the Moon's lord in the 2nd, no aspect", "La=Lib Ve=Lib Sa=Lib Mo=Ari Ma=Sco Su=Sag Me=Sag Ju=Gem Ra=Leo", {},
       {pushkala}},
  };
  RuleCharts charts;
  for (const Case& c : cases) {
    const QStringList reports = yogatest::Pairs(PageReports(charts.Build(c.chart)));
    for (const QString& pair : c.reported) EXPECT_EQ(reports.count(pair), 1) << c.what << ": " << pair.toStdString();
    for (const QString& pair : c.notReported) {
      EXPECT_FALSE(reports.contains(pair)) << c.what << ": " << pair.toStdString();
    }
  }
}

// Charts scattered at random (a fixed seed), then every Lagna sign with every Moon sign and
// all other bodies crowded into the Lagna, where the rules that look at each body there would
// write their yoga once per body: each heading key at most once per page.
TEST(ClassicalYogas, NoHeadingStandsTwiceOnOnePage) {
  std::mt19937 random(82);
  std::uniform_real_distribution<double> longitude(0.0, 360.0);
  std::vector<ChartPositions> charts;
  for (int round = 0; round < 400; ++round) {
    ChartPositions p = ChartFixture::Positions(longitude(random), {});
    for (size_t body = 1; body <= 9; ++body) p.bodies.at(body) = longitude(random);
    charts.push_back(p);
  }
  for (int lagna = 0; lagna < 12; ++lagna) {
    for (int moon = 0; moon < 12; ++moon) {
      ChartPositions p = ChartFixture::Positions(lagna * 30 + 10, {});
      for (size_t body = 1; body <= 9; ++body) p.bodies.at(body) = lagna * 30 + 12 + static_cast<double>(body);
      p.bodies.at(7) = moon * 30 + 15;
      charts.push_back(p);
    }
  }
  ChartFixture fixture;
  std::shared_ptr<clsPlanets> slot(&fixture.Chart(), [](clsPlanets*) {});
  int reportsSeen = 0;
  for (size_t n = 0; n < charts.size(); ++n) {
    fixture.Cast(charts[n]);
    const RecordingYogaSink sink = PageReports(slot);
    QMap<QString, int> times;
    for (const QString& heading : yogatest::Headings(sink)) ++times[heading];
    for (auto it = times.cbegin(); it != times.cend(); ++it) {
      EXPECT_EQ(it.value(), 1) << "chart " << n << ": " << it.key().toStdString();
    }
    reportsSeen += static_cast<int>(sink.reports.size());
  }
  EXPECT_GT(reportsSeen, static_cast<int>(charts.size()));
}

}  // namespace
