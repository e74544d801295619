// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/city.h"
#include "engine/country.h"
#include "engine/person.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "support/ProgramFixture.h"

namespace {

// Exercises the person, city and country record classes against a working copy of the shipped data
// file. The fixture opens that copy and hands the connection to the objects under test, which
// either take it through SetDB and work as a cursor or are given it for a single lookup.
// GoogleTest builds a fresh fixture for each test, so rows added or deleted in one do not reach
// the next. Expected values come from the sample person or from rows inserted with plain SQL,
// which lets a test set up data that the classes themselves would not write.
class PersonTable : public ::testing::Test {
 protected:
  PersonTable() : db_(Database::Open(program_.Copy(QStringLiteral("EPHE/COMMON/RECOS.Dat")))) {}

  // Fills a person in memory only; nothing is stored until the caller gives it a database and
  // calls AddNew. The birth date is 29 February of a leap year, so it is a real date at the edge
  // of the calendar.
  static clsPerson Sample(const QString& name) {
    clsPerson p;
    p.setName(name);
    p.setSex(2);
    p.setDay(29);
    p.setMonth(2);
    p.setYear(1984);
    p.setHour(14);
    p.setMinutes(45);
    p.setAMPM(2);
    p.setCountry(QStringLiteral("Ireland"));
    p.setPLOB(QStringLiteral("Cork"));
    p.setLatDeg(51);
    p.setLatMT(54);
    p.setTextNS(QStringLiteral("N"));
    p.setLongDeg(8);
    p.setLongMT(28);
    p.setTextEW(QStringLiteral("W"));
    p.setGMTDIFF(QStringLiteral("+00.00"));
    p.setTimeCorr(QStringLiteral("+01.00"));
    p.setTimeCorrInde(2);
    return p;
  }

  // Must stay declared before db_: members are built in this order, and db_ opens a file that
  // program_ has copied. Destruction runs in reverse, so the connection closes before the fixture
  // goes.
  ProgramFixture program_;
  Database db_;
};

TEST_F(PersonTable, RoundTripOfAPersonWithAnApostrophe) {
  clsPerson writer;
  writer.SetDB(&db_);
  EXPECT_EQ(writer.Count(), 0);
  writer.MoveFirst();  // nothing to move over: no effect
  clsPerson sample = Sample(QStringLiteral("Siobhan O'Brien"));
  sample.SetDB(&db_);
  sample.AddNew();

  clsPerson found;
  // The name is searched in lower case but stored in mixed case, so the match has to ignore case
  // and cope with the apostrophe.
  ASSERT_EQ(found.FindPerson(QStringLiteral("siobhan o'brien"), db_), 1);
  EXPECT_EQ(found.Name(), QStringLiteral("Siobhan O'Brien"));
  EXPECT_EQ(found.PLOB(), QStringLiteral("Cork"));  // stored in City
  // The parts are text, joined rather than added: "29", "02" and "1984". The month was set as the
  // number 2, so the getter pads it.
  EXPECT_EQ(found.Day() + found.Month() + found.Year(), QStringLiteral("29021984"));
  // Degrees and minutes around a point, not a decimal fraction: 8 degrees 28 minutes west gives
  // 8.28W.
  EXPECT_EQ(found.GetLongi(), QStringLiteral("8.28W"));
  EXPECT_EQ(found.TimeCorr(), QStringLiteral("+01.00"));
  EXPECT_EQ(found.TimeCorrInde(), 2);
  EXPECT_EQ(found.GetDB(), nullptr);  // finding needs no cursor of its own

  Recordset raw = db_.OpenQuery(QStringLiteral("SELECT City FROM Person"));
  EXPECT_EQ(raw.Text(QStringLiteral("City")), QStringLiteral("Cork"));
}

TEST_F(PersonTable, UnknownNameLeavesTheRecordAlone) {
  clsPerson p = Sample(QStringLiteral("Kept"));
  EXPECT_EQ(p.FindPerson(QStringLiteral("Nobody"), db_), 0);
  EXPECT_EQ(p.FindPerson(QStringLiteral("x' OR '1'='1"), db_), 0);
  EXPECT_EQ(p.Name(), QStringLiteral("Kept"));
  EXPECT_EQ(p.TimeCorr(), QStringLiteral("+01.00"));
}

TEST_F(PersonTable, MissingCorrectionReadsAsNone) {
  // The column list leaves out the time correction, so the row holds no value given for it.
  db_.Execute(QStringLiteral(
      "INSERT INTO Person (AMPM, Country, Day, Hour, LatDeg, LatMT, LongDeg, LongMT, Minutes, Month, Name, City,"
      " seconds, Sex, TextEW, TextNS, Year, GMTDIFF) VALUES (1, 'India', 5, 6, 28, 38, 77, 12, 5, 3, 'Imported',"
      " 'Delhi', 0, 1, 'E', 'N', 1980, '+05.30')"));
  clsPerson p;
  // Empty before the lookup, which shows that the +00.00 below is set by FindPerson and is not a
  // starting value.
  EXPECT_TRUE(p.TimeCorr().isEmpty());
  ASSERT_EQ(p.FindPerson(QStringLiteral("Imported"), db_), 1);
  EXPECT_EQ(p.TimeCorr(), QStringLiteral("+00.00"));
  EXPECT_EQ(p.TimeCorrInde(), 0);
  EXPECT_EQ(p.GMTDIFF(), QStringLiteral("+05.30"));
}

TEST_F(PersonTable, CursorMovesSavesAndDeletes) {
  for (const char* name : {"Charu", "Anil", "Bela"}) {
    clsPerson p = Sample(QString::fromLatin1(name));
    p.SetDB(&db_);
    p.AddNew();
  }
  clsPerson p;
  p.SetDB(&db_);
  EXPECT_EQ(p.Count(), 3);
  EXPECT_EQ(p.RecordCount(), 3);
  EXPECT_TRUE(p.Name().isEmpty());  // SetDB positions the cursor but loads nothing
  p.MoveFirst();
  EXPECT_EQ(p.Name(), QStringLiteral("Anil"));  // saved query orders by name
  // Positions count from 0 in name order, not in the order added: Anil 0, Bela 1, Charu 2.
  p.MoveTo(2);
  EXPECT_EQ(p.Name(), QStringLiteral("Charu"));
  p.MoveTo(0);
  p.MoveNext();
  EXPECT_EQ(p.Name(), QStringLiteral("Bela"));
  p.setMinutes(1);
  p.Save();
  p.Delete();
  EXPECT_EQ(p.Name(), QStringLiteral("Bela"));  // fields stay after a delete
  p.MoveLast();
  EXPECT_EQ(p.Name(), QStringLiteral("Charu"));

  clsPerson check;
  EXPECT_EQ(check.FindPerson(QStringLiteral("Bela"), db_), 0);
  ASSERT_EQ(check.FindPerson(QStringLiteral("Charu"), db_), 1);
  // Still the sample's 45: saving Bela with minute 1 changed no other row.
  EXPECT_EQ(check.MinutesValue(), 45);
}

TEST_F(PersonTable, BrokenRowIsReportedAndChangesNothing) {
  db_.Execute(QStringLiteral(
      "INSERT INTO Person (AMPM, Country, Day, Hour, LatDeg, LatMT, LongDeg, LongMT, Minutes, Month, Name, City,"
      " seconds, Sex, TextEW, TextNS, Year, GMTDIFF) VALUES (1, 'India', 'five', 6, 28, 38, 77, 12, 5, 3, 'Bad',"
      " 'Delhi', 0, 1, 'E', 'N', 1980, '+05.30')"));
  clsPerson p = Sample(QStringLiteral("Kept"));
  // The day 'five' cannot become a number. The row's country is India, so Ireland below proves
  // that no field was taken over before the failure.
  EXPECT_THROW(p.FindPerson(QStringLiteral("Bad"), db_), ConversionError);
  EXPECT_EQ(p.Name(), QStringLiteral("Kept"));
  EXPECT_EQ(p.Country(), QStringLiteral("Ireland"));
}

TEST_F(PersonTable, CityAndCountryCursors) {
  // The shipped atlas makes way for three places and two countries.
  db_.Execute(QStringLiteral("DELETE FROM City"));
  db_.Execute(QStringLiteral("DELETE FROM Country"));
  for (const auto& [city, lat] : {std::pair{"Pune", "18.31"}, {"Agra", "27.10"}, {"Madurai", "09.55"}}) {
    db_.Execute(QStringLiteral("INSERT INTO City (City, Lat, NOSO, EaWe, Country, Longy) VALUES (?, ?, 'N', 'E', 'India', '78.00')"),
                {QString::fromLatin1(city), QString::fromLatin1(lat)});
  }
  db_.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('India', '+05.30'), ('Nepal', '+05.45')"));

  clsCity cities(db_);
  EXPECT_EQ(cities.CityCount(), QStringLiteral("3"));
  // A new city cursor stands on the first row in stored order; by name, Agra would come first.
  EXPECT_EQ(cities.Name(), QStringLiteral("Pune"));
  cities.MoveTo(2);
  EXPECT_EQ(cities.Name(), QStringLiteral("Madurai"));
  EXPECT_EQ(cities.Lat(), QStringLiteral("09.55"));
  cities.MoveTo(0);
  EXPECT_EQ(cities.NS() + cities.EW() + cities.Country(), QStringLiteral("NEIndia"));
  // Setters need an edit in progress, and Update ends it, leaving the cursor on the same row with
  // the new value readable.
  cities.Edit();
  cities.setLongi(QStringLiteral("73.52"));
  cities.Update();
  EXPECT_EQ(cities.Longi(), QStringLiteral("73.52"));
  // The old entry must vanish, since filling replaces the list instead of adding to it.
  QStringList list{QStringLiteral("stale")};
  cities.FillInCombo(list);
  EXPECT_EQ(list, (QStringList{QStringLiteral("Pune"), QStringLiteral("Agra"), QStringLiteral("Madurai")}));
  EXPECT_THROW(cities.Name(), DatabaseError);  // past the end after filling
  EXPECT_THROW(cities.setLat(QStringLiteral("1")), DatabaseError);  // no edit started

  clsCountry countries(db_);
  EXPECT_EQ(countries.Count(), 2);
  countries.MoveTo(1);
  EXPECT_EQ(countries.Name(), QStringLiteral("Nepal"));
  EXPECT_EQ(countries.GMT(), QStringLiteral("+05.45"));
  countries.FillInCombo(list);
  EXPECT_EQ(list, (QStringList{QStringLiteral("India"), QStringLiteral("Nepal")}));
}

}  // namespace
