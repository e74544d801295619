// SPDX-License-Identifier: GPL-3.0-or-later
// The rules behind the entry screen's fields: how their fixed-format texts are read, which
// values each check lets through, the 24-hour time and its AM/PM half, the time-correction
// entries, the Varshaphala year list, and the copy of one person's fields into a birth
// record. The window lays the fields out and calls these; nothing here touches a window.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "engine/SideLetter.h"


class clsPerson;

namespace EntryRules {

// The fields' texts. Parts are taken by character position, and a position the user has
// not typed holds the prompt "_", so a part is a number only when all its characters are
// digits:
//   date "dd/mm/yyyy", time "hh.mm" (24-hour clock), latitude and longitude "ddd:mm",
//   GMT difference and time correction "shh.mm" (s: "+", "-" or a blank for +).
// The values a field takes when there is no person to show.
QString EmptyDate();        // "00/00/0000"
QString EmptyTime();        // "00.00"
QString EmptyCoordinate();  // "000:00"
QString EmptyGmt();         // "+00.00"
// What the user typed into such a field, as a message quotes it: the prompts of the positions
// not typed left out, and the separators after the last character typed ("5__.__" is "5",
// "04_:3_" is "04:3"). Empty when nothing was typed.
QString Typed(const QString& text);

// The whole number of `count` characters from the 0-based position `from`; nothing when
// the text is too short or any of them is not a digit.
std::optional<int> DigitsAt(const QString& text, int from, int count);

// A real calendar date typed day/month/year (Gregorian leap years). Day and month are never
// exchanged, so 02/13/2000 is no date.
struct DateParts {
  int day = 0;
  int month = 0;
  int year = 0;
};
std::optional<DateParts> ReadDate(const QString& text);

// The GMT difference as decimal hours: the sign ("+", "-" or a blank), the hours and the
// minutes, each read as a whole number: "+05.30" is 5.5, "-03.30" -3.5, "+05.45" 5.75.
// Nothing when the text is not of that form.
std::optional<double> GmtHours(const QString& text);
// The time correction as decimal hours, of the GMT difference's form ("-01.00" is -1,
// "+00.30" 0.5), and within a day: hours up to 23, minutes up to 59. Nothing otherwise.
std::optional<double> TimeCorrectionHours(const QString& text);

// ---- Checks of one field as the user leaves it ----
// Any real date (the year bound belongs to the whole-entry check).
bool DateFieldPasses(const QString& text);
// Hours up to 24 (24.00 to 24.59 are the first hour of the next day), minutes up to 59.
bool TimePasses(const QString& text);
// From -12.00 to +14.00 (Samoa, Tonga and Kiribati keep clocks ahead of +12), minutes up
// to 59.
bool GmtFieldPasses(const QString& text);
// Up to 90 degrees 00 minutes, minutes up to 59.
bool LatitudePasses(const QString& text);
// Degrees up to 179, minutes up to 59.
bool LongitudeFieldPasses(const QString& text);

// ---- Coordinates and zones as the atlas stores them ----
// A stored DDDMM latitude or longitude as the boxes show it, "028:37" (a stored 945 is
// "009:45"); "000:00" for a value that holds no number.
QString CoordinateText(const QString& stored);
QString CoordinateText(int degrees, int minutes);
// The five digits stored for a box's "ddd:mm" (six characters), or nothing when it is not of
// that form.
std::optional<QString> StoredCoordinate(const QString& boxText);
// The same, and nothing also when the value is out of the field check's range: a place's
// latitude (LatitudePasses) and longitude (LongitudeFieldPasses), each read once.
std::optional<QString> StoredLatitude(const QString& boxText);
std::optional<QString> StoredLongitude(const QString& boxText);
// A zone as stored: "+05.30" for "+05.30" or " 05.30"; nothing when it is not of that form or
// out of GmtFieldPasses's range.
std::optional<QString> StoredZone(const QString& boxText);

// ---- The whole-entry check of Generate ----
// The years a chart can be cast for: the program's tables start with 1900, and the
// ephemeris data files end with kLastYear.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2399;
// A real date from 01/01/1900 to 31/12/2399.
bool DateEntryPasses(const QString& text);
// A real date after 31/12/2399.
bool DateBeyondEphemeris(const QString& text);
// Degrees up to 180, minutes up to 59.
bool LongitudeEntryPasses(const QString& text);

// Date: no real date, or one before 1900; LateDate: a real date after 2399.
enum class Group { Date, LateDate, Time, Latitude, Longitude };
// One person's fields as the whole-entry check reads them.
struct PersonTexts {
  QString date;
  QString time;
  QString latitude;
  QString longitude;
};
// The groups in which any of the persons fails, in the order date, late date, time,
// latitude, longitude; each group once.
QList<Group> FailingGroups(const QList<PersonTexts>& persons);

// A warning of the entry screen: the box's title and its text.
struct Warning {
  QString title;
  QString text;
};
// Why a date text is refused, naming the date and the reason ("31/02/1990 is not a date:
// February 1990 has 28 days."), or nothing when it passes. The field check takes any real
// date; the whole-entry check (yearBound) also refuses one outside 1900 to 2399.
std::optional<QString> DateProblem(const QString& text, bool yearBound);
// The warning of a refused date: its reason and the dates the program takes.
Warning DateWarning(const QString& text, bool yearBound);
// The warning of a failing group of the whole-entry check, naming the first of the
// persons' values that fails it.
Warning GroupWarning(Group group, const QList<PersonTexts>& persons);
// The warnings of the other checks. Each names the field, the refused text as it stands and
// the values the check takes.
Warning TimeWarning(const QString& text);
Warning GmtWarning(const QString& text);
Warning TimeCorrectionWarning(const QString& text);
Warning LatitudeWarning(const QString& text);
Warning LongitudeFieldWarning(const QString& text);
Warning LongitudeEntryWarning(const QString& text);

// ---- A place and its coordinates ----
// Whose place a warning speaks of: the one person's, or the man's or the woman's of a couple.
enum class Whose { Person, Man, Woman };
// What a latitude, longitude, N/S or E/W box holds, as a refusal tells it: the program's value
// for the place shown or the user's typed since its name (both given for it), the program's for
// another place, the user's typed before the place's name, or nothing given.
enum class BoxFrom { ForPlace, TypedSince, OtherPlace, TypedBefore, Nobody };
inline bool Given(BoxFrom from) { return from == BoxFrom::ForPlace || from == BoxFrom::TypedSince; }
// One such box: where its value came from, and the place and country the program wrote it for
// (OtherPlace; an empty country: none named).
struct BoxHeld {
  BoxFrom from = BoxFrom::Nobody;
  QString place;
  QString country;
  bool Given() const { return EntryRules::Given(from); }
};
// What the GMT difference box holds, as a refusal tells it.
struct ZoneFrom {
  enum class Source {
    Given,         // given for the place shown: it goes with the coordinates
    Country,       // written for `country` (and its listed place `place`, when not empty),
                   // another than the one shown or while none is shown (`begun`: whose name the
                   // one shown only begins)
    Place,         // the own zone of the listed place `place` of `country`
    SeveralZones,  // the zone listed for `country` as a whole, whose places lie in several zones
    TypedBefore,   // typed before the place's name
    Nobody,        // not given by anyone
  };
  Source source = Source::Given;
  QString text;  // the GMT difference shown
  QString place;
  QString country;
  bool begun = false;
  bool Given() const { return source == Source::Given; }
};
// A place whose latitude and longitude shown were not given for it, as a refusal tells it.
struct PlaceBoxes {
  QString shown;    // the place box's text; empty: no place
  QString country;  // the country the place was looked up in; empty: none
  // The Country box names no country: a place not found among the places listed for the
  // screen is in no country's list that the user chose.
  bool noCountryNamed = false;
  // How the atlas answered: the place's listed name in that country, or not listed; or it
  // could not be read (`heldBy`: the file another program holds; empty: another failure).
  enum class Listing { Listed, NotListed, Unread };
  Listing listing = Listing::NotListed;
  QString listed;
  // The place box's text found the listed place as another of its names, or written loosely:
  // the text is not the listed name, and typing its values makes it a place of its own.
  bool byAnotherName = false;
  QString heldBy;
  BoxHeld latitude;
  BoxHeld ns;
  BoxHeld longitude;
  BoxHeld ew;
  ZoneFrom zone;
};
// The warning of a command refused because the latitude, the longitude or a side letter shown
// was not given for the place shown: what the place is (listed, not listed, or not known while
// the file cannot be read), what the boxes hold, and what to do: Enter in the place box where it
// is listed, else type the boxes the check still needs, the GMT difference among them when it is
// not given for the place, else with the GMT difference it will use; under the command's title.
Warning PlaceCoordinatesWarning(const QString& title, const PlaceBoxes& boxes, Whose whose);
// A place whose coordinates and sides were given for it, but whose GMT difference shown was not.
struct ZoneBoxes {
  QString place;    // the place box's text
  QString country;  // the country shown; empty: none
  ZoneFrom zone;
};
// The warning of a command refused for it.
Warning ZoneWarning(const QString& title, const ZoneBoxes& boxes, Whose whose);
// The warning of a command refused because a N/S or E/W box holds no side (SideLetter::Read): it
// names the box, whose place it is, and the letters it takes.
Warning SideWarning(const QString& title, const QString& text, SideLetter::Axis axis, Whose whose);

// ---- The 24-hour time and its half of the day ----
// The time field after PM is chosen: an hour below 12 gains 12 (05.30 -> 17.30); anything
// else, or a text whose hours are not a number, is kept.
QString TimeAfterPM(const QString& time);
// After AM: an hour of 12 or more loses 12 (17.30 -> 05.30, 12.15 -> 00.15, 24.00 -> 12.00).
QString TimeAfterAM(const QString& time);
// Whether the time, read as a number from its leading digits, is 12 or more: the PM half.
bool IsPM(const QString& time);

// ---- Time correction ----
// The entries of the time-correction lists, by index.
QStringList TimeCorrectionItems();
// The text an entry writes into the correction field; nothing for an index outside 0..4.
std::optional<QString> TimeCorrectionText(int index);

// ---- The Varshaphala year list ----
inline constexpr int kYearCount = 100;
// The birth year and the 99 years after it, as texts; or fewer, up to lastYear.
QStringList YearList(int birthYear);
QStringList YearList(int birthYear, int lastYear);
// The item chosen at first: the year of the return that runs today (the last birthday on or
// before today), or the first item when that year is not in a list of `count` years.
int FirstYearItem(QDate birth, QDate today, int count = kYearCount);

// ---- Into the birth record ----
// One person's fields, as their texts stand.
struct BirthEntry {
  QString name;
  bool male = true;
  QString date;
  QString time;
  bool am = true;
  QString place;
  QString country;
  QString gmt;
  QString latitude;
  QString longitude;
  QString ns;
  QString ew;
  QString timeCorrection;
  int timeCorrectionIndex = 0;
};
// Copies the fields into the record: the name trimmed, date, time, latitude and longitude
// by position, the sides as capitals, AM/PM and sex beside them, the GMT difference as decimal
// hours, the time correction as typed (the chart reads it when it is cast). The entry must have
// passed the whole-entry check, GmtHours, TimeCorrectionHours and SideLetter::Read; otherwise
// ConversionError is thrown before anything is copied.
void CopyToPerson(const BirthEntry& entry, clsPerson& person);

}  // namespace EntryRules
