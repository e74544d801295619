// SPDX-License-Identifier: GPL-3.0-or-later
// The yoga headings and result texts of the English text database against the keys the yoga
// engines report from: a row for every key, and no row that no engine can ask for.
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>
#include <QStringList>
#include <span>

#include "platform/Database.h"
#include "support/ProgramFixture.h"
#include "yogas/AshtakYogas.h"
#include "yogas/DhanaYogas.h"
#include "yogas/MainYogas.h"
#include "yogas/YogaFacts.h"
#include "yogas/YogaTestCharts.h"
#include "yogas/clsYoga.h"

namespace {

using CheckYogas::YogaKeys;

// Every key pair of every engine, in the order the engines run.
QList<YogaKeys> AllPairs() {
  QList<YogaKeys> pairs;
  for (std::span<const YogaKeys> table : {std::span<const YogaKeys>(CheckYogas::kAshtakYogaKeys),
                                          std::span<const YogaKeys>(CheckYogas::kMainYogaKeys),
                                          std::span<const YogaKeys>(CheckYogas::kDhanaYogaKeys),
                                          std::span<const YogaKeys>(clsYoga::kReportedKeys)}) {
    for (const YogaKeys& keys : table) pairs.append(keys);
  }
  return pairs;
}

// The distinct heading keys, or text keys, in the order the engines run.
QStringList Keys(const char* YogaKeys::*which) {
  QStringList keys;
  for (const YogaKeys& pair : AllPairs()) {
    const QString key = QString::fromLatin1(pair.*which);
    if (!keys.contains(key)) keys << key;
  }
  return keys;
}

// The lookup ignores letter case, so a row matches its key only when spelled exactly as the
// key, and keys that differ only by case would share one row. Each key needs a text of one
// line (the page adds its own line ends), and every row must be some key.
void ExpectOneRowPerKey(const QStringList& keys, const QMap<QString, QString>& rows) {
  QSet<QString> folded;
  for (const QString& key : keys) {
    EXPECT_FALSE(folded.contains(key.toLower())) << "two keys spelled " << key.toStdString();
    folded.insert(key.toLower());
  }
  for (const QString& key : keys) {
    ASSERT_TRUE(rows.contains(key)) << "no row for " << key.toStdString();
    const QString text = rows.value(key);
    EXPECT_FALSE(text.trimmed().isEmpty()) << key.toStdString();
    EXPECT_FALSE(text.startsWith(u'<')) << key.toStdString() << " " << text.toStdString();
    EXPECT_FALSE(text.contains(u'\n') || text.contains(u'\r')) << key.toStdString();
  }
  for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
    EXPECT_TRUE(keys.contains(row.key())) << "no engine reports " << row.key().toStdString();
  }
}

class YogaTexts : public ::testing::Test {
 protected:
  YogaTexts() : db_(Database::Open(program_.Copy(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat")))) {}

  // Head to Val, with the Head's case as stored; a null Val reads as "<null>" and a Head
  // stored twice as "<twice>".
  QMap<QString, QString> Rows(const QString& table) const {
    QMap<QString, QString> rows;
    Recordset rs = db_.OpenQuery(QStringLiteral("SELECT Head, Val FROM %1").arg(table));
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString head = rs.Field(QStringLiteral("Head")).toString();
      const QVariant val = rs.Field(QStringLiteral("Val"));
      rows.insert(head, rows.contains(head) ? QStringLiteral("<twice>")
                        : val.isNull()      ? QStringLiteral("<null>")
                                            : val.toString());
    }
    return rows;
  }

  ProgramFixture program_;
  Database db_;
};

TEST_F(YogaTexts, EveryHeadingKeyHasItsOwnHeadingAndNoRowIsLeftOver) {
  const QStringList keys = Keys(&YogaKeys::heading);
  EXPECT_EQ(keys.size(), 123);
  const QMap<QString, QString> rows = Rows(QStringLiteral("YOGNAME"));
  ExpectOneRowPerKey(keys, rows);
  for (const QString& key : keys) EXPECT_LE(rows.value(key).size(), 40) << key.toStdString();

  // Yogas that can stand on one page are told apart by their headings, the two readings of
  // Brahma among them.
  QMap<QString, QString> keyOfHeading;
  for (const QString& key : keys) {
    const QString heading = rows.value(key);
    const QString other = keyOfHeading.value(heading);
    EXPECT_TRUE(other.isEmpty()) << key.toStdString() << " and " << other.toStdString();
    keyOfHeading.insert(heading, key);
  }
}

TEST_F(YogaTexts, EveryTextKeyHasItsOwnTextAndNoRowIsLeftOver) {
  const QStringList keys = Keys(&YogaKeys::text);
  EXPECT_EQ(keys.size(), 136);
  const QMap<QString, QString> rows = Rows(QStringLiteral("YOGAS"));
  ExpectOneRowPerKey(keys, rows);

  // The two Brahma rules stand together on a page, and a text copied onto a second key would
  // say the wrong thing about one of them.
  QMap<QString, QString> keyOfText;
  for (const QString& key : keys) {
    const QString text = rows.value(key);
    EXPECT_FALSE(keyOfText.contains(text)) << key.toStdString() << " and " << keyOfText.value(text).toStdString();
    keyOfText.insert(text, key);
  }
}

// A chart that meets only the weakest form of a rule gets a text that claims no stronger one:
// Bandhu Pujya also holds for Jupiter in the 8th, so its text may not call Jupiter well placed.
TEST_F(YogaTexts, BandhuPujyaWithJupiterInTheEighthIsNotToldItIsWellPlaced) {
  // Aries rising, Jupiter in Scorpio, Mercury away from the Lagna (no first form).
  ChartFixture fixture;
  const clsPlanets& chart = fixture.Cast(yogatest::BySign({1, 5, 6, 7, 10, 8, 11, 3, 2, 8}));
  CheckYogas::ChartFacts facts;
  QString marker;
  CheckYogas::RecordingYogaSink mainRules;
  CheckYogas::CheckMainYogas(chart, facts, marker, mainRules);
  CheckYogas::RecordingYogaSink wealth;
  CheckYogas::CheckDhanaYogas(chart, facts, wealth);
  ASSERT_TRUE(yogatest::Headings(wealth).contains(QStringLiteral("BandhuPujya")));

  const QString text = Rows(QStringLiteral("YOGAS")).value(QStringLiteral("BandhuPujya"));
  EXPECT_TRUE(text.contains(QStringLiteral("8th"))) << text.toStdString();
  for (const char* claim : {"well placed", "strong", "exalted"}) {
    EXPECT_FALSE(text.contains(QLatin1String(claim), Qt::CaseInsensitive)) << claim << ": " << text.toStdString();
  }
}

// A reader checks his chart against the text, so the text names the test the rule makes, also
// where it is easy to leave out, and none that the rule no longer makes.
TEST_F(YogaTexts, TextsNameTheTestsTheirRulesMake) {
  const struct {
    const char* key;
    const char* names;
    const char* notNames;
  } cases[] = {
      {"SunaphaYoga", "2nd sign from the Moon", "12th"},
      {"AnaphaYoga", "12th sign from the Moon", "2nd"},
      {"SubhavasiYoga", "12th sign from the Sun", "11th"},
      {"Amala", "10th house from the Lagna or in the 10th sign from the Moon", "4th"},
      {"BhagyaYoga", "Jupiter", "Uranus"},
      {"MahaYoga", "the 10th and 11th among them", nullptr},
      {"Ayatna", "the lord of the 2nd in the Lagna", nullptr},
      {"NabhiYoga", "no more than 180 degrees", nullptr},
      {"Garuda", "no more than 180 degrees", nullptr},
      {"GuruchandalaYoga", "Rahu in Sagittarius or Pisces", nullptr},
      {"RajaYoga86", "Gemini, Leo, Scorpio or Sagittarius", nullptr},
      {"Kulpamsala", "(D2)", nullptr},
      {"Kulpamsala", "(D10)", nullptr},
      // The second Brahma reading adds to the first instead of repeating its condition.
      {"BrahmaYoga", "second", "4th, 10th or 11th"},
  };
  const QMap<QString, QString> rows = Rows(QStringLiteral("YOGAS"));
  for (const auto& c : cases) {
    const QString text = rows.value(QLatin1String(c.key));
    EXPECT_TRUE(text.contains(QLatin1String(c.names))) << c.key << ": " << text.toStdString();
    if (c.notNames) {
      EXPECT_FALSE(text.contains(QLatin1String(c.notNames))) << c.key << ": " << text.toStdString();
    }
  }
}

}  // namespace
