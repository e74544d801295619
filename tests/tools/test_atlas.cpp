// SPDX-License-Identifier: GPL-3.0-or-later
// The atlas the build puts into RECOS.Dat from data/city.tsv and data/country.tsv.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "platform/Database.h"

namespace {

class Atlas : public ::testing::Test {
 protected:
  QString One(const QString& sql, const QVariantList& params = {}) const {
    const std::optional<QVariant> value = db_.FirstValue(sql, params);
    return value ? value->toString() : QStringLiteral("<none>");
  }
  Database db_ = Database::Open(QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/COMMON/RECOS.Dat"));
};

TEST_F(Atlas, PlacesCarryTheirCoordinatesToTheMinuteAndTheirStandardTime) {
  struct Case {
    const char* city;
    const char* country;
    const char* row;  // Lat NOSO Longy EaWe GMTDIFF
  };
  for (const Case& c : {Case{"New Delhi", "India", "02837 N 07713 E +05.30"},
                        Case{"Kathmandu", "Nepal", "02742 N 08519 E +05.45"},
                        Case{"St. John's", "Canada", "04734 N 05243 W -03.30"},
                        Case{"Chicago", "United States", "04151 N 08739 W -06.00"},
                        Case{"Apia", "Samoa", "01350 S 17146 W +13.00"},
                        Case{"Ujjain", "India", "02311 N 07547 E +05.30"},
                        Case{"Hyderabad", "Pakistan", "02524 N 06823 E +05.00"},
                        Case{"Yavatmal", "India", "02024 N 07808 E +05.30"}}) {
    SCOPED_TRACE(c.city);
    EXPECT_EQ(One(QStringLiteral("SELECT Lat || ' ' || NOSO || ' ' || Longy || ' ' || EaWe || ' ' || GMTDIFF FROM City "
                                 "WHERE City = ? AND Country = ?"),
                  {QString::fromLatin1(c.city), QString::fromLatin1(c.country)}),
              QString::fromLatin1(c.row));
  }
}

TEST_F(Atlas, CountriesCarryTheStandardTimeOfTheirZones) {
  struct Case {
    const char* country;
    const char* gmt;
  };
  for (const Case& c : {Case{"India", "+05.30"}, Case{"Spain", "+01.00"}, Case{"United Kingdom", "+00.00"},
                        Case{"Ireland", "+00.00"}, Case{"Nepal", "+05.45"}, Case{"Bouvet Island", ""}}) {
    EXPECT_EQ(One(QStringLiteral("SELECT GMTDIF FROM Country WHERE Name = ?"), {QString::fromLatin1(c.country)}),
              QString::fromLatin1(c.gmt))
        << c.country;
  }
  EXPECT_GT(One(QStringLiteral("SELECT count(*) FROM Country")).toInt(), 240);
}

TEST_F(Atlas, IndiaIsCompleteAndEveryNameIsPlainAndOnce) {
  const int india = One(QStringLiteral("SELECT count(*) FROM City WHERE Country = 'India'")).toInt();
  EXPECT_GT(india, 6500);
  EXPECT_LT(india, 7500);
  // A repeated name carries its state.
  EXPECT_EQ(One(QStringLiteral("SELECT group_concat(City, '|') FROM (SELECT City FROM City WHERE Country = 'India' AND "
                               "City LIKE 'Aurangabad (%' ORDER BY City)")),
            QStringLiteral("Aurangabad (Bihar)|Aurangabad (Maharashtra)"));
  EXPECT_EQ(One(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM City GROUP BY City, Country HAVING count(*) > 1)")),
            QStringLiteral("0"));
  EXPECT_EQ(One(QStringLiteral("SELECT count(*) FROM City WHERE City GLOB '*[^ -~]*' OR City = ''")), QStringLiteral("0"));
  EXPECT_EQ(One(QStringLiteral("SELECT count(*) FROM Country WHERE Name GLOB '*[^ -~]*'")), QStringLiteral("0"));
  EXPECT_EQ(One(QStringLiteral("SELECT count(*) FROM City WHERE Country NOT IN (SELECT Name FROM Country)")),
            QStringLiteral("0"));
  // DDDMM with minutes below 60, sides and differences in their forms.
  EXPECT_EQ(One(QStringLiteral(
                "SELECT count(*) FROM City WHERE NOT (Lat GLOB '[0-9][0-9][0-9][0-5][0-9]' AND Longy GLOB "
                "'[0-9][0-9][0-9][0-5][0-9]' AND NOSO IN ('N', 'S') AND EaWe IN ('E', 'W') AND GMTDIFF GLOB "
                "'[+-][0-9][0-9].[0-5][0-9]' AND CAST(Lat AS INTEGER) <= 9000 AND CAST(Longy AS INTEGER) <= 18000)")),
            QStringLiteral("0"));
}

}  // namespace
