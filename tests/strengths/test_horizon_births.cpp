// SPDX-License-Identifier: GPL-3.0-or-later
// Births within seconds of a sunrise or sunset, before a sunrise that comes after noon,
// after a sunset that comes before it, and on days the 6:00 rule reckons: every reckoning of
// the day of birth names the ephemeris' day. The Shadbala's Vara, Tribhaga and Hora lords,
// the KP lord of the weekday, the Jaimini Savayava Hora Lagna, the ghatis of the 12-state
// avasthas and the note under the pages all follow the day from the sunrise at or before the
// birth to the next.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "jaimini/JaiminiSystem.h"
#include "kp/KPSystem.h"
#include "kp/KPTables.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "strengths/Avasthas.h"
#include "strengths/shadbala.h"
#include "support/Births.h"
#include "support/EphemerisSunDay.h"
#include "support/HorizonBirths.h"
#include "texts/PageTexts.h"

namespace {

constexpr int kJupiterEveryThird = 5;

// The lords of the weekdays, Sunday first, the planets in the order of the horas from the
// Sun, and the lords of the thirds of the day and of the night: chart numbers.
constexpr int kLordOfWeekday[7] = {1, 7, 4, 2, 5, 3, 6};
constexpr int kLordsOfHours[7] = {1, 3, 2, 7, 6, 5, 4};
constexpr int kLordsOfDayThirds[3] = {2, 1, 6};
constexpr int kLordsOfNightThirds[3] = {7, 3, 4};

using HorizonPages = HorizonBirthTest;

TEST_P(HorizonPages, EveryReckoningNamesTheEphemerisDayWeekdayAndThird) {
  const Birth& b = TheBirth();
  const double born = b.hour + b.minutes / 60.0;
  const EphemerisBirthDay sky = EphemerisDayOfBirth(b);
  auto chart = Cast();
  const int dayLord = kLordOfWeekday[sky.weekday - 1];
  int horaLord = 0;
  for (int k = 0; k < 7; ++k) {
    if (kLordsOfHours[k] == dayLord) horaLord = kLordsOfHours[(k + sky.hora - 1) % 7];
  }
  const int thirdLord = (sky.byDay ? kLordsOfDayThirds : kLordsOfNightThirds)[sky.third - 1];

  // The Kaala bala: 45 to the lord of the weekday from sunrise, 60 to the lord of the hour and
  // to the lord of the third beside Jupiter, and none to anyone else.
  clsShadBala shadbala(*chart);
  EXPECT_EQ(shadbala.DayLord(), dayLord);
  EXPECT_EQ(shadbala.GetTriBhaga(), sky.third);
  int tribhaga = 0;
  for (int planet = 1; planet <= 7; ++planet) {
    SCOPED_TRACE(planet);
    EXPECT_EQ(shadbala.SBVaraBala(planet), planet == dayLord ? QStringLiteral("45.00") : QStringLiteral("0.00"));
    EXPECT_EQ(shadbala.SBHoraBala(planet), planet == horaLord ? QStringLiteral("60.00") : QStringLiteral("0.00"));
    const bool third = planet == thirdLord || planet == kJupiterEveryThird;
    EXPECT_EQ(shadbala.SBTriBhagaBala(planet), third ? QStringLiteral("60.00") : QStringLiteral("0.00"));
    if (planet != kJupiterEveryThird && shadbala.SBTriBhagaBala(planet) == QStringLiteral("60.00")) ++tribhaga;
  }
  EXPECT_EQ(tribhaga, thirdLord == kJupiterEveryThird ? 0 : 1);

  // The KP ruling planets' lord of the weekday.
  clsKPSystem kp(chart);
  EXPECT_EQ(KPTables::RulingPlanetsOf(*chart, kp).dayLord, dayLord);

  // The Savayava Hora Lagna: twelfths of the day or night elapsed, counted forward from an
  // odd Lagna and back from Pisces for an even one.
  clsJaiminiSystem jaimini([&chart]() -> const clsPlanets& { return *chart; });
  const int twelfths = static_cast<int>((born - sky.start) / (sky.length / 12.0)) + 1;
  const int lagna = chart->Sign(0);
  EXPECT_EQ(jaimini.HoraLagna(3),
            lagna % 2 == 1 ? Functions::WrapSign(lagna + twelfths) : Functions::WrapSign(13 - twelfths));

  // The upagrahas count from the same day or night.
  EXPECT_EQ(chart->DayBirth(), sky.byDay);
  EXPECT_NEAR(chart->NightDuration(), sky.nextSunrise - sky.sunset, 1.0 / 3600);

  // The note under the pages: the birth's date where the rule reckons it and the birth
  // belongs to it; where the birth belongs to the day before and one of the two dates has no
  // crossing, that the birth is the day before's, and in its day or its night.
  const QString note = Functions2::SunHorizonNote(*chart);
  const BirthPlace place = PlaceOf(b);
  const EphemerisSunDay date = SunDayOfTheEphemeris(place.north, place.east, place.zone, b.day, b.month, b.year);
  if (date.rule && sky.dateShift == 0) {
    EXPECT_TRUE(note.startsWith(QStringLiteral("The centre of the Sun ")) &&
                note.endsWith(QStringLiteral(": the day is reckoned from 6:00 to 18:00 local mean time.")))
        << note.toStdString();
  } else if (date.rule && sky.rule) {
    EXPECT_TRUE(note.startsWith(QStringLiteral("The centre of the Sun ")) &&
                note.contains(QStringLiteral(": both days are reckoned from 6:00 to 18:00 local mean time, and the "
                                             "birth, before this date's 6:00, belongs to the ") +
                              (sky.byDay ? QStringLiteral("daytime") : QStringLiteral("night")) +
                              QStringLiteral(" of the day before")))
        << note.toStdString();
  } else if (date.rule) {
    // Only the polar night's first date lies so in the table.
    EXPECT_FALSE(sky.byDay);
    EXPECT_EQ(note, QStringLiteral("The centre of the Sun stays below the horizon on this date at this place, so its "
                                   "day begins at 6:00 local mean time; the birth comes before it and belongs to the "
                                   "day before, which had a real sunrise and sunset: its night runs from that sunset "
                                   "to the 6:00."));
  } else if (sky.rule) {
    const QString before = QStringLiteral("The birth comes before the sunrise of its date, so it belongs to the day "
                                          "before, on which the centre of the Sun stayed below the horizon at this "
                                          "place: that day is reckoned from 6:00 to 18:00 local mean time");
    EXPECT_EQ(note, before + (sky.byDay ? QStringLiteral(", and its night ends at the real sunrise of this date.")
                                        : QStringLiteral(", and the birth's night runs from that 18:00 to the "
                                                         "real sunrise of this date.")));
  } else {
    EXPECT_TRUE(note.isEmpty()) << note.toStdString();
  }
  EXPECT_TRUE(messages.shown.isEmpty());
}

// The 12 states count the ghatis, sixtieths of the day from the sunrise that began the birth's
// day to the next sunrise, from the ephemeris' moments: a fraction raises the count to the
// next whole number.
TEST_P(HorizonPages, TheTwelveStatesCountGhatisFromTheEphemerisSunrise) {
  const Birth& b = TheBirth();
  const EphemerisBirthDay sky = EphemerisDayOfBirth(b);
  const double born = b.hour + b.minutes / 60.0;
  const int ghatis = static_cast<int>(std::ceil(60.0 * (born - sky.sunrise) / (sky.nextSunrise - sky.sunrise)));
  ASSERT_GE(ghatis, 1);
  ASSERT_LE(ghatis, 60);
  auto chart = Cast();
  EXPECT_EQ(Avasthas::BirthGhatis(*chart), ghatis);
  const std::array<int, 9> states = Avasthas::Avastha12(*chart);
  for (int body = 1; body <= 9; ++body) {
    EXPECT_EQ(states[static_cast<size_t>(body - 1)],
              Avasthas::Avastha12State(chart->PlanetRashiNum(body), ghatis, chart->NakOf(body),
                                       clsPlanets::PlanetSerialNumber(body),
                                       Avasthas::NavamshaInSign(*chart->PlanetLongi(body))))
        << "body " << body;
  }
}

INSTANTIATE_TEST_SUITE_P(Births, HorizonPages, ::testing::ValuesIn(kHorizonBirths),
                         HorizonBirthTestName);

// The note at Tromso in the polar night and day and on the dates at their edges, word for
// word, for every way the birth's date and the day before can be reckoned; the flags of each
// case are the ephemeris'.
TEST(SunHorizonNote, NamesTheDayBeforeWheneverTheBirthBelongsToIt) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  for (const TromsoNote& c : kTromsoNotes) {
    SCOPED_TRACE(c.what);
    const Birth b = c.ToBirth();
    const BirthPlace place = PlaceOf(b);
    ASSERT_GT(c.day, 1);  // the day before lies in the same month
    EXPECT_EQ(SunDayOfTheEphemeris(place.north, place.east, place.zone, c.day, c.month, c.year).rule, c.dateByRule);
    EXPECT_EQ(SunDayOfTheEphemeris(place.north, place.east, place.zone, c.day - 1, c.month, c.year).rule,
              c.dayBeforeByRule);
    auto chart = std::make_shared<clsPlanets>(settings, messages);
    FillBirth(chart->Person(), b);
    chart->Calculate();
    EXPECT_EQ(Functions2::SunHorizonNote(*chart), QString::fromUtf8(c.note));
  }
  EXPECT_TRUE(messages.shown.isEmpty());
}

}  // namespace
