// SPDX-License-Identifier: GPL-3.0-or-later
// The prediction texts (table FORTUNE) as the build writes them into the English text
// database, walked against the keys the General Predictions page and its findings can ask
// for: a text for every key, no row that nothing asks for, and texts that join as the
// readings run them together.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "predictions/EducationReading.h"
#include "predictions/GeneralPredictions.h"
#include "predictions/GeneralReadings.h"
#include "predictions/HealthReading.h"
#include "support/ProgramFixture.h"
#include "texts/SpellCheck.h"

namespace {

class FortuneTexts : public ::testing::Test {
 protected:
  FortuneTexts() : db_(Database::Open(program_.Copy(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat")))), chart_(settings_, messages_) {
    chart_.setTextDB(&db_);
  }

  // The keys the page looks up itself and those of its health and education readings.
  QList<FortuneKey> PageKeys() {
    return GeneralPredictions::Keys(chart_) + HealthReading::Keys(chart_) + EducationReading::Keys();
  }

  QList<FortuneKey> AllRows() const {
    QList<FortuneKey> rows;
    Recordset rs = db_.OpenQuery(QStringLiteral("SELECT Head, Category FROM FORTUNE ORDER BY rowid"));
    for (; !rs.Eof(); rs.MoveNext()) {
      rows.append({rs.Field(QStringLiteral("Head")).toString(), rs.Field(QStringLiteral("Category")).toString()});
    }
    return rows;
  }

  QString Text(const FortuneKey& key) { return chart_.GetHeadValue(6, key.head, key.category).ToText(); }

  ProgramFixture program_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  Database db_;
  clsPlanets chart_;
};

std::string Name(const FortuneKey& key) { return (key.category + u'/' + key.head).toStdString(); }

TEST_F(FortuneTexts, EveryKeyHasOneTextAndEveryRowIsAskedFor) {
  const QList<FortuneKey> page = PageKeys();
  const QList<FortuneKey> findings = GeneralReadings::Keys();
  EXPECT_EQ(page.size(), 182);
  EXPECT_EQ(findings.size(), 91);
  QSet<QString> asked;
  const QString count = QStringLiteral("SELECT COUNT(*) FROM FORTUNE WHERE Head = ? AND Category = ?");
  for (const FortuneKey& key : page + findings) {
    const QString folded = (key.category + u'/' + key.head).toLower();
    EXPECT_FALSE(asked.contains(folded)) << "asked twice: " << Name(key);
    asked.insert(folded);
    EXPECT_EQ(db_.FirstValue(count, {key.head, key.category})->toInt(), 1) << Name(key);
    const TextValue value = chart_.GetHeadValue(6, key.head, key.category);
    ASSERT_TRUE(value.IsText()) << Name(key);
    EXPECT_FALSE(value.ToText().trimmed().isEmpty()) << Name(key);
  }
  EXPECT_TRUE(messages_.shown.isEmpty());
  for (const FortuneKey& row : AllRows()) {
    EXPECT_TRUE(asked.contains((row.category + u'/' + row.head).toLower())) << "nothing asks for " << Name(row);
  }
}

TEST_F(FortuneTexts, TheHealthSignIsNamedAsTheWesternSunSignOfTheBirthDate) {
  // The report's own Sun is sidereal; the health paragraph reads the Western sign from the
  // calendar's dates, as page 1 labels it, and must say so before a reader takes it for the
  // sidereal one. Near a sign's first day the Sun may still stand in the sign before it, so
  // the text never calls the sign the Sun's place in the tropical zodiac.
  for (int sign = 1; sign <= 12; ++sign) {
    const QString name = chart_.SunSignEngByNumber(sign);
    const QString text = Text({name, HealthReading::kSunSignCategory});
    const QString opening = text.section(QStringLiteral(". "), 0, 0);
    EXPECT_TRUE(opening.contains(QStringLiteral("Western")) && opening.contains(name) &&
                (opening.contains(QStringLiteral("date")) || opening.contains(QStringLiteral("birthday"))))
        << name.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("tropical"), Qt::CaseInsensitive)) << name.toStdString();
  }
}

TEST_F(FortuneTexts, PiecesThatRunOnEndInOneSpace) {
  // The health pieces written without line ends of their own, and the travel text that
  // follows another directly.
  auto runsOn = [](const FortuneKey& key) {
    if (key.category == HealthReading::kSunSignCategory) return true;
    if (key.category != HealthReading::kCategory) return false;
    return key.head == "MOONN" || key.head == "SUNN" || key.head.startsWith("SUN") || key.head.startsWith("SIGN");
  };
  for (const FortuneKey& key : PageKeys() + GeneralReadings::Keys()) {
    const QString text = Text(key);
    if (runsOn(key)) {
      EXPECT_TRUE(text.endsWith(u' ') && !text.endsWith(QStringLiteral("  "))) << Name(key);
      EXPECT_EQ(text.trimmed(), text.chopped(1)) << Name(key);
    } else if (key.head == "SUCC+FIXED") {
      EXPECT_TRUE(text.startsWith(u' ') && text.mid(1) == text.trimmed()) << Name(key);
    } else {
      EXPECT_EQ(text, text.trimmed()) << Name(key);
    }
  }
}

// The travel readings count the twelve bodies, Uranus, Neptune and Pluto among them: a reader
// counting the nine grahas alone must not find "five or more" or "most" untrue.
TEST_F(FortuneTexts, TheTravelTextsNameTheTwelveBodiesTheyCount) {
  int travel = 0;
  for (const FortuneKey& key : GeneralReadings::Keys()) {
    if (key.category != GeneralReadings::kTravel) continue;
    ++travel;
    const QString text = Text(key);
    EXPECT_TRUE(text.contains(QStringLiteral("twelve")) && text.contains(QStringLiteral("nine grahas")) &&
                text.contains(QStringLiteral("Uranus, Neptune and Pluto")))
        << Name(key) << ": " << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("planets"))) << Name(key);
  }
  EXPECT_EQ(travel, 4);
}

TEST_F(FortuneTexts, TextsAreShortWholeSentencesInOurOwnSpelling) {
  static const QRegularExpression placeholder(
      QStringLiteral("\\b(TODO|TBD|FIXME|XXX|lorem|ipsum)\\b|\\.\\.\\.|\\?\\?|[<>{}\\[\\]\\\\]"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression sentenceEnd(QStringLiteral("[.!?](\\s|$)"));
  QStringList texts;
  QSet<QString> seen;
  for (const FortuneKey& key : PageKeys() + GeneralReadings::Keys()) {
    const QString text = Text(key).trimmed();
    EXPECT_FALSE(text.contains(placeholder)) << Name(key);
    EXPECT_TRUE(text.endsWith(u'.')) << Name(key);
    const qsizetype sentences = text.count(sentenceEnd);
    EXPECT_TRUE(sentences >= 1 && sentences <= 4) << Name(key) << " " << sentences;
    EXPECT_FALSE(seen.contains(text)) << "said twice: " << Name(key);
    seen.insert(text);
    texts << text;
  }
  EXPECT_EQ(UnknownWords(texts, QStringLiteral(VANTREL_DATA_DIR "/english/FORTUNE.allow.txt")), QStringList());
}

}  // namespace
