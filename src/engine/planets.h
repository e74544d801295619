// SPDX-License-Identifier: GPL-3.0-or-later
// One computed chart: the birth record it is cast from, and everything read from it.
#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/ChartMoment.h"
#include "engine/ChartPositions.h"
#include "engine/NumberArg.h"
#include "engine/person.h"
#include "platform/OleDate.h"
#include "texts/LookupKey.h"
#include "texts/TextValue.h"

class Database;
class Ephemeris;
class MessageSink;
class SettingsStore;
class clsVakya;

class clsPlanets {
 public:
  // The settings store, message sink and ephemeris must outlive the chart. Without an
  // ephemeris the chart uses the Swiss Ephemeris. The node mode is read from the settings
  // now ("Init" / "RahuKetuMode"); the ayanamsha type at every use.
  clsPlanets(SettingsStore& settings, MessageSink& messages, const Ephemeris* ephemeris = nullptr);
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

  // Computes the whole chart from the birth record: the moment in UT, the tropical
  // positions at it and an hour later, the ayanamsha, the houses, the panchanga numbers and
  // the varga table. The record is left as entered; the chart keeps the moment in UT and in
  // zone time. A record field that is not a number, or a date that does not exist, throws
  // ConversionError naming the field, and the chart keeps its previous results.
  void Calculate();
  // What a calculation takes from the ephemeris: the bodies by chart number (bit n for body
  // n: 1 Sun .. 7 Moon, 8 and 9 the nodes, 10..12 Uranus, Neptune, Pluto), their positions
  // an hour later, and the KP cusps. By default everything, as Calculate takes it.
  struct CastParts {
    std::bitset<13> bodies = std::bitset<13>(0x1FFE);
    bool nextHour = true;
    bool kpCusps = true;
  };
  // Calculate, taking only those parts: a search that reads a few bodies at many moments
  // asks the ephemeris for nothing else. The bodies left out have empty slots (at birth and
  // an hour later), the KP cusps read 0. The Lagna, the houses, the ayanamsha and the varga
  // table are cast as always; the panchanga numbers mean something when the Sun and the
  // Moon are among the bodies. Every value cast equals the whole calculation's.
  void Calculate(const CastParts& parts);
  // Casts the chart from sidereal positions given by the caller instead of the ephemeris,
  // then derives everything Calculate derives from the positions: houses (unless given),
  // bhava begins, panchanga numbers and the varga table. The moment is taken from the birth
  // record, which must hold a real date and a GMTDIFF number, as Calculate takes it.
  void CastFromPositions(const ChartPositions& positions);
  // One body followed through time without casting the chart, for the time searches: the
  // sidereal longitude of body 0 (the Lagna) .. 12 at the birth record's moment, and its
  // motion over the next hour in degrees (signed, the short way round; for the Lagna the
  // forward arc), the same numbers LysPlnt and PlanetSpeed give after Calculate. The
  // chart's results are left as they are. A refused record throws as Calculate throws;
  // another body number throws std::out_of_range.
  struct BodyMotion {
    double longitude = 0;
    double hourly = 0;
  };
  BodyMotion FollowBody(int body) const;
  // The longitude alone; for the Lagna it spares the second reckoning an hour on.
  double LongitudeOfRecord(int body) const;

  // The moment of the last calculation in UT, and in zone time (the entered clock time plus
  // the time correction); empty before the first.
  const std::optional<ChartMoment>& UniversalTime() const { return ut_; }
  const std::optional<ChartMoment>& ZoneTime() const { return zone_; }

  // The day count of a Gregorian date (the parts as numbers; 0 January 1900 is 694025).
  static double DayNumber(double day, double month, double year);
  // x minus x truncated toward zero, keeping the sign: 5.75 -> 0.75, -2.25 -> -0.25.
  static double FractionOf(double x);

  // The longitude store, by index: 0 the Lagna (house cusp 0), 1..12 the bodies at birth,
  // 13 the chart's ayanamsha, 14..25 bodies 1..12 an hour later, 26 spare. Longitudes lie
  // in [0, 360). Any other index throws std::out_of_range.
  double LysPlnt(int index) const;  // a slot never set reads 0
  void setLysPlnt(int index, double value);
  std::optional<double> PlanetLongi(int index) const;  // empty when never set
  void setPlanetLongi(int index, std::optional<double> value);
  // Slot 13 = the default (Lahiri) ayanamsha of the chart's moment.
  void LysAyan();

  // The ayanamsha type, "Init" / "AyanType" (default 1), read from the settings at every
  // call; a text that is not a number reads as an unlisted type (no ayanamsha).
  int AyanType() const;
  void setAyanType(int type);
  // 1 mean node, 2 true node; any other number computes with the mean node.
  int RahuKetuMode() const { return rahuKetuMode_; }
  void setRahuKetuMode(int mode) { rahuKetuMode_ = mode; }
  // 1 North India, 2 South India: "Settings" / "CalcVarMod" and "CalcMangMod" (default 1),
  // read while the chart holds 0.
  int CalcModVarna() const;
  void setCalcModVarna(int mode);
  int CalcModmanglik() const;
  void setCalcModmanglik(int mode);
  // Copies the birth data into the target chart's record: the date and time written are
  // this record's zone time with its time correction applied, and the target gets no
  // correction of its own, so it computes the same moment. Sex, AM/PM and country stay.
  void CopySettingTo(clsPlanets& target) const;
  // Whether the record's seconds count: a chart is cast to the whole minute, as entered,
  // unless it is told to take its seconds too (the annual chart, cast at the Sun's return).
  // Copies made with CopySettingTo take the same setting.
  bool CastsToTheSecond() const { return toTheSecond_; }
  void setCastsToTheSecond(bool on) { toTheSecond_ = on; }
  // A flag the chart's users keep on it; the chart never reads it. The let rounds halves
  // to even and throws OverflowError outside the 16-bit range.
  int16_t Langflag() const { return langflag_; }
  void setLangflag(double value);
  const Database* GetTxtDB() const { return textDb_; }

  // Ayanamsha. The Krishnamurti ayanamsa of the chart's zone moment, afresh at each call.
  double KPAyanVal() const;
  // A slot of the longitude store measured in the Krishnamurti ayanamsa `kpAyanamsha`
  // instead of the chart's own, in [0, 360): how every KP longitude is read, the KP
  // calculator's table and the KP balance at birth alike.
  double InKrishnamurti(int index, double kpAyanamsha) const;
  // The ayanamsha a chart of a type subtracts when the moment alone decides it: 1 Lahiri
  // (from T of the UT moment), 2 and 4..11 the fixed rates (from the zone date), 3
  // Krishnamurti (the ephemeris at the zone moment). Empty for every other type: 13 and 15
  // need the settings or the Vakya count, and the rest subtract nothing. Tools that follow
  // a body through time call it to place it as a chart of that type would.
  static std::optional<double> AyanamshaAt(int type, const ChartMoment& ut, const ChartMoment& zone,
                                           const Ephemeris& ephemeris);
  // T: Julian centuries from 1900 January 0.5 UT to a UT moment.
  static double Centuries(const ChartMoment& ut);
  // The name of the chart's ayanamsha type (texts, "AyanName"); empty when missing.
  QString AyanamshName();
  // 1 when the Sun's sign is 10..4 (northward course), 2 for 5..9.
  int GetSunAyan() const;

  // Houses. Obliquity in degrees and local sidereal time in hours [0, 24).
  double Obliq() const { return obliquity_; }
  double SidrealTime() const { return siderealTime_; }
  // House cusp i (the middle of house i + 1; 12 repeats 0) and bhava begin i, 0..12;
  // another index throws std::out_of_range.
  double BhavMid(int i) const;
  double BhavBegin(int i) const;
  QString BhavMidName(int i);
  QString BhavBeginName(int i);
  // KP cusp i, 0..13 (0 the Lagna, 1..12 the Placidus cusps, both in the Krishnamurti
  // ayanamsa; 13 is never written).
  double KPHouse(int i) const;
  // Local mean time minus zone time at the birth place, in signed decimal minutes:
  // 4 x (15 x GMTDIFF - east longitude). Positive west of the zone meridian.
  double LTCorrection() const;
  // The sidereal longitude rising at a sidereal time (hours) and latitude (degrees, north
  // positive), by the chart's own formula, in [0, 360): at every latitude the intersection
  // of the ecliptic and the horizon east of the meridian. Where the formula divides by zero
  // (latitude 0 at sidereal time 0) the arctangent takes its limit, 90 degrees.
  static double CalcAscendant(double siderealTime, double latitude, double obliquity,
                              double ayanamsha);

  // Panchanga numbers of the last calculation (0 before) and the members around them.
  double Tithi() const { return tithi_; }
  QString TithiName();
  static int TithiShuklaKrishna(int tithi);
  double TithiValue() const;
  static int GetTithiType(int tithi);
  QString YogaName();
  int YogaNumber() const;
  QString FindYoga(const LookupKey& yoga);
  // The quarter 1..4 of the Moon's nakshatra, as stored by the calculation.
  double Pada() const { return pada_; }
  QString KaranName();
  int KaranNumber() const;
  int WeekDayLord() const;
  static std::optional<int> WeekDayLordOfDay(int weekday);
  static int WeekDayLordFromDay(int weekday);
  // The Vikrami month 1..12 of a Sun's longitude on a date; 0 for a longitude outside
  // [0, 360].
  static int VikramiMonth(double sunLongitude, OleDate date);
  QString GetVikramiMonth(int month);
  QString FindSunSign();
  QString FindSunSignEng();
  QString SunSignEngByNumber(int sign);
  static int GetTaraNum(int fromNakshatra, int toNakshatra);
  int Nak28GetNakshatra() const;
  static int GetRashiElement(int sign);

  // Avakahada attributes (engine/planets_avakahada.cpp): the classifications of a birth by
  // the Moon's nakshatra, the Moon's sign and its house from the Lagna, worked out at every
  // call. Names come from CNVT; a missing row is reported and gives the empty text.
  // Names by the head the caller passes (the Moon's nakshatra number, as a rule).
  QString AssignGana(const LookupKey& head);
  QString AssignNadi(const LookupKey& head);
  QString FindFirstLetters(const LookupKey& head);
  // Gana 1 Rakshasa, 2 Manushya, 3 Deva of a nakshatra; 0 outside 1..27. A nakshatra of 0
  // stands for the Moon's, and the caller's variable is given that number.
  int Gana(int& nakshatra) const;
  // Nadi 1..3 of the Moon's nakshatra.
  std::optional<int> NadiNo() const;
  // The nadi of the Moon's twelfth of a 40-degree span. A Moon on an exact multiple of 40
  // (0 Aries included) falls in no twelfth and gives "13" without a lookup.
  QString NadiPada();
  // Varna of the Moon's sign by the regional mode (CalcModVarna): the name for modes 1 and
  // 2 only; the number 1..4 (5 minus the name's head) by the mode-2 column for any mode
  // other than 1.
  QString Varna();
  int VarnaNo() const;
  // Vasya of the Moon's sign: the name, and the number 1 human, 2 quadruped, 3 water,
  // 4 wild (Leo), 5 insect (Scorpio).
  QString Vasya();
  int VasyaNo() const;
  // Yoni 1..14 of the Moon's nakshatra (12 monkey: 20 and 22; 13 mongoose: 21 alone), and
  // the name filed under the nakshatra's number.
  int YoniNo() const;
  QString YoniName();
  // Paya by the house of the Moon's sign from the Lagna's.
  QString Paya();
  // Rajju: the name ("H" and the nakshatra number) and the letter F, W, B, T or H.
  QString Rajju();
  QString RajjuType() const;
  QString Tatwa();
  QString Vihag();

  // Dasha periods (engine/planets_dasha.cpp). Positions of the Vimshottari cycle are 1..9
  // from Ketu (VimshottariOrder); nakshatra n belongs to position WrapNine(n).
  // The body at a position; 0 outside 1..9.
  static int GetVimSotPlanetLord(int taraNum);
  // Vimshottari years of a body 1..9 (120 in all); nothing for any other body.
  static std::optional<int> GetVimSotPeriods(int body);
  // Tribhagi years (two thirds of the Vimshottari ones) and the days of the Mudda cycle
  // (365 in all) of a position; nothing outside 1..9.
  static std::optional<double> TriPeriod(int n);
  static std::optional<int> MuddaCycleNo(int n);
  // The lord's name ("X1-"), years ("LysY1") and Mudda name ("Muddacyc") of position n,
  // read once per chart: a missing row, or years that are no number, give the empty text
  // or 0 and are asked again next time. Nothing outside 0..10.
  QString VimName(int n);
  std::optional<int> VimPeriod(int n);
  // n is rounded to the nearest whole number, halves to even.
  QString MuddaCycleName(double n);
  // Names of the Yogini cycle and of its lords, read at every call.
  QString YogiCycleName(int n);
  QString YogiCycleLordName(int n);
  // The years of the birth Mahadasha still to run at birth, by the years of the text
  // database; 0 when they are missing. The KP form measures the Moon in the Krishnamurti
  // ayanamsa.
  double VimBalAtBirth();
  double VimBalAtBirthKP();
  // The Mahadasha running with the Moon at a sidereal longitude: the nakshatra it stands in,
  // whose lord the period is, and the years of that period still to run, both read from the
  // one longitude so that they cannot belong to two nakshatras. 360 is read as 0 Aries.
  struct VimBalance {
    int nakshatra;
    double years;
  };
  VimBalance VimBalanceAt(double moonLongitude);
  // Has no computation of its own: always nothing.
  std::optional<double> AgePeriodMethod2(int planet) const;

  // Date arithmetic (engine/planets_dates.cpp).
  // Moves a date by a decimal amount of a unit (1 years, 3 days, 4 hours, 5 minutes,
  // 6 seconds), whole years on the calendar and a fraction of a year as 365.2564 days,
  // cascading down to whole seconds; the unit variable ends as 6. Another unit leaves date
  // and unit as they are. An amount within a rounding error of a whole number of years (or
  // of seconds) counts as that whole number.
  static OleDate AddDecValToDate(OleDate date, double decVal, int& valType);
  // The transit search the two below run: the zone date on which a body reached a sidereal
  // longitude (degrees), found within an accuracy (arc-minutes) from a base chart's moment;
  // a time of day with it is not read.
  using TransitSearch = std::function<OleDate(int body, double wantedLongitude, double accuracyMinutes,
                                              const clsPlanets& base)>;
  // The weekday (1 Sunday .. 7 Saturday) of the zone date on which the Sun's sidereal
  // longitude last passed 0 Aries at or before the chart's moment: the solar year's start,
  // found with the transit search (clsGochara), or with the search given, from a moment
  // near it.
  int FirstDayOfYear() const;
  int FirstDayOfYear(const TransitSearch& search) const;
  // The weekday on which the Sun entered its present sign, found the same way from the
  // chart's own moment. Both entries are found within a minute, and their dates are those
  // of the entries themselves, also seconds from a midnight.
  int FirstDayOfMonth() const;
  int FirstDayOfMonth(const TransitSearch& search) const;
  // Moves the birth day by up to one month boundary; going forward across the month end,
  // the caller's variable is left with the days counted into the new month.
  void AddDaysToDOB(int& additive);
  // Adds whole units (the number truncated toward zero) of "yyyy", "q", "m", "y", "d", "w",
  // "ww", "h", "n" or "s" to a date; another interval throws std::invalid_argument.
  static OleDate DateAddEx(const QString& interval, double number, OleDate date);
  // Sets the birth record's date and time.
  void SetBirthDate(OleDate date);

  // The varga table: the sign of body 0..12 in varga 1..17 (1 D1, 2 D2, 3 D3, 4 D4, 5 D7,
  // 6 D9, 7 D10, 8 D12, 9 D16, 10 D20, 11 D24, 12 D27, 13 D30, 14 D40, 15 D45, 16 D60,
  // 17 D11). Body 13, varga 0 and every cell before a calculation are empty; an index
  // outside 0..13 or 0..17 throws std::out_of_range.
  std::optional<int16_t> PrediVarga(int body, int varga) const;

  // Time of day (engine/planets_timeofday.cpp). Clock times are the zone times of the
  // chart's place in hours.minutes (6.05 is 6:05); lengths are decimal hours (6.0833).
  // Sunrise is the moment the centre of the Sun, taken on the ecliptic at its longitude of
  // that moment, rises above the horizon without refraction (the moment the Lagna reaches
  // the Sun), sunset the moment it sets (the Lagna reaches the point opposite): the first
  // rising on the record's zone date and the first setting after it, as the ephemeris gives
  // them. The clock times are rounded to the minute once, from the exact moments, for
  // writing only: every reckoning takes the moments. Sunrise, sunset and the day of birth
  // are kept until the chart is calculated again or UpagrahaMode is set.

  // A new chart on this chart's settings, messages, ephemeris and text database, its record
  // empty: the work charts of the searches are made with it.
  std::unique_ptr<clsPlanets> MakeWorkChart() const;
  // The same over another ephemeris, which must outlive the work chart.
  std::unique_ptr<clsPlanets> MakeWorkChart(const Ephemeris& ephemeris) const;
  // The sunrise and sunset of the chart's date, as clock times.
  double SunRiseTime() const;
  double SunSetTime() const;
  // The same unrounded: decimal hours of the zone clock of the chart's date.
  double SunRiseHours() const;
  double SunSetHours() const;
  // Where the Sun's centre does not rise and then set within a date (the polar day, the
  // polar night, and the few dates around them on which the Sun's day begins before midnight
  // or ends after it), that date's day is reckoned from 6:00 to 18:00 local mean time at the
  // place: SunRiseTime, SunSetTime and Functions::FindSunRise and FindSunSet give those two
  // clock times, and everything counted from sunrise (the horas, the thirds of day and night,
  // the day or night of birth, the weekday that begins at sunrise) follows them.
  // RisesAndSets: the Sun's centre rises and then sets within the date. AboveAllDay and
  // BelowAllDay: it does not cross the horizon on the date at all. DayNotWithinDate: it
  // crosses the horizon on the date, but not by rising and then setting before midnight.
  enum class SunPath { RisesAndSets, AboveAllDay, BelowAllDay, DayNotWithinDate };
  SunPath SunPathOfDate() const;
  bool SunRisesAndSets() const { return SunPathOfDate() == SunPath::RisesAndSets; }
  // The day of the record's zone date moved by some days (-1 the day before): how the Sun
  // goes, and its rising and setting in decimal hours of that date's zone clock, or 6:00
  // and 18:00 local mean time where it does not rise and then set within the date. The 6:00
  // is the one that falls on the date, and the 18:00 the one twelve hours after it: where
  // the zone runs more than six hours from local mean time, that is after midnight.
  struct SunDay {
    SunPath path = SunPath::RisesAndSets;
    double rise = 0;
    double set = 0;
  };
  SunDay SunDayOfDate(int days = 0) const;
  // The sunrise (or with `setting` the sunset) of the record's date moved by some days, as
  // the clock time "hh.mm".
  QString SunHorizonClock(bool setting, int days = 0) const;
  // The sunrise of the record's date as SunHorizonClock(false) gives it, for a search that
  // wants the rising alone: the setting after it is searched only where the Sun is not below
  // the horizon again at the next midnight (where it may not set within the date).
  QString SunRiseClockAlone() const;
  // The day the birth belongs to, which runs from one sunrise to the next: a birth before
  // its date's sunrise belongs to the day that began at the sunrise of the date before. The
  // times are the unrounded moments in decimal hours of the zone clock, counted from the
  // midnight that begins the birth's date (a sunrise of the date before is negative). Its
  // day runs from sunrise up to sunset and its night from sunset up to the next sunrise: a
  // birth at the moment of sunrise is the first of the day, one at sunset the first of the
  // night. Every reckoning of the day or night of birth (the upagrahas, the Kaala bala, the
  // weekday lord of the KP pages, the Jaimini lagnas of the time of birth) asks this.
  struct DayOfBirth {
    double birth = 0;
    double sunrise = 0;      // that began the day
    double sunset = 0;       // of that day
    double nextSunrise = 0;  // that ends it
    int dateShift = 0;       // -1 when the day began on the date before the birth's, else 0
    int weekday = 0;         // of the date whose sunrise began the day, 1 Sunday .. 7 Saturday
    SunPath path = SunPath::RisesAndSets;  // of that date
    bool byDay = false;
    // The day or night that holds the birth: its start and length in hours.
    double start = 0;
    double length = 0;
    int third = 0;  // 1..3, the third of that day or night
    int hora = 0;   // 1..24, the hour of the day from sunrise, each a 24th up to the next sunrise
  };
  const DayOfBirth& BirthDay() const;
  // Born by day: in the day, not the night, of BirthDay.
  bool DayBirth() const;
  // The Sun stands above the horizon: the Lagna lies strictly inside the half circle (and
  // half a degree) that runs forward from the Sun.
  bool CheckIfDay() const;
  // From the sunrise to the sunset of the chart's date, unrounded.
  double DayDuration() const;
  // The night of the day the birth belongs to (BirthDay): from its sunset to the next sunrise.
  double NightDuration() const;
  // 1 (the Sun's hora) or 7 (the Moon's) for a body, by the half of its sign it stands in.
  int CheckHora(int body) const;
  int HoraLord(int body) const;
  // The weekday 1..7 itself; 0 for any other number.
  static int GetDayHora(int weekday);
  // The start of hora n, the hour that begins n - 1 hours after sunrise (hours.minutes).
  double GetHoraStart(int n) const;
  // The hora type 1..7 (1 Sun, 2 Venus, 3 Mercury, 4 Moon, 5 Saturn, 6 Jupiter, 7 Mars) of
  // hora n on a weekday (1 Sunday .. 7 Saturday); 0 for another weekday.
  static int GetHoraType(int n, int weekday);
  // The name of a hora type ("Hora"); empty without a lookup outside 1..7.
  QString GetHoraName(int type);
  // The type 1..7 (1 Udveg, 2 Chara, 3 Laabh, 4 Amrit, 5 Kaal, 6 Shubh, 7 Rog) of chogadiya
  // n, 1..8 by day and 9..16 by night, on a weekday; 0 for other numbers.
  static int GetChogadiyaType(int n, int weekday);
  // The start of chogadiya n (hours.minutes) and its length (decimal hours): the day from
  // sunrise to sunset and the night from sunset to the next sunrise, each cut in eight.
  // 0 for n outside 1..16.
  double GetChogadiyaStart(int n) const;
  double GetChogadiyaSpan(int n) const;
  // The name of a chogadiya type ("Chowgadiya").
  QString GetChowGadiyaName(int type);
  // Rahu Kaal on the weekday of the chart's date: its start (hours.minutes) and its length
  // (decimal hours, an eighth of the day).
  double GetRahuKaalStartToday() const;
  double GetRahuKaalSpanToday() const;
  // The start (hours.minutes) of the eighth of the day in which inauspicious period 1..4
  // begins on the chart's weekday (1 Saturn's, 2 Mercury's, 3 Jupiter's, 4 Mars's eighth);
  // any other period counts from the eighth before sunrise.
  double GetEvilMuhurthaStart(int period) const;
  // An eighth of the day, decimal hours.
  double GetMuhurthaLength() const;

  // ---- Asking the chart (queries/planets_*.cpp) ----
  // Bodies are chart numbers (0 Lagna, 1 Sun .. 12 Pluto). A longitude of exactly 360, which
  // only the lets can store, reads as 0 wherever a sign or nakshatra is taken from it.

  // Signs and nakshatras (queries/planets_signs.cpp). Sign and PlanetSign share a cache that
  // each calculation empties; both accept bodies 0..13 and throw std::out_of_range otherwise.
  int Sign(int body) const;
  int PlanetSign(int body) const;
  // The same sign, computed afresh at every call (any store slot 0..26).
  int PlanetRashiNum(int body) const;
  int GetSign(int body) const;
  // The Moon's sign.
  int RashiNum() const;
  // The degree of store slot 0..26 within its sign, above 0 up to 30: an exact multiple of
  // 30 is the last degree of the sign before (0 stays 0). Cached until the next calculation.
  double KrishAmsha(int slot) const;
  // Nakshatra 1..27 of a body, of the Moon, and of any longitude.
  int NakOf(int body) const;
  int Nakshatra() const;
  static int NakshatraNum(double longitude);
  // The pada 1..4 of a longitude, counted in the range above 0 up to the nakshatra's span:
  // a quarter's start belongs to that quarter, but the start of a nakshatra (0 included)
  // ends the last quarter of the one before.
  static int NakPadaNum(double longitude);
  // The Moon's pada as the calculation stored it; the same as Pada().
  double NakPada() const { return pada_; }
  // The Vimshottari lord of nakshatra 1..27; nothing for any other number.
  static std::optional<int> NakLordNum(int nakshatra);
  // Motion over the hour after birth (store slots n and n + 13), taken the short way round,
  // so a body crossing 0 Aries keeps its direction. A body that does not move reads as not
  // retrograde but is given the retrograde word by Direction. RetroGrade is false for 0 and
  // 13 and throws std::out_of_range outside 0..13.
  bool RetroGrade(int body) const;
  // The language's word ("DIRECT" or "RETRO", CNVT "GEN") for bodies 1..12; empty text for
  // any other number or a missing word.
  QString Direction(int body);
  // Degrees per hour, negative when retrograde, for bodies 1..12. For the Lagna: how far it
  // moves in the hour after birth, 0 up to 360, from a chart cast an hour later with this
  // chart's ephemeris and settings. 0 for any other number.
  double PlanetSpeed(int body) const;
  // How many of the seven planets (1..7) stand in a sign.
  int CountPlanetInSign(int sign) const;
  // How many signs hold a planet: bodies 1..9 for mode 1, 1..7 for any other mode.
  int SignOccupiedNum(int mode) const;
  // The house 1..12 of a body's sign counted from the Lagna's sign.
  int PlanetHouse(int body) const;
  // The element of a body's sign: 1 fire, 2 air, 3 water, 4 earth.
  int FindPlanetDirection(int body) const;
  bool PlanetInSameSign(int a, int b) const;
  // The body stands in one of the three nakshatras of a lord (1..9); false for other lords.
  bool PlanetINNakof(int body, int lord) const;

  // Sign lords (queries/planets_lords.cpp). Nothing for a number that is no sign 1..12.
  static std::optional<int> SignLord(double sign);
  // A sign number, not a house number, despite the name.
  static std::optional<int> GetHouseLord(double sign);
  // A number with a fraction is a longitude and stands for its sign; a whole number is the
  // sign itself (so a whole longitude such as 45 finds nothing).
  static std::optional<int> PlanetRashiLordNum(double signOrLongitude);
  static std::optional<int> FindRashiLordNo(int sign);
  static std::optional<int> GetRashiLordNum(int sign);
  // The lord of the sign a body stands in.
  int PlanetSignLord(int body) const;

  // Friendship (queries/planets_friendship.cpp). Planets 1..9. The members keep the
  // relation lists of their own uses, which differ from each other.
  // 1 friend, 2 neutral, 3 enemy by the natural friendship table; 1 for a planet with
  // itself; 0 for a pair the table does not list.
  static int GrahaRelation(int a, int b);
  // Holds true when q is in p's list of natural enemies; never false, otherwise nothing.
  static std::optional<bool> IsPlanetEnemy(int p, int q);
  // The planet shares its sign with one of its enemies.
  bool WithEnemy(int p) const;
  // The planet stands in a sign listed as friendly, hostile or neutral to it.
  bool InFriendHouse(int p) const;
  bool InEnemyHouse(int p) const;
  bool InSamaHouse(int p) const;
  // Compound friendship with the lord of the occupied sign: the lord is a natural friend
  // (enemy) and a temporal friend (enemy) by place. A planet in its own sign is neither.
  bool InAdhiMitraHouse(int p) const;
  bool InAdhiSatruHouse(int p) const;
  // The weekday number (1 Sun, 2 Moon, 3 Mars, 4 Mercury, 5 Jupiter, 6 Venus, 7 Saturn) of
  // the lord of the Moon's sign.
  int GrahaMaitriNo() const;
  // A body's weekday number (Rahu 8, Ketu 9, Lagna 0); any other number is returned as is.
  static int PlanetSerialNumber(int p);

  // Dignity (queries/planets_dignity.cpp). Signs are compared as numbers. Bodies outside a
  // member's table are never in dignity.
  static bool CheckIfExalted(int body, double sign);
  static bool CheckIfDebi(int body, double sign);
  bool Exalted(int body) const;
  bool Debilitated(int body) const;
  // Own signs; the outer planets have one here (Uranus 11, Neptune 12, Pluto 8)...
  static bool CheckOwnHouse(int body, double sign);
  // ...but none here, and Mercury only Gemini.
  bool InOwnHouse(int body) const;
  bool IsMoolTrikona(int body) const;
  // The half degree that ends at the deepest exaltation (debilitation) point, both ends in.
  bool CheckHighestExaltDeg(int body) const;
  bool CheckHighestDebiDeg(int body) const;
  // The body's dignity class by its longitude: the language's text of "Exalted",
  // "Mooltrikona", "Own House", "Debilitated", or of "-" for none (CNVT "EXALTCLASS")...
  QString ExaltClass(int body);
  // ...or the English word "Exalt", "Mool", "Own", "Debi", empty for none.
  QString ExaltClassEng(int body) const;
  // The sign is that of the body's house of directional strength counted from sign r.
  static bool CheckDigBala(int body, double sign, int r);
  // Exalted, own sign or directional strength from the Lagna's sign.
  bool CheckIfStrong(int body, double sign) const;

  // Placements, house classes and aspects by sign (queries/planets_placements.cpp).
  static bool PlanetBenefic(int body);
  static bool PlanetMalefic(int body);
  // 1 movable, 2 fixed, 3 dual; 0 for a number that is no sign.
  static int RashiClass(int sign);
  // 1 kendra, 2 panaphara, 3 apoklima; nothing for a number that is no house.
  static std::optional<int> HouseClass(int house);
  // The body's sign lies in the given houses from the sign of the reference body.
  bool PlanetInKendra(int body, int reference) const;
  bool PlanetInTrikona(int body, int reference) const;
  bool PlanetInTrika(int body, int reference) const;
  // The same from the Lagna.
  bool PlanetInPanaphara(int body) const;
  bool PlanetInApoklima(int body) const;
  // The body's sign holds a natural benefic (malefic); a body of the list counts itself.
  bool PlanetWithBenefic(int body) const;
  bool PlanetWithMalefic(int body) const;
  bool WithBenefic(int body) const { return PlanetWithBenefic(body); }
  bool WithMalefic(int body) const { return PlanetWithMalefic(body); }
  // The aspector casts a Parashari aspect on the body's sign (both take the aspected body
  // first). Rahu and Ketu aspect the 7th in the first and not at all in the second.
  bool IfPlanetAspects(int body, int aspector) const;
  bool CheckIfPlanetAspects(int aspected, int aspector) const;
  // Mars (4) or Saturn (6) aspects the sign, its aspects moved on while it is retrograde.
  bool CheckMaleficAspects(int body, double sign) const;
  // Holds true when a natural enemy of the body aspects its sign; never false.
  std::optional<bool> AspectedByEnemy(int body) const;
  // The body (as aspector, 1..7 only) aspects the sign of a natural benefic (malefic).
  bool PlanetAspectedByNatBenefic(int body) const;
  bool PlanetAspectedByNatMalefic(int body) const;

  // Special lagnas and karakas (queries/planets_special.cpp), by the plain rules.
  int FindAroodhaLagna() const;
  int FindUpaPadaLagna() const;
  // The planet 1..7 furthest on in its sign; the earlier body wins a tie; 0 when none is
  // above 0 degrees. Its sign, or the Lagna's sign when there is none.
  int AtmaKaraka() const;
  int AtmaKarakaSign() const;

  // Ashtakavarga (queries/planets_ashtakavarga.cpp). Ashtak is scratch counts by sign 1..12
  // (index 0..12); AshVarga the finished tables by body 0..10 and sign 0..13, AshTotal the
  // Sarva Ashtakavarga (the seven planets' tables added, as the Ashtakavarga page prints it)
  // by sign 0..13. All start at 0; the lets round halves to even and throw OverflowError
  // outside 16 bits; an index out of range throws std::out_of_range.
  // Adds one contributor's benefic places to Ashtak: flags[k - 1] == 1 marks house k counted
  // from refSign 1..12. Ashtak is not cleared first.
  void AshComp(const std::array<int, 12>& flags, int refSign);
  // Builds the tables of the Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu and the
  // Lagna from the signs of the seven planets and the Lagna, and the Sarva total of the seven
  // planets' tables (Rahu's and the Lagna's not counted); leaves Ashtak all 0.
  void AshTable();
  int Ashtak(int index) const;
  void setAshtak(int index, double value);
  int AshTotal(int sign) const;
  void setAshTotal(int sign, double value);
  int AshVarga(int body, int sign) const;
  void setAshVarga(int body, int sign, double value);

  // Divisional signs and lords (queries/planets_divisional.cpp). Lords of empty varga cells
  // (no calculation yet) are 0.
  // The navamsha by its own rule: a longitude on a boundary stays in the lower navamsha.
  int NavamshSign(int body) const;
  int NavamshLord(int body) const;
  int SaptamshaLord(int body) const;
  int DashamamshaLord(int body) const;
  int DwaDashamamshaLord(int body) const;
  int EkaDashamAmshaLord(int body) const;
  // The D9 sign of the Atmakaraka (of the Lagna when there is none).
  int KarakamsaLagna() const;
  bool PlanetVargottama(int body) const;
  // In how many of D1..D60 the body keeps its D1 sign, 1..13; 0 for 14 or more.
  int PlanetGopuramsa(int body) const;
  int PlanetInNavamsha(int body) const;
  // Lords of degree parts of the annual chart; a degree on a bound ends its part.
  int DrekkanaLord(int body) const;
  int ChaturthamshLord(int body) const;
  int PanchamAmshLord(int body) const;
  int SastamshLord(int body) const;
  int VarAshtamamshaLord(int body) const;
  // The third 1..3 of its sign that the tropical Sun stands in, counted by whole degrees.
  int Decanate() const;
  // The body's shashtiamsha is not one of the malefic ones.
  bool SashtiAmshaBenefic(int body) const;

  // Combustion (queries/planets_combustion.cpp). The separation from the Sun is the short
  // way round, so a planet just across 0 Aries from the Sun is as close as it looks. Only
  // bodies 2..7 can be combust; the orb itself still counts.
  // Longitudes given by the caller, with the orbs Mercury 7, Venus 7, Mars 8, Jupiter 9,
  // Saturn 9, Moon 12.
  static bool CheckIfCombust(double longitude1, int body, double longitude2);
  // The same orbs on the chart's own positions: true, or nothing when not combust.
  std::optional<bool> Combust(int body) const;
  // Within 15 degrees of the Sun, for any body but the Sun itself (bodies 0 and 2..12).
  bool WithinOrbOfSun(int body) const;
  // The language's word for combust or not (CNVT "ASTA", heads True and False), by the
  // wider orbs of the text: Mercury 14 (12 retrograde), Venus 10 (8), Mars 17, Jupiter 11
  // (8), Saturn 15, Moon 12. Empty when the row is missing or holds no text.
  QString AstaText(int body);

  // Angular aspects and Tajik orbs (queries/planets_aspects.cpp).
  // The aspect code ("CNJ", "OPP", "SQU", "TRN", "SXT", "SQQ", "SSQ", "QNC", "SSX", "QNT",
  // "BQT") of a difference of two longitudes, within 3.33 degrees either side of the angle
  // or of 360 less it, the first in that order winning; empty text when none holds, and for
  // a difference beyond 360. Nothing counts as 0.
  static QString FindRelation(std::optional<double> angle);
  // A body's Tajik orb: Sun 15, Mercury and Venus 7 (6 while retrograde), Mars 8, Jupiter
  // and Saturn 9, Moon 12, any other number 0.
  double PlanetOrb(int body) const;
  // The mean of the two orbs.
  double PlanetMutOrb(int planet1, int planet2) const;
  // The Tajik aspect within the mean orb: 0 none, 1 conjunction, 2 square, 3 opposition,
  // 4 trine, 5 sextile. A body with itself is in conjunction.
  int PlanetDegAspect(int planet1, int planet2) const;
  // The fixed speed rank: Moon 7, Mercury 6, Venus 5, Sun 4, Mars 3, Jupiter 2, Saturn 1,
  // any other number 0.
  static int PlanetSpeedPoints(int body);
  // The faster (slower) of two bodies by rank; a tie gives the second.
  static int PlanetGetFaster(int planet1, int planet2);
  static int PlanetGetSlower(int planet1, int planet2);
  // Strictly faster (slower) by rank.
  static bool PlanetIsFaster(int compareMe, int withMe);
  static bool PlanetIsSlower(int compareMe, int withMe);

  // Upagrahas (queries/planets_upagrahas.cpp), numbered 1 Dhuma, 2 Vyatipata, 3 Parivesha,
  // 4 Indrachapa, 5 Upaketu, 6 Bhukampa, 7 Ulka, 8 Brahmadanda, 9 Dhwaja (arcs from the
  // Sun), 10 Kala, 11 Paridhi, 12 Mrityu, 13 Ardhaprahara, 14 Yamakantaka, 15 Kodanda,
  // 16 Gulika (the Lagna at the end, in mode 1, or the start, in any other mode, of a
  // planet's eighth of the day or night of birth) and 17 Mandi (the Lagna at a ghatika of
  // the day or night by weekday). Longitudes are sidereal degrees, 0 to 360 inclusive.
  // A birth before sunrise belongs to the night that began at the previous evening's
  // sunset, and so to the previous weekday. Values 1..16 are kept until the chart is
  // calculated again (10..16 also until UpagrahaMode is set); Mandi is computed at every
  // call, on a work chart of its own.
  double DhumaLongi() const;
  double VyatipataLongi() const;
  double PariveshaLongi() const;
  double IndraChapaLongi() const;
  double UpaketuLongi() const;
  double BhukampaLongi() const;
  double UlkaLongi() const;
  double BrahmadandaLongi() const;
  double DhwajaLongi() const;
  double KalaBelaLong() const;
  double ParidhiLong() const;
  double MrityuLong() const;
  double ArdhaPraharLong() const;
  double YamaKantakaLong() const;
  double KodandaLong() const;
  double GulikaLong() const;
  double MandiLong() const;
  // Gulika's sign with exact multiples of 30 kept in the lower sign (ConvertRashiNum).
  double GulikaSign() const;
  // By number: the longitude, its sign 1..12, nakshatra 1..27 and pada 1..4 (360 read as
  // 0); 0 for a number outside 1..17.
  double UpagrahaLongi(int n) const;
  int UpagrahaSign(int n) const;
  int UpagrahaNak(int n) const;
  int UpaNakPada(int n) const;
  // The lord of 1..5 (4 Mars, 8 Rahu, 7 Moon, 3 Venus, 9 Ketu); 0 for any other number.
  static int UpagrahaLord(int n);
  // The name ("Upagrahas") and the short name drawn in charts ("UpagrahaSmall").
  QString UpagrahaName(int n);
  QString UpagrahaNameSmall(int n);
  // "Settings" / "UpagrahaMode" (default 1), read at every call: 1 the end-of-part rule,
  // anything else the start-of-part rule. A text that is not a whole number throws
  // ConversionError. The let writes the setting and forgets sunrise, sunset, the night's
  // length and upagrahas 10..16.
  int UpagrahaMode() const;
  void setUpagrahaMode(int mode);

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
  // A CNVT text that a language may lack, its page having an English wording of its own:
  // nothing, and no message, where the language has no such row or the row has no text.
  // Throws DatabaseError as GetHeadValue does.
  std::optional<QString> FindHeadText(const LookupKey& head, const LookupKey& category);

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
  // The localized name of a body's sign, and of the Moon's.
  QString PlanetRashiName(int body);
  QString RashiName();

  // Names of nakshatras: a number with a fraction is a longitude, a whole number the
  // nakshatra itself; outside 0..28 throws std::out_of_range. Read once per chart.
  QString GetNakshatraName(double nakshatraOrLongitude);
  // The Vimshottari lord of a nakshatra ("Naklord", position ((n - 1) mod 9) + 1 for 1..27).
  QString GetNakLordName(int nakshatra);
  QString NakLordName(int nakshatra);
  // The name of the nakshatra a body (0 the Lagna) stands in.
  QString NakNamePlanet(int body);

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
  // The same for a body's longitude (0 the Lagna); nothing for a slot never set.
  std::optional<int> NakPadaPlanet(int body) const;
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

  // The number a record field's text holds; ConversionError naming the field otherwise.
  static double NumberField(const char* field, const QString& text);
  // The record's clock time plus its time correction, on the date that goes with it.
  ChartMoment ZoneOfRecord() const;
  // A whole-number setting (halves round to even); `unreadable` when its text holds none.
  int WholeSetting(const QString& section, const QString& key, int fallback, int unreadable) const;

  struct Moments {
    ChartMoment ut;
    ChartMoment zone;
  };
  // The moment of the record in UT and in zone time (entered plus correction). Throws
  // ConversionError naming the field that stops it.
  Moments TimeOfRecord() const;
  // The same for another record, read with this chart's rule for seconds.
  Moments TimeOf(const clsPerson& record) const;
  ChartMoment ZoneOf(const clsPerson& record) const;
  // Writes this record's moment (its correction applied), place and zone into another, as
  // CopySettingTo does.
  void CopyRecordTo(clsPerson& to) const;
  // The ayanamsha a calculation at these moments subtracts; empty when it subtracts none.
  std::optional<double> AyanamshaOf(const Moments& moments) const;
  static double ObliquityAt(double centuries);
  // Local apparent sidereal time in hours [0, 24) at a UT moment, at the record's place.
  double LocalSiderealTime(const ChartMoment& ut) const;
  // The tropical longitude of body 1..12 at an hour of the UT moment's date, as the store
  // gets it.
  double TropicalAt(int body, const ChartMoment& ut, double hourUT) const;
  static double SiderealOf(double tropical, const std::optional<double>& ayanamsha);
  double LagnaOfMoments(const Moments& moments) const;
  void SetMoments(const Moments& moments);
  void RunCalculation(const Moments& moments, const CastParts& parts);
  void CalcEphemerisPositions(const CastParts& parts);
  void CalcPositionsNextHour(const CastParts& parts);
  // Stores the tropical longitudes of the asked bodies among 1..12 at an hour of the UT
  // date; returns the Julian day (UT) used.
  double StoreBodies(double hourUT, bool nextHour, const CastParts& parts);
  // Rahu's tropical longitude at an ephemeris time, by the chosen node (mean or true).
  double RahuAt(double et) const;
  void ApplyAyanamsha(const Moments& moments);
  void SubtractAyanamsha(double a);
  double GetEphemerisAyanamsha(const ChartMoment& moment) const;
  void CalcHouseCusps(const CastParts& parts);
  void DivideHouses(double ascendant, double midheaven);
  void FillQuadrantCusps(double start, double step, int firstHouse);
  void FillBhavaBegins();
  void CalcPanchangaNumbers();
  void CalcVargaSigns(double longitude);
  void FillVargaTable();
  // Empties the position caches of the queries, which go stale when a chart is recast.
  void ClearPositionCaches();
  int KaranaForName() const;
  double Elongation() const;
  // The record's place: east longitude and north latitude in degrees. ConversionError, naming
  // the field, when its side is none of the axis by SideLetter::Read.
  double EastLongitude() const;
  double NorthLatitude() const;
  // The zone moment of the last calculation, or of the record before the first.
  ChartMoment ChartZoneTime() const;

  std::array<std::optional<double>, 27> store_{};  // index 0 unused: the Lagna is cusps_[0]
  std::array<double, 13> cusps_{};
  std::array<double, 13> bhavaBegins_{};
  std::array<double, 14> kpCusps_{};
  double dayNumber_ = 0;
  double dayFraction_ = 0;  // (UT hours - 12) / 24
  double centuries_ = 0;    // T: Julian centuries from 1900 January 0.5 UT
  double obliquity_ = 0;
  double siderealTime_ = 0;
  double ayanamshaCopy_ = 0;
  std::optional<ChartMoment> ut_;
  std::optional<ChartMoment> zone_;
  int rahuKetuMode_ = 1;
  mutable int calcModVarna_ = 0;
  mutable int calcModManglik_ = 0;
  int16_t langflag_ = 0;
  mutable std::unique_ptr<clsVakya> vakya_;  // made on first use by the Vakya ayanamsha
  double tithi_ = 0;
  double yoga_ = 0;
  double pada_ = 0;
  std::array<std::array<std::optional<int16_t>, 18>, 14> vargaTable_{};
  std::array<int16_t, 18> vargaRow_{};  // positions 1..17 of the last CalcVargaSigns

  // Dasha periods: lord names, years and Mudda names by position 0..10, read on first use
  // and kept for the chart's life (empty text or 0 while not read).
  std::array<QString, 11> vimNames_;
  std::array<int16_t, 11> vimYears_{};
  std::array<QString, 11> muddaNames_;

  // ---- State of the time of day (engine) ----
  // Kept until the next calculation or UpagrahaMode let; empty while not computed.
  mutable std::optional<double> sunRise_;
  mutable std::optional<double> sunSet_;
  // The unrounded sunrise and sunset (decimal hours) and the day they come from.
  mutable std::optional<double> riseHours_;
  mutable std::optional<double> setHours_;
  mutable std::optional<SunDay> sunDay_;
  // The day the birth belongs to, bounded by those moments and the date before's or after's.
  mutable std::optional<DayOfBirth> birthDay_;
  // Forgets sunrise, sunset and the day of birth.
  void ForgetTimeOfDay() const;
  // Forgets everything a new calculation makes stale: the time of day and the upagrahas.
  void ForgetTimeAndUpagrahas() const;

  // ---- Caches of the queries (queries) ----
  // Signs and degrees in the sign by store slot, 0 while not computed; emptied by every
  // calculation and, for its slot, by the lets of the store.
  mutable std::array<int, 14> signCache_{};
  mutable std::array<double, 27> degreeInSignCache_{};
  // The words of Direction, looked up on first use and kept for the chart's life.
  QString directWord_;
  QString retroWord_;
  // The hour's motion of a body, reduced into (-180, 180].
  double HourlyMotion(int body) const;
  // Empties the cached sign and degree of one store slot.
  void ForgetPosition(int slot) const;

  // Ashtakavarga counts; a recalculation leaves them as the last AshTable built them.
  std::array<int16_t, 13> ashtak_{};
  std::array<std::array<int16_t, 14>, 11> ashVarga_{};
  std::array<int16_t, 14> ashTotal_{};

  // Upagrahas 1..16 by number (index 0 unused); empty while not computed.
  mutable std::array<std::optional<double>, 17> upagrahas_{};
  mutable int upagrahaMode_ = 0;  // the setting as last read
  // Where the day or night of birth begins (decimal hours from the midnight of the date
  // `dateShift` days from the chart's), how long it is, and its weekday.
  struct UpagrahaDay {
    bool day;
    int weekday;
    double start;
    double length;
    int dateShift;
  };
  UpagrahaDay DayOfUpagrahas() const;
  // The Lagna at a moment of decimal hours from the midnight of that date.
  double LagnaAt(double moment, int dateShift) const;
  double TimeUpagraha(int n) const;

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
  // The row's text (null for a row without text), or nothing where no row matches; a table
  // that cannot be read is told and thrown.
  std::optional<TextValue> QueryTextTable(const QString& table, const QString& head, bool withCategory,
                                         const QString& category);

  SettingsStore& settings_;
  MessageSink& messages_;
  const Ephemeris& ephemeris_;
  clsPerson person_;
  const Database* textDb_ = nullptr;
  bool toTheSecond_ = false;
};
