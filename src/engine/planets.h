// SPDX-License-Identifier: GPL-3.0-or-later
// One computed chart: the birth record it is cast from, and everything read from it.
#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "engine/NumberArg.h"
#include "engine/person.h"
#include "platform/OleDate.h"
#include "texts/LookupKey.h"
#include "texts/TextValue.h"

class Database;
class Ephemeris;
class MessageSink;
class SettingsStore;

class clsPlanets {
 public:
  // The settings store, message sink and ephemeris must outlive the chart. Without an
  // ephemeris the chart uses the Swiss Ephemeris.
  clsPlanets(const SettingsStore& settings, MessageSink& messages, const Ephemeris* ephemeris = nullptr);
  ~clsPlanets();
  clsPlanets(const clsPlanets&) = delete;
  clsPlanets& operator=(const clsPlanets&) = delete;

  clsPerson& Person() { return person_; }
  const clsPerson& Person() const { return person_; }

  // Hands the chart the language's text database and the main database (which the birth
  // record's person cursor runs on). Either may be null; neither is owned.
  void setTextDB(const Database* textDatabase, Database* mainDatabase = nullptr);
  const Database* TextDB() const { return textDb_; }

  // ---- Casting the chart (engine/planets_*.cpp) ----

  // ---- Asking the chart (queries/planets_*.cpp) ----

  // ---- Texts, names and formats (texts/planets_*.cpp) ----

  // Text lookup. Every reader takes the first row (by storage order) with that Head, and
  // Category where the table is keyed by it; keys match without regard to case and a null
  // text reads as empty. A missing row tells the user "Item Not Found ..." at every lookup
  // and gives empty. Throws DatabaseError when the chart has no text database or the table
  // is missing from it.

  // Reads any of the twelve text tables by name (letter case ignored; any other name
  // throws DatabaseError). An empty category drops the category condition.
  TextValue GetTextBetween(const QString& table, const LookupKey& head, const LookupKey& category);
  // The lookup by table number: 1 CNVT, 2 YOGAS, 3 VPHALA, 4 MarMatch, 5 ASP, 6 FORTUNE,
  // 7 YOGNAME, 8 Nakshatra, 9 Bhava, 10 Muhu, 11 Daily, 12 Transits; any other number gives
  // empty without a query. CNVT drops an empty category; MarMatch, Transits, YOGAS, VPHALA,
  // ASP and YOGNAME ignore the category; the others always match it, so an empty one asks
  // for rows filed under no category. Daily never throws: a failing query gives empty.
  TextValue GetHeadValue(int mode, const LookupKey& head, const LookupKey& category);
  // Table ASP by head alone.
  TextValue GetConjText(const LookupKey& head);
  // A general word: CNVT, category "Gen".
  QString GetGenText(const LookupKey& head);

  // Names of bodies (0 Lagna .. 12 Pluto). The localized ones come from CNVT; those that
  // are stored are read once per chart (a missing one is asked again next time). Body
  // numbers outside 0..13 throw std::out_of_range.

  // The abbreviation filed under "PLNTABB", which every language keeps in English; a text
  // other than PlanetNameEng's is reported as a damaged data file and returned all the same.
  // Read once per chart.
  QString PlanetName(int body);
  // The fixed short English name of body 0..12 ("Asc", "Sun", "Mer" ...); empty otherwise.
  QString PlanetNameEng(int body) const;
  // The full name ("PLANETS"); the first use reads all thirteen. Body 13 has none.
  QString PlanetNameFull(int body);
  // The fixed full English name of body 0..12, as used inside text keys; empty otherwise.
  QString PlanetNameFullEng(int body) const;
  // The short chart label ("PLNTABBSU").
  QString PlanetNameSmall(int body);

  // Names of signs. A number with a fraction is a longitude (sign 1 + floor(x / 30)); a
  // whole number is the sign itself. Signs outside 0..13 throw std::out_of_range.
  QString ConvertRashi(double signOrLongitude);
  // The localized name of the sign 1 + trunc(longitude / 30), read once per chart.
  QString ConvertToDegNoVal(double longitude);
  // The English name ("SunSignEngNum"), read at every call.
  QString ConvertRashiEng(double signOrLongitude);
  // "Ari" .. "Pis" for signs 1..12; empty otherwise.
  QString PlanetRashiNameEngSmall(int sign) const;

  // Names of nakshatras: a number with a fraction is a longitude, a whole number the
  // nakshatra itself; outside 0..28 throws std::out_of_range. Read once per chart.
  QString GetNakshatraName(double nakshatraOrLongitude);
  // The Vimshottari lord of a nakshatra ("Naklord", position ((n - 1) mod 9) + 1 for 1..27).
  QString GetNakLordName(int nakshatra);
  QString NakLordName(int nakshatra);

  // Calendar names, read at every call. Tithi and yoga numbers with a fraction are raised
  // to the next whole number; weekdays count 1 Sunday .. 7 Saturday for GetDayName and
  // 0 Sunday .. 6 Saturday for ConvertDayEng. Months outside 1..12 give the empty text
  // without a lookup.
  QString GetTithiName(const NumberArg& tithi);
  QString ConvertYoga(const NumberArg& yoga);
  QString GetDayName(int weekday);
  QString ConvertDayEng(int weekday);
  QString GetMonthNameByNum(int month);
  QString GetMonthNameByNumEng(int month);

  // Formats. Seconds are rounded (halves to even) and carried into minutes and degrees.

  // The place within its sign, 0 up to 30, as "dd:mm:ss" (45.75 -> "15:45:00", 60 ->
  // "00:00:00"); a place that rounds up to the next sign shows "29:59:59".
  QString ConvertValNoDeg(double position) const;
  // The whole degrees and minutes within the sign, joined by the language's ":".
  QString ConvertValNoDegNoSec(double position);
  // Decimal hours or degrees as "h:m:s" without leading zeros (23.4392 -> "23:26:21"),
  // the fraction taken from the written number so that 7.05 gives "7:3:0".
  QString DecToDeg(double value) const;
  double DegToDec(int degrees, int minutes, int seconds) const;
  // A value written as units and minutes after the point turned into decimal units:
  // 6.30 -> 6.5, 6.05 -> 6.0833.
  double MinToDec(double x) const;
  // The whole minutes of the fraction of a decimal value (5.5 -> 30).
  double GetMin(double x) const;
  // The sign of a longitude with exact multiples of 30 kept in the lower sign: x / 30
  // raised to the next whole number when it has a fraction (0 -> 0, 30 -> 1, 30.1 -> 2).
  double ConvertRashiNum(double x) const;
  // The pada 1..4 of a longitude within its nakshatra; a longitude on a quarter's start
  // belongs to that quarter, and 360 reads as 0. Nothing for a longitude that is no number.
  static std::optional<int> NakPadaOfLongitude(double longitude);
  // "I" .. "XII" for 1..12; the empty text otherwise.
  QString GetRomanNumeral(int n) const;
  // "2 September 2000": the day, the month's English ("EngMonth") or localized ("Months")
  // name and the year.
  QString ConvertDateToTextEng(const OleDate& date);
  QString ConvertDateToText(const OleDate& date);
  // The date as the number yyyymmdd.
  int ConvertDateToNum(const OleDate& date) const;

 private:
  // ---- State of casting (engine) ----

  // ---- Caches of the queries (queries) ----

  // ---- Caches of the texts (texts) ----
  // Names read once per chart, by number; an empty text means not yet read (or missing).
  std::array<QString, 14> fullBodyNames_;
  std::array<QString, 14> shortBodyNames_;
  std::array<QString, 14> abbreviatedBodyNames_;
  std::array<QString, 14> signNames_;
  std::array<QString, 29> nakshatraNames_;

  // The reader behind every lookup: the category is part of the query when withCategory is
  // set; notFound is what the user is told when nothing matches.
  TextValue ReadTextTable(const QString& table, const QString& head, bool withCategory,
                          const QString& category, const QString& notFound);

  const SettingsStore& settings_;
  MessageSink& messages_;
  const Ephemeris& ephemeris_;
  clsPerson person_;
  const Database* textDb_ = nullptr;
};
