// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation driver: clock time to UT, the record left as entered, copies, the store's
// indexes and the chart's settings.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/FixedEphemeris.h"

namespace {

// Runs the chart calculation on hand-made birth records and checks the moments, positions,
// settings and refusals that come out. The calculation tests fill a record, call Calculate and
// then read the moment and the positions, which have no value before that call. The fixture's
// settings store and ephemeris are shared by the charts built on them, so a test can change a
// setting or a longitude between two runs of one chart and see what follows. The last two tests
// hand Calculate a choice of bodies, to count what it asks of the ephemeris and to compare a
// partial chart with a whole one.
struct Birth {
  int day, month, year, hour, minutes;
  const char* gmt;
  const char* correction;
};

// The place is fixed at 28°37' N, 77°13' E, so a test that needs another one changes the record
// afterwards. Seconds and sex are not touched, and a refilled record keeps what was set there
// before.
void Fill(clsPerson& r, const Birth& b) {
  r.setDay(b.day);
  r.setMonth(b.month);
  r.setYear(b.year);
  r.setHour(b.hour);
  r.setMinutes(b.minutes);
  r.setGMTDIFF(QString::fromLatin1(b.gmt));
  r.setTimeCorr(QString::fromLatin1(b.correction));
  r.setLatDeg(28);
  r.setLatMT(37);
  r.setTextNS(QStringLiteral("N"));
  r.setLongDeg(77);
  r.setLongMT(13);
  r.setTextEW(QStringLiteral("E"));
}

class Calculation : public ::testing::Test {
 protected:
  // The chart comes back filled but not yet calculated, so a test can still change its record or
  // its modes before the first Calculate.
  std::unique_ptr<clsPlanets> Chart(const Birth& b) {
    auto chart = std::make_unique<clsPlanets>(settings_, messages_, &ephemeris_);
    Fill(chart->Person(), b);
    return chart;
  }

  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  FixedEphemeris ephemeris_;
};

TEST_F(Calculation, ClockTimeToUniversalTime) {
  const struct {
    Birth birth;
    ChartMoment ut, zone;
  } cases[] = {
      {{15, 6, 2000, 23, 30, "5.5", ""}, {2000, 6, 15, 18, 0}, {2000, 6, 15, 23, 30}},
      {{1, 3, 2000, 2, 0, "5.5", ""}, {2000, 2, 29, 20, 30}, {2000, 3, 1, 2, 0}},
      {{31, 12, 1999, 22, 0, "-5", ""}, {2000, 1, 1, 3, 0}, {1999, 12, 31, 22, 0}},
      // The correction is typed as hours.minutes, like the zone difference.
      {{10, 4, 1995, 10, 15, "1", "-01.00"}, {1995, 4, 10, 8, 15}, {1995, 4, 10, 9, 15}},
      {{10, 4, 1995, 12, 0, "5.5", "+00.30"}, {1995, 4, 10, 7, 0}, {1995, 4, 10, 12, 30}},
      {{1, 1, 2000, 24, 30, "0", ""}, {2000, 1, 2, 0, 30}, {2000, 1, 2, 0, 30}},
      // 7.999 hours of UT: the minutes round up to 60 under hour 7.
      {{1, 1, 2000, 12, 0, "4.001", ""}, {2000, 1, 1, 7, 60}, {2000, 1, 1, 12, 0}},
      // Midnight at the end of a date stays on it.
      {{1, 1, 2000, 23, 0, "0", "+01.00"}, {2000, 1, 1, 24, 0}, {2000, 1, 1, 24, 0}},
  };
  // The zone time is the clock time with the correction added, and UT is that time less the zone
  // difference: 12:00 with +00.30 is 12:30, and 5.5 hours off leaves 07:00. The subtraction may
  // cross a date, a month or a year, as 22:00 on 31 December at -5 becomes 03:00 on 1 January.
  for (const auto& c : cases) {
    auto chart = Chart(c.birth);
    chart->Calculate();
    ASSERT_TRUE(chart->UniversalTime().has_value());
    EXPECT_EQ(*chart->UniversalTime(), c.ut) << c.birth.hour << ":" << c.birth.minutes;
    EXPECT_EQ(*chart->ZoneTime(), c.zone) << c.birth.hour << ":" << c.birth.minutes;
    // The record stays as entered, so a second run computes the same moment.
    EXPECT_EQ(chart->Person().HourValue(), c.birth.hour);
    EXPECT_EQ(chart->Person().MinutesValue(), c.birth.minutes);
    EXPECT_EQ(chart->Person().DayValue(), c.birth.day);
    EXPECT_EQ(chart->Person().TimeCorr(), QString::fromLatin1(c.birth.correction));
    chart->Calculate();
    EXPECT_EQ(*chart->UniversalTime(), c.ut);
  }
}

TEST_F(Calculation, DayCountAndCenturies) {
  // The day count accepts day 0, although Calculate refuses a record with that day.
  EXPECT_EQ(clsPlanets::DayNumber(0, 1, 1900), 694025);
  EXPECT_EQ(clsPlanets::DayNumber(1, 3, 2000) - clsPlanets::DayNumber(29, 2, 2000), 1);
  EXPECT_EQ(clsPlanets::DayNumber(1, 1, 2000) - clsPlanets::DayNumber(31, 12, 1999), 1);
  EXPECT_EQ(clsPlanets::DayNumber(1, 3, 1900) - clsPlanets::DayNumber(28, 2, 1900), 1);  // no 29th
  EXPECT_DOUBLE_EQ(clsPlanets::FractionOf(5.75), 0.75);
  EXPECT_DOUBLE_EQ(clsPlanets::FractionOf(-2.25), -0.25);

  // At 2000 January 1, 12:00 UT, T = 1 and the Lahiri formula gives 23.856498.
  auto noon = Chart({1, 1, 2000, 12, 0, "0", ""});
  noon->Calculate();
  EXPECT_NEAR(noon->LysPlnt(13), 23.856498, 1e-9);

  // 24:00 on a date is 00:00 on the next.
  auto midnight = Chart({1, 1, 2000, 24, 0, "0", ""});
  auto nextDay = Chart({2, 1, 2000, 0, 0, "0", ""});
  midnight->Calculate();
  nextDay->Calculate();
  // Compared without a tolerance: both ways of writing the moment must lead to exactly the same
  // ayanamsha.
  EXPECT_EQ(midnight->LysPlnt(13), nextDay->LysPlnt(13));
}

TEST_F(Calculation, CopyComputesTheSameMoment) {
  auto source = Chart({10, 4, 1995, 12, 0, "5.5", "+00.30"});
  clsPerson& r = source->Person();
  r.setLatDeg(30);
  r.setTextNS(QStringLiteral("S"));
  r.setLongDeg(70);
  r.setTextEW(QStringLiteral("W"));
  r.setSex(2);
  source->Calculate();

  auto target = Chart({1, 1, 1980, 3, 3, "1", "+01.00"});
  target->Person().setSex(1);
  // The copy carries the correction inside the time: 12:00 with +00.30 arrives as 12:30 and the
  // correction field is emptied. Were the text copied as well, the target would add the half hour
  // twice and reach 07:30 UT instead of 07:00.
  source->CopySettingTo(*target);
  const clsPerson& t = target->Person();
  EXPECT_EQ(t.HourValue(), 12);
  EXPECT_EQ(t.MinutesValue(), 30);
  EXPECT_EQ(t.TimeCorr(), QString());
  EXPECT_EQ(t.TextNS(), QStringLiteral("S"));
  EXPECT_EQ(t.TextEW(), QStringLiteral("W"));
  EXPECT_EQ(t.LatDegValue(), 30);
  EXPECT_EQ(t.GMTDIFF(), QStringLiteral("5.5"));
  EXPECT_EQ(t.SexValue(), 1);  // not birth data
  target->Calculate();
  EXPECT_EQ(*target->UniversalTime(), *source->UniversalTime());
  EXPECT_EQ(target->LysPlnt(13), source->LysPlnt(13));
  EXPECT_EQ(target->SidrealTime(), source->SidrealTime());
}

TEST_F(Calculation, OnlyAChartToldToTakesItsSeconds) {
  const struct {
    Birth birth;
    int seconds;
    ChartMoment ut, zone;
  } cases[] = {
      {{15, 6, 2000, 23, 30, "5.5", ""}, 50, {2000, 6, 15, 18, 0, 50}, {2000, 6, 15, 23, 30, 50}},
      // An hour's correction just after midnight moves the date with the time.
      {{1, 3, 2000, 0, 0, "0", "-01.00"}, 20, {2000, 2, 29, 23, 0, 20}, {2000, 2, 29, 23, 0, 20}},
      {{31, 12, 1999, 23, 59, "-5", ""}, 59, {2000, 1, 1, 4, 59, 59}, {1999, 12, 31, 23, 59, 59}},
  };
  for (const auto& c : cases) {
    auto minute = Chart(c.birth);
    minute->Person().setseconds(c.seconds);
    minute->Calculate();
    // Without setCastsToTheSecond the seconds in the record are dropped, not rounded: 23:59 with
    // 59 seconds at -5 still gives 04:59 UT.
    ChartMoment whole = c.ut;
    whole.seconds = 0;
    EXPECT_EQ(*minute->UniversalTime(), whole) << "a natal chart keeps to the minute";

    auto second = Chart(c.birth);
    second->Person().setseconds(c.seconds);
    second->setCastsToTheSecond(true);
    second->Calculate();
    EXPECT_EQ(*second->UniversalTime(), c.ut);
    EXPECT_EQ(*second->ZoneTime(), c.zone);
    EXPECT_NEAR(second->UniversalTime()->DateTime().Days() - minute->UniversalTime()->DateTime().Days(),
                c.seconds / 86400.0, 1e-9);
    // The ayanamsha moves with the moment, so even 20 seconds must leave a difference. Equal
    // values would mean that the seconds reached the time shown but not the calculation.
    EXPECT_NE(second->LysPlnt(13), minute->LysPlnt(13));
    // A copy computes the same moment, seconds and all.
    auto copy = Chart({1, 1, 1980, 3, 3, "1", "+01.00"});
    // The target was not told to cast to the second. The copy has to hand over that switch along
    // with the seconds, or the copied chart would fall back to the whole minute.
    second->CopySettingTo(*copy);
    copy->Calculate();
    EXPECT_EQ(*copy->UniversalTime(), c.ut);
  }
}

TEST_F(Calculation, RefusedRecordNamesTheFieldAndKeepsTheChart) {
  auto chart = Chart({10, 4, 1995, 12, 0, "5.5", ""});
  ephemeris_.longitudes[Ephemeris::Sun] = 40;
  // Type 12 subtracts no ayanamsha, so the Sun's stored position is the ephemeris value itself:
  // 40, in sign 2. The ephemeris is moved to 80, in sign 3, before the refused runs, so a
  // Calculate that stored positions before finding the bad field would show here.
  settings_.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("12"));
  chart->Calculate();
  const ChartMoment before = *chart->UniversalTime();
  ephemeris_.longitudes[Ephemeris::Sun] = 80;

  const struct {
    const char* field;
    void (*spoil)(clsPerson&);
  } cases[] = {
      {"GMTDIFF", [](clsPerson& r) { r.setGMTDIFF(QStringLiteral("5:30")); }},
      {"GMTDIFF", [](clsPerson& r) { r.setGMTDIFF(QString()); }},
      {"Day", [](clsPerson& r) { r.setDay(31); r.setMonth(2); }},
      {"Day", [](clsPerson& r) { r.setDay(0); }},
      {"Month", [](clsPerson& r) { r.setMonth(13); }},
  };
  for (const auto& c : cases) {
    // The record is refilled in each round because the previous case left its bad field behind,
    // and the error could then name that field instead.
    Fill(chart->Person(), {10, 4, 1995, 12, 0, "5.5", ""});
    c.spoil(chart->Person());
    try {
      chart->Calculate();
      ADD_FAILURE() << "accepted a bad " << c.field;
    } catch (const ConversionError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(c.field)) << e.what();
    }
    EXPECT_EQ(*chart->UniversalTime(), before);
    EXPECT_EQ(chart->LysPlnt(1), 40);
    EXPECT_EQ(chart->PrediVarga(1, 1), 2);
  }
}

// The sides of the record's place by the one rule: a letter of the axis in either case, blanks
// around it. Any other text ("x", none, "East", the other axis's letter) is no side: the chart
// refuses it, naming the field, and stays as it was, where it once took it for N or E.
TEST_F(Calculation, ThePlacesSidesAreReadByTheOneRule) {
  const auto chart = Chart({10, 4, 1995, 12, 0, "0", ""});
  ephemeris_.longitudes[Ephemeris::Sun] = 40;
  chart->Calculate();
  const ChartMoment before = *chart->UniversalTime();
  const double sun = chart->LysPlnt(1);
  const double east = 77 + 13 / 60.0;
  const double northLagna = chart->LongitudeOfRecord(0);
  chart->Person().setTextNS(QStringLiteral("S"));
  // LongitudeOfRecord(0) works from the record as it now stands, so changing the side is enough
  // and no new Calculate is needed.
  const double southLagna = chart->LongitudeOfRecord(0);
  // The rows below tell N from S by comparing Lagnas, which proves something only if the two
  // values are clearly apart.
  ASSERT_GT(std::abs(northLagna - southLagna), 1.0);
  ephemeris_.longitudes[Ephemeris::Sun] = 80;

  const struct {
    bool northSouth;
    const char* text;
    int sign;  // 0: no side
  } cases[] = {{false, "E", 1},     {false, " e ", 1}, {false, "W", -1}, {false, "w\t", -1}, {false, "x", 0},
               {false, "", 0},      {false, "East", 0}, {false, "N", 0}, {false, "EW", 0},   {true, "N", 1},
               {true, " n", 1},     {true, "S", -1},   {true, "s ", -1}, {true, "x", 0},     {true, "", 0},
               {true, "South", 0}, {true, "E", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.northSouth ? "N/S " : "E/W ") + '"' + c.text + '"');
    Fill(chart->Person(), {10, 4, 1995, 12, 0, "0", ""});
    const QString text = QString::fromLatin1(c.text);
    if (c.northSouth) {
      chart->Person().setTextNS(text);
    } else {
      chart->Person().setTextEW(text);
    }
    if (c.sign != 0) {
      if (c.northSouth) {
        EXPECT_EQ(chart->LongitudeOfRecord(0), c.sign > 0 ? northLagna : southLagna);
      } else {
        // The correction is four minutes of time for each degree of longitude, and a zone
        // difference of 0 adds nothing. 77°13' E is 77.2167 degrees and gives -308.87 minutes; the
        // same distance west gives +308.87.
        EXPECT_NEAR(chart->LTCorrection(), -4.0 * c.sign * east, 1e-9);
      }
      continue;
    }
    const std::string field = c.northSouth ? "TextNS" : "TextEW";
    // Every reading of the place refuses it: the cast, the Lagna followed, the local time's
    // correction (which reads the longitude alone).
    std::vector<std::function<void()>> uses = {[&] { chart->Calculate(); }, [&] { chart->LongitudeOfRecord(0); }};
    if (!c.northSouth) uses.push_back([&] { chart->LTCorrection(); });
    for (const auto& use : uses) {
      try {
        use();
        ADD_FAILURE() << "taken for a side";
      } catch (const ConversionError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with(field)) << e.what();
      }
    }
    EXPECT_EQ(*chart->UniversalTime(), before);
    EXPECT_EQ(chart->LysPlnt(1), sun);
  }
}

TEST_F(Calculation, ADateTheEphemerisFilesDoNotCoverCastsNoChart) {
  const SwissEphemeris files;
  for (int year : {2500, 9999}) {
    clsPlanets chart(settings_, messages_, &files);
    Fill(chart.Person(), {1, 1, year, 12, 0, "5.5", ""});
    try {
      chart.Calculate();
      ADD_FAILURE() << year << ": a chart";
    } catch (const EphemerisError& e) {
      EXPECT_NE(std::string(e.what()).find(std::to_string(year)), std::string::npos) << e.what();
    }
  }
}

TEST_F(Calculation, NodesByModeAndKetuOpposite) {
  settings_.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("12"));
  ephemeris_.longitudes[Ephemeris::MeanNode] = 180;
  ephemeris_.longitudes[Ephemeris::TrueNode] = 200.25;
  const struct {
    int mode;
    double rahu, ketu;
  } cases[] = {{1, 180, 0}, {2, 200.25, 20.25}, {5, 180, 0}};
  // Mode 2 takes the true node, and mode 5 shows that an unknown mode falls back to the mean one.
  // Ketu is Rahu plus 180, brought back into the circle: 200.25 leads to 380.25, stored as 20.25.
  // Slots 21 and 22 hold the same two bodies an hour later, 13 places on, and agree because the
  // ephemeris returns fixed longitudes.
  for (const auto& c : cases) {
    auto chart = Chart({1, 1, 2000, 12, 0, "0", ""});
    chart->setRahuKetuMode(c.mode);
    chart->Calculate();
    EXPECT_EQ(chart->LysPlnt(8), c.rahu) << c.mode;
    EXPECT_EQ(chart->LysPlnt(21), c.rahu) << c.mode;
    // Ketu of a node at 180 is 0 Aries, in sign 1, never 360 in a sign 13.
    EXPECT_EQ(chart->LysPlnt(9), c.ketu) << c.mode;
    EXPECT_EQ(chart->LysPlnt(22), c.ketu) << c.mode;
    EXPECT_EQ(chart->PrediVarga(9, 1), 1) << c.mode;
  }
}

TEST_F(Calculation, StoreIndexes) {
  auto chart = Chart({1, 1, 2000, 12, 0, "0", ""});
  EXPECT_FALSE(chart->PlanetLongi(5).has_value());
  EXPECT_EQ(chart->LysPlnt(5), 0);
  EXPECT_FALSE(chart->UniversalTime().has_value());
  // Slot 0 is shared, so what setLysPlnt writes there is read back by BhavMid too. An empty slot
  // reads as no value through PlanetLongi but as 0 through LysPlnt, so only PlanetLongi can tell a
  // body that was not cast from one at 0 Aries.
  chart->setLysPlnt(0, 123.5);
  EXPECT_EQ(chart->BhavMid(0), 123.5);
  EXPECT_EQ(chart->PlanetLongi(0), 123.5);
  chart->setPlanetLongi(0, std::nullopt);
  EXPECT_EQ(chart->LysPlnt(0), 0);
  chart->setPlanetLongi(26, 7.0);
  EXPECT_EQ(chart->LysPlnt(26), 7.0);

  // The store has 27 slots, 0 to 26, and the numbers on either side of them throw for reading and
  // writing alike. The house and varga tables checked below have limits of their own: 13 is too
  // high for BhavMid but still valid for KPHouse.
  for (int bad : {-1, 27}) {
    EXPECT_THROW(chart->LysPlnt(bad), std::out_of_range);
    EXPECT_THROW(chart->setLysPlnt(bad, 1), std::out_of_range);
    EXPECT_THROW(chart->PlanetLongi(bad), std::out_of_range);
    EXPECT_THROW(chart->setPlanetLongi(bad, 1.0), std::out_of_range);
  }
  EXPECT_THROW(chart->BhavMid(13), std::out_of_range);
  EXPECT_THROW(chart->BhavBegin(-1), std::out_of_range);
  EXPECT_THROW(chart->KPHouse(14), std::out_of_range);
  EXPECT_NO_THROW(chart->KPHouse(13));
  EXPECT_THROW(chart->PrediVarga(14, 1), std::out_of_range);
  EXPECT_THROW(chart->PrediVarga(0, 18), std::out_of_range);
}

TEST_F(Calculation, SettingsOfTheChart) {
  EXPECT_EQ(clsPlanets(settings_, messages_, &ephemeris_).RahuKetuMode(), 1);
  const struct {
    const char* stored;
    int mode;
  } modes[] = {{"2", 2}, {"1", 1}, {"7", 7}, {"true", 1}};
  for (const auto& m : modes) {
    settings_.Save(QStringLiteral("Init"), QStringLiteral("RahuKetuMode"), QString::fromLatin1(m.stored));
    EXPECT_EQ(clsPlanets(settings_, messages_, &ephemeris_).RahuKetuMode(), m.mode) << m.stored;
  }

  clsPlanets chart(settings_, messages_, &ephemeris_);
  EXPECT_EQ(chart.AyanType(), 1);
  chart.setAyanType(3);
  // Reading back in lower case also shows that the store matches section and key without regard to
  // case.
  EXPECT_EQ(settings_.Get(QStringLiteral("init"), QStringLiteral("ayantype"), QString()), QStringLiteral("3"));
  settings_.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("15"));
  EXPECT_EQ(chart.AyanType(), 15);  // read at every use
  settings_.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("x"));
  EXPECT_EQ(chart.AyanType(), 0);

  // The varna mode is kept by the chart once a non-zero value has been read: the stored 0 leaves
  // it open, the 2 is taken, and the later 1 is ignored. A change in the store therefore reaches
  // AyanType of an existing chart, but not this mode.
  settings_.Save(QStringLiteral("Settings"), QStringLiteral("CalcVarMod"), QStringLiteral("0"));
  EXPECT_EQ(chart.CalcModVarna(), 0);
  settings_.Save(QStringLiteral("Settings"), QStringLiteral("CalcVarMod"), QStringLiteral("2"));
  EXPECT_EQ(chart.CalcModVarna(), 2);  // 0 counts as not yet read
  settings_.Save(QStringLiteral("Settings"), QStringLiteral("CalcVarMod"), QStringLiteral("1"));
  EXPECT_EQ(chart.CalcModVarna(), 2);  // read once
  EXPECT_EQ(chart.CalcModmanglik(), 1);
  chart.setCalcModmanglik(2);
  EXPECT_EQ(chart.CalcModmanglik(), 2);
  EXPECT_EQ(settings_.Get(QStringLiteral("Settings"), QStringLiteral("CalcMangMod"), QString()), QStringLiteral("2"));

  chart.setLangflag(2.5);
  EXPECT_EQ(chart.Langflag(), 2);
  // The value is refused before it replaces the old one, so the flag still reads 2 afterwards.
  EXPECT_THROW(chart.setLangflag(40000), OverflowError);
  EXPECT_EQ(chart.Langflag(), 2);
}

}  // namespace

namespace {

// Bit n stands for body n, from 0 to 12. A number outside that range makes bitset::set throw
// std::out_of_range, a negative one too, since the cast turns it into a huge index.
std::bitset<13> BodySet(std::initializer_list<int> bodies) {
  std::bitset<13> set;
  for (const int body : bodies) set.set(static_cast<size_t>(body));
  return set;
}

}  // namespace

TEST_F(Calculation, APartialCastAsksTheEphemerisForItsBodiesAlone) {
  const struct {
    std::bitset<13> bodies;
    bool nextHour;
    qsizetype positions;
  } cases[] = {
      {BodySet({1, 7}), false, 2},
      {BodySet({1, 2, 3, 4, 5, 6, 7, 8, 9}), false, 8},  // Rahu and Ketu from one node
      {BodySet({9}), true, 2},
      {BodySet({}), false, 0},
      {clsPlanets::CastParts{}.bodies, true, 22},
  };
  // With the hour after included, the count doubles: Ketu alone needs one node at each of two
  // moments, hence 2, and the default set needs 11 positions at each, hence 22. The list of
  // requests is cleared first so that only this run is counted.
  for (const auto& c : cases) {
    auto chart = Chart({1, 1, 2000, 12, 0, "0", ""});
    ephemeris_.asked.clear();
    chart->Calculate({c.bodies, c.nextHour, false});
    EXPECT_EQ(ephemeris_.asked.size(), c.positions) << c.bodies.to_string();
  }
}

TEST_F(Calculation, APartialCastEqualsTheWholeOneInWhatItCasts) {
  const Birth births[] = {{29, 2, 1904, 0, 0, "0", ""}, {1, 1, 2000, 12, 0, "5.5", ""}, {31, 12, 2099, 23, 59, "-10", ""}};
  const std::bitset<13> sets[] = {BodySet({1, 7}), BodySet({1, 2, 3, 4, 5, 6, 7, 8, 9}), BodySet({5})};
  for (const Birth& b : births) {
    // No ephemeris is handed over, so these charts use the constructor's default and not the fixed
    // longitudes of the fixture.
    clsPlanets whole(settings_, messages_);
    Fill(whole.Person(), b);
    whole.Calculate();
    clsPlanets part(settings_, messages_);
    Fill(part.Person(), b);
    for (const std::bitset<13>& bodies : sets) {
      SCOPED_TRACE(std::to_string(b.year) + " " + bodies.to_string());
      // Cast whole first, so a body left out would show if it kept its earlier position.
      part.Calculate();
      part.Calculate({bodies, false, false});
      for (int i = 0; i <= 12; ++i) EXPECT_EQ(part.BhavMid(i), whole.BhavMid(i)) << i;
      EXPECT_EQ(part.PlanetLongi(13), whole.PlanetLongi(13));
      for (int body = 1; body <= 12; ++body) {
        // Both sides are optionals, so a body outside the set must have no value at all; a 0 or a
        // position left from the whole cast would fail.
        EXPECT_EQ(part.PlanetLongi(body), bodies[static_cast<size_t>(body)] ? whole.PlanetLongi(body) : std::nullopt)
            << body;
        EXPECT_FALSE(part.PlanetLongi(body + 13).has_value()) << body;
      }
      // These two are compared only when both the Sun and the Moon were cast, which is not so for
      // the set with body 5 alone.
      if (bodies[1] && bodies[7]) {
        EXPECT_EQ(part.Tithi(), whole.Tithi());
        EXPECT_EQ(part.KaranNumber(), whole.KaranNumber());
      }
      // The whole cast just before may have filled these houses, so reading 0 means that a run
      // with the third part switched off clears them.
      EXPECT_EQ(part.KPHouse(0), 0);
      EXPECT_EQ(part.KPHouse(5), 0);
    }
  }
}
