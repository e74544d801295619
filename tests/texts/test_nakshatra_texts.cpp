// SPDX-License-Identifier: GPL-3.0-or-later
// The readings of the birth nakshatra and of the grahas in their quarters, as the build writes
// them into the English text database.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include "texts/SpellCheck.h"
#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/SqlRunner.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/ProgramFixture.h"
#include "texts/NakshatraResultKeys.h"

namespace {

namespace keys = NakshatraResultKeys;

struct Row {
  QString head;
  QString category;
  QString val;
};

class NakshatraTexts : public ::testing::Test {
 protected:
  NakshatraTexts()
      : db_(Database::Open(program_.Copy(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat")))), chart_(settings_, messages_) {
    chart_.setTextDB(&db_);
    QSqlQuery q = db_.Execute(QStringLiteral("SELECT Head, Category, Val FROM Nakshatra"));
    while (SqlRunner::NextRow(q)) rows_.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
  }

  ProgramFixture program_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  Database db_;
  clsPlanets chart_;
  std::vector<Row> rows_;
};

QString Key(const QString& head, const QString& category) { return head + u'|' + category; }

TEST(NakshatraResultKeys, FollowThePageNumberingAndTheBodyAbbreviations) {
  EXPECT_EQ(keys::Category(1), "ASHWINI");
  EXPECT_EQ(keys::Category(21), "UTTARASHADA");
  EXPECT_EQ(keys::Category(keys::kAbhijit), "ABHIJIT");
  EXPECT_EQ(keys::Category(23), "SHRAVANA");
  EXPECT_EQ(keys::Category(28), "REVATI");
  for (const int outside : {0, -1, 29}) EXPECT_TRUE(keys::Category(outside).isEmpty()) << outside;

  MemorySettingsStore settings;
  RecordingMessageSink messages;
  const clsPlanets chart(settings, messages);
  for (int body = 1; body <= keys::kGrahas; ++body) EXPECT_EQ(keys::GrahaAbbreviation(body), chart.PlanetNameEng(body));
  EXPECT_TRUE(keys::GrahaAbbreviation(0).isEmpty());
  EXPECT_TRUE(keys::GrahaAbbreviation(10).isEmpty());

  const QStringList heads = keys::AllHeads();
  EXPECT_EQ(heads.size(), 46);
  EXPECT_EQ(QSet<QString>(heads.begin(), heads.end()).size(), 46);
  EXPECT_TRUE(heads.contains("MALEGEN"));
  EXPECT_TRUE(heads.contains("FEMHEALTH"));
  EXPECT_TRUE(heads.contains("Ket4"));
  // Every sex but 1 reads the woman's texts.
  EXPECT_EQ(keys::BirthHead(1, "GEN"), "MALEGEN");
  for (const int sex : {2, 0, 3}) EXPECT_EQ(keys::BirthHead(sex, "PHYS"), "FEMPHYS") << sex;
}

TEST_F(NakshatraTexts, HoldEveryKeyOfTheGridOnceAndNothingElse) {
  QHash<QString, int> stored;
  for (const Row& row : rows_) ++stored[Key(row.head, row.category)];
  int expected = 0;
  for (int n = 1; n <= keys::kNakshatras; ++n) {
    for (const QString& head : keys::AllHeads()) {
      ++expected;
      const QString key = Key(head, keys::Category(n));
      EXPECT_EQ(stored.value(key), 1) << key.toStdString();
      // The page asks in whatever case; the lookup must not mind.
      EXPECT_FALSE(chart_.GetHeadValue(8, head.toLower(), keys::Category(n).toLower()).ToText().isEmpty())
          << key.toStdString();
    }
  }
  EXPECT_EQ(static_cast<int>(rows_.size()), expected);
  EXPECT_TRUE(messages_.shown.isEmpty());
}

// The page titles of the birth nakshatra spell each star as every other page names it.
TEST_F(NakshatraTexts, TitlesSpellTheStarsAsTheNamesDo) {
  for (int n = 1; n <= keys::kNakshatras; ++n) {
    const QString category = keys::Category(n);
    if (category == QLatin1String("ABHIJIT")) continue;  // no star of the 27 names
    const int star = n < 22 ? n : n - 1;
    EXPECT_EQ(chart_.GetTextBetween(QStringLiteral("CNVT"), category, "NakFal").ToText(), chart_.GetNakshatraName(star))
        << category.toStdString();
  }
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(NakshatraTexts, AreFilledInAndAllDifferent) {
  static const QRegularExpression placeholder(QStringLiteral("\\b(todo|tbd|xxx|lorem|fixme)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
  QHash<QString, QString> seen;
  for (const Row& row : rows_) {
    const std::string key = Key(row.head, row.category).toStdString();
    EXPECT_FALSE(row.val.trimmed().isEmpty()) << key;
    EXPECT_FALSE(placeholder.match(row.val).hasMatch()) << key;
    EXPECT_FALSE(row.val.contains(u'\t') || row.val.contains(u'\n') || row.val.contains(u'\r')) << key;
    const QString earlier = seen.value(row.val);
    EXPECT_TRUE(earlier.isEmpty()) << key << " repeats " << earlier.toStdString();
    seen.insert(row.val, Key(row.head, row.category));
  }
}

TEST_F(NakshatraTexts, SpellOnlyKnownWordsAndTheListedSanskritOnes) {
  QStringList texts;
  for (const Row& row : rows_) texts << row.val;
  const QStringList unknown = UnknownWords(texts, QStringLiteral(VANTREL_DATA_DIR "/english/Nakshatra.allow.txt"));
  EXPECT_TRUE(unknown.isEmpty()) << unknown.join(u' ').toStdString();
}

}  // namespace
