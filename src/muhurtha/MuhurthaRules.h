// SPDX-License-Identifier: GPL-3.0-or-later
// The rules a Muhurtha's conditions are judged by: calendar periods, panchanga combinations,
// time windows of the day and the placements of the bodies at the moment. Most are pure
// functions of the numbers they are given; the few that look at several bodies read the
// moment's chart. Clock times are minutes after local midnight.
#pragma once

class clsPlanets;

namespace MuhurthaRules {

// ---- Calendar periods ----

// Vishnu's sleep: tithi 11 of Vikrami month 3 through tithi 11 of month 7.
bool GetHariShayan(int tithi, int maas);
// The Sun in Sagittarius or Pisces.
bool GetKharMaas(int sunSign);
// The Moon's and the Sun's nakshatras form a listed Paat pair.
bool PaatDoshaTable(int moonNakshatra, int sunNakshatra);

// ---- Panchanga and time windows ----

// The tithi's class 1..5 (Nanda, Bhadra, Jaya, Rikta, Purna); 0 outside 1..30.
int TithiClass(int tithi);
// A weekday-tithi-nakshatra combination of kind 1 (weekday and tithi class), 10, 11
// (weekday, tithi and nakshatra together) or 12 (weekday and nakshatra); other kinds never.
bool TithiDayYoga(int nakshatra, int tithi, int weekday, int kind);
// Vishti karana over the half of the day its tithi spoils; morning runs to the end of hour 12.
bool BhadraCheck(int karana, int tithi, bool morning);
// The weekday's fixed Rahu period, start included, end excluded.
bool RahuKaalCheck(int weekday, int clockMinutes);
// The weekday's four-ghati poison window after sunrise, both ends included.
bool VishaGhatiByWeekday(int sunriseMinutes, int weekday, int clockMinutes);
// The tithi's four-ghati poison window, starting one ghati after sunrise per 60 degrees of
// the Moon's elongation folded into 0..180; both ends included.
bool VishaGhatiByTithi(double moonLongitude, double sunLongitude, int tithi, int sunriseMinutes, int clockMinutes);
// The tithis burnt for the Sun's sign.
bool TithiDagdhaCheck(int sunSign, int tithi);
// The Sun's degree within its sign in one of the days the earth sleeps.
bool EarthSleepingCheck(double sunLongitude);

// ---- Placements ----

// The natal Moon six or eight signs on from the moment's Moon.
bool MoonRelationDosha(int natalMoonSign, int momentMoonSign);
// The tara of the moment's nakshatra counted from the natal one is a good one.
bool TaraIsGood(int natalNakshatra, int momentNakshatra);
// A body in a house that spoils the rising sign, the Lagna's lord included.
bool LagnaShuddhiDosha(const clsPlanets& chart);
// A body of nakshatra `kicker` kicks nakshatra `nakshatra` with the offset.
bool LattaKick(int nakshatra, int kicker, int offset);
// Some body kicks the moment's nakshatra; the Moon only while in the first half of the circle.
bool LattaDosha(const clsPlanets& chart, int nakshatra);
// The Sun and the Moon in one pair of signs of equal declination.
bool KrantiSamyaCheck(int sunSign, int moonSign);
// The Moon shares its nakshatra with the Sun, Mars, Saturn, Rahu, Ketu or Venus.
bool YutiDoshaCheck(const clsPlanets& chart);
// A body in the ninth sign from the Lagna.
bool JamitraDoshaCheck(const clsPlanets& chart);
// The count of the Moon's nakshatra from the Sun's is one of the upagraha counts.
bool UpagrahaDoshaCheck(int sunNakshatra, int moonNakshatra);

// A clock time written hours.minutes (6.05 is 06:05, 6.5 is 06:50) in minutes after midnight;
// its minutes are the number's first two decimals as written.
int ClockMinutes(double hoursDotMinutes);
// Whether hours.minutes is a time of day: hours 0 to 23, minutes 0 to 59, not negative.
bool IsClockTime(double hoursDotMinutes);

}  // namespace MuhurthaRules
