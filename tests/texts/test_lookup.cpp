// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"

namespace {

class TextLookup : public ::testing::Test {
 protected:
  TextLookup() : db_(Database::InMemory()), chart_(settings_, messages_) {
    db_.Execute(QStringLiteral("CREATE TABLE CNVT (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT)"));
    const QVariantList rows[] = {
        {QStringLiteral("Sun"), QStringLiteral("Gen"), QStringLiteral("Sun")},
        {QStringLiteral("5"), QStringLiteral("Rashi"), QStringLiteral("Leo")},
        {QStringLiteral("5"), QStringLiteral("Other"), QStringLiteral("Five")},
        {QStringLiteral("5"), QStringLiteral("Rashi"), QStringLiteral("Second Leo")},
        {QStringLiteral("7.5"), QStringLiteral("Gen"), QStringLiteral("Seven and a half")},
        {QStringLiteral("True"), QStringLiteral("Gen"), QStringLiteral("Yes")},
        {QStringLiteral("Blank"), QStringLiteral("Gen"), QVariant(QMetaType(QMetaType::QString))},
        {QStringLiteral("it's"), QStringLiteral("Gen"), QStringLiteral("quoted")},
    };
    for (const auto& row : rows) db_.Execute(QStringLiteral("INSERT INTO CNVT VALUES (?, ?, ?)"), row);
    chart_.setTextDB(&db_);
  }

  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  Database db_;
  clsPlanets chart_;
};

TEST_F(TextLookup, FindsByHeadAndCategoryIgnoringCase) {
  EXPECT_EQ(chart_.GetHeadValue(1, 5, "Rashi"), TextValue::Text(QStringLiteral("Leo")));  // first stored wins
  EXPECT_EQ(chart_.GetHeadValue(1, "sun", "GEN"), TextValue::Text(QStringLiteral("Sun")));
  EXPECT_EQ(chart_.GetHeadValue(1, 7.5, "Gen"), TextValue::Text(QStringLiteral("Seven and a half")));
  EXPECT_EQ(chart_.GetHeadValue(1, true, "Gen"), TextValue::Text(QStringLiteral("Yes")));
  EXPECT_EQ(chart_.GetTextBetween(QStringLiteral("cnvt"), "it's", "Gen").ToText(), QStringLiteral("quoted"));
  // No category: the first row of that head in any category.
  EXPECT_EQ(chart_.GetHeadValue(1, 5, ""), TextValue::Text(QStringLiteral("Leo")));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(TextLookup, MissingRowTellsTheUserEveryTime) {
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(chart_.GetHeadValue(1, "Moon", "Gen").IsEmpty());
  ASSERT_EQ(messages_.shown.size(), 3);
  EXPECT_EQ(messages_.shown[0].text, QStringLiteral("Item Not Found 'Moon' in  'Gen'"));
  EXPECT_EQ(messages_.shown[0].icon, MessageSink::Icon::None);
  EXPECT_EQ(messages_.shown[0].buttons, MessageSink::Buttons::Ok);
  EXPECT_TRUE(messages_.shown[0].title.isEmpty());  // the application's title
}

TEST_F(TextLookup, NullTextReadsAsEmptyAndOtherModesAreSilent) {
  const TextValue blank = chart_.GetHeadValue(1, "Blank", "Gen");
  EXPECT_TRUE(blank.IsEmpty());
  EXPECT_EQ(blank.ToText(), QString());
  EXPECT_TRUE(chart_.GetHeadValue(0, "Sun", "Gen").IsEmpty());
  EXPECT_TRUE(chart_.GetHeadValue(13, "Sun", "Gen").IsEmpty());
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_THROW(TextValue::Null().ToText(), ConversionError);
}

TEST_F(TextLookup, UnknownTableOrNoDatabaseIsAnError) {
  EXPECT_THROW(chart_.GetTextBetween(QStringLiteral("CNVT; DROP TABLE CNVT"), "Sun", ""), DatabaseError);
  clsPlanets bare(settings_, messages_);
  EXPECT_THROW(bare.GetHeadValue(1, "Sun", "Gen"), DatabaseError);
}

}  // namespace

namespace {

TEST_F(TextLookup, SmallNameAndNumberMembers) {
  db_.Execute(QStringLiteral("INSERT INTO CNVT VALUES ('12', 'Rashi', 'Pisces'), ('9', 'EngMonth', 'September')"));
  EXPECT_EQ(chart_.ConvertToDegNoVal(359.9), QStringLiteral("Pisces"));
  db_.Execute(QStringLiteral("DELETE FROM CNVT WHERE Category = 'Rashi'"));
  EXPECT_EQ(chart_.ConvertToDegNoVal(359.9), QStringLiteral("Pisces"));  // read once per chart
  EXPECT_EQ(chart_.ConvertToDegNoVal(360), QString());                   // sign 13 does not exist
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].text, QStringLiteral("Item Not Found '13' in  'Rashi'"));

  EXPECT_EQ(chart_.GetMonthNameByNumEng(9), QStringLiteral("September"));
  EXPECT_EQ(chart_.GetMonthNameByNumEng(0), QString());
  EXPECT_EQ(chart_.GetMonthNameByNumEng(13), QString());
  EXPECT_EQ(messages_.shown.size(), 1);

  EXPECT_EQ(chart_.PlanetNameEng(0), QStringLiteral("Asc"));
  EXPECT_EQ(chart_.PlanetNameEng(7), QStringLiteral("Moon"));
  EXPECT_EQ(chart_.PlanetNameEng(12), QStringLiteral("Plu"));
  EXPECT_EQ(chart_.PlanetNameEng(13), QString());

  const struct { double in, out; } signs[] = {{0, 0}, {0.1, 1}, {30, 1}, {30.1, 2}, {360, 12}};
  for (const auto& c : signs) EXPECT_DOUBLE_EQ(chart_.ConvertRashiNum(c.in), c.out) << c.in;
  EXPECT_NEAR(chart_.MinToDec(5.30), 5.5, 1e-12);
  EXPECT_NEAR(chart_.MinToDec(12.45), 12.75, 1e-12);
  EXPECT_NEAR(chart_.MinToDec(6.05), 6.083333333333333, 1e-12);
  EXPECT_NEAR(chart_.MinToDec(-1.30), -1.5, 1e-12);
}

}  // namespace
