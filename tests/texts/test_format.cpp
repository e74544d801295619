// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "texts/Functions2.h"

namespace {

class Formats : public ::testing::Test {
 protected:
  Formats() : db_(Database::InMemory()), chart_(settings_, messages_) {
    db_.Execute(QStringLiteral("CREATE TABLE CNVT (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT)"));
    db_.Execute(QStringLiteral("INSERT INTO CNVT VALUES ('9', 'EngMonth', 'September'), "
                               "('September', 'Months', 'Sept.'), (':', 'Symbols', '°')"));
    chart_.setTextDB(&db_);
  }

  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  Database db_;
  clsPlanets chart_;
};

TEST_F(Formats, PositionWithinTheSign) {
  const struct {
    double in;
    const char* out;
  } cases[] = {
      {0, "00:00:00"},       {29.999, "29:59:56"},  {31, "01:00:00"},      {45.75, "15:45:00"},
      {100.125, "10:07:30"}, {200.0625, "20:03:45"}, {5.0125, "05:00:45"}, {7.05, "07:03:00"},
      {60, "00:00:00"},      {30, "00:00:00"},       {359.99999999, "29:59:59"}, {29.9999999, "29:59:59"},
  };
  for (const auto& c : cases) EXPECT_EQ(chart_.ConvertValNoDeg(c.in), QString::fromUtf8(c.out)) << c.in;
}

TEST_F(Formats, DecimalToUnitsMinutesSeconds) {
  const struct {
    double in;
    const char* out;
  } cases[] = {
      {6.6, "6:36:00"},  {7.05, "7:03:00"},     {23.4392, "23:26:21"}, {12, "12:00:00"},
      {5.999999, "6:00:00"}, {0.5, "0:30:00"}, {8.883611, "8:53:01"}, {23.719167, "23:43:09"},
  };
  for (const auto& c : cases) EXPECT_EQ(chart_.DecToDeg(c.in), QString::fromUtf8(c.out)) << c.in;
}

TEST_F(Formats, NumericConversions) {
  EXPECT_NEAR(chart_.MinToDec(7), 7, 1e-12);
  EXPECT_NEAR(chart_.MinToDec(7.59), 7 + 0.59 / 0.6, 1e-12);
  EXPECT_DOUBLE_EQ(chart_.GetMin(5.5), 30);
  EXPECT_DOUBLE_EQ(chart_.GetMin(2.99), 59);
  EXPECT_DOUBLE_EQ(chart_.GetMin(3), 0);
  EXPECT_NEAR(chart_.DegToDec(23, 26, 21), 23.439166666666667, 1e-12);
  EXPECT_DOUBLE_EQ(chart_.ConvertRashiNum(359.99), 12);
  const struct {
    int in;
    const char* out;
  } romans[] = {{0, ""}, {1, "I"}, {4, "IV"}, {9, "IX"}, {12, "XII"}, {13, ""}};
  for (const auto& c : romans) EXPECT_EQ(chart_.GetRomanNumeral(c.in), QString::fromUtf8(c.out)) << c.in;
}

TEST_F(Formats, PadaOfALongitude) {
  const double quarter = 360.0 / 27 / 4;
  // Each quarter's start belongs to it; the fourth bound starts the next nakshatra.
  const struct {
    double longitude;
    int pada;
  } cases[] = {
      {0, 1},           {quarter * 1, 2},  {quarter * 2, 3},     {quarter * 3, 4},     {quarter * 4, 1},
      {quarter * 1 - 1e-6, 1}, {quarter * 4 - 1e-6, 4}, {360, 1}, {359.99, 4}, {quarter * 105, 2},
      {350.0, 2}, {36.0 + 40.0 / 60.0, 4}, {-0.1, 4},
  };
  for (const auto& c : cases) EXPECT_EQ(clsPlanets::NakPadaOfLongitude(c.longitude), c.pada) << c.longitude;
  EXPECT_EQ(clsPlanets::NakPadaOfLongitude(std::nan("")), std::nullopt);
}

TEST_F(Formats, DatesAndTheLanguagesSeparator) {
  const OleDate birth = OleDate::FromParts(2000, 9, 2);
  EXPECT_EQ(chart_.ConvertDateToTextEng(birth), QStringLiteral("2 September 2000"));
  EXPECT_EQ(chart_.ConvertDateToText(birth), QStringLiteral("2 Sept. 2000"));
  EXPECT_EQ(chart_.ConvertDateToNum(birth), 20000902);
  EXPECT_EQ(chart_.ConvertDateToNum(OleDate::FromParts(2000, 12, 31)), 20001231);
  EXPECT_EQ(chart_.ConvertValNoDegNoSec(100.125), QStringLiteral("10°7"));
  EXPECT_TRUE(messages_.shown.isEmpty());

  db_.Execute(QStringLiteral("DELETE FROM CNVT"));
  EXPECT_EQ(chart_.ConvertDateToTextEng(birth), QStringLiteral("2  2000"));
  EXPECT_EQ(chart_.ConvertValNoDegNoSec(100.125), QStringLiteral("107"));
  ASSERT_EQ(messages_.shown.size(), 2);
  EXPECT_EQ(messages_.shown[1].text.section(u'\n', 0, 0), QStringLiteral("Item Not Found ':' in 'Symbols'"));
}

TEST(Functions2, CalendarAndSignHelpers) {
  const struct {
    double hourMin;
    int minutes;
  } toMinutes[] = {{5.30, 330}, {5.5, 350}, {-1.30, -90}, {2.125, 132}, {0, 0}, {23.59, 1439}};
  for (const auto& c : toMinutes) EXPECT_EQ(Functions2::HourMinToMinutes(c.hourMin), c.minutes) << c.hourMin;
  EXPECT_NEAR(Functions2::MinutesToHourMin(330), 5.3, 1e-12);
  EXPECT_NEAR(Functions2::MinutesToHourMin(-90), -1.3, 1e-12);
  EXPECT_NEAR(Functions2::MinutesToHourMin(90), 1.3, 1e-12);

  const int rulers[] = {0, 1, 7, 4, 2, 5, 3, 6, 0};
  for (int weekday = 0; weekday <= 8; ++weekday) EXPECT_EQ(Functions2::WeekdayToBody(weekday), rulers[weekday]);
  const int modality[] = {0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 0};
  for (int sign = 0; sign <= 13; ++sign) EXPECT_EQ(Functions2::SignModality(sign), modality[sign]);

  EXPECT_EQ(Functions2::WeekdayOfDate(OleDate::FromParts(2000, 9, 2)), QStringLiteral("7"));  // a Saturday
  EXPECT_EQ(Functions2::WeekdayOfDate(OleDate::FromParts(1899, 12, 31, 23, 59)), QStringLiteral("1"));
}

}  // namespace
