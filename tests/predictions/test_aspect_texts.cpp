// SPDX-License-Identifier: GPL-3.0-or-later
// The aspect result texts of the built English database against every key the results page
// can ask for.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "predictions/ConjunctionAspects.h"
#include "support/ProgramFixture.h"
#include "support/RepeatedWording.h"
#include "texts/SpellCheck.h"

namespace {

class AspectTexts : public ::testing::Test {
 protected:
  AspectTexts()
      : db_(Database::Open(program_.Copy(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat")))), chart_(settings_, messages_) {
    chart_.setTextDB(&db_);
  }

  // Every row of table ASP, as Head and Val.
  QList<std::pair<QString, QVariant>> Rows() const {
    QList<std::pair<QString, QVariant>> rows;
    Recordset rs = db_.OpenQuery(QStringLiteral("SELECT Head, Val FROM ASP ORDER BY rowid"));
    for (; !rs.Eof(); rs.MoveNext()) {
      rows.append({rs.Field(QStringLiteral("Head")).toString(), rs.Field(QStringLiteral("Val"))});
    }
    return rows;
  }

  ProgramFixture program_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  Database db_;
  clsPlanets chart_;
};

TEST_F(AspectTexts, EveryKeyHasOneLineOfTextAndEveryRowIsAKey) {
  const QStringList keys = ConjunctionAspects::AllResultKeys(chart_);
  ASSERT_EQ(keys.size(), 385);
  for (const QString& key : keys) {
    const TextValue value = chart_.GetHeadValue(5, key, QString());
    const QString text = value.ToText();
    EXPECT_FALSE(value.IsNull()) << key.toStdString();
    EXPECT_FALSE(text.trimmed().isEmpty()) << key.toStdString();
    EXPECT_FALSE(text.contains(u'\n') || text.contains(u'\r') || text.contains(u'\t')) << key.toStdString();
  }
  // The headings name each aspect in the language's word.
  for (const char* code : ConjunctionAspects::kResultCodes) {
    EXPECT_FALSE(chart_.GetHeadValue(1, code, "Aspects").ToText().isEmpty()) << code;
  }
  EXPECT_TRUE(messages_.shown.isEmpty());

  const QSet<QString> known(keys.begin(), keys.end());
  QSet<QString> seen;
  for (const auto& [head, val] : Rows()) {
    EXPECT_TRUE(known.contains(head)) << "not a key: " << head.toStdString();
    EXPECT_FALSE(seen.contains(head)) << "filed twice: " << head.toStdString();
    seen.insert(head);
  }
}

TEST_F(AspectTexts, TextsAreShortWholeAndTheirOwn) {
  static const QRegularExpression sentenceEnd(QStringLiteral("[.!?](\\s|$)"));
  // The heading already names both bodies; the texts speak of tendencies, not fates.
  static const QRegularExpression bodies(
      QStringLiteral("\\b(Sun|Mercury|Venus|Mars|Jupiter|Saturn|Moon|Rahu|Ketu|Uranus|Neptune|Pluto)\\b"));
  static const QRegularExpression forbidden(
      QStringLiteral("\\b(death|die|dies|dying|illness|disease|fatal|will surely|certainly)\\b|\\b(19|20)\\d\\d\\b"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression yoga(QStringLiteral("\\byogas?\\b|kesari|keshari|elephant"),
                                       QRegularExpression::CaseInsensitiveOption);
  QSet<QString> said;
  QStringList all;
  for (const auto& [head, val] : Rows()) {
    const QString text = val.toString();
    const std::string shown = head.toStdString();
    EXPECT_EQ(text, text.trimmed()) << shown;
    EXPECT_TRUE(text.endsWith(u'.')) << shown;
    const qsizetype sentences = text.count(sentenceEnd);
    EXPECT_GE(sentences, 1) << shown;
    EXPECT_LE(sentences, 4) << shown;
    EXPECT_FALSE(text.contains(bodies)) << shown;
    EXPECT_FALSE(text.contains(forbidden)) << shown;
    // A row is chosen by the angle in degrees, a yoga by signs: the Yogas page alone names yogas.
    EXPECT_FALSE(text.contains(yoga)) << shown;
    EXPECT_FALSE(said.contains(text)) << "said twice: " << shown;
    said.insert(text);
    all << text;
  }
  EXPECT_EQ(all.size(), 385);
  // Any rows may meet on one results page.
  const QStringList repeated = RepeatedWording::Findings(all);
  EXPECT_TRUE(repeated.isEmpty()) << repeated.join(u'\n').toStdString();
  const QStringList unknown = UnknownWords(all, QStringLiteral(VANTREL_DATA_DIR "/english/ASP.allow.txt"));
  EXPECT_TRUE(unknown.isEmpty()) << unknown.join(u' ').toStdString();
}

}  // namespace
