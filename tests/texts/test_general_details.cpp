// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of the General Details page and the chart fills of the Quick View.
#include <gtest/gtest.h>

#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/ChartFixture.h"
#include "support/ProgramFixture.h"
#include "texts/GeneralDetails.h"
#include "texts/QuickViewCharts.h"

namespace {

TEST(GeneralDetailsTest, LocalTimeCorrectionAndMeanTimeFollowTheSignedLongitude) {
  struct Case {
    int longDeg, longMin;
    const char* ew;
    const char* gmt;
    const char* shown;
    int hour, minute;
    const char* lmt;
  };
  const Case cases[] = {
      {82, 30, "E", "5.5", "+0:00", 10, 30, "10:30:00"},
      {77, 13, "E", "5.5", "-21:08", 10, 30, "10:08:52"},
      {77, 13, "e", "5.5", "-21:08", 10, 30, "10:08:52"},
      {88, 22, "E", "5.5", "+23:28", 23, 55, "00:18:28"},
      {74, 0, "W", "-5", "+4:00", 10, 0, "10:04:00"},
      {76, 30, "W", "-5", "-6:00", 10, 0, "09:54:00"},
      {73, 58, "W", "-5", "+4:08", 10, 0, "10:04:08"},
      // West of Greenwich in a zone east of it: the place lies behind the zone's clock.
      {3, 42, "W", "1", "-74:48", 12, 0, "10:45:12"},
      {3, 42, "W", "1", "-74:48", 0, 10, "22:55:12"},
  };
  ChartFixture fixture;
  clsPerson& person = fixture.Chart().Person();
  for (const Case& c : cases) {
    person.setLongDeg(c.longDeg);
    person.setLongMT(c.longMin);
    person.setTextEW(QString::fromLatin1(c.ew));
    person.setGMTDIFF(QString::fromLatin1(c.gmt));
    const int seconds = GeneralDetails::CorrectionSeconds(fixture.Chart().LTCorrection());
    const QString where = QStringLiteral("%1 %2 %3 %4").arg(c.longDeg).arg(c.longMin).arg(c.ew, c.gmt);
    EXPECT_EQ(GeneralDetails::CorrectionText(seconds), QString::fromLatin1(c.shown)) << where.toStdString();
    EXPECT_EQ(GeneralDetails::LocalMeanTime(c.hour, c.minute, seconds), QString::fromLatin1(c.lmt))
        << where.toStdString();
  }
  // Seconds are rounded before they are split, so they never read 60.
  EXPECT_EQ(GeneralDetails::CorrectionText(GeneralDetails::CorrectionSeconds(-1.99999)), QStringLiteral("+2:00"));
  EXPECT_EQ(GeneralDetails::CorrectionText(GeneralDetails::CorrectionSeconds(0.00001)), QStringLiteral("+0:00"));
}

TEST(GeneralDetailsTest, LatitudeAndLongitudeMinutesTakeTwoDigits) {
  EXPECT_EQ(GeneralDetails::DegreesDotMinutes(QStringLiteral("28"), QStringLiteral("5")), QStringLiteral("28.05"));
  EXPECT_EQ(GeneralDetails::DegreesDotMinutes(QStringLiteral("77"), QStringLiteral("12")), QStringLiteral("77.12"));
  EXPECT_EQ(GeneralDetails::DegreesDotMinutes(QStringLiteral("0"), QStringLiteral("0")), QStringLiteral("0.00"));
  EXPECT_EQ(GeneralDetails::DegreesDotMinutes(QStringLiteral("28"), QString()), QStringLiteral("28."));
}

TEST(GeneralDetailsTest, BirthBlockTexts) {
  const struct {
    double degrees;
    const char* text;
  } angles[] = {{23.8514, "23:51:05"}, {0.0, "0:00:00"}, {23.99999, "24:00:00"}, {6.6, "6:36:00"}, {-0.5, "-0:30:00"}};
  for (const auto& a : angles) {
    EXPECT_EQ(GeneralDetails::DegreesMinutesSeconds(a.degrees), QString::fromLatin1(a.text)) << a.degrees;
  }
  EXPECT_EQ(GeneralDetails::ObliquityText(23.4392), QStringLiteral("23.4"));
  EXPECT_EQ(GeneralDetails::ObliquityText(23.4499), QStringLiteral("23.4"));
  EXPECT_EQ(GeneralDetails::ObliquityText(23.0), QStringLiteral("23"));

  EXPECT_EQ(GeneralDetails::TimeText(11, 30), QStringLiteral("11:30 AM"));
  EXPECT_EQ(GeneralDetails::TimeText(12, 5), QStringLiteral("12:05 PM"));
  EXPECT_EQ(GeneralDetails::TimeText(0, 5), QStringLiteral("12:05 AM"));
  EXPECT_EQ(GeneralDetails::TimeText(13, 0), QStringLiteral("01:00 PM"));
  EXPECT_EQ(GeneralDetails::TimeText(23, 59), QStringLiteral("11:59 PM"));
}

TEST(GeneralDetailsTest, FavourableNumbers) {
  const struct {
    int n;
    int reduced;
  } numbers[] = {{9, 9}, {18, 9}, {27, 9}, {10, 1}, {5, 5}, {12, 3}, {31, 4}};
  for (const auto& c : numbers) EXPECT_EQ(GeneralDetails::ReduceToNine(c.n), c.reduced) << c.n;
  EXPECT_EQ(GeneralDetails::GoodYears(5), QStringLiteral("14,23,32,41,50"));
  EXPECT_EQ(GeneralDetails::GoodYears(GeneralDetails::ReduceToNine(27)), QStringLiteral("18,27,36,45,54"));
  EXPECT_EQ(GeneralDetails::GhatakRasiCategory(1), QStringLiteral("GhatMaleChandra"));
  EXPECT_EQ(GeneralDetails::GhatakRasiCategory(2), QStringLiteral("GhatFemaleChandra"));
  EXPECT_TRUE(GeneralDetails::GhatakRasiCategory(0).isEmpty());
}

QString CellOf(const QuickViewCharts::Fill& fill, int sign) {
  QStringList texts;
  for (const QuickViewCharts::Placement& p : fill.texts) {
    if (p.sign == sign) texts << p.text;
  }
  return texts.join(u' ');
}

TEST(QuickViewChartsTest, RashiAndChandraChartsPlaceEveryBodyInBodyOrder) {
  ChartFixture fixture;
  // Lagna, Venus and Saturn in Leo; the Moon in Scorpio.
  const clsPlanets& chart = fixture.Cast(130.0, {{1, 10.0}, {3, 125.0}, {6, 140.0}, {7, 215.0}});
  const QuickViewCharts::Fill lagna = QuickViewCharts::LagnaKundli(chart);
  EXPECT_EQ(lagna.heading, QStringLiteral("Lagna"));
  EXPECT_EQ(lagna.houseNumber, 5);
  EXPECT_EQ(lagna.texts.size(), 13u);
  EXPECT_EQ(CellOf(lagna, 5), QStringLiteral("Asc Ven Sat"));
  EXPECT_EQ(CellOf(lagna, 8), QStringLiteral("Moon"));

  const QuickViewCharts::Fill moon = QuickViewCharts::ChandraKundli(chart);
  EXPECT_EQ(moon.heading, QStringLiteral("Chandra"));
  EXPECT_EQ(moon.houseNumber, 8);
  EXPECT_EQ(CellOf(moon, 5), QStringLiteral("Asc Ven Sat"));

  const QuickViewCharts::Fill named = QuickViewCharts::RashiChart(chart, [](int body) { return QString::number(body); });
  EXPECT_EQ(CellOf(named, 5), QStringLiteral("0 3 6"));
}

TEST(QuickViewChartsTest, ShodashvargaEntriesAreVargasTwoToSixteen) {
  ChartFixture fixture;
  const clsPlanets& chart = fixture.Cast(130.0, {{1, 10.0}, {7, 215.0}});
  const struct {
    int index;
    const char* heading;
    int varga;
  } cases[] = {{0, "Hora", 2}, {2, "Chaturthamsh", 4}, {4, "Navamsh", 6}, {7, "Shodashamsh", 9}, {14, "Shashtiamsh", 16}};
  for (const auto& c : cases) {
    const std::optional<QuickViewCharts::Fill> fill = QuickViewCharts::Shodashvarga(chart, c.index);
    ASSERT_TRUE(fill) << c.index;
    EXPECT_EQ(fill->heading, QString::fromLatin1(c.heading));
    EXPECT_EQ(fill->houseNumber, *chart.PrediVarga(0, c.varga));
    EXPECT_EQ(fill->texts[7].sign, *chart.PrediVarga(7, c.varga));
  }
  EXPECT_FALSE(QuickViewCharts::Shodashvarga(chart, -1));
  EXPECT_FALSE(QuickViewCharts::Shodashvarga(chart, 15));
}

TEST(QuickViewChartsTest, JaiminiChartsMarkTheirLagnaOnce) {
  ChartFixture fixture;
  // The Lagna and the Sun in Leo; the Sun furthest on in its sign is the Atmakaraka.
  const clsPlanets& chart = fixture.Cast(130.0, {{1, 148.0}, {2, 12.0}, {7, 215.0}, {10, 131.0}});
  const struct {
    int index;
    const char* heading;
    int firstHouse;
    bool ascFirst;
  } cases[] = {{0, "Jaimini Lagna", chart.Sign(0), false},
               {1, "Jaimini Drekkana", *chart.PrediVarga(0, 3), false},
               {4, "Jaimini Navamsh", chart.NavamshSign(0), false},
               {8, "Jaimini Karakamsa", chart.KarakamsaLagna(), true}};
  for (const auto& c : cases) {
    const std::optional<QuickViewCharts::Fill> fill = QuickViewCharts::Jaimini(chart, c.index);
    ASSERT_TRUE(fill) << c.index;
    EXPECT_EQ(fill->heading, QString::fromLatin1(c.heading));
    EXPECT_EQ(fill->houseNumber, c.firstHouse);
    int asc = 0;
    for (const QuickViewCharts::Placement& p : fill->texts) {
      EXPECT_NE(p.text, QStringLiteral("Ura")) << c.index;
      if (p.text == QStringLiteral("Asc")) {
        ++asc;
        EXPECT_EQ(p.sign, c.firstHouse);
      }
    }
    EXPECT_EQ(asc, 1) << c.index;
    EXPECT_EQ(fill->texts.size(), 10u);
    EXPECT_EQ((c.ascFirst ? fill->texts.front() : fill->texts.back()).text, QStringLiteral("Asc")) << c.index;
  }
  // The calculator's charts need its signs; with them, each places what it is handed.
  for (int index : {2, 3, 5, 6, 7, 9}) EXPECT_FALSE(QuickViewCharts::Jaimini(chart, index)) << index;
  QuickViewCharts::JaiminiSigns signs;
  signs.drekkana = [](int body, int kind) { return body == 0 ? kind : 9 + kind; };
  signs.krishnaMishra = [](int body) { return body == 0 ? 5 : 7; };
  signs.arudha = [] { return 6; };
  signs.upapada = [] { return 9; };
  const struct {
    int index;
    const char* heading;
    int firstHouse, sunSign;
  } fromCalculator[] = {{2, "Drekkana Pravritti", 2, 11}, {3, "Drekkana Somnath", 3, 12},
                        {5, "Navamsh Krishna Mishra", 5, 7}, {6, "Jaimini Arooda", 6, chart.Sign(1)},
                        {7, "Jaimini Upapada", 9, chart.Sign(1)}};
  for (const auto& c : fromCalculator) {
    const std::optional<QuickViewCharts::Fill> fill = QuickViewCharts::Jaimini(chart, c.index, &signs);
    ASSERT_TRUE(fill) << c.index;
    EXPECT_EQ(fill->heading, QString::fromLatin1(c.heading));
    EXPECT_EQ(fill->houseNumber, c.firstHouse) << c.index;
    EXPECT_EQ(fill->texts.front().sign, c.sunSign) << c.index;
    EXPECT_EQ(fill->texts.back(), (QuickViewCharts::Placement{c.firstHouse, QStringLiteral("Asc")})) << c.index;
    EXPECT_EQ(fill->texts.size(), 10u);
  }
  EXPECT_FALSE(QuickViewCharts::Jaimini(chart, 9, &signs));
  EXPECT_TRUE(QuickViewCharts::Offered(QuickViewCharts::Entry::KP));
  EXPECT_TRUE(QuickViewCharts::Offered(QuickViewCharts::Entry::Chalit));
}

TEST(GeneralDetailsTest, TheEnglishTextsHoldEveryRowThePagesRead) {
  ProgramFixture program;
  Database texts = Database::Open(program.Copy(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat")));
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  clsPlanets chart(settings, messages);
  chart.setTextDB(&texts);
  auto has = [&chart](const QString& head, const char* category) {
    return !chart.GetHeadValue(1, head, category).ToText().isEmpty();
  };
  for (const char* category : {"GhatMaleChandra", "GhatFemaleChandra", "GhatMonth", "GhatTithi", "GhatDay", "GhatNak",
                               "GhatPrahar", "GhatLagna", "GhatYog", "GhatKaran", "FavDays", "FavPlanets",
                               "BadPlanets", "FavSigns", "FavAsc", "FavMetal", "FavStones", "FavTime",
                               "FavDirection", "FavNumber", "BadNumber"}) {
    for (int sign = 1; sign <= 12; ++sign) EXPECT_TRUE(has(QString::number(sign), category)) << category << sign;
  }
  for (const char* head : {"DOB", "Tim", "Pob", "ltc", "LMT", "Ayanamsh", "Obliq", "SidT", "Lagna", "LagL", "Rashi",
                           "RashiL", "Nak", "NakL", "Pada", "Tithi", "Paya", "Yog", "Karan", "Tatwa", "Yoni", "Nadi",
                           "NadiPada", "Vihaga", "FirstL", "SunSi", "Decanate", "Months", "Day", "Prahar", "Yoga",
                           "LuckyN", "GoodNum", "BadNum", "GoodYears", "LuckyDays", "GoodPlanets", "BadPlanets",
                           "PalSigns", "GoodLagna", "LuckyMetal", "LuckyStone", "LuckyTime", "LuckyDir", "Avkahada",
                           "Ghatak", "Favourable", "TPlanets", "Degrees", "State"}) {
    EXPECT_TRUE(has(QString::fromLatin1(head), "Gen")) << head;
  }
  for (const char* head : {"Nakl", "Pada", "Direction", "PPosAtBTime", "Lagna"}) {
    EXPECT_TRUE(has(QString::fromLatin1(head), "Kundlis")) << head;
  }
  for (const char* head : {"VarnaKuta", "VashyaKuta", "GanaKuta"}) {
    EXPECT_TRUE(has(QString::fromLatin1(head), "Marriage")) << head;
  }
  EXPECT_TRUE(has(QStringLiteral("EngLat"), "EngTerms"));
  EXPECT_TRUE(has(QStringLiteral("EngLong"), "EngTerms"));
  EXPECT_TRUE(messages.shown.isEmpty());
  // The ghatak chakra of a Moon in Aries, as the classical table gives it.
  EXPECT_EQ(chart.GetHeadValue(1, 1, "GhatMonth").ToText(), QStringLiteral("Kartika"));
  EXPECT_EQ(chart.GetHeadValue(1, 1, "GhatNak").ToText(), QStringLiteral("Magha"));
  EXPECT_EQ(chart.GetHeadValue(1, 5, "GhatMaleChandra").ToText(), QStringLiteral("Capricorn"));
}

}  // namespace
