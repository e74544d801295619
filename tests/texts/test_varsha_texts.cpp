// SPDX-License-Identifier: GPL-3.0-or-later
// The prediction texts of the annual chart (table VPHALA) as the build writes them into the
// English text database: the keys the prediction pages can build, each with one paragraph
// of its own, and the form of those paragraphs.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>

#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/ProgramFixture.h"
#include "support/RepeatedWording.h"
#include "texts/SpellCheck.h"
#include "texts/VarshaTextKeys.h"

namespace {

using VarshaTextKeys::MunthaCondition;

// The Vimshottari lords in their order, as body numbers.
constexpr int kVimshottariOrder[] = {9, 3, 1, 7, 4, 8, 5, 6, 2};

class VarshaTexts : public ::testing::Test {
 protected:
  VarshaTexts()
      : db_(Database::Open(program_.Copy(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat")))), chart_(settings_, messages_) {
    chart_.setTextDB(&db_);
  }

  // Every key the pages can ask for, each with what its text must speak of.
  struct Key {
    QString head;
    bool period;  // a Mudda period rather than the year
  };
  QList<Key> AllKeys() const {
    QList<Key> keys;
    for (int lord : kVimshottariOrder) {
      for (int house = 1; house <= 12; ++house) {
        keys.append({VarshaTextKeys::MuddaKey(chart_.PlanetNameFullEng(lord), house), true});
      }
    }
    for (int body = 1; body <= 9; ++body) {
      for (int house = 1; house <= 12; ++house) {
        keys.append({VarshaTextKeys::PlanetHouseKey(chart_.PlanetNameFullEng(body), house), false});
      }
    }
    for (int house = 1; house <= 12; ++house) keys.append({VarshaTextKeys::MunthaKey(house), false});
    for (MunthaCondition c :
         {MunthaCondition::InCapricorn, MunthaCondition::InScorpio, MunthaCondition::RahuAhead, MunthaCondition::RahuBehind,
          MunthaCondition::BeneficAspectIn4, MunthaCondition::BeneficAspectIn7, MunthaCondition::BeneficAspectIn10,
          MunthaCondition::BeneficAspectIn1}) {
      keys.append({VarshaTextKeys::ConditionKey(c), false});
    }
    for (int lord = 0; lord <= 8; ++lord) {
      if (const std::optional<QString> key = VarshaTextKeys::YearLordKey(lord)) keys.append({*key, false});
    }
    for (int house = 0; house <= 13; ++house) {
      if (const std::optional<QString> key = VarshaTextKeys::YearLordHouseKey(house)) keys.append({*key, false});
    }
    for (int house = 1; house <= 12; ++house) keys.append({VarshaTextKeys::LagnaKey(house), false});
    return keys;
  }

  QString Text(const QString& head) const {
    return db_.FirstValue(QStringLiteral("SELECT Val FROM VPHALA WHERE Head = ?"), {head})->toString();
  }

  ProgramFixture program_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  Database db_;
  clsPlanets chart_;
};

TEST(VarshaTextKeys, KeysAreBuiltAsThePagesAskForThem) {
  EXPECT_EQ(VarshaTextKeys::MuddaKey(QStringLiteral("Saturn"), 10), QStringLiteral("SATURN10"));
  EXPECT_EQ(VarshaTextKeys::PlanetHouseKey(QStringLiteral(" Moon "), 1), QStringLiteral("MoonHO1"));
  EXPECT_EQ(VarshaTextKeys::MunthaKey(12), QStringLiteral("Muntha12"));
  EXPECT_EQ(VarshaTextKeys::ConditionKey(MunthaCondition::RahuAhead), QStringLiteral("MunthainRahuHind"));
  EXPECT_EQ(VarshaTextKeys::ConditionKey(MunthaCondition::BeneficAspectIn1), QStringLiteral("MunthaOwnProgress2"));
  EXPECT_EQ(VarshaTextKeys::YearLordKey(7), QStringLiteral("VarsheshPL7"));
  EXPECT_EQ(VarshaTextKeys::LagnaKey(6), QStringLiteral("VarLagna6"));
  // No year lord, and no house, give no key; every house has one, the weak ones too.
  for (int lord : {0, 8, -1}) EXPECT_FALSE(VarshaTextKeys::YearLordKey(lord)) << lord;
  for (int house : {0, 13, -1}) EXPECT_FALSE(VarshaTextKeys::YearLordHouseKey(house)) << house;
  for (int house : {1, 6, 10, 12}) {
    EXPECT_EQ(VarshaTextKeys::YearLordHouseKey(house), QStringLiteral("VarsheshHo%1").arg(house));
  }
}

TEST(VarshaTextKeys, OnlyTheLastFurtherMunthaConditionCounts) {
  using VarshaTextKeys::MunthaState;
  const struct {
    MunthaState state;
    std::optional<MunthaCondition> condition;
  } cases[] = {
      // Rahu 2 degrees ahead, and the Muntha in house 4 under a benefic aspect: the house wins.
      {{4, true, 12, 10, true}, MunthaCondition::BeneficAspectIn4},
      {{4, true, 12, 10, false}, MunthaCondition::RahuAhead},
      {{2, true, 15, 10, false}, MunthaCondition::RahuAhead},  // exactly 5 degrees counts
      {{2, true, 5, 10, false}, MunthaCondition::RahuBehind},
      {{2, true, 10, 10, false}, std::nullopt},  // at the Muntha's own degree
      {{2, true, 15.5, 10, false}, std::nullopt},
      {{2, false, 12, 10, true}, std::nullopt},  // Rahu elsewhere, house 2 has no aspect text
      {{10, false, 0, 0, true}, MunthaCondition::BeneficAspectIn10},
      {{1, false, 0, 0, true}, MunthaCondition::BeneficAspectIn1},
      {{7, true, 8, 10, true}, MunthaCondition::BeneficAspectIn7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VarshaTextKeys::LastMunthaCondition(c.state), c.condition)
        << c.state.house << " " << c.state.rahuDegree << " " << c.state.munthaDegree;
  }
}

TEST_F(VarshaTexts, EveryKeyHasExactlyOneTextAndTheTableNoOther) {
  const QList<Key> keys = AllKeys();
  ASSERT_EQ(keys.size(), 267);
  QSet<QString> distinct;
  for (const Key& k : keys) distinct.insert(k.head.toLower());
  EXPECT_EQ(distinct.size(), 267) << "two keys differ only in case";
  const QString count = QStringLiteral("SELECT COUNT(*) FROM VPHALA WHERE Head = ? AND Val <> ''");
  for (const Key& k : keys) {
    EXPECT_EQ(db_.FirstValue(count, {k.head})->toInt(), 1) << k.head.toStdString();
    // The pages' lookup ignores the category and finds it.
    EXPECT_FALSE(chart_.GetHeadValue(3, k.head, QString()).ToText().isEmpty()) << k.head.toStdString();
  }
  EXPECT_EQ(db_.FirstValue(QStringLiteral("SELECT COUNT(*) FROM VPHALA"))->toInt(), 267);
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(VarshaTexts, EveryTextIsOneParagraphOfTendencies) {
  static const QRegularExpression words(QStringLiteral("[A-Za-z'\\-]+"));
  static const QRegularExpression sentenceEnd(QStringLiteral("[.!?](\\s|$)"));
  static const QRegularExpression forbidden(
      QStringLiteral("\\b(will|death|die|dies|dying|doctor|lawyer|invest|must|certainly|surely)\\b|\\b(19|20)\\d\\d\\b"),
      QRegularExpression::CaseInsensitiveOption);
  QSet<QString> seen;
  for (const Key& k : AllKeys()) {
    const QString val = Text(k.head);
    const std::string shown = k.head.toStdString();
    EXPECT_FALSE(val.contains(u'\t') || val.contains(u'\n') || val.contains(u'\r')) << shown;
    EXPECT_EQ(val, val.trimmed()) << shown;
    int count = 0;
    for (auto it = words.globalMatch(val); it.hasNext(); it.next()) ++count;
    EXPECT_GE(count, 40) << shown;
    EXPECT_LE(count, 100) << shown;
    int sentences = 0;
    for (auto it = sentenceEnd.globalMatch(val); it.hasNext(); it.next()) ++sentences;
    EXPECT_GE(sentences, 2) << shown;
    EXPECT_LE(sentences, 4) << shown;
    EXPECT_TRUE(val.contains(QRegularExpression(QStringLiteral("\\byour?\\b")))) << shown;
    EXPECT_FALSE(val.contains(forbidden)) << shown;
    EXPECT_TRUE(val.contains(k.period ? QStringLiteral("this period") : QStringLiteral("this year"))) << shown;
    EXPECT_FALSE(seen.contains(val.toLower())) << "said twice: " << shown;
    seen.insert(val.toLower());
  }
}

TEST_F(VarshaTexts, TextsThatCanShareAPageShareNoSentence) {
  // The Muntha, its further conditions, the year lord and its house and the annual Lagna stand
  // on one page in any combination; the Mudda periods of the nine lords on another, and the
  // nine grahas in their houses on a third.
  QStringList chartPage, periods, grahas;
  for (const Key& k : AllKeys()) {
    const bool graha = k.head.contains(QStringLiteral("HO"), Qt::CaseSensitive);
    (k.period ? periods : graha ? grahas : chartPage) << Text(k.head);
  }
  EXPECT_EQ(chartPage.size(), 12 + 8 + 7 + 12 + 12);
  for (const QStringList* page : {&chartPage, &periods, &grahas}) {
    const QStringList findings = RepeatedWording::Findings(*page);
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
  }
}

// The words of five letters or more that carry a text's meaning, less the words every text
// of the year's chart page uses to say where it stands.
QSet<QString> LongWords(const QString& text) {
  static const QSet<QString> placing = {"annual", "chart",  "lagna",   "natal",   "muntha", "stands", "falls",
                                        "house",  "likely", "tends",   "first",   "second", "third",  "fourth",
                                        "fifth",  "sixth",  "seventh", "eighth",  "ninth",  "tenth",  "eleventh",
                                        "twelfth", "which", "their",   "benefic", "planet", "aspects"};
  static const QRegularExpression word(QStringLiteral("[a-z']{5,}"));
  QSet<QString> words;
  for (auto it = word.globalMatch(text.toLower()); it.hasNext();) {
    const QString w = it.next().captured();
    if (!placing.contains(w)) words.insert(w);
  }
  return words;
}

TEST_F(VarshaTexts, TextsOfOneHouseSayTheirOwnThing) {
  // The Muntha, the year lord and the annual Lagna in the same house, and a benefic aspect on
  // the Muntha with its house text, meet on one page: none may read as a paraphrase of the
  // other, which shows as a large share of the same meaningful words.
  QList<std::pair<QString, QString>> pairs;
  for (int house = 1; house <= 12; ++house) {
    const QString muntha = VarshaTextKeys::MunthaKey(house), lord = *VarshaTextKeys::YearLordHouseKey(house),
                  lagna = VarshaTextKeys::LagnaKey(house);
    pairs << std::pair{muntha, lord} << std::pair{muntha, lagna} << std::pair{lord, lagna};
  }
  for (const auto& [condition, house] : {std::pair{MunthaCondition::BeneficAspectIn1, 1}, {MunthaCondition::BeneficAspectIn4, 4},
                                         {MunthaCondition::BeneficAspectIn7, 7}, {MunthaCondition::BeneficAspectIn10, 10}}) {
    pairs << std::pair{VarshaTextKeys::ConditionKey(condition), VarshaTextKeys::MunthaKey(house)};
  }
  for (const auto& [a, b] : pairs) {
    const QSet<QString> first = LongWords(Text(a)), second = LongWords(Text(b));
    const double shared = double(QSet<QString>(first).intersect(second).size()) / double(std::min(first.size(), second.size()));
    EXPECT_LT(shared, 0.3) << a.toStdString() << " and " << b.toStdString() << " share "
                           << QStringList(QSet<QString>(first).intersect(second).values()).join(u' ').toStdString();
  }
}

TEST_F(VarshaTexts, TheSpellingCheckerKnowsEveryWord) {
  QStringList vals;
  Recordset rs = db_.OpenQuery(QStringLiteral("SELECT Val FROM VPHALA"));
  for (; !rs.Eof(); rs.MoveNext()) vals << rs.Field(QStringLiteral("Val")).toString();
  const QStringList unknown = UnknownWords(vals, QStringLiteral(VANTREL_DATA_DIR "/english/VPHALA.allow.txt"));
  EXPECT_TRUE(unknown.isEmpty()) << unknown.join(u' ').toStdString();
}

}  // namespace
