// SPDX-License-Identifier: GPL-3.0-or-later
// The year table CONYEAR.DAT: its records, the lookup the annual chart runs on it, and how
// close its moments come to the true solar returns.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <cmath>

#include "support/EphemerisSiderealSun.h"
#include "varshaphala/YearTable.h"

namespace {

QString BuiltTable() {
  QFile file(QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/COMMON/CONYEAR.DAT"));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromLatin1(file.readAll());
}

TEST(YearTable, RemainderOfWholeYears) {
  EXPECT_EQ(YearTable::RemainderOf(0), (YearTable::Remainder{0, 0, 0, 0}));
  // 365.256363 days = 52 weeks + 1 day 6 h 9 min 9.76 s.
  EXPECT_EQ(YearTable::RemainderOf(1), (YearTable::Remainder{1, 6, 9, 976}));
  EXPECT_EQ(YearTable::Record(1), QStringLiteral("[YEAR]1,1,6,9,9.76[/YEAR]"));
  EXPECT_EQ(YearTable::Record(0), QStringLiteral("[YEAR]0,0,0,0,0[/YEAR]"));
  // 7 years = 2556.794541 days: 365 weeks + 1.794541 days.
  EXPECT_EQ(YearTable::Record(7), QStringLiteral("[YEAR]7,1,19,4,8.34[/YEAR]"));
  // A trailing zero of the hundredths is not written.
  EXPECT_EQ(YearTable::Record(11), QStringLiteral("[YEAR]11,6,19,40,47.4[/YEAR]"));
}

TEST(YearTable, BuiltFileHoldsEveryRecordInAscendingOrder) {
  const QString text = BuiltTable();
  ASSERT_FALSE(text.isEmpty());
  EXPECT_EQ(text, YearTable::Text());
  static const QRegularExpression record(
      QStringLiteral(R"(\[YEAR\](0|[1-9]\d*),([0-6]),(\d|1\d|2[0-3]),([0-5]?\d),([0-5]?\d(\.\d+)?)\[/YEAR\])"));
  int expected = 0;
  for (auto it = record.globalMatch(text); it.hasNext(); ++expected) {
    const QRegularExpressionMatch m = it.next();
    ASSERT_EQ(m.captured(1).toInt(), expected);
    const YearTable::Remainder r = YearTable::RemainderOf(expected);
    EXPECT_EQ(m.captured(2).toInt(), r.days);
    EXPECT_EQ(m.captured(3).toInt(), r.hours);
    EXPECT_EQ(m.captured(4).toInt(), r.minutes);
    EXPECT_NEAR(m.captured(5).toDouble() * 100, r.centiseconds, 1e-6);
  }
  EXPECT_EQ(expected, 100);
  EXPECT_EQ(text.count(QStringLiteral("[YEAR]")), 100);
}

TEST(YearTable, LookupMatchesTheWholeKey) {
  const QString text = BuiltTable();
  for (int n = 0; n <= 99; ++n) {
    const auto f = YearTable::Lookup(text, n);
    ASSERT_TRUE(f.has_value()) << n;
    const YearTable::Remainder r = YearTable::RemainderOf(n);
    EXPECT_EQ(f->days.toInt(), r.days) << n;
    EXPECT_EQ(f->hours.toInt(), r.hours) << n;
    EXPECT_EQ(f->minutes.toInt(), r.minutes) << n;
    EXPECT_NEAR(f->seconds.toDouble() * 100, r.centiseconds, 1e-6) << n;
  }
  const auto one = YearTable::Lookup(text, 1);
  EXPECT_EQ(one->seconds, QStringLiteral("9.76"));
  // The key is matched whole: out of order, 1 still finds its own record and not that of 10.
  const QString shuffled = YearTable::Record(10) + YearTable::Record(1) + YearTable::Record(11);
  EXPECT_EQ(YearTable::Lookup(shuffled, 1)->seconds, QStringLiteral("9.76"));
  EXPECT_EQ(YearTable::Lookup(shuffled, 10)->seconds, YearTable::Lookup(text, 10)->seconds);
  EXPECT_FALSE(YearTable::Lookup(YearTable::Record(10), 1).has_value());

  // A record that is missing, unclosed or short of a field gives nothing.
  EXPECT_FALSE(YearTable::Lookup(text, 100).has_value());
  EXPECT_FALSE(YearTable::Lookup(QStringLiteral("[YEAR]3,1,2,3,4"), 3).has_value());
  EXPECT_FALSE(YearTable::Lookup(QStringLiteral("[YEAR]3,1,2,3[/YEAR]"), 3).has_value());
  EXPECT_FALSE(YearTable::Lookup(QStringLiteral("[year]3,1,2,3,4[/year]"), 3).has_value());
  // Text between records is ignored; the seconds take all after the fourth comma.
  const auto f = YearTable::Lookup(QStringLiteral("junk\r\n[YEAR]3,4,13,45,30,5[/YEAR]"), 3);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->seconds, QStringLiteral("30,5"));
}

// The table's moment for n years (birth moment plus whole weeks plus the record, nearest
// the birthday) against the true sidereal solar return: the Sun back at its natal sidereal
// longitude, with the chart's Lahiri ayanamsha, found with the Swiss Ephemeris.
class SolarReturn {
 public:
  double SiderealSun(OleDate ut) const { return SiderealSunAt(JulianDayOfUT(ut)); }

  OleDate ReturnNear(OleDate guess, double longitude) const {
    OleDate t = guess;
    for (int i = 0; i < 20; ++i) {
      double d = longitude - SiderealSun(t);
      d -= 360.0 * std::round(d / 360.0);
      t = t.AddDays(d / 0.98);
      if (std::abs(d) < 1e-7) break;
    }
    return t;
  }
};

TEST(YearTable, MomentsStayNearTheTrueSolarReturns) {
  const QString text = BuiltTable();
  const SolarReturn sun;
  const OleDate births[] = {OleDate::FromParts(1950, 3, 15, 6, 30), OleDate::FromParts(1985, 8, 20, 22, 10),
                            OleDate::FromParts(2001, 12, 1, 12, 0)};
  int within25 = 0;
  int count = 0;
  double worst = 0;
  for (const OleDate birth : births) {
    const double natal = sun.SiderealSun(birth);
    for (int n = 0; n <= 99; ++n) {
      const auto f = YearTable::Lookup(text, n);
      ASSERT_TRUE(f.has_value());
      const double increment = f->days.toDouble() + f->hours.toDouble() / 24 + f->minutes.toDouble() / 1440 +
                               f->seconds.toDouble() / 86400;
      const double toBirthday = birth.AddYears(n).Days() - birth.Days();
      const double weeks = std::round((toBirthday - increment) / 7);
      const OleDate table = birth.AddDays(7 * weeks + increment);
      const double minutes = std::abs(table.Days() - sun.ReturnNear(table, natal).Days()) * 1440;
      EXPECT_LE(minutes, 35) << "n " << n << " birth " << birth.Days();
      worst = std::max(worst, minutes);
      within25 += minutes <= 25;
      ++count;
    }
  }
  EXPECT_GE(within25, count * 9 / 10) << "worst " << worst;
}

}  // namespace
