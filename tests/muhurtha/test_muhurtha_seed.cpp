// SPDX-License-Identifier: GPL-3.0-or-later
// The MUHU.DAT the build ships: its tables, and every undertaking's conditions written in the
// element vocabulary and scored consistently.
#include <gtest/gtest.h>

#include <QSet>
#include <QSqlQuery>

#include "muhurtha/clsMuhurtha.h"
#include "platform/Database.h"
#include "platform/SqlRunner.h"

namespace {

// Walks through every undertaking in the shipped database and checks that its rows agree across
// tables. Each condition, a code alone or a code with a number, must be known to the engine and
// have a score; the favourable ones must match the undertaking's element list in both directions.
// Its name must lead to a row for the prediction, and its code to an English text. Closing checks
// make sure that the table is not empty and holds the expected categories.
TEST(MuhurthaSeed, EveryUndertakingIsWrittenInTheVocabularyAndScored) {
  const Database db = Database::Open(QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/COMMON/MUHU.DAT"));
  const Database texts = Database::Open(QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/ENGLISH/ENGLISH.Dat"));
  QSet<QString> categories;
  QSqlQuery muhu = db.Execute(QStringLiteral("SELECT MCode, mname, Category, val, Elements FROM Muhu"));
  int events = 0;
  while (SqlRunner::NextRow(muhu)) {
    ++events;
    const QString code = muhu.value(0).toString();
    const QString name = muhu.value(1).toString();
    categories << muhu.value(2).toString();
    const QStringList elements = muhu.value(4).toString().split(u',');
    QSet<QString> favourable;
    for (const QString& item : muhu.value(3).toString().split(u',')) {
      const QStringList parts = item.split(u':');
      const QString element = parts[0];
      SCOPED_TRACE((code + u' ' + item).toStdString());
      EXPECT_TRUE(clsMuhurtha::ElementCodes().contains(element));
      // Comparison codes need a number after the colon, as in N:4, and the other codes must stand
      // without one.
      EXPECT_EQ(parts.size() == 2, clsMuhurtha::IsComparisonCode(element));
      if (parts.size() == 2) {
        bool number = false;
        EXPECT_GT(parts[1].toInt(&number), 0);
        // Writing the number back must give the same text, so "04" or "+4" fails although both
        // read as 4.
        EXPECT_TRUE(number && QString::number(parts[1].toInt()) == parts[1]);
      }
      QSqlQuery score = db.Execute(QStringLiteral("SELECT maxeffect, Presence FROM Score WHERE element = ?"), {element});
      // The test stops here if the score is missing, since the values below need a row.
      ASSERT_TRUE(SqlRunner::NextRow(score));
      const bool maxEffect = score.value(0).toBool();
      const int presence = score.value(1).toInt();
      // A condition is either favourable, counted in the attainable score, or a dosha.
      EXPECT_EQ(maxEffect, presence > 0);
      EXPECT_EQ(elements.contains(element), maxEffect);
      if (maxEffect) favourable << element;
    }
    // The other direction: a listed element must come from a favourable condition of this
    // undertaking. An empty list fails too, as splitting an empty text gives one empty element.
    for (const QString& element : elements) EXPECT_TRUE(favourable.contains(element)) << code.toStdString() << " " << element.toStdString();
    EXPECT_TRUE(db.FirstValue(QStringLiteral("SELECT MuhuPredcode FROM MuhuConvert WHERE Muhuname = ?"), {name}).has_value())
        << name.toStdString();
    const auto english = texts.FirstValue(QStringLiteral("SELECT Val FROM CNVT WHERE Head = ? AND Category = 'Muhurtha'"), {code});
    ASSERT_TRUE(english.has_value()) << code.toStdString();
    EXPECT_FALSE(english->toString().isEmpty());
  }
  // Without a lower bound an empty table would pass, because the loop would check nothing.
  EXPECT_GE(events, 6);
  for (const char* category : {"MARRIAGE", "GRIHAPRAVESH", "BUSINESS", "TRAVEL", "VEHICLE", "NAMING"}) {
    EXPECT_TRUE(categories.contains(QLatin1String(category))) << category;
  }
  EXPECT_EQ(db.FirstValue(QStringLiteral("SELECT val FROM Muhu WHERE mname = 'Marriage' AND Category = 'MARRIAGE'"))
                ->toString()
                .left(12),
            QStringLiteral("N:4,N:5,N:10"));
}

}  // namespace
