// SPDX-License-Identifier: GPL-3.0-or-later
// The prediction tables of the built English text database read as written one by one rather
// than as a form letter: a row shares little of its wording with the rest of its table, and no
// whole sentence of any length stands in more than a few rows.
#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "platform/Database.h"
#include "support/ProgramFixture.h"

namespace {

// A four-word run that stands in this many other rows of its table counts as stock wording.
constexpr int kStockRows = 10;
// The mean share of stock runs a table's rows may carry.
constexpr double kMostStockShare = 0.15;
// A sentence of at least this many words may stand in at most kMostRowsOfASentence rows.
constexpr int kLongSentenceWords = 6;
constexpr int kMostRowsOfASentence = 3;

QStringList Words(const QString& text) {
  static const QRegularExpression word(QStringLiteral("[a-z0-9']+"));
  QStringList words;
  const QString folded = text.toLower().replace(QChar(0x2019), u'\'');
  for (auto it = word.globalMatch(folded); it.hasNext();) words << it.next().captured();
  return words;
}

QSet<QString> FourWordRuns(const QString& text) {
  const QStringList words = Words(text);
  QSet<QString> runs;
  for (qsizetype i = 0; i + 4 <= words.size(); ++i) runs.insert(words.mid(i, 4).join(u' '));
  return runs;
}

// The mean, over the rows with at least one run, of the share of a row's distinct four-word runs
// that also stand in kStockRows or more other rows.
double MeanStockShare(const QStringList& rows) {
  QList<QSet<QString>> runsOfRow;
  QHash<QString, int> rowsOfRun;
  for (const QString& row : rows) {
    runsOfRow << FourWordRuns(row);
    for (const QString& run : runsOfRow.last()) ++rowsOfRun[run];
  }
  double sum = 0;
  int counted = 0;
  for (const QSet<QString>& runs : runsOfRow) {
    if (runs.isEmpty()) continue;
    int stock = 0;
    for (const QString& run : runs) stock += rowsOfRun.value(run) - 1 >= kStockRows ? 1 : 0;
    sum += double(stock) / double(runs.size());
    ++counted;
  }
  return counted == 0 ? 0 : sum / counted;
}

// Each sentence of kLongSentenceWords words or more that stands in more than
// kMostRowsOfASentence rows, with the number of its rows.
QStringList SentencesInTooManyRows(const QStringList& rows) {
  static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+"));
  QHash<QString, int> rowsOfSentence;
  for (const QString& row : rows) {
    QSet<QString> sentences;
    for (const QString& sentence : row.split(sentenceEnd, Qt::SkipEmptyParts)) {
      const QStringList words = Words(sentence);
      if (words.size() >= kLongSentenceWords) sentences.insert(words.join(u' '));
    }
    for (const QString& sentence : sentences) ++rowsOfSentence[sentence];
  }
  QStringList found;
  for (auto it = rowsOfSentence.cbegin(); it != rowsOfSentence.cend(); ++it) {
    if (it.value() > kMostRowsOfASentence) found << QStringLiteral("%1 rows: %2").arg(it.value()).arg(it.key());
  }
  found.sort();
  return found;
}

class TextVariety : public ::testing::Test {
 protected:
  TextVariety() : db_(Database::Open(program_.Copy(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat")))) {}

  QStringList Rows(const QString& table) const {
    QStringList rows;
    Recordset rs = db_.OpenQuery(QStringLiteral("SELECT Val FROM %1 WHERE Val IS NOT NULL ORDER BY rowid").arg(table));
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString val = rs.Field(QStringLiteral("Val")).toString();
      if (!val.trimmed().isEmpty()) rows << val;
    }
    return rows;
  }

  ProgramFixture program_;
  Database db_;
};

TEST(TextVarietyMeasures, StockRunsAndRepeatedSentencesAreCountedAsTheyShouldBe) {
  // Twelve rows share one sentence; each also has a sentence of its own.
  QStringList rows;
  for (int n = 0; n < 12; ++n) {
    rows << QStringLiteral("The same long sentence stands in every row. Row number %1 stands alone here.").arg(n);
  }
  // Of a row's eleven runs, the seven that hold no number stand in the eleven other rows; the
  // four across the number stand in none.
  const QSet<QString> runs = FourWordRuns(rows.first());
  EXPECT_TRUE(runs.contains(QStringLiteral("same long sentence stands")));
  EXPECT_TRUE(runs.contains(QStringLiteral("row number 0 stands")));
  const double share = MeanStockShare(rows);
  EXPECT_DOUBLE_EQ(share, 7.0 / 11.0);
  // One row fewer: every shared run now stands in ten other rows, still stock; two fewer, not.
  EXPECT_DOUBLE_EQ(MeanStockShare(rows.mid(0, 11)), share);
  EXPECT_DOUBLE_EQ(MeanStockShare(rows.mid(0, 10)), 0.0);
  EXPECT_EQ(SentencesInTooManyRows(rows),
            QStringList{QStringLiteral("12 rows: the same long sentence stands in every row")});
  // Three rows may share a sentence; short sentences and case do not count.
  EXPECT_TRUE(SentencesInTooManyRows(rows.mid(0, 3)).isEmpty());
  EXPECT_TRUE(SentencesInTooManyRows({"It may help.", "It may help.", "It may help.", "It may help."}).isEmpty());
  EXPECT_EQ(SentencesInTooManyRows({"One two three four five six.", "ONE two three four five six!",
                                    "x. One two three four five six", "One, two three four five six."})
                .size(),
            1);
}

TEST_F(TextVariety, HandWrittenTablesShareLittleWording) {
  for (const char* table : {"ASP", "FORTUNE", "Nakshatra", "Bhava", "YOGAS"}) {
    const QStringList rows = Rows(QString::fromLatin1(table));
    ASSERT_FALSE(rows.isEmpty()) << table;
    const double share = MeanStockShare(rows);
    RecordProperty(table, QString::number(share, 'f', 3).toStdString());
    EXPECT_LE(share, kMostStockShare) << table;
  }
}

TEST_F(TextVariety, NoAspectSentenceStandsInMoreThanThreeRows) {
  const QStringList repeated = SentencesInTooManyRows(Rows(QStringLiteral("ASP")));
  EXPECT_TRUE(repeated.isEmpty()) << repeated.join(u'\n').toStdString();
}

TEST_F(TextVariety, AnnualChartTextsShareLittleWording) {
  const QStringList rows = Rows(QStringLiteral("VPHALA"));
  ASSERT_FALSE(rows.isEmpty());
  const double share = MeanStockShare(rows);
  const QStringList repeated = SentencesInTooManyRows(rows);
  RecordProperty("VPHALA", QString::number(share, 'f', 3).toStdString());
  EXPECT_LE(share, kMostStockShare);
  EXPECT_TRUE(repeated.isEmpty()) << repeated.join(u'\n').toStdString();
}

}  // namespace
