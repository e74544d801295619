// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "persons/EntryRules.h"
#include "engine/person.h"
#include "platform/Numeric.h"

using namespace EntryRules;

namespace {

// Checks the rules that judge and rewrite the texts of a birth entry: date, time, latitude,
// longitude, GMT difference, time correction and year list. Tables of literal texts go through the
// predicates first, then through the functions that build on such checks: the failing groups, the
// warnings and their wording, the AM/PM change. The last test follows a filled entry into a person
// record. The tests share no state, and those that depend on the current day pass it in as an
// argument, so the results don't move with the calendar.
struct TextCase {
  const char* text;
  bool passes;
};

// Takes a plain function pointer, so a predicate handed in must have exactly this signature,
// without further or default parameters. A wrong case doesn't stop the loop; the remaining ones
// still run, and the message quotes the text because several calls share one test.
void ExpectAll(bool (*check)(const QString&), std::initializer_list<TextCase> cases, const char* what) {
  for (const TextCase& c : cases) {
    EXPECT_EQ(check(QString::fromLatin1(c.text)), c.passes) << what << " \"" << c.text << '"';
  }
}

}  // namespace

// The accepted form is a sign or a blank, two digits, a point and two digits. The digits after the
// point are minutes, not a decimal fraction: +05.45 is 5 + 45/60 = 5.75, and the sign covers both
// parts, so -03.30 is -3.5 and not -2.5.
TEST(EntryRules, GmtTextReadsSignHoursAndMinutesAsWholeNumbers) {
  struct Case {
    const char* text;
    double hours;
  };
  for (const Case& c : {Case{"+05.30", 5.5}, Case{"-05.30", -5.5}, Case{"-03.30", -3.5}, Case{"+05.45", 5.75},
                        Case{"+00.00", 0.0}, Case{" 05.30", 5.5}, Case{"+14.00", 14.0}, Case{"-12.00", -12.0}}) {
    const std::optional<double> hours = GmtHours(QString::fromLatin1(c.text));
    // Has to be an ASSERT: the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(hours.has_value()) << c.text;
    EXPECT_DOUBLE_EQ(*hours, c.hours) << c.text;
  }
  // An underscore marks a place not yet typed, so one anywhere refuses the whole text instead of
  // being read as a zero. A colon for the point, a text without its full width and an empty text
  // are refused too.
  for (const char* text : {"x05.30", "_05.30", "+0_.30", "+05.3_", "+05:30", "5.5", ""}) {
    EXPECT_FALSE(GmtHours(QString::fromLatin1(text)).has_value()) << text;
  }
}

TEST(EntryRules, WholeEntryGroupsPassAndFailByTheirBounds) {
  ExpectAll(DateEntryPasses,
            {{"01/01/1900", true}, {"29/02/2000", true}, {"31/12/2399", true}, {"31/12/1899", false},
             {"01/01/2400", false}, {"01/01/9999", false}, {"29/02/1900", false},
             {"31/04/2001", false}, {"00/00/0000", false}, {"02/13/2000", false}, {"1_/01/2000", false}},
            "date");
  // Hour and minute are bounded separately, hours to 24 and minutes to 59, which is why 24.59
  // passes although it lies past midnight.
  ExpectAll(TimePasses,
            {{"00.00", true}, {"24.00", true}, {"24.59", true}, {"24.60", false}, {"25.00", false}, {"1_.30", false}},
            "time");
  // The degree limit holds for the whole value: 090:00 passes and 090:01 does not. The longitude
  // check below differs, as its last degree keeps its minutes and 180:59 passes.
  ExpectAll(LatitudePasses,
            {{"000:00", true}, {"090:00", true}, {"089:59", true}, {"090:01", false}, {"091:00", false},
             {"045:60", false}, {"0_5:00", false}},
            "latitude");
  ExpectAll(LongitudeEntryPasses, {{"000:00", true}, {"180:59", true}, {"181:00", false}, {"100:60", false}},
            "longitude");
}

TEST(EntryRules, FieldChecksHaveTheirOwnBounds) {
  // No year bound as the field is left; day and month are never exchanged.
  ExpectAll(DateFieldPasses,
            {{"01/01/1850", true}, {"29/02/2000", true}, {"00/00/0000", false}, {"31/02/2000", false},
             {"02/13/2000", false}, {"12/0_/2000", false}},
            "date field");
  ExpectAll(TimePasses, {{"24.59", true}, {"12.60", false}, {"25.00", false}, {"_2.00", false}}, "time field");
  // Two rules act here: minutes below 60, and a range from -12.00 to +14.00 with both ends
  // allowed. -12.30 has valid minutes but lies below the lower end, while +13.00 is an ordinary
  // value inside the range.
  ExpectAll(GmtFieldPasses,
            {{"-12.00", true}, {"+14.00", true}, {" 05.30", true}, {"+13.00", true}, {"-12.01", false},
             {"+14.01", false}, {"+05.60", false}, {"x05.30", false}, {"-12.30", false}},
            "GMT field");
  ExpectAll(LatitudePasses, {{"090:00", true}, {"090:01", false}}, "latitude field");
  // Narrower than LongitudeEntryPasses: 180:00 fails as a field yet passes in the check of the
  // whole entry, so the two can't be swapped.
  ExpectAll(LongitudeFieldPasses, {{"179:59", true}, {"180:00", false}, {"010:60", false}}, "longitude field");
}

TEST(EntryRules, FailingGroupsComeOnceEachInTheirOrder) {
  const PersonTexts good{QStringLiteral("15/08/1987"), QStringLiteral("12.00"), QStringLiteral("028:38"),
                         QStringLiteral("077:12")};
  PersonTexts bad = good;
  bad.time = QStringLiteral("25.00");
  bad.longitude = QStringLiteral("181:00");
  EXPECT_TRUE(FailingGroups({good}).isEmpty());
  // The groups come back in the order of the checks, and only the failing ones are listed.
  EXPECT_EQ(FailingGroups({bad}), (QList<Group>{Group::Time, Group::Longitude}));
  PersonTexts old = good;
  old.date = QStringLiteral("31/12/1899");
  EXPECT_EQ(FailingGroups({good, old}), QList<Group>{Group::Date});
  PersonTexts worst{QStringLiteral("00/00/0000"), QStringLiteral("30.00"), QStringLiteral("099:00"),
                    QStringLiteral("200:00")};
  // Both persons fail in all four groups, yet each group is listed once: the result tells which
  // kinds of fault exist, not how many persons have them.
  EXPECT_EQ(FailingGroups({worst, worst}),
            (QList<Group>{Group::Date, Group::Time, Group::Latitude, Group::Longitude}));
  // A date past the ephemeris's last year has its own group, after the date's.
  PersonTexts late = good;
  late.date = QStringLiteral("01/01/9999");
  EXPECT_EQ(FailingGroups({late}), QList<Group>{Group::LateDate});
  EXPECT_EQ(FailingGroups({old, late}), (QList<Group>{Group::Date, Group::LateDate}));
  // The first person's date also fails, but by the lower bound, so the warning for this group has
  // to pass over it and quote the second person's.
  const Warning beyond = GroupWarning(Group::LateDate, {old, late});
  EXPECT_EQ(beyond.title, QStringLiteral("Invalid Date"));
  EXPECT_TRUE(beyond.text.startsWith(QStringLiteral("01/01/9999 is after 31/12/2399"))) << beyond.text.toStdString();
  EXPECT_TRUE(beyond.text.contains(QStringLiteral("01/01/1900 to 31/12/2399"))) << beyond.text.toStdString();
}

TEST(EntryRules, ARefusedDateIsToldWithItsReason) {
  // Where several parts are wrong, one reason is given: 00/00/0000 is told by its year, although
  // day and month are zero too. The flag decides only about years outside the tables, so
  // 01/01/1850 passes without it, while a day that doesn't exist is refused either way.
  const struct {
    const char* date;
    bool yearBound;
    const char* reason;  // empty: the date passes
  } cases[] = {
      {"31/02/1990", false, "31/02/1990 is not a date: February 1990 has 28 days."},
      {"29/02/2000", true, ""},
      {"29/02/1900", true, "29/02/1900 is not a date: February 1900 has 28 days."},
      {"31/04/2001", true, "31/04/2001 is not a date: April 2001 has 30 days."},
      {"00/05/2001", true, "00/05/2001 is not a date: there is no day 0."},
      {"12/13/2000", true, "12/13/2000 is not a date: there is no month 13."},
      {"00/00/0000", false, "00/00/0000 is not a date: there is no year 0."},
      {"3_/02/1990", false, "The date 3_/02/1990 is not complete: day, month and year need all their digits."},
      {"01/01/1850", false, ""},
      {"31/12/1899", true, "31/12/1899 is before 01/01/1900, where the program's tables begin."},
      {"01/01/1900", true, ""},
      {"31/12/2399", true, ""},
      {"01/01/2400", true, "01/01/2400 is after 31/12/2399, where the ephemeris ends."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const std::optional<QString> why = DateProblem(QString::fromLatin1(c.date), c.yearBound);
    EXPECT_EQ(why.value_or(QString()), QString::fromLatin1(c.reason));
    // Ties the explanation to the predicate of the same strictness: a reason exists exactly when
    // that predicate refuses the date. The comparison above can't show this alone, since value_or
    // makes a missing reason and an empty one look the same.
    EXPECT_EQ(!why.has_value(), c.yearBound ? DateEntryPasses(QString::fromLatin1(c.date))
                                            : DateFieldPasses(QString::fromLatin1(c.date)));
  }
  EXPECT_EQ(DateWarning(QStringLiteral("31/02/1990"), false).text,
            QStringLiteral("31/02/1990 is not a date: February 1990 has 28 days.\n"
                           "Please enter a date from 01/01/1900 to 31/12/2399 as day/month/year."));
}

// A time refused is quoted as the box reads without its untyped places, with what is wrong
// with it in words, and the form to type is given.
TEST(EntryRules, ARefusedTimeIsQuotedAsTheUserReadsIt) {
  struct Case {
    const char* box;  // the time box's text, "_" where nothing is typed
    const char* told;
  };
  const Case cases[] = {
      // "5:10" typed: the colon is refused, and the rest fills the box from the left.
      {"51.0_", "The birth time 51.0 is not a time of day: there is no hour 51, and a digit of the minutes is missing."},
      {"25.00", "The birth time 25.00 is not a time of day: there is no hour 25."},
      {"12.60", "The birth time 12.60 is not a time of day: there is no minute 60."},
      {"07.3_", "The birth time 07.3 is not a time of day: a digit of the minutes is missing."},
      {"7_.__", "The birth time 7 is not a time of day: a digit of the hours is missing, and the minutes are missing."},
      {"__.__", "The birth time is not typed."},
  };
  const QString form = QStringLiteral(
      "\nPlease type the time on the 24-hour clock, from 00.00 to 24.59, as four digits, the hours and then the "
      "minutes (the point is in the box already): 0510 shows as 05.10, ten past five in the morning, and 1710 as "
      "17.10, ten past five in the afternoon.");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    const Warning warning = TimeWarning(QString::fromLatin1(c.box));
    EXPECT_EQ(warning.title, QStringLiteral("Invalid Time"));
    EXPECT_EQ(warning.text, QString::fromLatin1(c.told) + form);
    EXPECT_FALSE(warning.text.contains(u'_'));
  }
}

// PM adds 12 only to hours below 12, and AM takes 12 off only from 12 upwards, so pressing either
// twice changes nothing more. 24.00 therefore becomes 12.00 under AM, and 12.15 becomes 00.15.
TEST(EntryRules, TheTimeStaysOnTheTwentyFourHourClock) {
  EXPECT_EQ(TimeAfterPM(QStringLiteral("05.30")), QStringLiteral("17.30"));
  EXPECT_EQ(TimeAfterPM(QStringLiteral("17.30")), QStringLiteral("17.30"));
  EXPECT_EQ(TimeAfterPM(QStringLiteral("12.15")), QStringLiteral("12.15"));
  EXPECT_EQ(TimeAfterAM(QStringLiteral("17.30")), QStringLiteral("05.30"));
  EXPECT_EQ(TimeAfterAM(QStringLiteral("12.15")), QStringLiteral("00.15"));
  EXPECT_EQ(TimeAfterAM(QStringLiteral("24.00")), QStringLiteral("12.00"));
  EXPECT_EQ(TimeAfterAM(QStringLiteral("05.30")), QStringLiteral("05.30"));
  // Hours that are no number are left for the checks to refuse.
  EXPECT_EQ(TimeAfterPM(QStringLiteral("_5.30")), QStringLiteral("_5.30"));
  EXPECT_TRUE(IsPM(QStringLiteral("12.00")));
  EXPECT_FALSE(IsPM(QStringLiteral("11.59")));
  EXPECT_FALSE(IsPM(QStringLiteral("00.30")));
}

TEST(EntryRules, TimeCorrectionEntriesWriteTheirTexts) {
  EXPECT_EQ(TimeCorrectionItems(), (QStringList{QStringLiteral("None"), QStringLiteral("DST"),
                                                QStringLiteral("Summer Time"), QStringLiteral("War Time"),
                                                QStringLiteral("Custom")}));
  // Indexed like the item list above: None and Custom both start from a zero correction, and the
  // three named ones in between write one hour. An index outside 0 to 4 gives no text.
  const char* texts[] = {"-00.00", "-01.00", "-01.00", "-01.00", "-00.00"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TimeCorrectionText(i), QString::fromLatin1(texts[i])) << i;
  EXPECT_FALSE(TimeCorrectionText(-1).has_value());
  EXPECT_FALSE(TimeCorrectionText(5).has_value());
}

TEST(EntryRules, TheYearListStartsAtTheYearRunningToday) {
  struct Case {
    int birth;
    int item;
  };
  // Before this year's birthday the running year is the one that began last year.
  const QDate today(2024, 6, 1);
  // The item is the running year less the birth year. With a birthday on 11 September and today 1
  // June 2024, 1980 gives 2023 - 1980 = 43. Results outside the list of 100 fall back to item 0:
  // 1923 would give 100, and 2024 would give -1.
  for (const Case& c : {Case{1980, 43}, Case{2022, 1}, Case{2023, 0}, Case{2024, 0}, Case{2030, 0},
                        Case{1924, 99}, Case{1923, 0}}) {
    EXPECT_EQ(FirstYearItem(QDate(c.birth, 9, 11), today), c.item) << c.birth;
    const QStringList years = YearList(c.birth);
    ASSERT_EQ(years.size(), 100);
    EXPECT_EQ(years.first(), QString::number(c.birth));
    EXPECT_EQ(years.last(), QString::number(c.birth + 99));
  }
  EXPECT_EQ(YearList(1980).at(43), QStringLiteral("2023"));
  // A list cut short where the ephemeris ends, and the first item within it.
  const QStringList late = YearList(2350, 2399);
  ASSERT_EQ(late.size(), 50);
  EXPECT_EQ(late.last(), QStringLiteral("2399"));
  // The last year only shortens the list: 2350 to 2500 would be 151 years, but the length stays
  // capped at 100.
  EXPECT_EQ(YearList(2350, 2500).size(), 100);
  EXPECT_TRUE(YearList(2350, 2349).isEmpty());
  // The third argument is the list's length. The running year is 2400, and 2400 - 2350 = 50 is one
  // past the last item, 49, so the choice falls back to 0.
  EXPECT_EQ(FirstYearItem(QDate(2350, 9, 11), QDate(2401, 6, 1), 50), 0);
  EXPECT_EQ(FirstYearItem(QDate(2350, 9, 11), QDate(2399, 6, 1), 50), 48);

  // From the birthday on, this year's return runs; a leap-day birth waits for the 1st of March.
  const struct {
    QDate birth, today;
    int item;
  } around[] = {
      {{1980, 9, 11}, {2026, 12, 13}, 46}, {{1980, 9, 11}, {2026, 9, 11}, 46}, {{1980, 9, 11}, {2026, 9, 10}, 45},
      {{2026, 1, 5}, {2026, 12, 13}, 0},   {{1926, 1, 5}, {2026, 1, 5}, 0},     {{1926, 1, 5}, {2026, 1, 4}, 99},
      {{1980, 2, 29}, {2025, 2, 28}, 44},  {{1980, 2, 29}, {2025, 3, 1}, 45},
  };
  for (const auto& c : around) {
    EXPECT_EQ(FirstYearItem(c.birth, c.today), c.item) << c.birth.toString().toStdString() << " on "
                                                        << c.today.toString().toStdString();
  }
}

TEST(EntryRules, TheRecordTakesThePartsByPosition) {
  BirthEntry e;
  e.name = QStringLiteral("  Ram  ");
  e.male = false;
  e.date = QStringLiteral("05/09/1975");
  e.time = QStringLiteral("17.45");
  e.am = false;
  e.place = QStringLiteral("Pune");
  e.country = QStringLiteral("India");
  // Stored as decimal hours in text: 3 hours 30 minutes become "-3.5". The time correction further
  // down has the same written form but is not converted.
  e.gmt = QStringLiteral("-03.30");
  e.latitude = QStringLiteral("018:31");
  e.longitude = QStringLiteral("073:52");
  e.ns = QStringLiteral("S");
  e.ew = QStringLiteral("W");
  e.timeCorrection = QStringLiteral("-00.30");
  e.timeCorrectionIndex = 4;
  clsPerson p;
  CopyToPerson(e, p);
  EXPECT_EQ(p.Name(), QStringLiteral("Ram"));
  EXPECT_EQ(p.SexValue(), 2);
  EXPECT_EQ(p.DayValue(), 5);
  EXPECT_EQ(p.MonthValue(), 9);
  EXPECT_EQ(p.YearValue(), 1975);
  EXPECT_EQ(p.HourValue(), 17);
  EXPECT_EQ(p.MinutesValue(), 45);
  EXPECT_EQ(p.AMPMValue(), 2);
  EXPECT_EQ(p.PLOB(), QStringLiteral("Pune"));
  EXPECT_EQ(p.Country(), QStringLiteral("India"));
  EXPECT_EQ(p.GMTDIFF(), QStringLiteral("-3.5"));
  EXPECT_EQ(p.LatDegValue(), 18);
  EXPECT_EQ(p.LatMTValue(), 31);
  EXPECT_EQ(p.LongDegValue(), 73);
  EXPECT_EQ(p.LongMTValue(), 52);
  EXPECT_EQ(p.TextNS(), QStringLiteral("S"));
  EXPECT_EQ(p.TextEW(), QStringLiteral("W"));
  // The correction goes in as typed; the chart reads it as hours and minutes.
  EXPECT_EQ(p.TimeCorr(), QStringLiteral("-00.30"));
  EXPECT_EQ(p.TimeCorrInde(), 4);

  // A GMT difference that is no signed time is refused before anything is copied.
  e.gmt = QStringLiteral("x05.30");
  // Changed together with the bad GMT text, so that a copy begun before the check would show up as
  // "Other" in the record.
  e.name = QStringLiteral("Other");
  EXPECT_THROW(CopyToPerson(e, p), ConversionError);
  EXPECT_EQ(p.Name(), QStringLiteral("Ram"));
}
