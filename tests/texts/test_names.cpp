// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFileInfo>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"

namespace {

// Every name reads "<category>:<head>", so a result shows which row was asked for.
class Names : public ::testing::Test {
 protected:
  Names() : db_(Database::InMemory()), chart_(settings_, messages_) {
    db_.Execute(QStringLiteral("CREATE TABLE CNVT (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT)"));
    const struct {
      const char* category;
      int first, last;
    } ranges[] = {{"PLANETS", 0, 12}, {"PLNTABBSU", 0, 12}, {"Rashi", 1, 12}, {"SunSignEngNum", 1, 12},
                  {"Nakshatra", 1, 27}, {"Naklord", 0, 9},  {"Tithi", 1, 30}, {"Yoga", 1, 27},
                  {"DAY", 0, 6},        {"EngDay", 0, 6},   {"EngMonth", 1, 12}};
    for (const auto& r : ranges) {
      for (int head = r.first; head <= r.last; ++head) Add(QString::number(head), r.category);
    }
    Add(QStringLiteral("September"), "Months");
    chart_.setTextDB(&db_);
  }

  void Add(const QString& head, const char* category) {
    const QString cat = QString::fromUtf8(category);
    db_.Execute(QStringLiteral("INSERT INTO CNVT VALUES (?, ?, ?)"), {head, cat, cat + u':' + head});
  }
  void Forget(const char* category) {
    db_.Execute(QStringLiteral("DELETE FROM CNVT WHERE Category = ?"), {QString::fromUtf8(category)});
  }

  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  Database db_;
  clsPlanets chart_;
};

TEST_F(Names, NumbersBecomeHeads) {
  const struct {
    QString got;
    const char* asked;
  } cases[] = {
      {chart_.ConvertRashi(5), "Rashi:5"},
      {chart_.ConvertRashi(5.5), "Rashi:1"},  // a fraction makes it a longitude
      {chart_.ConvertRashi(359.5), "Rashi:12"},
      {chart_.ConvertToDegNoVal(359.9), "Rashi:12"},
      {chart_.ConvertToDegNoVal(30), "Rashi:2"},
      {chart_.ConvertRashiEng(5.5), "SunSignEngNum:1"},
      {chart_.ConvertRashiEng(7), "SunSignEngNum:7"},
      {chart_.GetNakshatraName(27), "Nakshatra:27"},
      {chart_.GetNakshatraName(0.5), "Nakshatra:1"},
      {chart_.GetNakshatraName(13.5), "Nakshatra:2"},
      {chart_.GetNakLordName(19), "Naklord:1"},
      {chart_.GetNakLordName(18), "Naklord:9"},
      {chart_.GetNakLordName(0), "Naklord:0"},
      {chart_.NakLordName(27), "Naklord:9"},
      {chart_.NakLordName(11), "Naklord:2"},
      {chart_.GetTithiName(QStringLiteral("15.2")), "Tithi:16"},
      {chart_.GetTithiName(QStringLiteral("15")), "Tithi:15"},
      {chart_.ConvertYoga(26.01), "Yoga:27"},
      {chart_.GetDayName(1), "DAY:0"},
      {chart_.ConvertDayEng(6), "EngDay:6"},
      {chart_.GetMonthNameByNum(9), "Months:September"},
      {chart_.GetMonthNameByNumEng(9), "EngMonth:9"},
      {chart_.PlanetNameSmall(7), "PLNTABBSU:7"},
      {chart_.PlanetNameFull(12), "PLANETS:12"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, QString::fromUtf8(c.asked));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(Names, StoredNamesAreReadOncePerChart) {
  EXPECT_EQ(chart_.GetNakshatraName(27), QStringLiteral("Nakshatra:27"));
  EXPECT_EQ(chart_.ConvertRashi(3), QStringLiteral("Rashi:3"));
  EXPECT_EQ(chart_.PlanetNameSmall(4), QStringLiteral("PLNTABBSU:4"));
  EXPECT_EQ(chart_.PlanetNameFull(1), QStringLiteral("PLANETS:1"));  // reads all thirteen
  for (const char* category : {"Nakshatra", "Rashi", "PLNTABBSU", "PLANETS"}) Forget(category);
  EXPECT_EQ(chart_.GetNakshatraName(27), QStringLiteral("Nakshatra:27"));
  EXPECT_EQ(chart_.ConvertToDegNoVal(75), QStringLiteral("Rashi:3"));  // shares the sign store
  EXPECT_EQ(chart_.PlanetNameSmall(4), QStringLiteral("PLNTABBSU:4"));
  EXPECT_EQ(chart_.PlanetNameFull(9), QStringLiteral("PLANETS:9"));
  EXPECT_TRUE(messages_.shown.isEmpty());

  // A missing name is not stored: it is asked for, and reported, again.
  chart_.ConvertToDegNoVal(360);
  EXPECT_EQ(chart_.ConvertToDegNoVal(360), QString());
  ASSERT_EQ(messages_.shown.size(), 2);
  EXPECT_EQ(messages_.shown[1].text.section(u'\n', 0, 0), QStringLiteral("Item Not Found '13' in 'Rashi'"));
}

TEST_F(Names, BodyThirteenHasNoFullNameAndRereadsEveryTime) {
  EXPECT_EQ(chart_.PlanetNameFull(13), QString());
  EXPECT_TRUE(messages_.shown.isEmpty());
  Forget("PLANETS");
  EXPECT_EQ(chart_.PlanetNameFull(13), QString());
  EXPECT_EQ(messages_.shown.size(), 13);
}

TEST_F(Names, OutOfRangeNumbersFailBeforeAnyLookup) {
  EXPECT_THROW(chart_.ConvertRashi(45), std::out_of_range);  // whole: a sign number
  EXPECT_THROW(chart_.ConvertRashi(-1), std::out_of_range);
  EXPECT_THROW(chart_.ConvertToDegNoVal(400), std::out_of_range);
  EXPECT_THROW(chart_.GetNakshatraName(29), std::out_of_range);
  EXPECT_THROW(chart_.GetNakshatraName(1e300), std::out_of_range);
  EXPECT_THROW(chart_.PlanetNameFull(14), std::out_of_range);
  EXPECT_THROW(chart_.PlanetNameSmall(-1), std::out_of_range);
  EXPECT_THROW(chart_.PlanetName(14), std::out_of_range);
  EXPECT_EQ(chart_.GetMonthNameByNum(13), QString());
  EXPECT_EQ(chart_.GetMonthNameByNum(0), QString());
  EXPECT_EQ(chart_.GetMonthNameByNumEng(0), QString());
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(Names, FixedEnglishNames) {
  EXPECT_EQ(chart_.PlanetNameEng(8), QStringLiteral("Rah"));
  EXPECT_EQ(chart_.PlanetNameEng(13), QString());
  EXPECT_EQ(chart_.PlanetNameFullEng(0), QStringLiteral("Asccendant"));
  EXPECT_EQ(chart_.PlanetNameFullEng(12), QStringLiteral("Pluto"));
  EXPECT_EQ(chart_.PlanetNameFullEng(-1), QString());
  EXPECT_EQ(chart_.PlanetRashiNameEngSmall(1), QStringLiteral("Ari"));
  EXPECT_EQ(chart_.PlanetRashiNameEngSmall(12), QStringLiteral("Pis"));
  EXPECT_EQ(chart_.PlanetRashiNameEngSmall(0), QString());
  EXPECT_EQ(chart_.PlanetRashiNameEngSmall(13), QString());
}

TEST_F(Names, AbbreviationsMustBeTheEnglishOnes) {
  db_.Execute(QStringLiteral("INSERT INTO CNVT VALUES ('7', 'PLNTABB', 'MOON'), ('1', 'PLNTABB', 'Sun')"));
  EXPECT_EQ(chart_.PlanetName(1), QStringLiteral("Sun"));
  EXPECT_TRUE(messages_.shown.isEmpty());
  // A damaged file is reported, and the program goes on with the text it holds.
  EXPECT_EQ(chart_.PlanetName(7), QStringLiteral("MOON"));
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Invalid Data File"));
  // The program goes on, so the box says so no longer; it names the file and the table.
  const QString text = messages_.shown[0].text;
  EXPECT_TRUE(text.startsWith(QStringLiteral("Invalid Data File. Please Re-install."))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Terminate"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Table CNVT of ") + QFileInfo(db_.Path()).fileName())) << text.toStdString();
  EXPECT_EQ(messages_.shown[0].icon, MessageSink::Icon::Critical);
  EXPECT_EQ(chart_.PlanetName(7), QStringLiteral("MOON"));
  EXPECT_EQ(messages_.shown.size(), 1);  // told once per chart

  clsPlanets fresh(settings_, messages_);
  fresh.setTextDB(&db_);
  db_.Execute(QStringLiteral("UPDATE CNVT SET Val = 'Moon' WHERE Category = 'PLNTABB' AND Head = '7'"));
  EXPECT_EQ(fresh.PlanetName(7), QStringLiteral("Moon"));
  EXPECT_EQ(messages_.shown.size(), 1);
}

}  // namespace
