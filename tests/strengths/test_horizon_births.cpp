// SPDX-License-Identifier: GPL-3.0-or-later
// Births within seconds of a sunrise or sunset, before a sunrise that comes after noon,
// after a sunset that comes before it, and on days the 6:00 rule reckons: every reckoning of
// the day of birth names the ephemeris' day. The Shadbala's Vara, Tribhaga and Hora lords,
// the KP lord of the weekday, the Jaimini Savayava Hora Lagna and the note under the pages
// all follow the day from the sunrise at or before the birth to the next.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "jaimini/JaiminiSystem.h"
#include "kp/KPSystem.h"
#include "kp/KPTables.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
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

  // The note under the pages: the birth's date, or the date before when the birth belongs to
  // it and only that date is reckoned by the rule.
  const QString note = Functions2::SunHorizonNote(*chart);
  const BirthPlace place = PlaceOf(b);
  const EphemerisSunDay date = SunDayOfTheEphemeris(place.north, place.east, place.zone, b.day, b.month, b.year);
  if (date.rule) {
    EXPECT_TRUE(note.startsWith(QStringLiteral("The centre of the Sun "))) << note.toStdString();
  } else if (sky.rule) {
    EXPECT_EQ(note, QStringLiteral("The birth comes before the sunrise of its date, so it belongs to the day before, "
                                   "on which the centre of the Sun stayed below the horizon at this place: that day "
                                   "is reckoned from 6:00 to 18:00 local mean time."));
  } else {
    EXPECT_TRUE(note.isEmpty()) << note.toStdString();
  }
  EXPECT_TRUE(messages.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Births, HorizonPages, ::testing::ValuesIn(kHorizonBirths),
                         HorizonBirthTestName);

}  // namespace
