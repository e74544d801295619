// SPDX-License-Identifier: GPL-3.0-or-later
// The result texts of table "Bhava" as the build writes them into the English text database:
// every key the sign and house result pages can ask for, each with a text of its own.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "texts/SpellCheck.h"
#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/ProgramFixture.h"
#include "texts/BhavaResultKeys.h"

namespace {

struct Key {
  QString head;
  QString category;
};

// The four grids: the Lagna by sign, the bodies by sign, the lords by house, the bodies by house.
QList<Key> AllKeys() {
  QList<Key> keys;
  for (int sign = 1; sign <= 12; ++sign) keys.append({QString::number(sign), BhavaResultKeys::kLagnaBySign});
  for (int body = 1; body <= 12; ++body) {
    for (int sign = 1; sign <= 12; ++sign) {
      keys.append({BhavaResultKeys::BodyInSignHead(body, sign), BhavaResultKeys::kBodyBySign});
    }
  }
  for (int house = 1; house <= 12; ++house) {
    for (int where = 1; where <= 12; ++where) {
      keys.append({QString::number(where), BhavaResultKeys::LordInHouseCategory(house)});
    }
    for (int body = 1; body <= 12; ++body) {
      keys.append({BhavaResultKeys::BodyAbbreviation(body), BhavaResultKeys::PlanetInHouseCategory(house)});
    }
  }
  return keys;
}

class BhavaTexts : public ::testing::Test {
 protected:
  BhavaTexts()
      : db_(Database::Open(program_.Copy(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat")))), chart_(settings_, messages_) {
    chart_.setTextDB(&db_);
  }

  QStringList AllVals() const {
    QStringList vals;
    Recordset rs = db_.OpenQuery(QStringLiteral("SELECT Val FROM Bhava ORDER BY rowid"));
    for (; !rs.Eof(); rs.MoveNext()) vals << rs.Field(QStringLiteral("Val")).toString();
    return vals;
  }

  ProgramFixture program_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  Database db_;
  clsPlanets chart_;
};

TEST(BhavaResultKeys, AbbreviationsAreTheEnglishBodyNamesAndRangesEndAtTwelve) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  const clsPlanets chart(settings, messages);
  for (int body = 1; body <= 12; ++body) EXPECT_EQ(BhavaResultKeys::BodyAbbreviation(body), chart.PlanetNameEng(body));
  EXPECT_EQ(BhavaResultKeys::BodyInSignHead(7, 12), QStringLiteral("Moon12"));
  EXPECT_EQ(BhavaResultKeys::LordInHouseCategory(3), QStringLiteral("3rdLordInHouse"));
  EXPECT_EQ(BhavaResultKeys::PlanetInHouseCategory(10), QStringLiteral("Planetin10th"));
  for (int outside : {0, 13, -1}) {
    EXPECT_TRUE(BhavaResultKeys::BodyAbbreviation(outside).isEmpty()) << outside;
    EXPECT_TRUE(BhavaResultKeys::BodyInSignHead(1, outside).isEmpty()) << outside;
    EXPECT_TRUE(BhavaResultKeys::BodyInSignHead(outside, 1).isEmpty()) << outside;
    EXPECT_TRUE(BhavaResultKeys::LordInHouseCategory(outside).isEmpty()) << outside;
    EXPECT_TRUE(BhavaResultKeys::PlanetInHouseCategory(outside).isEmpty()) << outside;
  }
}

TEST_F(BhavaTexts, EveryKeyHasExactlyOneRowThatTheLookupFindsInAnyCase) {
  const QList<Key> keys = AllKeys();
  ASSERT_EQ(keys.size(), 444);
  const QString count = QStringLiteral("SELECT COUNT(*) FROM Bhava WHERE Head = ? AND Category = ?");
  for (const Key& k : keys) {
    EXPECT_EQ(db_.FirstValue(count, {k.head, k.category})->toInt(), 1) << k.head.toStdString() << " "
                                                                          << k.category.toStdString();
    const QString text = chart_.GetHeadValue(9, k.head, k.category).ToText();
    EXPECT_FALSE(text.isEmpty()) << k.head.toStdString() << " " << k.category.toStdString();
    EXPECT_EQ(chart_.GetHeadValue(9, k.head.toUpper(), k.category.toLower()).ToText(), text);
  }
  EXPECT_EQ(db_.FirstValue(QStringLiteral("SELECT COUNT(*) FROM Bhava"))->toInt(), 444) << "rows beyond the grids";
  EXPECT_EQ(chart_.GetHeadValue(9, "Sun", "PlanetIn5th"), chart_.GetHeadValue(9, "Sun", "Planetin5th"));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(BhavaTexts, EveryTextIsWholeAndOwnsItsWording) {
  static const QRegularExpression placeholder(
      QStringLiteral("\\b(TODO|TBD|FIXME|XXX|lorem|ipsum)\\b|\\.\\.\\.|\\?\\?|[<>{}\\[\\]\\\\]"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression words(QStringLiteral("[A-Za-z'\\-]+"));
  QSet<QString> seen;
  for (const QString& val : AllVals()) {
    const std::string shown = val.left(60).toStdString();
    EXPECT_EQ(val, val.trimmed()) << shown;
    EXPECT_FALSE(val.contains(placeholder)) << shown;
    EXPECT_FALSE(val.contains(u'\t') || val.contains(u'\n') || val.contains(u'\r')) << shown;
    EXPECT_TRUE(val.endsWith(u'.')) << shown;
    int count = 0;
    for (auto it = words.globalMatch(val); it.hasNext(); it.next()) ++count;
    EXPECT_GE(count, 40) << shown;
    EXPECT_LE(count, 120) << shown;
    EXPECT_FALSE(seen.contains(val.toLower())) << "said twice: " << shown;
    seen.insert(val.toLower());
  }
}

// Sanskrit terms the texts rightly use, each explained where it appears, are listed beside the
// table's source.
TEST_F(BhavaTexts, TheSpellingCheckerKnowsEveryWord) {
  const QStringList unknown = UnknownWords(AllVals(), QStringLiteral(VANTREL_DATA_DIR "/english/Bhava.allow.txt"));
  EXPECT_TRUE(unknown.isEmpty()) << unknown.join(u' ').toStdString();
}

}  // namespace
