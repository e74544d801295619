// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation driver: from the birth record's clock time to UT, the ephemeris
// positions, and the chart's store and settings.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Functions.h"
#include "engine/SideLetter.h"
#include "engine/planets.h"
#include "platform/Ephemeris.h"
#include "platform/Numeric.h"
#include "platform/SettingsStore.h"

namespace {

// Julian day count of 1900 January 0 (the origin of T), and the days of a Julian century.
constexpr double kDayNumber1900 = 694025.0;
constexpr double kDaysPerCentury = 36525.0;

// Ephemeris body 0..9 -> slot of the longitude store (the chart's body number).
constexpr int kSlotOfBody[] = {1, 7, 2, 3, 4, 5, 6, 10, 11, 12};
// Bodies 1 to 12 an hour later take slots 14 to 25, which leaves slot 13 between the two sets for
// the ayanamsha.
constexpr int kNextHourOffset = 13;

void CheckIndex(int index, int last, const char* what) {
  if (index < 0 || index > last) {
    throw std::out_of_range(std::string(what) + " index " + std::to_string(index) + " outside 0.." +
                            std::to_string(last));
  }
}

// The sign a record's side gives its angle. A text that names no side refuses the record: taking
// it for N or E would cast the chart for another place without a word.
double SideSign(const char* field, const QString& text, SideLetter::Axis axis) {
  if (const std::optional<int> sign = SideLetter::Sign(text, axis)) return *sign;
  const char* sides = axis == SideLetter::Axis::NorthSouth ? "N nor S" : "E nor W";
  throw ConversionError(std::string(field) + ": \"" + text.toStdString() + "\" is neither " + sides);
}

// Hours as a moment on the date `work` holds: the hour below and the minutes rounded (halves
// to even), so 7.999 reads 7:60 and Hours() gives h back to the minute.
ChartMoment MomentAt(const clsPerson& work, double h) {
  ChartMoment m;
  m.year = work.YearValue();
  m.month = work.MonthValue();
  m.day = work.DayValue();
  m.hour = static_cast<int>(std::floor(h));
  m.minutes = Numeric::ToInt32(60.0 * clsPlanets::FractionOf(h));
  return m;
}

// Hours as a moment on the date `work` holds, to the nearest whole second (halves to even).
ChartMoment MomentToTheSecond(const clsPerson& work, double h) {
  // Rounding the whole time before splitting it lets a carry run up to the hour: 7.99999 h is
  // 28799.964 s, rounds to 28800 and reads 8:00:00, where MomentAt would give 7:60.
  const int total = Numeric::ToInt32(h * 3600.0);
  ChartMoment m = MomentAt(work, 0);
  m.hour = total / 3600;
  m.minutes = total % 3600 / 60;
  m.seconds = total % 60;
  return m;
}

// A scratch record with the date alone: AdjustOn can move its day across midnight while the
// caller's record stays as it is.
clsPerson DateOnly(const clsPerson& record) {
  clsPerson work;
  work.setDay(record.DayValue());
  work.setMonth(record.MonthValue());
  work.setYear(record.YearValue());
  return work;
}

// The date passed is the one `work` holds now, so a second adjustment starts from the day the
// first one left.
double AdjustOn(clsPerson& work, double h) {
  return work.AdjustHour(h, work.DayValue(), work.MonthValue(), work.YearValue());
}

}  // namespace

// ---- Settings ----

int clsPlanets::WholeSetting(const QString& section, const QString& key, int fallback, int unreadable) const {
  // Two different defaults: `fallback` stands in for a key that is not there, `unreadable` for a
  // text that is no number or does not fit an int.
  const QString text = settings_.Get(section, key, QString::number(fallback));
  try {
    return Numeric::ToInt32(Numeric::NumberFromText(text));
  } catch (const ConversionError&) {
    return unreadable;
  } catch (const OverflowError&) {
    return unreadable;
  }
}

int clsPlanets::AyanType() const {
  // An unreadable type becomes 0, which matches no ayanamsha in AyanamshaAt, so the chart stays
  // tropical; a setting never saved gives 1, Lahiri.
  return WholeSetting(QStringLiteral("Init"), QStringLiteral("AyanType"), 1, 0);
}

void clsPlanets::setAyanType(int type) {
  // Only the setting changes. Longitudes already in the store keep the ayanamsha they were cast
  // with until the next calculation.
  settings_.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QString::number(type));
}

int clsPlanets::CalcModVarna() const {
  // 0 marks a mode not read yet, so the setting is looked up on first use and then kept; a stored
  // 0 is looked up again at each call.
  if (calcModVarna_ == 0) calcModVarna_ = WholeSetting(QStringLiteral("Settings"), QStringLiteral("CalcVarMod"), 1, 1);
  return calcModVarna_;
}

void clsPlanets::setCalcModVarna(int mode) {
  calcModVarna_ = mode;
  settings_.Save(QStringLiteral("Settings"), QStringLiteral("CalcVarMod"), QString::number(mode));
}

int clsPlanets::CalcModmanglik() const {
  if (calcModManglik_ == 0) {
    calcModManglik_ = WholeSetting(QStringLiteral("Settings"), QStringLiteral("CalcMangMod"), 1, 1);
  }
  return calcModManglik_;
}

void clsPlanets::setCalcModmanglik(int mode) {
  calcModManglik_ = mode;
  settings_.Save(QStringLiteral("Settings"), QStringLiteral("CalcMangMod"), QString::number(mode));
}

void clsPlanets::setLangflag(double value) { langflag_ = Numeric::ToInt16(value); }

// ---- The record's moment ----

double clsPlanets::NumberField(const char* field, const QString& text) {
  // The error is thrown again with the field's name and text, so the message tells which entry of
  // the record cannot be read.
  try {
    return Numeric::NumberFromText(text);
  } catch (const ConversionError&) {
    throw ConversionError(std::string(field) + ": \"" + text.toStdString() + "\" is not a number");
  }
}

ChartMoment clsPlanets::ZoneOfRecord() const { return ZoneOf(person_); }

// The record's clock time with its correction applied, on the date that results. 23:50 with a
// correction of half an hour makes (1430 + 30) / 60 = 24.33 hours, which AdjustOn carries over
// midnight.
ChartMoment clsPlanets::ZoneOf(const clsPerson& record) const {
  clsPerson work = DateOnly(record);
  const int correction = Numeric::ToInt32(record.TimeCorrHours() * 60.0);
  if (toTheSecond_) {
    const int seconds = (record.HourValue() * 60 + record.MinutesValue() + correction) * 60 + record.SecondsValue();
    return MomentToTheSecond(work, AdjustOn(work, seconds / 3600.0));
  }
  const double h = AdjustOn(work, (record.HourValue() * 60 + record.MinutesValue() + correction) / 60.0);
  // Rounded as total minutes before the split, so the minutes stay below 60: 7.9999 h is 479.994
  // minutes, rounds to 480 and reads 8:00. The record's seconds play no part in this mode.
  const int total = Numeric::ToInt32(h * 60.0);
  // Built only after AdjustOn, because the date is read from `work` and may have moved by a day.
  ChartMoment m = MomentAt(work, 0);
  m.hour = total / 60;
  m.minutes = total % 60;
  return m;
}

clsPlanets::Moments clsPlanets::TimeOfRecord() const { return TimeOf(person_); }

clsPlanets::Moments clsPlanets::TimeOf(const clsPerson& r) const {
  const double g = NumberField("GMTDIFF", r.GMTDIFF());
  if (r.MonthValue() < 1 || r.MonthValue() > 12) {
    throw ConversionError("Month: " + std::to_string(r.MonthValue()) + " is not a month");
  }
  if (!OleDate::IsValidDate(r.YearValue(), r.MonthValue(), r.DayValue())) {
    throw ConversionError("Day: " + std::to_string(r.DayValue()) + " is not a day of " +
                          std::to_string(r.MonthValue()) + "/" + std::to_string(r.YearValue()));
  }
  // Zone time to UT first, then the correction, each step moving the date at most one day;
  // a UT of exactly 24:00 stays on its date.
  clsPerson work = DateOnly(r);
  double h = r.HourValue() + r.MinutesValue() / 60.0 + (toTheSecond_ ? r.SecondsValue() / 3600.0 : 0.0);
  // With GMTDIFF 5.5, a birth at 3:00 gives -2.5 hours, a time on the evening before; the date in
  // `work` has to follow before the correction is added.
  h = AdjustOn(work, h - g);
  // The correction goes in unrounded here, while ZoneOf first rounds it to whole minutes.
  h = AdjustOn(work, h + r.TimeCorrHours());
  Moments m;
  m.ut = toTheSecond_ ? MomentToTheSecond(work, h) : MomentAt(work, h);
  m.zone = ZoneOf(r);
  return m;
}

// Must run before anything that reads ut_ or centuries_: the body positions, the houses and
// LysAyan all do. From here on ChartZoneTime answers with this moment and no longer with the
// record.
void clsPlanets::SetMoments(const Moments& moments) {
  ut_ = moments.ut;
  zone_ = moments.zone;
  dayNumber_ = DayNumber(moments.ut.day, moments.ut.month, moments.ut.year);
  // Counted from noon, so midnight is -0.5 and 18:00 is 0.25.
  dayFraction_ = (moments.ut.Hours() - 12.0) / 24.0;
  centuries_ = Centuries(moments.ut);
}

double clsPlanets::Centuries(const ChartMoment& ut) {
  const double dayNumber = DayNumber(ut.day, ut.month, ut.year);
  // For 2000 January 1 at 12:00 UT the day number is 730550; less 694025 that leaves 36525 days,
  // so T is exactly 1.
  return (dayNumber - kDayNumber1900 + (ut.Hours() - 12.0) / 24.0) / kDaysPerCentury;
}

ChartMoment clsPlanets::ChartZoneTime() const { return zone_ ? *zone_ : ZoneOfRecord(); }

double clsPlanets::EastLongitude() const {
  const double longitude = person_.LongDegValue() + person_.LongMTValue() / 60.0;
  // The side signs degrees and minutes together: 77 degrees 30 minutes W is -77.5. A side that
  // cannot be read throws, which Calculate relies on to refuse the record early.
  return SideSign("TextEW", person_.TextEW(), SideLetter::Axis::EastWest) * longitude;
}

double clsPlanets::NorthLatitude() const {
  const double latitude = person_.LatDegValue() + person_.LatMTValue() / 60.0;
  return SideSign("TextNS", person_.TextNS(), SideLetter::Axis::NorthSouth) * latitude;
}

double clsPlanets::DayNumber(double day, double month, double year) {
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the end of the counted year.
  if (month < 3) {
    month += 12;
    year -= 1;
  }
  const double a = std::floor(year / 100.0);
  return day + std::floor(a / 4.0) + 2.0 - a + std::floor(30.6 * (month + 1.0)) + std::floor(year / 4.0) +
         365.0 * year;
}

// The fraction keeps the sign: -2.25 gives -0.25, so AddDecValToDate takes both the whole years
// and the rest of a negative period backwards.
double clsPlanets::FractionOf(double x) { return x - std::trunc(x); }

// ---- The driver ----

void clsPlanets::Calculate() { Calculate(CastParts{}); }

void clsPlanets::Calculate(const CastParts& parts) {
  // Everything that can refuse the record is read first, its place's sides too, so a refused
  // record leaves the chart as it was.
  const Moments moments = TimeOfRecord();
  EastLongitude();
  NorthLatitude();
  ClearPositionCaches();
  ForgetTimeAndUpagrahas();
  RunCalculation(moments, parts);
  FillVargaTable();
}

// The order matters: the bodies are stored tropical, for both hours, then ApplyAyanamsha shifts
// the whole store in one pass, and the houses read the ayanamsha it leaves in slot 13. A position
// stored after that pass would stay tropical.
void clsPlanets::RunCalculation(const Moments& moments, const CastParts& parts) {
  SetMoments(moments);
  LysAyan();
  CalcEphemerisPositions(parts);
  if (parts.nextHour) CalcPositionsNextHour(parts);
  ApplyAyanamsha(moments);
  // A body left out must not answer with the position of an earlier calculation.
  for (int n = 1; n <= 12; ++n) {
    // This has to follow ApplyAyanamsha, which reads an empty slot as 0 and writes it back filled.
    if (!parts.bodies[static_cast<size_t>(n)]) store_[n].reset();
    if (!parts.bodies[static_cast<size_t>(n)] || !parts.nextHour) store_[n + kNextHourOffset].reset();
  }
  CalcHouseCusps(parts);
  CalcPanchangaNumbers();
}

// Fills the chart from positions already reckoned. They are taken as sidereal: nothing is
// subtracted, the given ayanamsha is only recorded. The record is still read first, so a refused
// one throws before the old chart is cleared.
void clsPlanets::CastFromPositions(const ChartPositions& given) {
  const Moments moments = TimeOfRecord();
  ClearPositionCaches();
  ForgetTimeAndUpagrahas();
  SetMoments(moments);
  store_.fill(std::nullopt);
  for (int n = 1; n <= 12; ++n) {
    store_[n] = Functions::WrapLongitude(given.bodies[n]);
    // Without positions for the next hour the present ones are stored twice, so a difference
    // between the two sets comes out as no motion.
    store_[n + kNextHourOffset] = Functions::WrapLongitude(given.nextHour ? (*given.nextHour)[n] : given.bodies[n]);
  }
  // InKrishnamurti adds slot 13 back to reach the tropical longitude, so this must be the amount
  // the given longitudes have already lost.
  store_[13] = given.ayanamsha;
  ayanamshaCopy_ = given.ayanamsha;
  obliquity_ = given.obliquity;
  siderealTime_ = given.siderealTime;

  const double lagna = Functions::WrapLongitude(given.lagna);
  if (given.cusps) {
    // The lagna takes the place of the given first cusp, and the last element repeats it so that
    // the twelfth house has an end.
    cusps_[0] = lagna;
    for (int i = 1; i < 12; ++i) cusps_[i] = Functions::WrapLongitude((*given.cusps)[i]);
    cusps_[12] = lagna;
  } else {
    // A missing midheaven is put 270 degrees past the lagna, which makes equal houses: lagna 100
    // gives midheaven 10, and (10 + 180 - 100) / 3 = 30 degrees a house.
    DivideHouses(lagna, Functions::WrapLongitude(given.midheaven.value_or(lagna + 270.0)));
  }
  if (given.bhavaBegins) {
    for (int i = 0; i < 12; ++i) bhavaBegins_[i] = Functions::WrapLongitude((*given.bhavaBegins)[i]);
    bhavaBegins_[12] = bhavaBegins_[0];
  } else {
    FillBhavaBegins();
  }
  if (given.kpCusps) {
    for (int i = 0; i <= 12; ++i) kpCusps_[i] = Functions::WrapLongitude((*given.kpCusps)[i]);
  } else {
    kpCusps_[0] = lagna;
    // kpCusps_ numbers the houses from 1 and cusps_ from 0: the tenth house is kpCusps_[10] but
    // cusps_[9].
    for (int i = 1; i <= 12; ++i) kpCusps_[i] = cusps_[i - 1];
  }
  kpCusps_[13] = 0;

  CalcPanchangaNumbers();
  FillVargaTable();
  sunRise_ = given.sunrise;
  sunSet_ = given.sunset;
  if (given.sunrise) riseHours_ = MinToDec(*given.sunrise);
  if (given.sunset) setHours_ = MinToDec(*given.sunset);
  if (given.gulika) upagrahas_[16] = Functions::WrapLongitude(*given.gulika);
}

// ---- Ephemeris positions ----

double clsPlanets::StoreBodies(double hourUT, bool nextHour, const CastParts& parts) {
  // An hour of 24 or more is passed on as it is: the Julian day counts it into the next day.
  const double jd = ephemeris_.JulianDay(ut_->year, ut_->month, ut_->day, hourUT);
  // The bodies are reckoned in ephemeris time, which is UT plus Delta T.
  const double et = jd + ephemeris_.DeltaT(jd);
  const int offset = nextHour ? kNextHourOffset : 0;
  for (int body = Ephemeris::Sun; body <= Ephemeris::Pluto; ++body) {
    const int slot = kSlotOfBody[body];
    // The choice of parts goes by chart slot, not by ephemeris number: the Moon is ephemeris body
    // 1 but slot 7, and slot 20 for the next hour.
    if (parts.bodies[static_cast<size_t>(slot)]) {
      store_[slot + offset] = Functions::WrapLongitude(ephemeris_.Calculate(et, body).longitude);
    }
  }
  // Either node asks for both, since Ketu is Rahu plus 180 degrees; RunCalculation then empties
  // the one not wanted.
  if (parts.bodies[8] || parts.bodies[9]) {
    const double rahu = RahuAt(et);
    store_[8 + offset] = rahu;
    store_[9 + offset] = Functions::WrapLongitude(rahu + 180.0);
  }
  // The UT day goes back, not the ephemeris time, because the house cusps are reckoned from it.
  return jd;
}

double clsPlanets::RahuAt(double et) const {
  const int node = rahuKetuMode_ == 2 ? Ephemeris::TrueNode : Ephemeris::MeanNode;
  return Functions::WrapLongitude(ephemeris_.Calculate(et, node).longitude);
}

// The same steps as StoreBodies for a single body, but the store is left alone, so a search can
// call it at every step.
double clsPlanets::TropicalAt(int body, const ChartMoment& ut, double hourUT) const {
  const double jd = ephemeris_.JulianDay(ut.year, ut.month, ut.day, hourUT);
  const double et = jd + ephemeris_.DeltaT(jd);
  if (body == 8 || body == 9) {
    const double rahu = RahuAt(et);
    return body == 8 ? rahu : Functions::WrapLongitude(rahu + 180.0);
  }
  // The ephemeris body whose longitude the chart stores in this slot.
  const auto* slot = std::find(std::begin(kSlotOfBody), std::end(kSlotOfBody), body);
  // The index in kSlotOfBody is the ephemeris number: slot 7 is found at index 1, the Moon. The
  // body must be 1 to 12; callers deal with 0, the Lagna, before coming here.
  return Functions::WrapLongitude(ephemeris_.Calculate(et, static_cast<int>(slot - std::begin(kSlotOfBody))).longitude);
}

void clsPlanets::CalcEphemerisPositions(const CastParts& parts) {
  const double jd = StoreBodies(ut_->Hours(), false, parts);
  if (!parts.kpCusps) {
    // Zeroed so that KPHouse does not answer with the cusps of an earlier calculation.
    kpCusps_.fill(0.0);
    return;
  }
  const Ephemeris::Houses placidus = ephemeris_.CalculateHouses(jd, NorthLatitude(), EastLongitude(), 'P');
  const double kpAyanamsha = GetEphemerisAyanamsha(*ut_);
  // These cusps lose the Krishnamurti ayanamsha whatever type the chart uses. Element 0 is filled
  // later, by CalcHouseCusps.
  for (int i = 1; i <= 12; ++i) kpCusps_[i] = Functions::WrapLongitude(placidus.cusps[i] - kpAyanamsha);
}

void clsPlanets::CalcPositionsNextHour(const CastParts& parts) { StoreBodies(ut_->Hours() + 1.0, true, parts); }

// ---- The longitude store ----

double clsPlanets::LysPlnt(int index) const {
  CheckIndex(index, 26, "LysPlnt");
  // Index 0 is the Lagna, kept with the cusps. An empty slot reads as 0, the same as 0 Aries;
  // PlanetLongi tells the two apart.
  return index == 0 ? cusps_[0] : store_[index].value_or(0.0);
}

void clsPlanets::setLysPlnt(int index, double value) {
  CheckIndex(index, 26, "LysPlnt");
  ForgetPosition(index);
  if (index == 0) {
    cusps_[0] = value;
  } else {
    store_[index] = value;
  }
}

std::optional<double> clsPlanets::PlanetLongi(int index) const {
  CheckIndex(index, 26, "PlanetLongi");
  if (index == 0) return cusps_[0];
  return store_[index];
}

void clsPlanets::setPlanetLongi(int index, std::optional<double> value) {
  CheckIndex(index, 26, "PlanetLongi");
  ForgetPosition(index);
  if (index == 0) {
    // The Lagna has no empty state, so clearing it writes 0.
    cusps_[0] = value.value_or(0.0);
  } else {
    store_[index] = value;
  }
}

// ---- Copies ----

void clsPlanets::CopySettingTo(clsPlanets& target) const {
  CopyRecordTo(target.person_);
  target.toTheSecond_ = toTheSecond_;
}

void clsPlanets::CopyRecordTo(clsPerson& to) const {
  // Worked out from the record and not from zone_, so the copy is right before a first calculation
  // too.
  const ChartMoment zone = ZoneOfRecord();
  const clsPerson& from = person_;
  to.setDay(zone.day);
  to.setMonth(zone.month);
  to.setYear(zone.year);
  to.setHour(zone.hour);
  to.setMinutes(zone.minutes);
  // In minute mode the zone moment carries no seconds, so the record's own are passed on.
  to.setseconds(toTheSecond_ ? zone.seconds : from.SecondsValue());
  to.setLongDeg(from.LongDegValue());
  to.setLongMT(from.LongMTValue());
  to.setLatDeg(from.LatDegValue());
  to.setLatMT(from.LatMTValue());
  to.setTextNS(from.TextNS());
  to.setTextEW(from.TextEW());
  to.setGMTDIFF(from.GMTDIFF());
  to.setName(from.Name());
  to.setPLOB(from.PLOB());
  // The correction is in the time written; the copy must not apply one again.
  to.setTimeCorr(QString());
  to.setTimeCorrInde(0);
}
