// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLocale>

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
  EXPECT_EQ(messages_.shown[0].text.section(u'\n', 0, 0), QStringLiteral("Item Not Found 'Moon' in 'Gen'"));
  EXPECT_EQ(messages_.shown[0].icon, MessageSink::Icon::None);
  EXPECT_EQ(messages_.shown[0].buttons, MessageSink::Buttons::Ok);
  EXPECT_TRUE(messages_.shown[0].title.isEmpty());  // the application's title
}

TEST_F(TextLookup, NullTextReadsAsEmptyAndIsToldAsDamageOtherModesAreSilent) {
  const TextValue blank = chart_.GetHeadValue(1, "Blank", "Gen");
  EXPECT_TRUE(blank.IsEmpty());
  EXPECT_EQ(blank.ToText(), QString());
  // A message of the table's own kind, so the program shows one per table and report run.
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].kind, QStringLiteral("null|:memory:|CNVT"));
  EXPECT_TRUE(messages_.shown[0].text.startsWith(
      QStringLiteral("Table CNVT of the text database :memory: holds a row without text for 'Blank'.")))
      << messages_.shown[0].text.toStdString();
  messages_.shown.clear();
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
  EXPECT_EQ(messages_.shown[0].text.section(u'\n', 0, 0), QStringLiteral("Item Not Found '13' in 'Rashi'"));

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

namespace {

// A text database holding all twelve tables, for the per-table rules.
class TextTables : public ::testing::Test {
 protected:
  static constexpr const char* kTables[] = {"CNVT", "YOGAS", "VPHALA", "MarMatch", "ASP", "FORTUNE",
                                            "YOGNAME", "Nakshatra", "Bhava", "Muhu", "Daily", "Transits"};

  TextTables() : db_(Database::InMemory()), chart_(settings_, messages_) {
    for (const char* table : kTables) {
      db_.Execute(QStringLiteral("CREATE TABLE %1 (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT)")
                      .arg(QLatin1String(table)));
      Add(table, "Key", "Other", "filed elsewhere");
      Add(table, "Key", "", "filed under no category");
      Add(table, "Null", "", QVariant(QMetaType(QMetaType::QString)));
      Add(table, "O'Brien", "Cat", "quoted");
    }
    chart_.setTextDB(&db_);
  }

  void Add(const char* table, const char* head, const char* category, const QVariant& val) {
    db_.Execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(QLatin1String(table)),
                {QString::fromUtf8(head), QString::fromUtf8(category), val});
  }

  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  Database db_;
  clsPlanets chart_;
};

TEST_F(TextTables, EachModeReadsItsTableWithItsCategoryRule) {
  // What each mode gives for the head "Key" asked with category "Cat" and with "".
  const struct {
    int mode;
    const char* withCat;  // nullptr: not found
    const char* withoutCat;
  } cases[] = {
      {1, nullptr, "filed elsewhere"},  // empty category: the first row of the head
      {2, "filed elsewhere", "filed elsewhere"},  {3, "filed elsewhere", "filed elsewhere"},
      {4, "filed elsewhere", "filed elsewhere"},  {5, "filed elsewhere", "filed elsewhere"},
      {6, nullptr, "filed under no category"},    {7, "filed elsewhere", "filed elsewhere"},
      {8, nullptr, "filed under no category"},    {9, nullptr, "filed under no category"},
      {10, nullptr, "filed under no category"},   {11, nullptr, "filed under no category"},
      {12, "filed elsewhere", "filed elsewhere"},
  };
  for (const auto& c : cases) {
    const TextValue with = chart_.GetHeadValue(c.mode, "key", "Cat");
    EXPECT_EQ(with, c.withCat ? TextValue::Text(QString::fromUtf8(c.withCat)) : TextValue::Empty()) << c.mode;
    EXPECT_EQ(chart_.GetHeadValue(c.mode, "KEY", ""), TextValue::Text(QString::fromUtf8(c.withoutCat))) << c.mode;
    // A head with an apostrophe is only a key like any other.
    EXPECT_EQ(chart_.GetHeadValue(c.mode, "o'brien", "cat").ToText(), QStringLiteral("quoted")) << c.mode;
    // A row without text reads as the empty text in every table, and is told as damage.
    const qsizetype before = messages_.shown.size();
    EXPECT_EQ(chart_.GetHeadValue(c.mode, "Null", "").ToText(), QString()) << c.mode;
    ASSERT_EQ(messages_.shown.size(), before + 1) << c.mode;
    EXPECT_TRUE(messages_.shown.last().kind.startsWith(QStringLiteral("null|"))) << c.mode;
  }
  // Modes 1, 6, 8, 9, 10 and 11 missed "Key" under "Cat"; each of the 12 found a row without text.
  EXPECT_EQ(messages_.shown.size(), 6 + 12);
  EXPECT_EQ(chart_.GetConjText("Key").ToText(), QStringLiteral("filed elsewhere"));
}

TEST_F(TextTables, NotFoundMessagesNameTheHeadAndTheCategoryAskedAndCloseEveryQuote) {
  const struct {
    int mode;
    const char* message;
  } cases[] = {
      {1, "Item Not Found 'Gone' in 'Cat'"},  {2, "Item Not Found 'Gone'"},
      {3, "Item Not Found 'Gone'"},            {4, "Item Not Found 'Gone'"},
      {5, "Item Not Found 'Gone'"},     {6, "Item Not Found 'Gone' in 'Cat'"},
      {7, "Item Not Found 'Gone'"},            {8, "Item Not Found 'Gone' in 'Cat'"},
      {9, "Item Not Found 'Gone' in 'Cat'"},  {10, "Item Not Found 'Gone' in 'Cat'"},
      {11, "Item Not Found 'Gone' in 'Cat'"}, {12, "Item Not Found 'Gone'"},
  };
  for (const auto& c : cases) {
    messages_.shown.clear();
    EXPECT_EQ(chart_.GetHeadValue(c.mode, "Gone", "Cat").ToText(), QString()) << c.mode;
    ASSERT_EQ(messages_.shown.size(), 1) << c.mode;
    const QString& text = messages_.shown[0].text;
    EXPECT_EQ(text.section(u'\n', 0, 0), QString::fromUtf8(c.message)) << c.mode;
    // Plain words: every quote closed, no statement of the database's language.
    EXPECT_EQ(text.count(u'\'') % 2, 0) << text.toStdString();
    for (const char* sql : {"SELECT", "WHERE", "  "}) EXPECT_FALSE(text.contains(QLatin1String(sql))) << text.toStdString();
  }
  messages_.shown.clear();
  EXPECT_EQ(chart_.GetGenText("Gone"), QString());
  EXPECT_EQ(messages_.shown.value(0).text.section(u'\n', 0, 0), QStringLiteral("Item Not Found 'Gone' in 'Gen'"));
}

TEST_F(TextTables, NumbersAreAskedByTheirTextInAnyLocale) {
  Add("CNVT", "7", "Gen", "seven");
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(chart_.GetHeadValue(1, 7, "Gen").ToText(), QStringLiteral("seven"));
  chart_.GetHeadValue(1, 7.5, "Gen");
  chart_.GetHeadValue(1, false, "Gen");
  QLocale::setDefault(before);
  ASSERT_EQ(messages_.shown.size(), 2);
  EXPECT_EQ(messages_.shown[0].text.section(u'\n', 0, 0), QStringLiteral("Item Not Found '7.5' in 'Gen'"));
  EXPECT_EQ(messages_.shown[1].text.section(u'\n', 0, 0), QStringLiteral("Item Not Found 'False' in 'Gen'"));
}

TEST_F(TextTables, BrokenDatabasesAreErrorsExceptForDailyTexts) {
  db_.Execute(QStringLiteral("DROP TABLE Daily"));
  db_.Execute(QStringLiteral("DROP TABLE YOGAS"));
  EXPECT_EQ(chart_.GetHeadValue(11, "Key", ""), TextValue::Empty());
  EXPECT_THROW(chart_.GetHeadValue(2, "Key", ""), DatabaseError);
  // The lost table is named to the user in plain words; the lost daily texts are not.
  ASSERT_EQ(messages_.shown.size(), 1);
  const QString& lost = messages_.shown[0].text;
  EXPECT_TRUE(lost.contains(QStringLiteral("(table YOGAS): the table is missing from the file or the file is damaged.")))
      << lost.toStdString();
  for (const char* sql : {"SELECT", "no such table", " in: "}) EXPECT_FALSE(lost.contains(QLatin1String(sql))) << sql;
  messages_.shown.clear();

  // Without a database: other modes run no query at all.
  clsPlanets bare(settings_, messages_);
  EXPECT_EQ(bare.GetHeadValue(11, "Key", ""), TextValue::Empty());
  EXPECT_EQ(bare.GetHeadValue(0, "Key", ""), TextValue::Empty());
  EXPECT_EQ(bare.GetHeadValue(13, "Key", ""), TextValue::Empty());
  EXPECT_THROW(bare.GetHeadValue(9, "Key", "Cat"), DatabaseError);
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(TextTables, KeptStatementsFollowTheData) {
  // A statement is kept prepared between lookups; rows added or dropped meanwhile count.
  EXPECT_EQ(chart_.GetHeadValue(3, "Late", "").ToText(), QString());
  Add("VPHALA", "Late", "", "arrived");
  EXPECT_EQ(chart_.GetHeadValue(3, "Late", "").ToText(), QStringLiteral("arrived"));
  db_.Execute(QStringLiteral("DELETE FROM VPHALA WHERE Head = 'Late'"));
  EXPECT_EQ(chart_.GetHeadValue(3, "Late", "").ToText(), QString());
  EXPECT_EQ(messages_.shown.size(), 2);
}

}  // namespace
