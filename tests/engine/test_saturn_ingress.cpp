// SPDX-License-Identifier: GPL-3.0-or-later
// Saturn's sign entries: the search against published dates and against charts cast at
// the found minutes, and the built SADESAT.Dat.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <map>
#include <vector>

#include "engine/SaturnIngress.h"
#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "platform/SwissEphemeris.h"
#include "support/FixedEphemeris.h"

namespace {

constexpr int kIST = 330;

struct Published {
  int day, month, year, sign;
};
// Lahiri ingresses as the Indian almanacs give them, in IST.
const Published kLahiri2017To2025[] = {
    {26, 1, 2017, 9},  {21, 6, 2017, 8},  {26, 10, 2017, 9}, {24, 1, 2020, 10},
    {29, 4, 2022, 11}, {12, 7, 2022, 10}, {17, 1, 2023, 11}, {29, 3, 2025, 12},
};

QString Digits(int day, int month, int year) {
  return QStringLiteral("%1%2%3").arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'));
}

TEST(SaturnIngress, LahiriEntriesFallOnThePublishedDays) {
  const SwissEphemeris swiss;
  const std::vector<SaturnEntry> found = SaturnIngress(swiss, 1, kIST).Entries(2017, 2025);
  ASSERT_EQ(found.size(), std::size(kLahiri2017To2025));
  for (size_t i = 0; i < found.size(); ++i) {
    const Published& p = kLahiri2017To2025[i];
    const OleDate d = found[i].entered;
    EXPECT_EQ(Digits(d.Day(), d.Month(), d.Year()), Digits(p.day, p.month, p.year)) << i;
    EXPECT_EQ(found[i].sign, p.sign) << i;
    if (i + 1 < found.size()) {
      EXPECT_EQ(found[i].left, found[i + 1].entered) << i;
    }
  }
  // The last one leaves Pisces for Aries in mid-2027.
  EXPECT_EQ(found.back().left.Year(), 2027);
}

// A chart of each ayanamsha type cast at the minute found has Saturn in the sign entered,
// and a chart a minute earlier has it still in the sign before: the search places Saturn
// exactly as the chart does.
TEST(SaturnIngress, AgreesWithTheChartOfEachAyanamshaType) {
  const SwissEphemeris swiss;
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  for (int type : {1, 2, 3, 12}) {
    settings.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QString::number(type));
    clsPlanets chart(settings, messages);
    const auto saturnSignAt = [&](OleDate ist) {
      clsPerson& r = chart.Person();
      r.setDay(ist.Day());
      r.setMonth(ist.Month());
      r.setYear(ist.Year());
      r.setHour(ist.Hour());
      r.setMinutes(ist.Minute());
      r.setGMTDIFF(QStringLiteral("5.5"));
      r.setTextNS(QStringLiteral("N"));
      r.setTextEW(QStringLiteral("E"));
      chart.Calculate();
      return static_cast<int>(chart.LysPlnt(6) / 30) + 1;
    };
    const std::vector<SaturnEntry> found = SaturnIngress(swiss, type, kIST).Entries(1950, 1960);
    ASSERT_GE(found.size(), 4u) << type;
    for (const SaturnEntry& e : found) {
      EXPECT_EQ(saturnSignAt(e.entered), e.sign) << type << " " << e.entered.Days();
      const int before = saturnSignAt(e.entered.AddMinutes(-1));
      EXPECT_NE(before, e.sign) << type << " " << e.entered.Days();
      EXPECT_TRUE((before - e.sign + 12) % 12 == 1 || (e.sign - before + 12) % 12 == 1) << type;
    }
  }
}

// The ayanamsha a tool asks for is the one a cast chart subtracts, type by type.
TEST(SaturnIngress, AyanamshaOfAMomentIsTheChartsOwn) {
  FixedEphemeris ephemeris;
  ephemeris.ayanamsha = 23.9;
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  const ChartMoment zone{1987, 7, 14, 3, 20};
  const ChartMoment ut{1987, 7, 13, 21, 50};
  for (int type = 0; type <= 16; ++type) {
    settings.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QString::number(type));
    clsPlanets chart(settings, messages, &ephemeris);
    clsPerson& r = chart.Person();
    r.setDay(zone.day);
    r.setMonth(zone.month);
    r.setYear(zone.year);
    r.setHour(zone.hour);
    r.setMinutes(zone.minutes);
    r.setGMTDIFF(QStringLiteral("5.5"));
    r.setTextNS(QStringLiteral("N"));
    r.setTextEW(QStringLiteral("E"));
    chart.Calculate();
    const std::optional<double> a = clsPlanets::AyanamshaAt(type, ut, zone, ephemeris);
    if (type == 13 || type == 15) {
      EXPECT_FALSE(a.has_value()) << type;  // the settings or the Vakya count decide these
    } else {
      EXPECT_EQ(a.value_or(0.0), chart.LysPlnt(13)) << type;
      EXPECT_EQ(a.has_value(), type >= 1 && type <= 11) << type;
    }
  }
}

TEST(SaturnIngress, YearsTheDataFilesDoNotCoverAreRefusedOrLeftToTheAnalyticEphemeris) {
  const SwissEphemeris ephemeris;
  try {
    SaturnIngress(ephemeris, 1, kIST).Entries(2400, 2401);
    FAIL() << "no error";
  } catch (const EphemerisError& e) {
    EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("data files")), -1) << e.what();
  }
  // Past the files the analytic ephemeris answers; within them the files still do, so the
  // two give the same entries there.
  const SwissEphemeris beyond(SwissEphemeris::BeyondTheFiles::Analytic);
  const std::vector<SaturnEntry> late = SaturnIngress(beyond, 1, kIST).Entries(2400, 2410);
  EXPECT_GE(late.size(), 3u);
  const std::vector<SaturnEntry> files = SaturnIngress(ephemeris, 1, kIST).Entries(2380, 2390);
  const std::vector<SaturnEntry> same = SaturnIngress(beyond, 1, kIST).Entries(2380, 2390);
  ASSERT_EQ(files.size(), same.size());
  for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(files[i].entered, same[i].entered) << i;
}

// ---- The built file ----

class SadeSatiFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const QString path = QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/COMMON/SADESAT.Dat");
    ASSERT_TRUE(QFile::exists(path));
    db_ = new Database(Database::Open(path));
  }
  static void TearDownTestSuite() {
    delete db_;
    db_ = nullptr;
  }
  static Database* db_;
};
Database* SadeSatiFile::db_ = nullptr;

QDate DateOf(const QString& digits) { return QDate::fromString(digits, QStringLiteral("yyyyMMdd")); }

TEST_F(SadeSatiFile, EveryTableChainsItsEntriesAndExits) {
  for (const char* table : {"LEPH", "BEPH", "KEPH", "SEPH"}) {
    const QString name = QString::fromLatin1(table);
    Recordset rs = db_->OpenQuery(
        QStringLiteral("SELECT RASHI, dt, val, exitDT, typeof(RASHI) AS t1, typeof(dt) AS t2, typeof(exitDT) AS t3 "
                       "FROM %1 ORDER BY rowid")
            .arg(name));
    int rows = 0;
    QString previousExit;
    int previousSign = 0;
    std::map<QString, QString> lastEntryOfSign;
    for (; !rs.Eof(); rs.MoveNext(), ++rows) {
      const QString rashi = rs.Text(QStringLiteral("RASHI"));
      const QString dt = rs.Text(QStringLiteral("dt"));
      const double val = rs.Field(QStringLiteral("val")).toDouble();
      const QString exit = rs.Text(QStringLiteral("exitDT"));
      SCOPED_TRACE((name + u' ' + dt).toStdString());
      for (const char* type : {"t1", "t2", "t3"}) EXPECT_EQ(rs.Text(QString::fromLatin1(type)), QStringLiteral("text"));
      const int sign = rashi.toInt();
      ASSERT_GE(sign, 1);
      ASSERT_LE(sign, 12);
      EXPECT_EQ(rashi, QString::number(sign));  // no leading zero
      // The longitude lies inside the sign entered, never on its boundary.
      EXPECT_GT(val, 30.0 * (sign - 1));
      EXPECT_LT(val, 30.0 * sign);
      ASSERT_TRUE(DateOf(dt).isValid());
      ASSERT_TRUE(DateOf(exit).isValid());
      // Five years before the first birth taken to 110 years after the last.
      EXPECT_GE(dt, QStringLiteral("18950101"));
      EXPECT_LE(dt, QStringLiteral("25091231"));
      EXPECT_GT(exit, dt);
      if (rows > 0) {
        EXPECT_EQ(dt, previousExit);  // the exit is the next entry, into a neighbouring sign
        EXPECT_EQ(std::abs(sign - previousSign) % 10, 1);
      }
      // The page lists a sign's rows in stored order: they must ascend.
      if (lastEntryOfSign.count(rashi)) {
        EXPECT_GT(dt, lastEntryOfSign[rashi]);
      }
      lastEntryOfSign[rashi] = dt;
      previousExit = exit;
      previousSign = sign;
    }
    EXPECT_GE(rows, 490) << table;
    EXPECT_LE(rows, 550) << table;
    // The last entry stands in the table's last year; the passage running at the first birth
    // taken, 1 January 1900, is in the file.
    const auto last = db_->FirstValue(QStringLiteral("SELECT MAX(dt) FROM %1").arg(name));
    EXPECT_TRUE(last && last->toString().startsWith(QStringLiteral("2509"))) << table;
    const auto first = db_->FirstValue(QStringLiteral("SELECT MIN(dt) FROM %1").arg(name));
    EXPECT_TRUE(first && first->toString() < QStringLiteral("19000201")) << table;
    const auto running = db_->FirstValue(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE dt <= '19000101' AND exitDT > '19000101'").arg(name));
    EXPECT_EQ(running.value_or(0).toInt(), 1) << table;
  }
}

TEST_F(SadeSatiFile, LahiriTableHoldsThePublishedDays) {
  for (const Published& p : kLahiri2017To2025) {
    const QString dt = Digits(p.day, p.month, p.year);
    const auto rashi = db_->FirstValue(QStringLiteral("SELECT RASHI FROM LEPH WHERE dt = ?"), {dt});
    ASSERT_TRUE(rashi.has_value()) << dt.toStdString();
    EXPECT_EQ(rashi->toString(), QString::number(p.sign)) << dt.toStdString();
  }
  // The page's query for one sign: Sagittarius around 2017 gives the entry, and the
  // re-entry after the retrograde return to Scorpio, in date order.
  Recordset rs = db_->OpenQuery(QStringLiteral("SELECT dt, exitDT FROM LEPH WHERE RASHI = '9' AND dt LIKE '2017%'"));
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs.Text(QStringLiteral("dt")), QStringLiteral("20170126"));
  EXPECT_EQ(rs.Text(QStringLiteral("exitDT")), QStringLiteral("20170621"));
  rs.MoveNext();
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs.Text(QStringLiteral("dt")), QStringLiteral("20171026"));
  EXPECT_EQ(rs.Text(QStringLiteral("exitDT")), QStringLiteral("20200124"));
}

TEST_F(SadeSatiFile, TheFamiliesDifferByTheirAyanamshas) {
  // Raman's ayanamsha is about 1.4 degrees smaller than Lahiri's, so Saturn's sidereal
  // longitude is larger and reaches each boundary earlier in BEPH; with no ayanamsha
  // (SEPH) it is some 24 degrees larger, years ahead. Krishnamurti's stays near Lahiri's.
  const auto entry = [&](const char* table, const char* sign, const char* after) {
    return db_->FirstValue(QStringLiteral("SELECT dt FROM %1 WHERE RASHI = ? AND dt > ? ORDER BY dt").arg(QString::fromLatin1(table)),
                           {QString::fromLatin1(sign), QString::fromLatin1(after)})
        .value_or(QVariant())
        .toString();
  };
  const QDate lahiri = DateOf(entry("LEPH", "10", "20190101"));
  const QDate raman = DateOf(entry("BEPH", "10", "20170101"));
  EXPECT_LT(raman, lahiri);
  EXPECT_GT(raman, lahiri.addYears(-1));
  const QDate kp = DateOf(entry("KEPH", "10", "20190101"));
  EXPECT_LE(std::abs(kp.daysTo(lahiri)), 60);
  EXPECT_LT(DateOf(entry("SEPH", "10", "20170101")), lahiri.addYears(-1));
}

}  // namespace
