// SPDX-License-Identifier: GPL-3.0-or-later
// The English text database as the build writes it.
#include <gtest/gtest.h>

#include <algorithm>

#include <QStringList>

#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/ProgramFixture.h"
#include "texts/PageTexts.h"

namespace {

QStringList Numbers(int first, int last, const QString& prefix = QString()) {
  QStringList heads;
  for (int n = first; n <= last; ++n) heads << prefix + QString::number(n);
  return heads;
}

class EnglishTexts : public ::testing::Test {
 protected:
  EnglishTexts()
      : db_(Database::Open(program_.Copy(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat")))), chart_(settings_, messages_) {
    chart_.setTextDB(&db_);
  }

  QString Val(const QString& head, const QString& category) {
    return chart_.GetTextBetween(QStringLiteral("CNVT"), head, category).ToText();
  }

  ProgramFixture program_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  Database db_;
  clsPlanets chart_;
};

TEST_F(EnglishTexts, EveryHeadTheProgramAsksForHasAText) {
  const QStringList signHeads = {"ARIES", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
                                 "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
  const QStringList months = {"January", "February", "March", "April", "May", "June", "July",
                              "August", "September", "October", "November", "December"};
  const struct {
    QStringList categories;
    QStringList heads;
  } required[] = {
      {{"PLNTABB", "PLANETS", "PLNTABBSU"}, Numbers(0, 12)},
      {{"Rashi", "SunSignEngNum", "EngMonth", "IndianMonths"}, Numbers(1, 12)},
      {{"SunSign"}, signHeads},
      {{"Months"}, months},
      {{"Nakshatra", "Yoga", "Gana", "Nadi", "Yoni", "Firstl"}, Numbers(1, 27)},
      {{"Tithi"}, Numbers(1, 30)},
      {{"KARAN"}, Numbers(1, 11)},
      {{"Naklord", "X1-", "Muddacyc", "LysY1"}, Numbers(1, 9)},
      {{"DAY", "EngDay"}, Numbers(0, 6)},
      {{"Symbols"}, {":", "/", ".", "-", "+"}},
      {{"Gen"}, {"DirN", "DirS", "DirE", "DirW", "DIRECT", "RETRO"}},
      {{"AyanName"}, {"1", "2", "3", "12", "13", "15"}},
      {{"EXALTCLASS"}, {"Exalted", "Mooltrikona", "Own House", "Debilitated", "-"}},
      {{"ASTA"}, {"True", "False"}},
      {{"Rajju"}, Numbers(1, 27, QStringLiteral("H"))},
      {{"NADIPADA"}, Numbers(1, 3)},
      {{"VARNA", "PAYA"}, Numbers(1, 4)},
      {{"VASYA"}, {"MANAV", "CHATUSPAD", "JALCHAR", "KEET", "VANACHAR"}},
      {{"Tatwa", "VIHAGA"}, Numbers(1, 5)},
      {{"Hora"}, Numbers(1, 7)},
      {{"Chowgadiya"}, {"Udveg", "Chara", "Laabh", "Amrit", "Kaal", "Shubh", "Rog"}},
      {{"YogiCycleName", "YogiCycleLordName"}, Numbers(0, 7)},
      {{"Upagrahas", "UpagrahaSmall"}, Numbers(1, 17)},
  };
  for (const auto& r : required) {
    for (const QString& category : r.categories) {
      for (const QString& head : r.heads) {
        EXPECT_FALSE(Val(head, category).isEmpty()) << category.toStdString() << " " << head.toStdString();
      }
    }
  }
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(EnglishTexts, NamesAndNumbersThatCalculationsRelyOn) {
  for (int body = 0; body <= 12; ++body) {
    EXPECT_EQ(Val(QString::number(body), "PLNTABB"), chart_.PlanetNameEng(body)) << body;
    EXPECT_EQ(chart_.PlanetName(body), chart_.PlanetNameEng(body));
  }
  EXPECT_EQ(messages_.shown.size(), 0);

  const int years[] = {7, 20, 6, 10, 7, 18, 16, 19, 17};
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(Val(QString::number(n), "LysY1").toInt(), years[n - 1]) << n;
  const struct {
    const char* head;
    const char* category;
    const char* val;
  } facts[] = {
      {"1", "Nakshatra", "Ashwini"},  {"27", "Nakshatra", "Revati"},    {"15", "Tithi", "Purnima"},
      {"30", "Tithi", "Amavasya"},    {"11", "KARAN", "Kimstughna"},    {"27", "Yoga", "Vaidhriti"},
      {"1", "Naklord", "Ketu"},       {"9", "X1-", "Mercury"},          {"20", "Yoni", "Monkey"},
      {"21", "Yoni", "Mongoose"},     {"22", "Yoni", "Monkey"},         {"H5", "Rajju", "Shiro"},
      {"0", "YogiCycleName", "Sankata"}, {"0", "YogiCycleLordName", "Rahu"}, {"1", "YogiCycleName", "Mangala"},
      {"aries", "sunsign", "Aries"},  {"retro", "GEN", "Retro"},        {"True", "ASTA", "Combust"},
      {"12", "IndianMonths", "Phalguna"}, {"17", "Upagrahas", "Mandi"}, {"3", "AyanName", "Krishnamurti (KP)"},
  };
  for (const auto& f : facts) {
    EXPECT_EQ(Val(QString::fromUtf8(f.head), QString::fromUtf8(f.category)), QString::fromUtf8(f.val)) << f.head;
  }
  EXPECT_EQ(chart_.GetNakLordName(27), QStringLiteral("Mercury"));
  EXPECT_EQ(chart_.ConvertDateToTextEng(OleDate::FromParts(2000, 9, 2)), QStringLiteral("2 September 2000"));
  EXPECT_EQ(chart_.GetTithiName(QStringLiteral("29.5")), QStringLiteral("Amavasya"));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

// The health reading tells each body's contact with the Lagna, the Moon or the Sun in a text of
// that contact: it names the one the chart holds and none of the others, and never calls it a
// close contact. The Sun's contact with the Moon is told with the Moon alone; Mercury and Venus,
// which never stray far from the Sun, meet it by conjunction only.
TEST_F(EnglishTexts, HealthTextsNameTheContactTheChartHolds) {
  const struct {
    const char* contact;
    QStringList says;
    QStringList never;
  } contacts[] = {{"CNJ", {"joined with", "rises with"}, {"square", "oppos", "opposite"}},
                  {"SQU", {"squares"}, {"joined", "oppos", "opposite"}},
                  {"OPP", {"opposes"}, {"joined", "square"}}};
  int texts = 0;
  for (const char* reference : {"ASC", "MOON", "SUN"}) {
    for (int body = 1; body <= 12; ++body) {
      const QString prefix = QLatin1String(reference);
      if ((prefix == "MOON" && body == 7) || (prefix == "SUN" && (body == 1 || body == 7))) continue;
      for (const auto& c : contacts) {
        const QString head = prefix + QString::number(body) + QLatin1String(c.contact);
        if (prefix == "SUN" && body <= 3 && QLatin1String(c.contact) != QLatin1String("CNJ")) continue;
        const QString text = chart_.GetHeadValue(6, head, QStringLiteral("HEALTH")).ToText();
        ++texts;
        EXPECT_TRUE(std::any_of(c.says.begin(), c.says.end(), [&](const QString& w) { return text.contains(w); }))
            << head.toStdString();
        for (const QString& w : c.never) EXPECT_FALSE(text.contains(w)) << head.toStdString() << ": " << w.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("contact"))) << head.toStdString();
      }
    }
  }
  EXPECT_EQ(texts, 95);
  // The heads of the one-text-for-any-contact reading are gone.
  for (const char* head : {"ASC4", "MOON1", "SUN7", "SUN2"}) {
    EXPECT_FALSE(chart_.GetHeadValue(6, QString::fromLatin1(head), QStringLiteral("HEALTH")).IsText()) << head;
  }
  messages_.shown.clear();
}

TEST_F(EnglishTexts, ACountTakesTheWordOfItsNumber) {
  const struct {
    const char* one;
    const char* many;
    const char* readsOne;
    const char* readsMany;
  } words[] = {{"Year", "Years", "Year", "Years"},
               {"Month", "Months", "Month", "Months"},
               {"Day", "Days", "Day", "Days"},
               {"YearSmallOne", "YearSmall", "yr", "yrs"}};
  for (const auto& w : words) {
    const QString one = QString::fromLatin1(w.one), many = QString::fromLatin1(w.many);
    EXPECT_EQ(Functions2::CountText(1, one, many, chart_), QString::fromLatin1(w.readsOne)) << w.one;
    for (int count : {0, 2, 3, 11, 21}) {
      EXPECT_EQ(Functions2::CountText(count, one, many, chart_), QString::fromLatin1(w.readsMany)) << w.many << count;
    }
  }
  // The birth details' Ghatak row names one month.
  EXPECT_EQ(chart_.GetGenText(QStringLiteral("Month")), QStringLiteral("Month"));
  EXPECT_TRUE(messages_.shown.isEmpty());
}

}  // namespace
