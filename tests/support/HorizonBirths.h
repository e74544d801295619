// SPDX-License-Identifier: GPL-3.0-or-later
// Births within seconds of a sunrise or sunset, or on days whose sunrise and sunset are far
// from 6:00 and 18:00: where a reckoning on the clock's minute or noon, instead of the
// moments themselves, names another day, weekday or third. Each is given as the entry screen
// takes it, to the whole minute; the comment says where the minute falls.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>

#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/Births.h"
#include "support/EphemerisSunDay.h"

struct HorizonBirth {
  const char* name;
  Birth birth;
};

// Test logs name a birth rather than dump its bytes.
inline void PrintTo(const HorizonBirth& b, std::ostream* os) { *os << b.name; }

inline const HorizonBirth kHorizonBirths[] = {
    // 66 N in northern Canada, a week before the solstice: the Sun's centre rises at 12:53:49,
    // so the birth at 12:35 still belongs to Tuesday's night.
    {"Canada before a sunrise after noon",
     {.day = 18, .month = 12, .year = 2019, .hour = 12, .minutes = 35, .gmt = "-7", .latDeg = 66, .latMT = 0,
      .longDeg = 133, .longMT = 0, .ew = "W"}},
    // Chennai: sunrise 06:29:41, sunset 18:20:54, sunrise 06:35:15 and 05:45:44.
    {"Chennai 19 s after sunrise",
     {.day = 27, .month = 2, .year = 1990, .hour = 6, .minutes = 30, .gmt = "5.5", .latDeg = 13, .latMT = 5,
      .longDeg = 80, .longMT = 17}},
    {"Chennai 6 s after sunset",
     {.day = 4, .month = 5, .year = 1990, .hour = 18, .minutes = 21, .gmt = "5.5", .latDeg = 13, .latMT = 5,
      .longDeg = 80, .longMT = 17}},
    {"Chennai 15 s before sunrise",
     {.day = 2, .month = 1, .year = 1990, .hour = 6, .minutes = 35, .gmt = "5.5", .latDeg = 13, .latMT = 5,
      .longDeg = 80, .longMT = 17}},
    {"Chennai 16 s after sunrise",
     {.day = 12, .month = 6, .year = 1990, .hour = 5, .minutes = 46, .gmt = "5.5", .latDeg = 13, .latMT = 5,
      .longDeg = 80, .longMT = 17}},
    // Overtornea, 66 23 N, east of its zone's meridian: the Sun sets at 11:54:39, and the
    // birth at 11:58 is in the night that follows.
    {"Overtornea after a sunset before noon",
     {.day = 19, .month = 12, .year = 2019, .hour = 11, .minutes = 58, .gmt = "1", .latDeg = 66, .latMT = 23,
      .longDeg = 23, .longMT = 39}},
    // Tromso in the polar night: 03:15 is before the rule's 6:00 (05:44 on the zone clock).
    {"Tromso under the 6:00 rule",
     {.day = 21, .month = 12, .year = 2019, .hour = 3, .minutes = 15, .gmt = "1", .latDeg = 69, .latMT = 39,
      .longDeg = 18, .longMT = 57}},
    // Tromso on the first sunrise after the polar night (11:24:52): the birth before it
    // belongs to 19 January, which the rule reckons.
    {"Tromso the day before under the rule",
     {.day = 20, .month = 1, .year = 2020, .hour = 9, .minutes = 0, .gmt = "1", .latDeg = 69, .latMT = 39,
      .longDeg = 18, .longMT = 57}},
    // Tromso on the first date of the polar night: 03:00 is before the rule's 6:00 (05:44 on
    // the zone clock), so the birth belongs to 23 November, whose Sun rose at 11:17:01 and set
    // at 11:43:05; its night ends at the rule's 6:00.
    {"Tromso before the rule's 6:00 after a real sunset",
     {.day = 24, .month = 11, .year = 2019, .hour = 3, .minutes = 0, .gmt = "1", .latDeg = 69, .latMT = 39,
      .longDeg = 18, .longMT = 57}},
    // Tromso on the first date of the polar day: 03:00 is before the rule's 6:00, so the
    // birth belongs to 21 May, whose Sun rose at 00:07:09 and did not set before midnight:
    // the rule reckons both days.
    {"Tromso before the rule's 6:00 after a day without a setting",
     {.day = 22, .month = 5, .year = 2020, .hour = 3, .minutes = 0, .gmt = "1", .latDeg = 69, .latMT = 39,
      .longDeg = 18, .longMT = 57}},
    // Kiritimati, on a clock fourteen hours ahead of Greenwich and ten and a half behind its
    // mean time: sunrise at 06:40:52 and 06:40:33, the birth before the second.
    {"Kiritimati before sunrise on a zone 14 hours ahead",
     {.day = 10, .month = 3, .year = 2020, .hour = 5, .minutes = 0, .gmt = "14", .latDeg = 1, .latMT = 52,
      .longDeg = 157, .longMT = 25, .ew = "W"}},
    // Delhi at noon, far from any crossing: sunrise 07:18:03, sunset 17:30:47.
    {"Delhi at noon",
     {.day = 1, .month = 1, .year = 2000, .hour = 12, .minutes = 0, .gmt = "5.5", .latDeg = 28, .latMT = 38,
      .longDeg = 77, .longMT = 12}},
    // Tromso on a clock nine hours ahead of Greenwich: the rule's day runs from 13:44 to 01:44,
    // so half past midnight is still the day before's daytime.
    {"Tromso on a zone far ahead of mean time",
     {.day = 22, .month = 12, .year = 2019, .hour = 0, .minutes = 30, .gmt = "9", .latDeg = 69, .latMT = 39,
      .longDeg = 18, .longMT = 57}},
};

// Births at Tromso (69 39 N, 18 57 E) in the polar night and day and on the dates at their
// edges, one for every way the birth's date and the day before can be reckoned, with the note
// the pages write under their tables, word for word: wherever the birth comes before its
// date's 6:00 or sunrise, the note names the day before as the birth's. The two flags: the
// date, and the day before, have no sunrise followed by a sunset, and the rule reckons them.
struct TromsoNote {
  const char* what;
  int day, month, year, hour, minutes;
  const char* zone;
  bool dateByRule, dayBeforeByRule;
  const char* note;  // empty where the pages write none
  Birth ToBirth() const {
    return {.day = day, .month = month, .year = year, .hour = hour, .minutes = minutes,
            .gmt = QString::fromLatin1(zone), .latDeg = 69, .latMT = 39, .longDeg = 18, .longMT = 57};
  }
};

inline const TromsoNote kTromsoNotes[] = {
    {"polar night, before the 6:00", 5, 12, 2020, 3, 0, "1", true, true,
     "The centre of the Sun stays below the horizon on this date at this place, as on the day before: both days are "
     "reckoned from 6:00 to 18:00 local mean time, and the birth, before this date's 6:00, belongs to the night of "
     "the day before, which began at its 18:00."},
    {"polar night, after the 6:00", 5, 12, 2020, 12, 0, "1", true, true,
     "The centre of the Sun stays below the horizon on this date at this place: the day is reckoned from 6:00 to "
     "18:00 local mean time."},
    {"polar day, before the 6:00", 21, 6, 2020, 3, 0, "1", true, true,
     "The centre of the Sun stays above the horizon on this date at this place, as on the day before: both days are "
     "reckoned from 6:00 to 18:00 local mean time, and the birth, before this date's 6:00, belongs to the night of "
     "the day before, which began at its 18:00."},
    // The Sun rose at 00:07 on 21 May and did not set again before midnight.
    {"first date of the polar day", 22, 5, 2020, 3, 0, "1", true, true,
     "The centre of the Sun stays above the horizon on this date at this place, and on the day before it did not "
     "rise and then set: both days are reckoned from 6:00 to 18:00 local mean time, and the birth, before this "
     "date's 6:00, belongs to the night of the day before, which began at its 18:00."},
    // It sets at 23:25 on 21 July, without having risen that date.
    {"last date of the polar day", 21, 7, 2020, 3, 0, "1", true, true,
     "The centre of the Sun does not rise and then set within this date at this place, and on the day before it "
     "stayed above the horizon: both days are reckoned from 6:00 to 18:00 local mean time, and the birth, before "
     "this date's 6:00, belongs to the night of the day before, which began at its 18:00."},
    // On a clock nine hours ahead the day before's 18:00 comes at 01:44.
    {"polar night, on a zone far ahead of mean time", 22, 12, 2020, 0, 30, "9", true, true,
     "The centre of the Sun stays below the horizon on this date at this place, as on the day before: both days are "
     "reckoned from 6:00 to 18:00 local mean time, and the birth, before this date's 6:00, belongs to the daytime of "
     "the day before, which runs past midnight to its 18:00."},
    // 22 November: sunrise 11:08:54, sunset 11:51:08.
    {"first date of the polar night", 23, 11, 2020, 3, 0, "1", true, false,
     "The centre of the Sun stays below the horizon on this date at this place, so its day begins at 6:00 local "
     "mean time; the birth comes before it and belongs to the day before, which had a real sunrise and sunset: its "
     "night runs from that sunset to the 6:00."},
    // 20 May: sunrise 00:23:33, sunset 23:13:40; the Sun rises again at 00:07.
    {"first date without a setting", 21, 5, 2020, 3, 0, "1", true, false,
     "The centre of the Sun does not rise and then set within this date at this place, so its day begins at 6:00 "
     "local mean time; the birth comes before it and belongs to the day before, which had a real sunrise and "
     "sunset: its night runs from that sunset to the 6:00."},
    // Sunrise at 00:17:03.
    {"first date after the polar day, before its sunrise", 22, 7, 2020, 0, 10, "1", false, true,
     "The birth comes before the sunrise of its date, so it belongs to the day before, on which the centre of the "
     "Sun did not rise and then set at this place: that day is reckoned from 6:00 to 18:00 local mean time, and the "
     "birth's night runs from that 18:00 to the real sunrise of this date."},
    {"first date after the polar day, after its sunrise", 22, 7, 2020, 3, 0, "1", false, true, ""},
};

// The place of a birth: north latitude and east longitude in degrees, and the zone in hours.
struct BirthPlace {
  double north, east, zone;
};
inline BirthPlace PlaceOf(const Birth& b) {
  return {(b.latDeg + b.latMT / 60.0) * (b.ns == QStringLiteral("S") ? -1 : 1),
          (b.longDeg + b.longMT / 60.0) * (b.ew == QStringLiteral("W") ? -1 : 1), b.gmt.toDouble()};
}

// The day a birth's minute belongs to, as the ephemeris gives it.
inline EphemerisBirthDay EphemerisDayOfBirth(const Birth& b) {
  const BirthPlace place = PlaceOf(b);
  return BirthDayOfTheEphemeris(place.north, place.east, place.zone, b.day, b.month, b.year,
                                b.hour + b.minutes / 60.0);
}

// A test name made of a birth's name, for a test over the table.
inline std::string HorizonBirthTestName(const ::testing::TestParamInfo<HorizonBirth>& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  }
  return name;
}

// A test over the table: each birth cast as the entry screen casts it, and the day the
// ephemeris gives its minute.
class HorizonBirthTest : public ::testing::TestWithParam<HorizonBirth> {
 protected:
  const Birth& TheBirth() const { return GetParam().birth; }
  std::shared_ptr<clsPlanets> Cast() {
    auto chart = std::make_shared<clsPlanets>(settings, messages);
    FillBirth(chart->Person(), TheBirth());
    chart->Calculate();
    return chart;
  }

  MemorySettingsStore settings;
  RecordingMessageSink messages;
};
