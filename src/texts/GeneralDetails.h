// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic behind the General Details page: the birth block's time and angle texts and
// the numbers of the favourable points. Pure functions; the page reads the chart and passes
// in what they need.
#pragma once

#include <QString>

namespace GeneralDetails {

// Local mean time minus zone time at the birth place, in whole seconds of time, from the
// chart's LTCorrection (zone minus local mean time, in decimal minutes). The seconds are
// rounded before minutes and seconds are split, so 59.6 seconds never shows as ":60".
int CorrectionSeconds(double ltCorrectionMinutes);
// The correction as the pages show it: sign, whole minutes, ":" and seconds of two digits,
// so that 8 seconds never read as 80: "+21:12", "-21:08", "+0:00".
QString CorrectionText(int seconds);
// A clock time moved by the correction and wrapped around midnight, as "HH:MM:SS".
QString LocalMeanTime(int hour, int minute, int correctionSeconds);

// A latitude or longitude as stored in the birth record, degrees "." minutes, the minutes
// of two digits so that 5 minutes never read as 50: "28.05", "77.12". A minutes text that
// is not a number is shown as it is.
QString DegreesDotMinutes(const QString& degrees, const QString& minutes);

// Degrees, minutes and seconds without leading zeros ("23:51:5"), the seconds rounded to
// a whole number first and carried upwards; a negative angle takes a leading "-".
QString DegreesMinutesSeconds(double degrees);
// The obliquity to at most one decimal, cut rather than rounded, as the first four
// characters of its written number: 23.4392 -> "23.4".
QString ObliquityText(double degrees);
// The birth time on the 12-hour clock, "HH:MM AM": hour 0 is 12 AM, 13 is 01 PM; AM before
// noon and PM from noon on, whatever was ticked on the entry screen.
QString TimeText(int hour, int minute);

// A number reduced into 1..9 by taking 9 away while it is above 9: the lucky number of a
// birth day (27 -> 9, 31 -> 4).
int ReduceToNine(int n);
// The good years of lucky number n: n + 9 to n + 45 in steps of 9, joined by ",".
QString GoodYears(int n);
// The ghatak Rasi row's text category by the person's sex (1 male, 2 female); empty for
// any other, and the row is left unfilled.
QString GhatakRasiCategory(int sex);

}  // namespace GeneralDetails
