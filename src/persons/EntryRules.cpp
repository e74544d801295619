// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/EntryRules.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/person.h"
#include "platform/Numeric.h"
#include "platform/OleDate.h"

namespace EntryRules {

namespace {

struct Angle {
  int degrees = 0;
  int minutes = 0;
};

// The field checks' ranges, shared by the field and the atlas's stored form.
bool LatitudeInRange(const Angle& a) { return a.minutes <= 59 && (a.degrees < 90 || (a.degrees == 90 && a.minutes == 0)); }
bool LongitudeInRange(const Angle& a) { return a.degrees <= 179 && a.minutes <= 59; }
bool ZoneInRange(double hours, int minutes) { return minutes <= 59 && hours >= -12.0 && hours <= 14.0; }

// A box's "ddd:mm" exactly as the atlas stores it: six characters, three digits of degrees and
// two of minutes, so that what passes is what is written.
std::optional<Angle> BoxAngle(const QString& box) {
  if (box.size() != 6) return std::nullopt;
  const std::optional<int> degrees = DigitsAt(box, 0, 3);
  const std::optional<int> minutes = DigitsAt(box, 4, 2);
  if (!degrees || !minutes) return std::nullopt;
  return Angle{*degrees, *minutes};
}

QString StoredAngle(const Angle& a) {
  return QStringLiteral("%1%2").arg(a.degrees, 3, 10, QLatin1Char('0')).arg(a.minutes, 2, 10, QLatin1Char('0'));
}

// "ddd:mm": degrees from the first three characters, minutes from the last two.
std::optional<Angle> ReadAngle(const QString& text) {
  if (text.size() < 5) return std::nullopt;
  const std::optional<int> degrees = DigitsAt(text, 0, 3);
  const std::optional<int> minutes = DigitsAt(text, text.size() - 2, 2);
  if (!degrees || !minutes) return std::nullopt;
  return Angle{*degrees, *minutes};
}

struct Clock {
  int hours = 0;
  int minutes = 0;
};

// "hh.mm": hours from the first two characters, minutes from the last two.
std::optional<Clock> ReadClock(const QString& text) {
  if (text.size() < 4) return std::nullopt;
  const std::optional<int> hours = DigitsAt(text, 0, 2);
  const std::optional<int> minutes = DigitsAt(text, text.size() - 2, 2);
  if (!hours || !minutes) return std::nullopt;
  return Clock{*hours, *minutes};
}

// The warning of a field refused: the field and what the user typed into it ("The latitude 04:3
// cannot be used."), or that nothing was, then the values the field takes.
Warning Refusal(const char* title, const char* field, const char* takes, const QString& refused) {
  const QString typed = Typed(refused);
  const QString said = typed.isEmpty() ? QStringLiteral("No %1 is typed.").arg(QString::fromUtf8(field))
                                       : QStringLiteral("The %1 %2 cannot be used.").arg(QString::fromUtf8(field), typed);
  return {QString::fromUtf8(title), said + u'\n' + QString::fromUtf8(takes)};
}

// The time with its hours replaced, the rest kept as it stands.
QString WithHours(const QString& time, int hours) {
  return QStringLiteral("%1").arg(hours, 2, 10, QLatin1Char('0')) + time.mid(2);
}

}  // namespace

QString EmptyDate() { return QStringLiteral("00/00/0000"); }
QString EmptyTime() { return QStringLiteral("00.00"); }
QString EmptyCoordinate() { return QStringLiteral("000:00"); }
QString EmptyGmt() { return QStringLiteral("+00.00"); }

QString Typed(const QString& text) {
  QString typed = text;
  typed.remove(u'_');
  while (!typed.isEmpty() && QStringLiteral(".:/").contains(typed.back())) typed.chop(1);
  return typed;
}

std::optional<int> DigitsAt(const QString& text, int from, int count) {
  if (from < 0 || count <= 0 || from + count > text.size()) return std::nullopt;
  int value = 0;
  for (int i = from; i < from + count; ++i) {
    const QChar c = text.at(i);
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

std::optional<DateParts> ReadDate(const QString& text) {
  if (text.size() < 10) return std::nullopt;
  const std::optional<int> day = DigitsAt(text, 0, 2);
  const std::optional<int> month = DigitsAt(text, 3, 2);
  const std::optional<int> year = DigitsAt(text, text.size() - 4, 4);
  if (!day || !month || !year || *year < 1) return std::nullopt;
  if (!OleDate::IsValidDate(*year, *month, *day)) return std::nullopt;
  return DateParts{*day, *month, *year};
}

std::optional<double> GmtHours(const QString& text) {
  if (text.size() != 6 || text.at(3) != u'.') return std::nullopt;
  const QChar sign = text.at(0);
  if (sign != u'+' && sign != u'-' && sign != u' ') return std::nullopt;
  const std::optional<int> hours = DigitsAt(text, 1, 2);
  const std::optional<int> minutes = DigitsAt(text, 4, 2);
  if (!hours || !minutes) return std::nullopt;
  const double value = *hours + *minutes / 60.0;
  return sign == u'-' ? -value : value;
}

std::optional<double> TimeCorrectionHours(const QString& text) {
  const std::optional<double> hours = GmtHours(text);
  if (!hours || *DigitsAt(text, 1, 2) > 23 || *DigitsAt(text, 4, 2) > 59) return std::nullopt;
  return hours;
}

bool DateFieldPasses(const QString& text) { return ReadDate(text).has_value(); }

bool TimePasses(const QString& text) {
  const std::optional<Clock> clock = ReadClock(text);
  return clock && clock->hours <= 24 && clock->minutes <= 59;
}

bool GmtFieldPasses(const QString& text) {
  const std::optional<double> hours = GmtHours(text);
  if (!hours) return false;
  // The minutes are checked on their own, so +05.60 is refused rather than read as 6.00.
  return ZoneInRange(*hours, *DigitsAt(text, 4, 2));
}

bool LatitudePasses(const QString& text) {
  const std::optional<Angle> a = ReadAngle(text);
  return a && LatitudeInRange(*a);
}

bool LongitudeFieldPasses(const QString& text) {
  const std::optional<Angle> a = ReadAngle(text);
  return a && LongitudeInRange(*a);
}

bool DateEntryPasses(const QString& text) {
  const std::optional<DateParts> date = ReadDate(text);
  return date && date->year >= kFirstYear && date->year <= kLastYear;
}

bool DateBeyondEphemeris(const QString& text) {
  const std::optional<DateParts> date = ReadDate(text);
  return date && date->year > kLastYear;
}

bool LongitudeEntryPasses(const QString& text) {
  const std::optional<Angle> a = ReadAngle(text);
  return a && a->degrees <= 180 && a->minutes <= 59;
}

namespace {

// The first value of the persons that a field's test refuses.
std::optional<QString> FirstFailing(const QList<PersonTexts>& persons, bool (*passes)(const QString&),
                                    QString PersonTexts::*field) {
  for (const PersonTexts& p : persons) {
    if (!passes(p.*field)) return p.*field;
  }
  return std::nullopt;
}

}  // namespace

QList<Group> FailingGroups(const QList<PersonTexts>& persons) {
  auto anyFails = [&persons](bool (*passes)(const QString&), QString PersonTexts::*field) {
    return FirstFailing(persons, passes, field).has_value();
  };
  QList<Group> failing;
  // A date after the ephemeris's years has a group and a warning of its own.
  const auto passesOrLate = [](const QString& date) { return DateEntryPasses(date) || DateBeyondEphemeris(date); };
  const auto notLate = [](const QString& date) { return !DateBeyondEphemeris(date); };
  if (anyFails(passesOrLate, &PersonTexts::date)) failing << Group::Date;
  if (anyFails(notLate, &PersonTexts::date)) failing << Group::LateDate;
  if (anyFails(TimePasses, &PersonTexts::time)) failing << Group::Time;
  if (anyFails(LatitudePasses, &PersonTexts::latitude)) failing << Group::Latitude;
  if (anyFails(LongitudeEntryPasses, &PersonTexts::longitude)) failing << Group::Longitude;
  return failing;
}

std::optional<QString> DateProblem(const QString& text, bool yearBound) {
  const std::optional<int> day = DigitsAt(text, 0, 2);
  const std::optional<int> month = DigitsAt(text, 3, 2);
  std::optional<int> year;
  if (text.size() >= 10) year = DigitsAt(text, text.size() - 4, 4);
  if (!day || !month || !year) {
    return QStringLiteral("The date %1 is not complete: day, month and year need all their digits.").arg(text);
  }
  const QString notADate = QStringLiteral("%1 is not a date: %2").arg(text);
  if (*year < 1) return notADate.arg(QStringLiteral("there is no year 0."));
  if (*month < 1 || *month > 12) return notADate.arg(QStringLiteral("there is no month %1.").arg(*month));
  const int days = QDate(*year, *month, 1).daysInMonth();
  if (*day < 1) return notADate.arg(QStringLiteral("there is no day 0."));
  if (*day > days) {
    return notADate.arg(QStringLiteral("%1 %2 has %3 days.").arg(QLocale::c().monthName(*month)).arg(*year).arg(days));
  }
  if (!yearBound) return std::nullopt;
  const QString first = QStringLiteral("01/01/%1").arg(kFirstYear);
  const QString last = QStringLiteral("31/12/%1").arg(kLastYear);
  if (*year < kFirstYear) return QStringLiteral("%1 is before %2, where the program's tables begin.").arg(text, first);
  if (*year > kLastYear) return QStringLiteral("%1 is after %2, where the ephemeris ends.").arg(text, last);
  return std::nullopt;
}

Warning DateWarning(const QString& text, bool yearBound) {
  const QString why = DateProblem(text, yearBound).value_or(QString());
  return {QStringLiteral("Invalid Date"),
          why + QStringLiteral("\nPlease enter a date from 01/01/%1 to 31/12/%2 as day/month/year.")
                    .arg(kFirstYear)
                    .arg(kLastYear)};
}

Warning GroupWarning(Group group, const QList<PersonTexts>& persons) {
  auto firstFailing = [&persons](bool (*passes)(const QString&), QString PersonTexts::*field) {
    return FirstFailing(persons, passes, field).value_or(QString());
  };
  switch (group) {
    case Group::Date:
    case Group::LateDate:
      // The first date of the group, by its own reason.
      for (const PersonTexts& p : persons) {
        if (DateBeyondEphemeris(p.date) == (group == Group::LateDate) && !DateEntryPasses(p.date)) {
          return DateWarning(p.date, true);
        }
      }
      return DateWarning(QString(), true);
    case Group::Time: return TimeWarning(firstFailing(TimePasses, &PersonTexts::time));
    case Group::Latitude: return LatitudeWarning(firstFailing(LatitudePasses, &PersonTexts::latitude));
    case Group::Longitude: return LongitudeEntryWarning(firstFailing(LongitudeEntryPasses, &PersonTexts::longitude));
  }
  return {};
}

Warning TimeWarning(const QString& text) {
  // The box as the user reads it: the places of the mask not typed ("51.0_") are left out of
  // the quote and told in words.
  QString typed;
  int hourDigits = 0;
  int minuteDigits = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    const bool digit = c >= u'0' && c <= u'9';
    if (digit) ++(i < 2 ? hourDigits : minuteDigits);
    if (digit || (i == 2 && c == u'.')) typed += c;
  }
  while (typed.endsWith(u'.')) typed.chop(1);
  QStringList wrong;
  const std::optional<int> hours = DigitsAt(text, 0, 2);
  const std::optional<int> minutes = DigitsAt(text, 3, 2);
  if (hours && *hours > 24) wrong << QStringLiteral("there is no hour %1").arg(*hours);
  if (minutes && *minutes > 59) wrong << QStringLiteral("there is no minute %1").arg(*minutes);
  const auto missing = [](int lacking, const QString& of) {
    return lacking == 1 ? QStringLiteral("a digit of the %1 is missing").arg(of)
                        : QStringLiteral("the %1 are missing").arg(of);
  };
  if (hourDigits < 2) wrong << missing(2 - hourDigits, QStringLiteral("hours"));
  if (minuteDigits < 2) wrong << missing(2 - minuteDigits, QStringLiteral("minutes"));
  const QString why = wrong.isEmpty() ? QStringLiteral("it is not a time of day") : wrong.join(QStringLiteral(", and "));
  const QString quoted = typed.isEmpty() ? QStringLiteral("The birth time is not typed")
                                         : QStringLiteral("The birth time %1 is not a time of day").arg(typed);
  return {QStringLiteral("Invalid Time"),
          quoted + (typed.isEmpty() ? QStringLiteral(".") : QStringLiteral(": %1.").arg(why)) +
              QStringLiteral("\nPlease type the time on the 24-hour clock, from 00.00 to 24.59, as four digits, "
                             "the hours and then the minutes (the point is in the box already): 0510 shows as 05.10, "
                             "ten past five in the morning, and 1710 as 17.10, ten past five in the afternoon.")};
}

Warning GmtWarning(const QString& text) {
  return Refusal("Invalid GMT", "GMT difference",
                 "Please enter a difference from -12.00 to +14.00: a sign, "
                 "the hours and the minutes (00 to 59), such as +05.30 or -03.00.",
                 text);
}

Warning TimeCorrectionWarning(const QString& text) {
  return Refusal("Invalid Time Correction", "time correction",
                 "Please enter a sign, hours from 00 to 23 and minutes "
                 "from 00 to 59, such as -01.00.",
                 text);
}

Warning LatitudeWarning(const QString& text) {
  return Refusal("Invalid Latitude", "latitude",
                 "Please enter a latitude from 000:00 to 090:00: the degrees, "
                 "then the minutes from 00 to 59.",
                 text);
}

Warning LongitudeFieldWarning(const QString& text) {
  return Refusal("Invalid Longitude", "longitude",
                 "Please enter a longitude from 000:00 to 179:59: the degrees, "
                 "then the minutes from 00 to 59.",
                 text);
}

Warning LongitudeEntryWarning(const QString& text) {
  return Refusal("Invalid Longitude", "longitude",
                 "Please enter degrees from 000 to 180 and minutes from 00 to 59.",
                 text);
}

namespace {

// What one box holds, as the rest of a sentence that begins "The latitude shown".
QString HeldWords(const BoxHeld& held, const QString& place) {
  switch (held.from) {
    case BoxFrom::ForPlace: return QStringLiteral("is that of %1").arg(place);
    case BoxFrom::TypedSince: return QStringLiteral("was typed for %1").arg(place);
    case BoxFrom::TypedBefore: return QStringLiteral("was typed before the place's name");
    case BoxFrom::OtherPlace:
      return QStringLiteral("is still that of %1")
          .arg(held.country.isEmpty() ? held.place : QStringLiteral("%1 in %2").arg(held.place, held.country));
    case BoxFrom::Nobody: break;
  }
  return QStringLiteral("has not been typed");
}

// Whether two boxes hold values of one source, told in one breath.
bool SameSource(const BoxHeld& a, const BoxHeld& b) {
  return a.from == b.from && (a.from != BoxFrom::OtherPlace || (a.place == b.place && a.country == b.country));
}

// What the GMT difference shown is, as the rest of a sentence; `them`: what it goes with when
// it is given.
QString ZoneWords(const ZoneFrom& z, const QString& countryShown, const QString& them) {
  const QString zone = z.text.trimmed();
  const QString of = z.place.isEmpty() ? z.country : QStringLiteral("%1 in %2").arg(z.place, z.country);
  using Source = ZoneFrom::Source;
  switch (z.source) {
    case Source::Given: return QStringLiteral("the GMT difference shown, %1, goes with %2").arg(zone, them);
    case Source::Country:
      if (z.begun) {
        return QStringLiteral("the GMT difference shown, %1, is that of %2, whose name %3 only begins")
            .arg(zone, of, countryShown.trimmed());
      }
      return QStringLiteral("the GMT difference shown, %1, is still that of %2").arg(zone, of);
    case Source::Place:
      return QStringLiteral("the GMT difference shown, %1, is still that of %2 in %3").arg(zone, z.place, z.country);
    case Source::SeveralZones:
      return QStringLiteral("the GMT difference shown, %1, is the one listed for %2 as a whole, whose places lie in "
                            "several zones")
          .arg(zone, z.country);
    case Source::TypedBefore:
      return QStringLiteral("the GMT difference shown, %1, was typed before the place's name").arg(zone);
    case Source::Nobody: break;
  }
  return QStringLiteral("the GMT difference shown, %1, was not given for it").arg(zone);
}

// What boxes of one source hold, in one sentence that begins with `subject` ("The latitude and
// longitude shown"); `none` names them as the sentence says that nothing was typed.
QString PairWords(const BoxHeld& held, const QString& subject, const QString& none, const QString& place) {
  switch (held.from) {
    case BoxFrom::OtherPlace:
      return QStringLiteral("%1 are still those of %2.")
          .arg(subject, held.country.isEmpty() ? held.place : QStringLiteral("%1 in %2").arg(held.place, held.country));
    case BoxFrom::TypedBefore: return QStringLiteral("%1 were typed before the place's name.").arg(subject);
    case BoxFrom::ForPlace:  // given: no refusal speaks of them
    case BoxFrom::TypedSince:
    case BoxFrom::Nobody: break;
  }
  return QStringLiteral("No %1 has been typed for %2.").arg(none, place);
}

// What the boxes not given for the place hold: the latitude and longitude in one sentence, the
// N/S and E/W letters in another, or all four in one when they hold values of one source.
QString BoxesWords(const PlaceBoxes& b, const QString& place) {
  const bool coordinates = !b.latitude.Given() || !b.longitude.Given();
  const bool sides = !b.ns.Given() || !b.ew.Given();
  if (coordinates && sides && SameSource(b.latitude, b.longitude) && SameSource(b.latitude, b.ns) &&
      SameSource(b.ns, b.ew)) {
    return PairWords(b.latitude, QStringLiteral("The latitude and longitude shown, and their N/S and E/W letters,"),
                     QStringLiteral("latitude, longitude, N/S or E/W letter"), place);
  }
  QStringList words;
  if (coordinates) {
    if (SameSource(b.latitude, b.longitude)) {
      words << PairWords(b.latitude, QStringLiteral("The latitude and longitude shown"),
                         QStringLiteral("latitude or longitude"), place);
    } else {
      const bool oneGiven = b.latitude.Given() || b.longitude.Given();
      words << QStringLiteral("The latitude shown %1, %2 the longitude %3.")
                   .arg(HeldWords(b.latitude, place), oneGiven ? QStringLiteral("but") : QStringLiteral("and"),
                        HeldWords(b.longitude, place));
    }
  }
  if (sides) {
    if (SameSource(b.ns, b.ew)) {
      words << PairWords(b.ns, QStringLiteral("The N/S and E/W letters shown"), QStringLiteral("N/S or E/W letter"),
                         place);
    } else {
      const bool oneGiven = b.ns.Given() || b.ew.Given();
      words << QStringLiteral("The N/S letter shown %1, %2 the E/W letter %3.")
                   .arg(HeldWords(b.ns, place), oneGiven ? QStringLiteral("but") : QStringLiteral("and"),
                        HeldWords(b.ew, place));
    }
  }
  return words.join(u' ');
}

// Names in a list: "a", "a and b", "a, b and c".
QString Listed(const QStringList& names) {
  if (names.size() < 2) return names.join(QString());
  return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.back();
}

// The side letters to type, each box by its name.
QStringList SidesNeeded(const PlaceBoxes& b) {
  QStringList needed;
  if (!b.ns.Given()) needed << QStringLiteral("N/S letter");
  if (!b.ew.Given()) needed << QStringLiteral("E/W letter");
  return needed;
}

}  // namespace

Warning PlaceCoordinatesWarning(const QString& title, const PlaceBoxes& b, Whose whose) {
  const QString place = b.shown.trimmed();
  const QString person = whose == Whose::Man ? QStringLiteral("the man") : QStringLiteral("the woman");
  // The couple's place is named with whose it is: the boxes of both stand side by side.
  const QString of = whose == Whose::Person ? QString() : QStringLiteral(", %1's place of birth,").arg(person);
  // Only what the check still needs is asked for: the boxes not given for the place, the GMT
  // difference among them, all in one refusal.
  const bool zoneNeeded = !b.zone.Given();
  QStringList boxesNeeded;
  if (!b.latitude.Given()) boxesNeeded << QStringLiteral("latitude");
  if (!b.longitude.Given()) boxesNeeded << QStringLiteral("longitude");
  boxesNeeded << SidesNeeded(b);
  QStringList needed = boxesNeeded;
  if (zoneNeeded) needed << QStringLiteral("GMT difference");
  const QString zone =
      ZoneWords(b.zone, b.country, boxesNeeded.size() > 1 ? QStringLiteral("them") : QStringLiteral("it"));
  const QString in = b.country.isEmpty() ? QString() : QStringLiteral(" in ") + b.country;
  QString text;
  if (place.isEmpty()) {
    const QString forWhom = whose == Whose::Person ? QString() : QStringLiteral(" for ") + person;
    text = QStringLiteral("No place of birth is given%1.").arg(forWhom);
    if (b.latitude.from == BoxFrom::OtherPlace && b.longitude.from == BoxFrom::OtherPlace) {
      text += u' ' + BoxesWords(b, place);
    }
    // The place's coordinates are asked for with it, whatever they hold now.
    QStringList its = {QStringLiteral("latitude"), QStringLiteral("longitude")};
    its << SidesNeeded(b);
    if (zoneNeeded) {
      its << QStringLiteral("GMT difference");
      text += QStringLiteral("\nPlease type the place of birth and its %1; %2.").arg(Listed(its), zone);
    } else {
      text += QStringLiteral("\nPlease type the place of birth and its %1.").arg(Listed(its));
    }
    return {title, text};
  }
  const QString boxes = BoxesWords(b, place);
  switch (b.listing) {
    case PlaceBoxes::Listing::Listed:
      if (b.byAnotherName) {
        // "Gonzales" found as San Felipe: the values typed would be those of the name typed.
        text = QStringLiteral("%1%2 is listed%3 as %4. %5\nPress Enter in the Place box to fill in those of %4, or "
                              "type the %6 of %1; %7.")
                   .arg(place, of, in, b.listed, boxes, Listed(needed), zone);
        break;
      }
      text = QStringLiteral("%1%2 is listed%3. %4\nPress Enter in the Place box to fill in those of %1, or type its %5; %6.")
                 .arg(b.listed, of, in, boxes, Listed(needed), zone);
      break;
    case PlaceBoxes::Listing::NotListed:
      if (b.noCountryNamed) {
        // The list it was sought in is the one the place box happened to hold, which the user
        // did not choose: the way out is a country, or the boxes typed by hand.
        text = QStringLiteral("No country is named for %1%2, so it could not be looked up in a list of places. %3\n"
                              "Please choose the country of %1 in the Country box, or type its %4; %5.")
                   .arg(place, of, boxes, Listed(needed), zone);
        break;
      }
      text = QStringLiteral("%1%2 is not in the list of places%3. %4\nPlease type the %5 of %1; %6.")
                 .arg(place, of, b.country.isEmpty() ? QString() : QStringLiteral(" of ") + b.country, boxes,
                      Listed(needed), zone);
      break;
    case PlaceBoxes::Listing::Unread:
      // Whether the place is listed is not known: neither "not listed" nor typing by hand is
      // offered for what may be a listed place.
      if (!b.heldBy.isEmpty()) {
        const QString zoneHeld = zoneNeeded ? u' ' + zone.left(1).toUpper() + zone.mid(1) + u'.' : QString();
        text = QStringLiteral("Another program is using %1 just now, so whether %2%3 is listed%4 could not be looked "
                              "up. %5%6\nOnce the other program is done with %1, press Enter in the Place box to fill "
                              "in the coordinates of %2 if it is listed, then try again.")
                   .arg(b.heldBy, place, of, in, boxes, zoneHeld);
      } else {
        text = QStringLiteral("The list of places could not be read, so whether %1%2 is listed%3 is not known. "
                              "%4\nPlease type the %5 of %1; %6.")
                   .arg(place, of, in, boxes, Listed(needed), zone);
      }
      break;
  }
  return {title, text};
}

Warning ZoneWarning(const QString& title, const ZoneBoxes& z, Whose whose) {
  const QString of = whose == Whose::Person   ? QString()
                     : whose == Whose::Man    ? QStringLiteral(", the man's place of birth,")
                                              : QStringLiteral(", the woman's place of birth,");
  const QString place = z.place.trimmed();
  const QString country = z.country.trimmed();
  // A country name only begun is completed by typing it in full, or kept with the user's own
  // difference: no birth is refused for good. With no country named, the country's own
  // difference is the other way out.
  const bool begun = z.zone.source == ZoneFrom::Source::Country && z.zone.begun;
  QString wayOut;
  if (begun) {
    wayOut = QStringLiteral("Please type %1 in full in the Country box, or type the GMT difference of %2 in %3.")
                 .arg(z.zone.country, place, country);
  } else if (country.isEmpty()) {
    wayOut = QStringLiteral("Please type the GMT difference of %1, or its country in the Country box.").arg(place);
  } else {
    wayOut = QStringLiteral("Please type the GMT difference of %1 in %2.").arg(place, country);
  }
  const QString given = country.isEmpty() ? QStringLiteral("with no country") : QStringLiteral("in ") + country;
  return {title, QStringLiteral("%1%2 is given %3, but %4.\n%5")
                     .arg(place, of, given, ZoneWords(z.zone, country, QStringLiteral("them")), wayOut)};
}

Warning SideWarning(const QString& title, const QString& text, SideLetter::Axis axis, Whose whose) {
  const QString of = whose == Whose::Person   ? QString()
                     : whose == Whose::Man    ? QStringLiteral(" of the man's place of birth")
                                              : QStringLiteral(" of the woman's place of birth");
  const QString held = text.trimmed().isEmpty() ? QStringLiteral("is empty")
                                                : QStringLiteral("holds \"%1\", which is no side").arg(text);
  return {title, QStringLiteral("The %1 box%2 %3.\nPlease type %4.")
                     .arg(SideLetter::BoxName(axis), of, held, SideLetter::Choices(axis))};
}

QString TimeAfterPM(const QString& time) {
  const std::optional<int> hours = DigitsAt(time, 0, 2);
  if (!hours || *hours >= 12) return time;
  return WithHours(time, *hours + 12);
}

QString TimeAfterAM(const QString& time) {
  const std::optional<int> hours = DigitsAt(time, 0, 2);
  if (!hours || *hours < 12) return time;
  return WithHours(time, *hours - 12);
}

bool IsPM(const QString& time) { return Numeric::LeadingNumber(time) >= 12.0; }

QStringList TimeCorrectionItems() {
  return {QStringLiteral("None"), QStringLiteral("DST"), QStringLiteral("Summer Time"), QStringLiteral("War Time"),
          QStringLiteral("Custom")};
}

std::optional<QString> TimeCorrectionText(int index) {
  switch (index) {
    case 0:
    case 4: return QStringLiteral("-00.00");
    case 1:
    case 2:
    case 3: return QStringLiteral("-01.00");
    default: return std::nullopt;
  }
}

QStringList YearList(int birthYear) { return YearList(birthYear, birthYear + kYearCount - 1); }

QStringList YearList(int birthYear, int lastYear) {
  QStringList years;
  const int count = std::clamp(lastYear - birthYear + 1, 0, kYearCount);
  years.reserve(count);
  for (int k = 0; k < count; ++k) years << QString::number(birthYear + k);
  return years;
}

int FirstYearItem(QDate birth, QDate today, int count) {
  // The year that runs today began on the last birthday, this year's once it has come.
  const bool birthdayCome = std::pair(today.month(), today.day()) >= std::pair(birth.month(), birth.day());
  const int d = today.year() - birth.year() - (birthdayCome ? 0 : 1);
  return d >= 0 && d < count ? d : 0;
}

void CopyToPerson(const BirthEntry& entry, clsPerson& person) {
  const std::optional<DateParts> date = ReadDate(entry.date);
  const std::optional<Clock> clock = ReadClock(entry.time);
  const std::optional<Angle> latitude = ReadAngle(entry.latitude);
  const std::optional<Angle> longitude = ReadAngle(entry.longitude);
  const std::optional<double> gmt = GmtHours(entry.gmt);
  if (!date) throw ConversionError("birth date \"" + entry.date.toStdString() + "\" is not a date");
  if (!clock) throw ConversionError("birth time \"" + entry.time.toStdString() + "\" is not a time");
  if (!latitude) throw ConversionError("latitude \"" + entry.latitude.toStdString() + "\" is not an angle");
  if (!longitude) throw ConversionError("longitude \"" + entry.longitude.toStdString() + "\" is not an angle");
  if (!gmt) throw ConversionError("GMT difference \"" + entry.gmt.toStdString() + "\" is not a signed time");
  const std::optional<QString> ns = SideLetter::Read(entry.ns, SideLetter::Axis::NorthSouth);
  const std::optional<QString> ew = SideLetter::Read(entry.ew, SideLetter::Axis::EastWest);
  if (!ns) throw ConversionError("N/S side \"" + entry.ns.toStdString() + "\" is neither N nor S");
  if (!ew) throw ConversionError("E/W side \"" + entry.ew.toStdString() + "\" is neither E nor W");
  if (!TimeCorrectionHours(entry.timeCorrection)) {
    throw ConversionError("time correction \"" + entry.timeCorrection.toStdString() +
                          "\" is not a signed time within a day");
  }

  person.setName(entry.name.trimmed());
  person.setDay(date->day);
  person.setMonth(date->month);
  person.setYear(date->year);
  person.setHour(clock->hours);
  person.setMinutes(clock->minutes);
  person.setAMPM(entry.am ? 1 : 2);
  person.setPLOB(entry.place);
  person.setSex(entry.male ? 1 : 2);
  person.setCountry(entry.country);
  person.setGMTDIFF(Numeric::NumberToText(*gmt));
  person.setLatDeg(latitude->degrees);
  person.setLatMT(latitude->minutes);
  person.setLongDeg(longitude->degrees);
  person.setLongMT(longitude->minutes);
  person.setTextNS(*ns);
  person.setTextEW(*ew);
  person.setTimeCorr(entry.timeCorrection);
  person.setTimeCorrInde(entry.timeCorrectionIndex);
}

// ---- Coordinates and zones as stored in the atlas ----

QString CoordinateText(const QString& stored) {
  bool ok = false;
  const QString digits = stored.trimmed();
  const int value = digits.toInt(&ok);
  if (!ok || value < 0 || digits.size() > 5) return QStringLiteral("000:00");
  return CoordinateText(value / 100, value % 100);
}

QString CoordinateText(int degrees, int minutes) {
  return QStringLiteral("%1:%2").arg(degrees, 3, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

std::optional<QString> StoredCoordinate(const QString& boxText) {
  const std::optional<Angle> a = BoxAngle(boxText);
  if (!a) return std::nullopt;
  return StoredAngle(*a);
}

std::optional<QString> StoredLatitude(const QString& boxText) {
  const std::optional<Angle> a = BoxAngle(boxText);
  if (!a || !LatitudeInRange(*a)) return std::nullopt;
  return StoredAngle(*a);
}

std::optional<QString> StoredLongitude(const QString& boxText) {
  const std::optional<Angle> a = BoxAngle(boxText);
  if (!a || !LongitudeInRange(*a)) return std::nullopt;
  return StoredAngle(*a);
}

std::optional<QString> StoredZone(const QString& boxText) {
  const std::optional<double> hours = GmtHours(boxText);
  if (!hours || !ZoneInRange(*hours, *DigitsAt(boxText, 4, 2))) return std::nullopt;
  return (*hours < 0 || boxText.at(0) == u'-' ? QStringLiteral("-") : QStringLiteral("+")) + boxText.mid(1);
}

}  // namespace EntryRules
