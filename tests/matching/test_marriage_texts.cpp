// SPDX-License-Identifier: GPL-3.0-or-later
// The English texts of the marriage report: the narration codes, the generator that writes
// one narration per koota and pair from our sentences, and the rows the build puts into
// ENGLISH.Dat for the four marriage pages.
#include <gtest/gtest.h>

#include <QFile>
#include <array>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "engine/planets.h"
#include "matching/KootaGrades.h"
#include "matching/MarriageNarration.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/ProgramFixture.h"
#include "texts/SpellCheck.h"

namespace {

QString SentenceSource() {
  QFile file(QStringLiteral(VANTREL_DATA_DIR "/english/MarMatch.sentences.txt"));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

// Every narration code, written out from the letter ranges of the kootas: Varna B-E, Vashya
// B-F, Tara B-J, Yoni B-O, Graha Maitri B-H, Gana B-D, Rasi B-M, Nadi B-D.
QStringList AllCodes() {
  const char last[] = {'E', 'F', 'J', 'O', 'H', 'D', 'M', 'D'};
  QStringList codes;
  for (int k = 0; k < 8; ++k) {
    for (char b = 'B'; b <= last[k]; ++b) {
      for (char g = 'B'; g <= last[k]; ++g) {
        codes << QStringLiteral("[M%1%2%3]").arg(QChar(u'B' + k)).arg(QChar(b)).arg(QChar(g));
      }
    }
  }
  return codes;
}

// The value behind a letter: the varna rank counts down from E, the gana down from D.
int ValueOfLetter(int koota, QChar letter) {
  if (koota == 1) return 70 - letter.unicode();
  if (koota == 6) return 69 - letter.unicode();
  return letter.unicode() - 65;
}

TEST(MarriageNarrationCode, LettersOfEachKoota) {
  const struct {
    int koota, boy, girl;
    const char* code;
  } cases[] = {
      {1, 4, 4, "[MBBB]"}, {1, 1, 4, "[MBEB]"}, {2, 1, 5, "[MCBF]"},  {3, 9, 1, "[MDJB]"},
      {4, 12, 13, "[MEMN]"}, {4, 14, 1, "[MEOB]"}, {5, 1, 7, "[MFBH]"}, {6, 1, 3, "[MGDB]"},
      {7, 1, 2, "[MHBC]"}, {7, 2, 1, "[MHCB]"}, {7, 12, 12, "[MHMM]"}, {8, 2, 2, "[MICC]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MarriageNarrationCode(c.koota, c.boy, c.girl), QString::fromLatin1(c.code)) << c.code;
  }
  for (const auto& outside : {std::array{0, 1, 1}, std::array{9, 1, 1}, std::array{1, 0, 1}, std::array{1, 5, 1},
                              std::array{6, 1, 4}, std::array{4, 15, 1}, std::array{7, 1, 13}}) {
    EXPECT_TRUE(MarriageNarrationCode(outside[0], outside[1], outside[2]).isEmpty())
        << outside[0] << " " << outside[1] << " " << outside[2];
  }
}

TEST(MarriageNarration, OnlyTheNineTaraPairsOfRealStarsArise) {
  QSet<QPair<int, int>> arising;
  for (int b = 1; b <= 27; ++b) {
    for (int g = 1; g <= 27; ++g) {
      arising.insert({KootaGrades::TaraNumber(b, g), KootaGrades::TaraNumber(g, b)});
    }
  }
  EXPECT_EQ(arising.size(), 9);
  for (int b = 1; b <= 9; ++b) {
    for (int g = 1; g <= 9; ++g) EXPECT_EQ(MarriageNarration::TaraPairArises(b, g), arising.contains({b, g})) << b << g;
  }
}

TEST(MarriageNarration, TheGeneratorWritesOneRowForEveryCodeAndRefusesAGap) {
  const QString source = SentenceSource();
  ASSERT_FALSE(source.isEmpty());
  const QList<MarriageNarration::Row> rows = MarriageNarration::Rows(source);
  QStringList heads;
  for (const auto& r : rows) {
    heads << r.head;
    EXPECT_FALSE(r.text.contains(u'{')) << r.head.toStdString() << ": a placeholder is left";
  }
  QStringList codes = AllCodes();
  codes.sort();
  heads.sort();
  EXPECT_EQ(heads, codes);

  // A level of points with no sentence names the first pair left without one.
  QString gap = source;
  gap.remove(QRegularExpression(QStringLiteral("\ntext\tNadi\tpoints 8\t[^\n]*")));
  try {
    MarriageNarration::Rows(gap);
    ADD_FAILURE() << "a source without the Nadi sentence for 8 points was taken";
  } catch (const MarriageNarration::SourceError& e) {
    EXPECT_NE(std::string(e.what()).find("[MIBC]"), std::string::npos) << e.what();
  }
  // A sentence for points no pair scores is a slip, not a spare.
  EXPECT_THROW(MarriageNarration::Rows(source + QStringLiteral("text\tNadi\tpoints 3\tNever used.\n")),
               MarriageNarration::SourceError);
  EXPECT_THROW(MarriageNarration::Rows(source + QStringLiteral("text\tKoota\tpoints 3\tNo such koota.\n")),
               MarriageNarration::SourceError);
  // The Rasi narrations count each Moon sign from the other's.
  EXPECT_TRUE(rows[rows.size() - 9 - 144 + 5].text.contains(QStringLiteral("the 6th from his, and his the 8th")))
      << rows[rows.size() - 9 - 144 + 5].text.toStdString();  // Aries boy, Virgo girl
}

class MarriageTexts : public ::testing::Test {
 protected:
  MarriageTexts()
      : db_(Database::Open(program_.Copy(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat")))), chart_(settings_, messages_) {
    chart_.setTextDB(&db_);
  }

  int Count(const QString& table, const QString& head, const QString& category) const {
    QString sql = QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE Head = ?").arg(table);
    QVariantList params{head};
    if (!category.isEmpty()) {
      sql += QStringLiteral(" AND Category = ?");
      params << category;
    }
    Recordset rs = db_.OpenQuery(sql, params);
    return rs.Field(QStringLiteral("n")).toInt();
  }

  QStringList Vals(const QString& sql) const {
    QStringList vals;
    for (Recordset rs = db_.OpenQuery(sql); !rs.Eof(); rs.MoveNext()) vals << rs.Field(QStringLiteral("Val")).toString();
    return vals;
  }

  ProgramFixture program_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  Database db_;
  clsPlanets chart_;
};

TEST_F(MarriageTexts, EveryNarrationCodeHasOneTextFoundInAnyCase) {
  const QStringList codes = AllCodes();
  ASSERT_EQ(codes.size(), 529);
  for (const QString& code : codes) {
    EXPECT_EQ(Count(QStringLiteral("MarMatch"), code, QString()), 1) << code.toStdString();
    EXPECT_FALSE(chart_.GetHeadValue(4, code.toLower(), QString()).ToText().isEmpty()) << code.toStdString();
  }
  EXPECT_EQ(Count(QStringLiteral("MarMatch"), QStringLiteral("%"), QString()), 0);
  EXPECT_EQ(Vals(QStringLiteral("SELECT Val FROM MarMatch")).size(), 529);
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(MarriageTexts, EveryHeadOfTheMarriagePagesHasOneTextFoundInAnyCase) {
  const struct {
    const char* category;
    QStringList heads;
  } required[] = {
      {"Marriage",
       {"VarnaKuta", "VashyaKuta", "DinaKuta", "YoniKuta", "GrahaKuta", "GanaKuta", "RasiKuta", "NadiKuta", "Total",
        "GROUP", "Boy", "Girl", "Points", "MaxPoints", "MatchTable", "MMScore", "MVichar", "ExMarMatch", "Favourable",
        "Rajju", "Mahendra", "StreeDee", "Vedha", "BoyData", "GirlData", "BoyKun", "GalKun", "Tara1", "Tara2", "Tara3",
        "Tara4", "Tara5", "Tara6", "Tara7", "Tara8", "Tara9", "SCO6", "SCO10", "SCO14", "SCO18", "SCO23", "SCO28",
        "SCO36", "BoyMangCancel", "GirlMangCancel", "PlagPos", "PJupLagPos", "PJupMoonPos", "PJupVenPos", "PMarsPos",
        "PMarLordPos", "MatchIncomplete", "KootaIncomplete"}},
      {"MANGLIK", {"BFGF", "BFGT", "BFGC", "BTGF", "BTGT", "BTGC", "BCGF", "BCGT", "BCGC"}},
      {"Gen",
       {"Name", "Dob", "Dab", "Tim", "Pob", "Cont", "Lat", "Long", "Ltc", "LMT", "Sidt", "Tithi", "Yog", "Lagna", "LagL",
        "Obliq", "Rashi", "RashiL", "Nak", "Pada", "NakL", "Gana", "Yoni", "Nadi", "Karan", "SunSi", "Vihaga", "Paya",
        "Tatwa", "NadiPada", "FirstL", "Decanate", "TPlanets", "Degrees", "Yes", "No", "DirN", "DirS", "DirE", "DirW"}},
      {"Kundlis", {"Direction"}},
  };
  for (const auto& r : required) {
    const QString category = QString::fromLatin1(r.category);
    for (const QString& head : r.heads) {
      EXPECT_EQ(Count(QStringLiteral("CNVT"), head, category), 1) << r.category << " " << head.toStdString();
      EXPECT_FALSE(chart_.GetHeadValue(1, head.toUpper(), category.toLower()).ToText().isEmpty())
          << r.category << " " << head.toStdString();
    }
  }
  EXPECT_EQ(Count(QStringLiteral("CNVT"), QStringLiteral("AnalysisHead"), QString()), 1);
  EXPECT_EQ(chart_.GetHeadValue(1, QStringLiteral("analysishead"), QString()).ToText(),
            QStringLiteral("Marriage Match Analysis"));
  // "GEN" is the score page's spelling of the same category.
  EXPECT_EQ(chart_.GetHeadValue(1, QStringLiteral("Yes"), QStringLiteral("GEN")).ToText(), QStringLiteral("Yes"));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(MarriageTexts, NarrationsSuitTheirPoints) {
  // A pair scoring nothing is never praised; a pair with the koota's full points is never
  // called weak.
  const QRegularExpression praise(QStringLiteral("\\b(harmon\\w*|favou?rable|excellent|full|ideal)\\b"),
                                  QRegularExpression::CaseInsensitiveOption);
  const QRegularExpression blame(QStringLiteral("\\b(weak\\w*|poor|adverse|no point|dosha|enem\\w*)\\b"),
                                 QRegularExpression::CaseInsensitiveOption);
  int zero = 0, full = 0;
  for (const QString& code : AllCodes()) {
    const int koota = code[2].unicode() - 'A';
    const int b = ValueOfLetter(koota, code[3]);
    const int g = ValueOfLetter(koota, code[4]);
    if (koota == 3 && !MarriageNarration::TaraPairArises(b, g)) continue;
    const double points = MarriageNarration::Points(koota, b, g);
    const QString text = chart_.GetHeadValue(4, code, QString()).ToText();
    if (points == 0) {
      ++zero;
      EXPECT_FALSE(praise.match(text).hasMatch()) << code.toStdString() << ": " << text.toStdString();
      EXPECT_TRUE(text.contains(QStringLiteral("no point"))) << code.toStdString();
    }
    if (points == koota) {
      ++full;
      EXPECT_FALSE(blame.match(text).hasMatch()) << code.toStdString() << ": " << text.toStdString();
    }
  }
  EXPECT_GT(zero, 100);
  EXPECT_GT(full, 100);
}

TEST_F(MarriageTexts, AreSpelledRight) {
  QStringList texts = Vals(QStringLiteral("SELECT Val FROM MarMatch"));
  texts << Vals(QStringLiteral("SELECT Val FROM CNVT WHERE Category IN ('Marriage', 'MANGLIK') OR Head = 'AnalysisHead'"));
  ASSERT_GT(texts.size(), 529 + 60);
  const QStringList unknown = UnknownWords(texts, QStringLiteral(VANTREL_DATA_DIR "/english/MarMatch.allow.txt"));
  EXPECT_TRUE(unknown.isEmpty()) << unknown.join(u' ').toStdString();
}

}  // namespace
