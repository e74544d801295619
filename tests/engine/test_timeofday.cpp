// SPDX-License-Identifier: GPL-3.0-or-later
// Sunrise and sunset of a birth, the lengths of its day and night, and the horas,
// chogadiyas, Rahu Kaal and eighths of the day.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/DayDivisions.h"
#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Numeric.h"
#include "platform/OleDate.h"
#include "platform/RecordingMessageSink.h"
#include "platform/SwissEphemeris.h"
#include "support/Births.h"
#include "support/ChartFixture.h"
#include "support/EphemerisSunDay.h"
#include "support/HorizonBirths.h"

namespace {

struct Place {
  int latDeg, latMT;
  const char* ns;
  int longDeg, longMT;
  const char* ew;
  const char* gmt;
};

constexpr Place kDelhi{28, 38, "N", 77, 13, "E", "5.5"};
constexpr Place kLondon{51, 30, "N", 0, 7, "W", "1"};
constexpr Place kNewYork{40, 43, "N", 74, 0, "W", "-5"};

// Charts on the Swiss Ephemeris at a place and zone time.
class RealCharts : public ::testing::Test {
 protected:
  std::unique_ptr<clsPlanets> Cast(const Place& p, int day, int month, int year, int hour, int minutes,
                                   const Ephemeris* ephemeris = nullptr) {
    auto chart = std::make_unique<clsPlanets>(settings, messages, ephemeris);
    clsPerson& r = chart->Person();
    r.setDay(day);
    r.setMonth(month);
    r.setYear(year);
    r.setHour(hour);
    r.setMinutes(minutes);
    r.setGMTDIFF(QString::fromLatin1(p.gmt));
    r.setLatDeg(p.latDeg);
    r.setLatMT(p.latMT);
    r.setTextNS(QString::fromLatin1(p.ns));
    r.setLongDeg(p.longDeg);
    r.setLongMT(p.longMT);
    r.setTextEW(QString::fromLatin1(p.ew));
    chart->Calculate();
    return chart;
  }

  MemorySettingsStore settings;
  RecordingMessageSink messages;
};

// Minutes from midnight of a time in hours.minutes.
double Minutes(double hm) {
  const double h = std::trunc(hm);
  return h * 60.0 + std::round((hm - h) * 100.0);
}

// The ephemeris' day of a date at a place, in minutes of the zone clock.
EphemerisSunDay DayOfTheEphemeris(const Place& place, int day, int month, int year) {
  const double zone = Numeric::NumberFromText(QString::fromLatin1(place.gmt));
  const double east = (place.longDeg + place.longMT / 60.0) * (*place.ew == 'W' ? -1 : 1);
  const double north = (place.latDeg + place.latMT / 60.0) * (*place.ns == 'S' ? -1 : 1);
  EphemerisSunDay sky = SunDayOfTheEphemeris(north, east, zone, day, month, year);
  sky.rise *= 60.0;
  sky.set *= 60.0;
  return sky;
}

// The clock of a searched time, in minutes, brought next to the ephemeris' minutes across
// midnight.
double MinutesNear(double hm, double reference) {
  return reference + std::remainder(Minutes(hm) - reference, 1440.0);
}

TEST_F(RealCharts, SunriseAndSunsetAgreeWithTheEphemerisRisingTimes) {
  // Rising and setting of the Sun's centre without refraction, as the Swiss Ephemeris
  // gives them with the Hindu rising flag, turned into zone time.
  struct Case {
    Place place;
    int day, month, year;
    double rise, set;
  };
  const Case cases[] = {
      {kDelhi, 1, 1, 2000, 7.18, 17.31},
      {kDelhi, 21, 6, 2015, 5.28, 19.18},
      {kLondon, 21, 6, 2015, 4.50, 21.14},
      {kNewYork, 10, 11, 2024, 6.42, 16.37},
  };
  for (const Case& c : cases) {
    auto chart = Cast(c.place, c.day, c.month, c.year, 16, 0);
    EXPECT_NEAR(Minutes(chart->SunRiseTime()), Minutes(c.rise), 1.0) << c.day << "/" << c.month;
    EXPECT_NEAR(Minutes(chart->SunSetTime()), Minutes(c.set), 1.0) << c.day << "/" << c.month;
  }
}

TEST_F(RealCharts, FindSunRiseCountsDaysFromTheChartsDate) {
  // The sunrise of the day before or after is that day's own chart's sunrise.
  auto chart = Cast(kLondon, 20, 3, 2015, 16, 0);
  auto dayBefore = Cast(kLondon, 19, 3, 2015, 9, 0);
  auto dayAfter = Cast(kLondon, 21, 3, 2015, 23, 0);
  EXPECT_DOUBLE_EQ(Numeric::NumberFromText(Functions::FindSunRise(*chart, 0)), chart->SunRiseTime());
  EXPECT_DOUBLE_EQ(Numeric::NumberFromText(Functions::FindSunRise(*chart, -1)), dayBefore->SunRiseTime());
  EXPECT_DOUBLE_EQ(Numeric::NumberFromText(Functions::FindSunRise(*chart, 1)), dayAfter->SunRiseTime());
  EXPECT_EQ(Functions::FindSunSet(*chart, -1), Functions::FindSunSet(*dayBefore, 0));
  EXPECT_EQ(Functions::FindSunSet(*chart, 1), Functions::FindSunSet(*dayAfter, 0));
  // Near the equinox London's mornings come over two minutes earlier each day, and its
  // evenings later.
  const auto minutesOf = [](const QString& hm) { return Minutes(Numeric::NumberFromText(hm)); };
  EXPECT_NEAR(minutesOf(Functions::FindSunRise(*chart, -7)) - minutesOf(Functions::FindSunRise(*chart, 7)), 32, 3);
  EXPECT_NEAR(minutesOf(Functions::FindSunSet(*chart, 7)) - minutesOf(Functions::FindSunSet(*chart, -7)), 24.5, 3);
  EXPECT_NEAR(minutesOf(Functions::FindSunSet(*chart, 0)), Minutes(chart->SunSetTime()), 1.5);
}

TEST_F(RealCharts, TheNightIsTheOneTheBirthBelongsTo) {
  // Before sunrise: from the evening before to this morning; later: from this evening to the
  // next morning, for a morning birth by day too. Neither is anywhere near a whole day.
  auto early = Cast(kDelhi, 1, 1, 2000, 2, 0);
  EXPECT_NEAR(early->NightDuration(), 13.80, 0.1);
  auto late = Cast(kDelhi, 1, 1, 2000, 20, 0);
  EXPECT_NEAR(late->NightDuration(), 13.79, 0.1);
  EXPECT_NEAR(late->DayDuration() + late->NightDuration(), 24.0, 0.1);
  EXPECT_DOUBLE_EQ(Cast(kDelhi, 1, 1, 2000, 9, 0)->NightDuration(), late->NightDuration());
}

// The births a reckoning on the clock's minute or noon puts in another day or third: the
// chart's day of birth is the ephemeris' own, from the sunrise at or before the birth to the
// next, its weekday that of the sunrise's date.
using HorizonCharts = HorizonBirthTest;

TEST_P(HorizonCharts, TheDayOfBirthIsTheEphemerisDayFromSunriseToSunrise) {
  const Birth& b = TheBirth();
  const double born = b.hour + b.minutes / 60.0;
  const EphemerisBirthDay sky = EphemerisDayOfBirth(b);
  const std::shared_ptr<clsPlanets> cast = Cast();
  const clsPlanets& chart = *cast;
  const clsPlanets::DayOfBirth& day = chart.BirthDay();
  EXPECT_EQ(day.dateShift, sky.dateShift);
  EXPECT_EQ(day.weekday, sky.weekday);
  EXPECT_EQ(day.byDay, sky.byDay);
  EXPECT_EQ(chart.DayBirth(), sky.byDay);
  EXPECT_EQ(day.path != clsPlanets::SunPath::RisesAndSets, sky.rule);
  EXPECT_EQ(day.third, sky.third);
  EXPECT_EQ(day.hora, sky.hora);
  // To the second: the moments, not the minutes of their clock times.
  EXPECT_NEAR(day.sunrise * 3600, sky.sunrise * 3600, 1.0);
  EXPECT_NEAR(day.sunset * 3600, sky.sunset * 3600, 1.0);
  EXPECT_NEAR(day.nextSunrise * 3600, sky.nextSunrise * 3600, 1.0);
  EXPECT_NEAR(day.start * 3600, sky.start * 3600, 1.0);
  EXPECT_NEAR(day.length * 3600, sky.length * 3600, 2.0);
  EXPECT_DOUBLE_EQ(day.birth, born);
  // Every day begins before it ends, and the birth lies within its day or night.
  EXPECT_LT(day.sunrise, day.sunset);
  EXPECT_LE(day.start, born);
  EXPECT_LT(born, day.start + day.length);
  EXPECT_NEAR(chart.NightDuration(), sky.nextSunrise - sky.sunset, 1.0 / 3600);
}

INSTANTIATE_TEST_SUITE_P(Births, HorizonCharts, ::testing::ValuesIn(kHorizonBirths),
                         HorizonBirthTestName);

TEST_F(RealCharts, TheHorizonBirthsAreWhereTheirCommentsSay) {
  // Seconds from the birth's minute to the crossing the table names, by the ephemeris.
  const struct {
    int index;
    bool setting;
    double seconds;  // the birth less the crossing
  } cases[] = {{0, false, -(12 * 3600 + 53 * 60 + 49 - (12 * 3600 + 35 * 60))},
               {1, false, 19}, {2, true, 6}, {3, false, -15}, {4, false, 16}, {5, true, 3 * 60 + 21}};
  for (const auto& c : cases) {
    const Birth& b = kHorizonBirths[c.index].birth;
    const BirthPlace place = PlaceOf(b);
    const EphemerisSunDay sky = SunDayOfTheEphemeris(place.north, place.east, place.zone, b.day, b.month, b.year);
    ASSERT_FALSE(sky.rule) << kHorizonBirths[c.index].name;
    const double crossing = c.setting ? sky.set : sky.rise;
    EXPECT_NEAR((b.hour + b.minutes / 60.0 - crossing) * 3600, c.seconds, 1.0) << kHorizonBirths[c.index].name;
  }
}

TEST_F(RealCharts, TheRulesDayBeginsBeforeItEndsOnAZoneFarFromMeanTime) {
  // Tromso in its polar night on clocks nine hours ahead of and behind Greenwich: the rule's
  // 6:00 falls at 13:44 and at 19:44 the day before on the zone clock; its 18:00 twelve hours
  // later, after midnight. A birth just after midnight is still in that day or night.
  for (const char* zone : {"9", "-9", "12", "-12"}) {
    const Place tromso{69, 39, "N", 18, 57, "E", zone};
    SCOPED_TRACE(zone);
    for (int hour : {0, 1, 6, 12, 13, 18, 23}) {
      auto chart = Cast(tromso, 22, 12, 2019, hour, 30);
      ASSERT_FALSE(chart->SunRisesAndSets());
      EXPECT_GE(chart->SunRiseHours(), 0.0);
      EXPECT_LT(chart->SunRiseHours(), 24.0);
      EXPECT_DOUBLE_EQ(chart->SunSetHours(), chart->SunRiseHours() + 12.0);
      EXPECT_NEAR(chart->DayDuration(), 12.0, 1e-9);
      const clsPlanets::DayOfBirth& day = chart->BirthDay();
      EXPECT_NEAR(day.length, 12.0, 1e-9) << hour;
      EXPECT_LE(day.start, hour + 0.5) << hour;
      EXPECT_LT(hour + 0.5, day.start + day.length) << hour;
      EXPECT_NEAR(chart->NightDuration(), 12.0, 1e-9) << hour;
      // The parts of the day that pass midnight are written on the next day's clock.
      for (int n = 1; n <= 16; ++n) {
        EXPECT_GE(chart->GetChogadiyaStart(n), 0.0) << n;
        EXPECT_LT(chart->GetChogadiyaStart(n), 24.0) << n;
      }
      EXPECT_LT(chart->GetEvilMuhurthaStart(1), 24.0);
      // The day of the rule is the mean Sun's: by day between 6:00 and 18:00 local mean time.
      const double zoneHours = Numeric::NumberFromText(QString::fromLatin1(zone));
      const double mean = std::fmod(hour + 0.5 - zoneHours + (18 + 57 / 60.0) / 15 + 48, 24.0);
      EXPECT_EQ(chart->DayBirth(), mean >= 6 && mean < 18) << hour;
    }
  }
}

TEST_F(RealCharts, DayBirthFollowsTheBirthPlacesSunriseAndSunset) {
  EXPECT_FALSE(Cast(kDelhi, 1, 1, 2000, 2, 0)->DayBirth());
  EXPECT_FALSE(Cast(kDelhi, 1, 1, 2000, 7, 10)->DayBirth());
  EXPECT_TRUE(Cast(kDelhi, 1, 1, 2000, 7, 30)->DayBirth());
  EXPECT_TRUE(Cast(kDelhi, 1, 1, 2000, 16, 0)->DayBirth());
  EXPECT_FALSE(Cast(kDelhi, 1, 1, 2000, 17, 40)->DayBirth());
  // The time correction is part of the birth moment: summer time puts 16:40 after sunset.
  auto plain = Cast(kDelhi, 1, 1, 2000, 16, 40);
  EXPECT_TRUE(plain->DayBirth());
  auto corrected = std::make_unique<clsPlanets>(settings, messages);
  plain->CopySettingTo(*corrected);
  corrected->Person().setTimeCorr(QStringLiteral("+01.00"));
  corrected->Calculate();
  EXPECT_FALSE(corrected->DayBirth());
}

TEST_F(RealCharts, ACalculationForgetsTheOldDay) {
  // A chart moved in place (the transit view, the Muhurtha search) answers for its new date.
  auto chart = Cast(kLondon, 21, 12, 2015, 12, 0);
  const double winter = chart->SunRiseTime();
  const double winterNight = chart->NightDuration();
  chart->Person().setMonth(6);
  chart->Calculate();
  EXPECT_LT(chart->SunRiseTime(), winter - 3.0);
  EXPECT_LT(chart->NightDuration(), winterNight - 6.0);
}

TEST_F(RealCharts, SettingTheUpagrahaModeSearchesAgain) {
  auto chart = Cast(kDelhi, 1, 1, 2000, 16, 0);
  chart->SunRiseTime();
  // Moving the record without calculating leaves the kept times alone...
  chart->Person().setMonth(6);
  EXPECT_NEAR(Minutes(chart->SunRiseTime()), Minutes(7.18), 2.0);
  // ...until the mode is set, which forgets them.
  chart->setUpagrahaMode(2);
  EXPECT_GT(chart->SunRiseTime(), 5.0);
  EXPECT_LT(chart->SunRiseTime(), 6.0);
}

TEST_F(RealCharts, NoSunsetInThePolarSummerStillGivesATime) {
  const Place north{70, 0, "N", 25, 0, "E", "2"};
  auto chart = Cast(north, 21, 6, 2015, 12, 0);
  const double rise = chart->SunRiseTime();
  const double set = chart->SunSetTime();
  EXPECT_GE(rise, 0.0);
  EXPECT_LT(rise, 24.0);
  EXPECT_GE(set, 0.0);
  EXPECT_LT(set, 24.0);
  EXPECT_TRUE(std::isfinite(chart->NightDuration()));
  EXPECT_TRUE(std::isfinite(chart->DayDuration()));
}

constexpr Place kTromso{69, 39, "N", 18, 57, "E", "1"};
constexpr Place kMcMurdo{77, 51, "S", 166, 40, "E", "12"};

TEST_F(RealCharts, ThePolarDayAndNightRunFromSixToEighteenMeanTime) {
  // 6:00 local mean time at Tromso is 5:44 on the zone clock, at McMurdo 6:53.
  struct Case {
    Place place;
    int day, month, year, hour;
    double rise, set;
  };
  const Case cases[] = {
      {kTromso, 21, 6, 2026, 3, 5.44, 17.44},  {kTromso, 21, 12, 2026, 12, 5.44, 17.44},
      {kTromso, 1, 1, 1990, 23, 5.44, 17.44},  {kMcMurdo, 21, 12, 2026, 1, 6.53, 18.53},
      {kMcMurdo, 21, 6, 2026, 20, 6.53, 18.53},
  };
  for (const Case& c : cases) {
    auto chart = Cast(c.place, c.day, c.month, c.year, c.hour, 0);
    SCOPED_TRACE(testing::Message() << c.place.latDeg << c.place.ns << " " << c.day << "/" << c.month << " " << c.hour);
    EXPECT_FALSE(chart->SunRisesAndSets());
    EXPECT_DOUBLE_EQ(chart->SunRiseTime(), c.rise);
    EXPECT_DOUBLE_EQ(chart->SunSetTime(), c.set);
    // The days around it are as sunless, or sunlit, and keep the same hours.
    for (int days : {-1, 0, 1}) {
      EXPECT_DOUBLE_EQ(Numeric::NumberFromText(Functions::FindSunRise(*chart, days)), c.rise);
      EXPECT_DOUBLE_EQ(Numeric::NumberFromText(Functions::FindSunSet(*chart, days)), c.set);
    }
    EXPECT_NEAR(chart->DayDuration(), 12.0, 1e-9);
    EXPECT_NEAR(chart->NightDuration(), 12.0, 1e-9);
    EXPECT_EQ(chart->DayBirth(), c.hour == 12);
    EXPECT_DOUBLE_EQ(chart->GetHoraStart(1), c.rise);
  }
}

TEST_F(RealCharts, TheSunRisesOnTheDatesTheEphemerisSeesItRise) {
  // Every third day of a year at Tromso and McMurdo, the edges of the polar day and night
  // included: whether the Sun's centre rises and then sets within the date, and when.
  for (const Place& place : {kTromso, kMcMurdo}) {
    for (int day = 1; day < 365; day += 3) {
      const OleDate date = OleDate::FromParts(2026, 1, 1).AddDays(day);
      const EphemerisSunDay sky = DayOfTheEphemeris(place, date.Day(), date.Month(), date.Year());
      auto chart = Cast(place, date.Day(), date.Month(), date.Year(), 12, 0);
      SCOPED_TRACE(testing::Message() << place.latDeg << place.ns << " " << date.Day() << "/" << date.Month());
      EXPECT_EQ(chart->SunRisesAndSets(), !sky.rule);
      EXPECT_NEAR(MinutesNear(chart->SunRiseTime(), sky.rise), sky.rise, 1.0);
      EXPECT_NEAR(MinutesNear(chart->SunSetTime(), sky.set), sky.set, 1.0);
    }
  }
}

TEST_F(RealCharts, SunriseAndSunsetAreTheEphemerisCrossingsToTheMinuteAtEveryLatitude) {
  // Latitudes from the equator to 69 degrees, the band from 66.0 up to the polar circle
  // closely, both hemispheres, every month, over three centuries and many meridians.
  struct Latitude {
    int deg, mt;
  };
  const Latitude latitudes[] = {{0, 0},  {10, 30}, {23, 27}, {34, 0},  {45, 30}, {55, 0}, {62, 0},
                                {65, 0}, {66, 0},  {66, 15}, {66, 30}, {66, 33}, {69, 0}};
  struct Dated {
    Place place;
    int day, month, year;
  };
  std::vector<Dated> dates;
  std::deque<std::string> zones;  // each place keeps a pointer to its zone's text
  int i = 0;
  for (const Latitude& lat : latitudes) {
    for (const char* ns : {"N", "S"}) {
      for (int month = 1; month <= 12; ++month, ++i) {
        const int east = (i * 47) % 360 - 180;
        // The zone of the meridian, now and then half an hour or a whole hour off it.
        const double zone = std::round(east / 15.0) + (i % 5 == 0 ? 0.5 : i % 7 == 0 ? -1.0 : 0.0);
        zones.push_back(QString::number(zone).toStdString());
        const Place place{lat.deg, lat.mt, ns, std::abs(east), (i * 13) % 60, east < 0 ? "W" : "E",
                          zones.back().c_str()};
        dates.push_back({place, 8 + (i * 5) % 17, month, 1820 + (i * 37) % 560});
      }
    }
  }
  // Rovaniemi, 66 30 N 25 44 E, in 2025: the dates a search once lost by hours, and the year's
  // turns.
  const Place rovaniemi{66, 30, "N", 25, 44, "E", "2"};
  for (const auto& [day, month] : {std::pair{27, 8}, {10, 9}, {5, 11}, {21, 6}, {12, 6}, {3, 7}, {21, 12}, {20, 3}}) {
    dates.push_back({rovaniemi, day, month, 2025});
  }
  int ruled = 0;
  for (const Dated& d : dates) {
    const EphemerisSunDay sky = DayOfTheEphemeris(d.place, d.day, d.month, d.year);
    auto chart = Cast(d.place, d.day, d.month, d.year, 12, 0);
    SCOPED_TRACE(testing::Message() << d.place.latDeg << " " << d.place.latMT << d.place.ns << " " << d.place.longDeg
                                    << d.place.ew << " zone " << d.place.gmt << " " << d.day << "/" << d.month << "/"
                                    << d.year);
    EXPECT_EQ(chart->SunRisesAndSets(), !sky.rule);
    ruled += sky.rule ? 1 : 0;
    EXPECT_NEAR(MinutesNear(chart->SunRiseTime(), sky.rise), sky.rise, 1.0);
    EXPECT_NEAR(MinutesNear(chart->SunSetTime(), sky.set), sky.set, 1.0);
    EXPECT_NEAR(MinutesNear(Numeric::NumberFromText(Functions::FindSunRise(*chart, 0)), sky.rise), sky.rise, 1.0);
    EXPECT_NEAR(MinutesNear(Numeric::NumberFromText(Functions::FindSunSet(*chart, 0)), sky.set), sky.set, 1.0);
  }
  // The table reaches the polar day and night.
  EXPECT_GE(ruled, 4);
}

TEST_F(RealCharts, FromThePolarCirclesToThePolesAndOnTheFirstAndLastDatesEveryDayIsACrossingOrTheRule) {
  // Every latitude the entry screen takes, up to the poles, on the first and last dates it
  // takes and at the equinoxes and solstices: the ephemeris' crossings or 6:00 and
  // 18:00 local mean time, and a day that begins before it ends.
  std::deque<Place> places;
  for (const int deg : {70, 75, 80, 85, 89, 90}) {
    for (const char* ns : {"N", "S"}) places.push_back({deg, deg == 89 ? 59 : 0, ns, 25, 44, "E", "2"});
  }
  places.push_back({0, 0, "N", 179, 59, "W", "-12"});
  places.push_back({66, 33, "S", 179, 59, "E", "12"});
  struct Date {
    int day, month, year;
  };
  for (const Place& place : places) {
    for (const Date& d : {Date{1, 1, 1900}, Date{20, 3, 2025}, Date{21, 6, 2025}, Date{23, 9, 2025}, Date{22, 12, 2025},
                          Date{31, 12, 2399}}) {
      SCOPED_TRACE(testing::Message() << place.latDeg << " " << place.latMT << place.ns << " " << place.longDeg
                                      << place.ew << " " << d.day << "/" << d.month << "/" << d.year);
      const EphemerisSunDay sky = DayOfTheEphemeris(place, d.day, d.month, d.year);
      auto chart = Cast(place, d.day, d.month, d.year, 12, 0);
      EXPECT_EQ(chart->SunRisesAndSets(), !sky.rule);
      EXPECT_NEAR(MinutesNear(chart->SunRiseTime(), sky.rise), sky.rise, 1.0);
      EXPECT_NEAR(MinutesNear(chart->SunSetTime(), sky.set), sky.set, 1.0);
      EXPECT_GE(chart->SunRiseHours(), 0.0);
      EXPECT_LT(chart->SunRiseHours(), 24.0);
      if (!sky.rule) {
        EXPECT_LT(chart->SunRiseHours(), chart->SunSetHours());
      }
      EXPECT_TRUE(std::isfinite(chart->NightDuration()));
      EXPECT_TRUE(std::isfinite(chart->GulikaLong()));
    }
  }
}

// The Swiss Ephemeris, counting the sunsets it is asked for.
class SunsetCounter : public SwissEphemeris {
 public:
  std::optional<double> SunHorizonCrossing(double julianDayUT, double latitude, double longitude,
                                           bool setting) const override {
    if (setting) ++sunsets;
    return SwissEphemeris::SunHorizonCrossing(julianDayUT, latitude, longitude, setting);
  }
  mutable int sunsets = 0;
};

TEST_F(RealCharts, TheSunriseAloneIsTheDaysSunriseFoundWithoutItsSunset) {
  // A search that wants the sunrise alone (the Muhurtha) gets the day's own sunrise. Where
  // the Sun has not risen within the date, or is below the horizon again at its end, it asks
  // for no sunset: every date at Delhi and New York, and at Tromso and McMurdo all but the
  // odd date at the edge of the polar day, when the sunset decides the day.
  for (const Place& place : {kDelhi, kNewYork, kTromso, kMcMurdo}) {
    SunsetCounter counter;
    for (int day = 0; day < 365; day += 4) {
      const OleDate date = OleDate::FromParts(2026, 1, 1).AddDays(day);
      SCOPED_TRACE(testing::Message() << place.latDeg << place.ns << " " << date.Day() << "/" << date.Month());
      auto alone = Cast(place, date.Day(), date.Month(), date.Year(), 9, 30, &counter);
      auto whole = Cast(place, date.Day(), date.Month(), date.Year(), 9, 30);
      EXPECT_EQ(alone->SunRiseClockAlone(), Functions::FindSunRise(*whole, 0));
      // Once the chart knows its day, it answers from it.
      EXPECT_EQ(whole->SunRiseClockAlone(), Functions::FindSunRise(*whole, 0));
    }
    EXPECT_LE(counter.sunsets, place.latDeg < 60 ? 0 : 2) << place.latDeg << place.ns;
  }
}

TEST_F(RealCharts, TheMembersDivideTheChartsOwnDay) {
  auto chart = Cast(kDelhi, 2, 1, 2000, 16, 0);  // a Sunday
  const double rise = chart->SunRiseTime();
  const double set = chart->SunSetTime();
  EXPECT_DOUBLE_EQ(chart->GetChogadiyaStart(1), rise);
  EXPECT_DOUBLE_EQ(chart->GetChogadiyaStart(9), set);
  EXPECT_DOUBLE_EQ(chart->GetHoraStart(1), rise);
  EXPECT_NEAR(chart->GetChogadiyaSpan(3) * 8, chart->DayDuration(), 1e-9);
  EXPECT_NEAR(chart->GetMuhurthaLength() * 8, chart->DayDuration(), 1e-9);
  EXPECT_DOUBLE_EQ(chart->GetRahuKaalSpanToday(), chart->GetMuhurthaLength());
  // Sunday's Rahu Kaal is the last eighth of the day, and ends at sunset; each start is the
  // unrounded moment written to its own minute.
  EXPECT_NEAR(Minutes(chart->GetRahuKaalStartToday()) + 60 * chart->GetRahuKaalSpanToday(), Minutes(set), 1.0);
  // Saturn's eighth of a Sunday is the seventh.
  EXPECT_NEAR(Minutes(chart->GetEvilMuhurthaStart(1)), Minutes(rise) + 6 * 60 * chart->GetMuhurthaLength(), 1.0);
}

TEST(DayDivisions, LengthsAndChogadiyasInDecimalHours) {
  // Sunrise 6:05, sunset 18:45.
  const DayDivisions d(6 + 5 / 60.0, 18.75);
  EXPECT_NEAR(d.DayLength(), 12.6667, 1e-4);
  EXPECT_NEAR(d.ChogadiyaSpan(1), 1.5833, 1e-4);
  EXPECT_NEAR(d.ChogadiyaSpan(9), 11.3333 / 8, 1e-4);
  EXPECT_EQ(d.ChogadiyaSpan(17), 0);
  EXPECT_EQ(d.ChogadiyaSpan(0), 0);
  struct Start {
    int n;
    double hm;
  };
  const Start starts[] = {{1, 6.05}, {2, 7.40}, {8, 17.10}, {9, 18.45}, {10, 20.10}, {16, 4.40}, {17, 0}};
  for (const Start& s : starts) EXPECT_NEAR(d.ChogadiyaStart(s.n), s.hm, 1e-9) << s.n;
  // Sunday's Rahu Kaal: the eighth part of the day.
  EXPECT_NEAR(d.EighthStart(DayDivisions::RahuKaalPart(1)), 17.10, 1e-9);
  // The eighth before sunrise, for a period number outside the table.
  EXPECT_NEAR(d.EighthStart(DayDivisions::EvilPeriodPart(5, 1)), 4.30, 1e-9);
}

TEST(DayDivisions, HorasCountWholeHoursFromSunrise) {
  const DayDivisions d(6 + 5 / 60.0, 18.75);
  EXPECT_NEAR(d.HoraStart(1), 6.05, 1e-9);
  EXPECT_NEAR(d.HoraStart(19), 0.05, 1e-9);
  EXPECT_NEAR(d.HoraStart(20), 1.05, 1e-9);
}

// On a day from 6:00 to 18:00 the parts begin at the clock times almanacs print for them:
// Rahu Kaal, Yamaghanta (Jupiter's eighth, period 3) and Gulika (Saturn's, period 1).
TEST(DayDivisions, WeekdayPartsBeginAtTheAlmanacsTimes) {
  const DayDivisions day(6.0, 18.0);
  const struct {
    int weekday;
    double rahuKaal, yamaghanta, gulika;
  } days[] = {{1, 16.30, 12.00, 15.00}, {2, 7.30, 10.30, 13.30}, {3, 15.00, 9.00, 12.00}, {4, 12.00, 7.30, 10.30},
              {5, 13.30, 6.00, 9.00},   {6, 10.30, 15.00, 7.30}, {7, 9.00, 13.30, 6.00}};
  for (const auto& d : days) {
    EXPECT_NEAR(day.EighthStart(DayDivisions::RahuKaalPart(d.weekday)), d.rahuKaal, 1e-9) << d.weekday;
    EXPECT_NEAR(day.EighthStart(DayDivisions::EvilPeriodPart(3, d.weekday)), d.yamaghanta, 1e-9) << d.weekday;
    EXPECT_NEAR(day.EighthStart(DayDivisions::EvilPeriodPart(1, d.weekday)), d.gulika, 1e-9) << d.weekday;
  }
  for (int outside : {0, 8, -1}) EXPECT_EQ(DayDivisions::RahuKaalPart(outside), 0) << outside;
  EXPECT_EQ(DayDivisions::EvilPeriodPart(0, 1), 0);
  EXPECT_EQ(DayDivisions::EvilPeriodPart(5, 1), 0);
  EXPECT_EQ(DayDivisions::EvilPeriodPart(1, 8), 0);
}

// The first seven eighths of a day go to the planets in weekday order (Sun, Moon, Mars,
// Mercury, Jupiter, Venus, Saturn), beginning with the lord of the day; the four periods are
// Saturn's, Mercury's, Jupiter's and Mars's eighths.
TEST(DayDivisions, EachPeriodIsItsPlanetsEighthOfTheDay) {
  const int planetOfPeriod[] = {6, 3, 4, 2};  // places in the weekday order, Sun 0
  for (int weekday = 1; weekday <= 7; ++weekday) {
    for (int period = 1; period <= 4; ++period) {
      const int eighth = (planetOfPeriod[period - 1] - (weekday - 1) + 7) % 7 + 1;
      EXPECT_EQ(DayDivisions::EvilPeriodPart(period, weekday), eighth) << "weekday " << weekday << " period " << period;
    }
  }
}

TEST(DayDivisions, DaytimeIsStrictlyBetweenSunriseAndSunset) {
  EXPECT_FALSE(DayDivisions::IsDaytime(6.05, 6.05, 18.45));
  EXPECT_TRUE(DayDivisions::IsDaytime(6.06, 6.05, 18.45));
  EXPECT_TRUE(DayDivisions::IsDaytime(18.44, 6.05, 18.45));
  EXPECT_FALSE(DayDivisions::IsDaytime(18.45, 6.05, 18.45));
  EXPECT_FALSE(DayDivisions::IsDaytime(2.0, 6.05, 18.45));
}

TEST(DayDivisions, HoursMinutesToTheNearestMinute) {
  EXPECT_NEAR(DayDivisions::ToHoursMinutes(7 + 2 / 3.0), 7.40, 1e-12);
  EXPECT_NEAR(DayDivisions::ToHoursMinutes(6.9999), 7.00, 1e-12);
  EXPECT_NEAR(DayDivisions::ToHoursMinutes(0.5), 0.30, 1e-12);
  EXPECT_NEAR(DayDivisions::ToHoursMinutes(-1.25), -1.15, 1e-12);
}

TEST(TimeOfDay, HoraAndChogadiyaTypesByWeekday) {
  const int sundayHoras[] = {1, 2, 3, 4, 5, 6, 7, 1};
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(clsPlanets::GetHoraType(n, 1), sundayHoras[n - 1]) << n;
  EXPECT_EQ(clsPlanets::GetHoraType(1, 2), 4);  // Monday begins with the Moon's hora
  EXPECT_EQ(clsPlanets::GetHoraType(1, 0), 0);
  EXPECT_EQ(clsPlanets::GetHoraType(2, 8), 0);
  const int sundayChogadiyas[] = {1, 2, 3, 4, 5, 6, 7, 1, 6, 4, 2, 7, 5, 3, 1, 6};
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(clsPlanets::GetChogadiyaType(n, 1), sundayChogadiyas[n - 1]) << n;
  EXPECT_EQ(clsPlanets::GetChogadiyaType(1, 7), 5);   // Saturday: Kaal first
  EXPECT_EQ(clsPlanets::GetChogadiyaType(9, 6), 7);   // Friday night: Rog first
  EXPECT_EQ(clsPlanets::GetChogadiyaType(17, 1), 0);
  EXPECT_EQ(clsPlanets::GetChogadiyaType(1, 0), 0);
  for (int w = 0; w <= 8; ++w) EXPECT_EQ(clsPlanets::GetDayHora(w), w >= 1 && w <= 7 ? w : 0);
}

TEST(TimeOfDay, HoraOfABodyByTheHalfOfItsSign) {
  ChartFixture f;
  struct Case {
    double longitude;
    int hora;
  };
  const Case cases[] = {{0, 1}, {15, 1}, {15.01, 7}, {30, 1}, {30.5, 7}, {45, 7}, {45.5, 1}, {359.9, 1}};
  for (const Case& c : cases) {
    clsPlanets& chart = f.Cast(100, {{4, c.longitude}});
    EXPECT_EQ(chart.CheckHora(4), c.hora) << c.longitude;
    EXPECT_EQ(chart.HoraLord(4), c.hora) << c.longitude;
  }
}

TEST(TimeOfDay, TheSunAboveTheHorizonByTheLagna) {
  ChartFixture f;
  const std::pair<double, bool> cases[] = {{300, true}, {60, true}, {70.4, true}, {80, false}, {200, false}, {250, false}};
  for (const auto& [lagna, day] : cases) EXPECT_EQ(f.Cast(lagna, {{1, 250}}).CheckIfDay(), day) << lagna;
  // An arc that does not pass 0 Aries.
  EXPECT_TRUE(f.Cast(100, {{1, 10}}).CheckIfDay());
  EXPECT_FALSE(f.Cast(200, {{1, 10}}).CheckIfDay());
}

TEST(TimeOfDay, NamesOfHorasAndChogadiyas) {
  ChartFixture f;
  f.AddText("4", "Hora", "Moon");
  f.AddText("Amrit", "Chowgadiya", "Amrita");
  clsPlanets& chart = f.Chart();
  EXPECT_EQ(chart.GetHoraName(4), "Moon");
  EXPECT_EQ(chart.GetChowGadiyaName(4), "Amrita");
  EXPECT_EQ(chart.GetHoraName(8), "");
  EXPECT_TRUE(f.Messages().shown.isEmpty());
  // A type with no name is looked up all the same, and reported missing.
  EXPECT_EQ(chart.GetChowGadiyaName(9), "");
  EXPECT_EQ(f.Messages().shown.size(), 1);
}

}  // namespace
