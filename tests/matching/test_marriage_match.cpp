// SPDX-License-Identifier: GPL-3.0-or-later
// The marriage match on charts with chosen Moons: the eight kootas and the band of the
// total, the file failures it survives, Manglik dosha with its cancellations, and the
// further kootas.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <iterator>
#include <string>
#include <memory>

#include "engine/planets.h"
#include "matching/KootaGrades.h"
#include "matching/clsMarr.h"
#include "platform/ProgramFolder.h"
#include "support/ChartFixture.h"
#include "support/ProgramFixture.h"

namespace {

constexpr int kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kMoon = 7;

// A longitude inside nakshatra n (1..27), one degree past its start.
double InNakshatra(int n) { return (n - 1) * 40.0 / 3.0 + 1.0; }
// A longitude inside sign s (1..12).
double InSign(int s) { return (s - 1) * 30.0 + 5.0; }

ChartPositions MoonAt(double longitude) { return ChartFixture::Positions(1.0, {{kMoon, longitude}}); }

class MarriageMatch : public ::testing::Test {
 protected:
  void SetUp() override { ProgramFolder::Set(QStringLiteral(VANTREL_PROGRAM_DIR)); }
  void TearDown() override { ProgramFolder::Set(QString()); }

  clsMarr& Match(const ChartPositions& boy, const ChartPositions& girl) {
    boy_ = &f.Cast(boy);
    girl_ = f.NewChart(girl);
    m.DoMatch(*boy_, *girl_);
    return m;
  }
  int MessagesNaming(const QString& text) {
    int n = 0;
    for (const auto& message : f.Messages().shown) n += message.text.contains(text);
    return n;
  }

  ChartFixture f;
  clsMarr m{f.Messages()};
  clsPlanets* boy_ = nullptr;
  std::unique_ptr<clsPlanets> girl_;
};

// ---- The eight kootas ----

TEST_F(MarriageMatch, KootasOfChosenMoons) {
  using Score = double (clsMarr::*)() const;
  const struct {
    const char* what;
    double boyMoon, girlMoon;
    Score score;
    double points;
  } cases[] = {
      {"same star: Varna", InNakshatra(1), InNakshatra(1), &clsMarr::ScoreVarna, 1},
      {"same star: Vashya", InNakshatra(1), InNakshatra(1), &clsMarr::ScoreVashya, 2},
      {"same star: Tara", InNakshatra(1), InNakshatra(1), &clsMarr::ScoreTara, 3},
      {"same star: Yoni", InNakshatra(1), InNakshatra(1), &clsMarr::ScoreYoni, 4},
      {"same star: Graha Maitri", InNakshatra(1), InNakshatra(1), &clsMarr::ScoreGraha, 5},
      {"same star: Gana", InNakshatra(1), InNakshatra(1), &clsMarr::ScoreGana, 6},
      {"same star: Rasi", InNakshatra(1), InNakshatra(1), &clsMarr::ScoreRasi, 7},
      {"same star: Nadi", InNakshatra(1), InNakshatra(1), &clsMarr::ScoreNadi, 0},
      {"Gemini boy, Aries girl", InSign(3), InSign(1), &clsMarr::ScoreVashya, 1},
      {"Aries boy, Gemini girl", InSign(1), InSign(3), &clsMarr::ScoreVashya, 0.5},
      {"Leo boy, Taurus girl", InSign(5), InSign(2), &clsMarr::ScoreVashya, 0},
      {"stars 3 and 1", InNakshatra(3), InNakshatra(1), &clsMarr::ScoreTara, 1.5},
      {"stars 10 and 1", InNakshatra(10), InNakshatra(1), &clsMarr::ScoreTara, 3},
      {"Manushya boy, Deva girl", InNakshatra(2), InNakshatra(1), &clsMarr::ScoreGana, 5},
      {"Deva boy, Rakshasa girl", InNakshatra(1), InNakshatra(3), &clsMarr::ScoreGana, 0},
      {"Rakshasa boy, Deva girl", InNakshatra(3), InNakshatra(1), &clsMarr::ScoreGana, 1},
      {"Monkey and Monkey", InNakshatra(20), InNakshatra(22), &clsMarr::ScoreYoni, 4},
      {"Monkey and Mongoose", InNakshatra(20), InNakshatra(21), &clsMarr::ScoreYoni, 3},
      {"Moon lord and Saturn", InSign(4), InSign(10), &clsMarr::ScoreGraha, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clsMarr& match = Match(MoonAt(c.boyMoon), MoonAt(c.girlMoon));
    EXPECT_EQ((match.*c.score)(), c.points);
  }
  EXPECT_TRUE(m.IsComplete());
}

TEST_F(MarriageMatch, TaraNumbersTextsAndBand) {
  f.AddText("Tara1", "Marriage", "Birth star");
  f.AddText("Tara3", "Marriage", "Danger");
  f.AddText("Tara8", "Marriage", "Friend");
  Match(MoonAt(InNakshatra(1)), MoonAt(InNakshatra(1)));
  EXPECT_EQ(m.TaraNo(1), std::optional<int16_t>(1));
  EXPECT_EQ(m.TaraNo(2), std::optional<int16_t>(1));
  EXPECT_EQ(m.DetTara(1), QStringLiteral("Birth star"));
  EXPECT_EQ(m.GetTotSCO(), std::optional<QString>(QStringLiteral("SCO28")));

  Match(MoonAt(InNakshatra(3)), MoonAt(InNakshatra(1)));
  EXPECT_EQ(m.TaraNo(1), std::optional<int16_t>(3));
  EXPECT_EQ(m.TaraNo(2), std::optional<int16_t>(8));
  EXPECT_EQ(m.DetTara(1), QStringLiteral("Danger"));
  EXPECT_EQ(m.DetTara(2), QStringLiteral("Friend"));
  EXPECT_FALSE(m.TaraNo(0).has_value());
  EXPECT_FALSE(m.TaraNo(3).has_value());
}

TEST_F(MarriageMatch, DetailsSayWhoseAttributeByPersonType) {
  f.AddText("2", "VARNA", "Kshatriya");  // Aries
  f.AddText("3", "VARNA", "Vaishya");    // Taurus
  Match(MoonAt(InSign(1)), MoonAt(InSign(2)));
  EXPECT_EQ(m.DetVarna(1), QStringLiteral("Kshatriya"));
  for (int perType : {0, 2, 7}) EXPECT_EQ(m.DetVarna(perType), QStringLiteral("Vaishya")) << perType;
}

TEST_F(MarriageMatch, NothingBeforeTheFirstMatch) {
  using Score = double (clsMarr::*)() const;
  using Det = QString (clsMarr::*)(int) const;
  for (Score s : {&clsMarr::ScoreVarna, &clsMarr::ScoreVashya, &clsMarr::ScoreTara, &clsMarr::ScoreYoni,
                  &clsMarr::ScoreGraha, &clsMarr::ScoreGana, &clsMarr::ScoreRasi, &clsMarr::ScoreNadi}) {
    EXPECT_EQ((m.*s)(), 0);
  }
  for (Det d : {&clsMarr::DetVarna, &clsMarr::DetVashya, &clsMarr::DetTara, &clsMarr::DetYoni, &clsMarr::DetGraha,
                &clsMarr::DetGana, &clsMarr::DetRasi, &clsMarr::DetNadi}) {
    EXPECT_EQ((m.*d)(1), QString());
    EXPECT_EQ((m.*d)(2), QString());
  }
  EXPECT_FALSE(m.ResuRajju() || m.ResuMahendra() || m.ResuStreeDee() || m.ResuVedha());
  EXPECT_FALSE(m.ManglikData.has_value());
}

TEST(MarriageBand, RoundsHalfToEvenThenBands) {
  const struct {
    double total;
    const char* band;
  } cases[] = {{6.5, "SCO6"},   {-1, "SCO6"},   {7, "SCO10"},   {10.5, "SCO10"}, {11.5, "SCO14"},
               {14.5, "SCO14"}, {18, "SCO18"},  {18.5, "SCO18"}, {19, "SCO23"},  {23.5, "SCO28"},
               {36, "SCO36"},   {36.5, "SCO36"}, {37, nullptr}};
  for (const auto& c : cases) {
    const auto band = clsMarr::BandOfTotal(c.total);
    if (c.band == nullptr) {
      EXPECT_FALSE(band.has_value()) << c.total;
    } else {
      EXPECT_EQ(band, std::optional<QString>(QString::fromLatin1(c.band))) << c.total;
    }
  }
}

TEST(KootaRules, VashyaIsOneSidedAndTheRulesGiveTheirPoints) {
  using namespace KootaGrades;
  enum { Human = 1, Quadruped, Water, Wild, Insect };
  EXPECT_EQ(VashyaPoints(Human, Quadruped), 1);
  EXPECT_EQ(VashyaPoints(Quadruped, Human), 0.5);
  EXPECT_EQ(VashyaPoints(Insect, Wild), 0.5);
  EXPECT_EQ(VashyaPoints(Wild, Insect), 0.5);
  EXPECT_EQ(VashyaPoints(Wild, Quadruped), 0);
  EXPECT_FALSE(VashyaPoints(0, Human).has_value());
  EXPECT_FALSE(VashyaPoints(Human, 6).has_value());
  EXPECT_FALSE(GanaPoints(0, 3).has_value());
  EXPECT_EQ(VarnaPoints(2, 3), 0);
  EXPECT_EQ(VarnaPoints(3, 3), 1);
  // Stars nine apart reduce to the same and give 1 both ways; otherwise the two add to 11.
  EXPECT_EQ(TaraNumber(10, 1), 1);
  for (int b = 1; b <= 27; ++b) {
    for (int g = 1; g <= 27; ++g) {
      const int sum = TaraNumber(b, g) + TaraNumber(g, b);
      EXPECT_TRUE(sum == 11 || sum == 2) << b << " " << g;
    }
  }
}

// ---- Point files that cannot be read ----

TEST_F(MarriageMatch, ABrokenPointFileCountsNothingAndTheRestGoesOn) {
  using Score = double (clsMarr::*)() const;
  const struct {
    const char* file;
    const char* content;  // nullptr: the file is missing
    Score score;
    int koota;  // 1 Varna .. 8 Nadi
  } cases[] = {
      {"SCGRAHA.DAT", nullptr, &clsMarr::ScoreGraha, 5},
      {"SCRASI.DAT", nullptr, &clsMarr::ScoreRasi, 7},
      {"SCRASI.DAT", "[H1]R1-seven|[/H1]", &clsMarr::ScoreRasi, 7},
      {"SCGRAHA.DAT", "\x01\xff[H[/H-|||", &clsMarr::ScoreGraha, 5},
      // Points no koota can give: below 0, above its maximum, absurdly large.
      {"SCRASI.DAT", "[H1]R1--99|[/H1]", &clsMarr::ScoreRasi, 7},
      {"SCRASI.DAT", "[H1]R1-9|[/H1]", &clsMarr::ScoreRasi, 7},
      {"SCGRAHA.DAT", "[H5]P5-1e308|[/H5]", &clsMarr::ScoreGraha, 5},
      {"SCGRAHA.DAT", "[H5]P5--1|[/H5]", &clsMarr::ScoreGraha, 5},
      // The yoni lookup forgives a block without the girl's entry, but not a table with nothing.
      {"SCYONI.DAT", nullptr, &clsMarr::ScoreYoni, 4},
      {"SCYONI.DAT", "", &clsMarr::ScoreYoni, 4},
      {"SCYONI.DAT", "[HEAD1]S1--99|[/HEAD1]", &clsMarr::ScoreYoni, 4},
      {"SCYONI.DAT", "[HEAD1]S1-5|[/HEAD1]", &clsMarr::ScoreYoni, 4},
  };
  const Score all[] = {&clsMarr::ScoreYoni, &clsMarr::ScoreGraha, &clsMarr::ScoreRasi, &clsMarr::ScoreGana,
                       &clsMarr::ScoreTara};
  const double full[] = {4, 5, 7, 6, 3};  // what the two Moons in Ashwini score when every table is whole
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + (c.content ? c.content : "(missing)"));
    ProgramFixture program;
    for (const char* name : {"SCYONI.DAT", "SCGRAHA.DAT", "SCRASI.DAT"}) {
      if (QString::fromLatin1(name) != QString::fromLatin1(c.file)) program.Copy(QStringLiteral("EPHE/COMMON/") + name);
    }
    if (c.content != nullptr) {
      QFile file(program.Path(QStringLiteral("EPHE/COMMON/") + c.file));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.content);
    }
    f.Messages().shown.clear();
    clsMarr match(f.Messages());
    boy_ = &f.Cast(ChartFixture::Positions(1.0, {{kMoon, InNakshatra(1)}, {kMars, InSign(4)}}));
    girl_ = f.NewChart(MoonAt(InNakshatra(1)));
    match.DoMatch(*boy_, *girl_);
    EXPECT_EQ(MessagesNaming(QString::fromLatin1(c.file)), 1);
    EXPECT_EQ((match.*c.score)(), 0);
    EXPECT_FALSE(match.IsComplete());
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(match.KootaComplete(k), k != c.koota) << k;
    // Everything else is still worked out.
    for (size_t i = 0; i < std::size(all); ++i) {
      if (all[i] != c.score) {
        EXPECT_EQ((match.*all[i])(), full[i]) << i;
      }
    }
    EXPECT_EQ(match.ManglikData, std::optional<QString>(QStringLiteral("BCGF")));
    EXPECT_TRUE(match.ResuVedha());

    // A later match on whole tables is complete again.
    program.Copy(QStringLiteral("EPHE/COMMON/") + QString::fromLatin1(c.file));
    match.DoMatch(*boy_, *girl_);
    EXPECT_TRUE(match.IsComplete());
    EXPECT_EQ((match.*c.score)(), full[std::find(std::begin(all), std::end(all), c.score) - std::begin(all)]);
  }
}

TEST_F(MarriageMatch, YoniPointsKeepTheirWholePart) {
  ProgramFixture program;
  program.Copy(QStringLiteral("EPHE/COMMON/SCGRAHA.DAT"));
  program.Copy(QStringLiteral("EPHE/COMMON/SCRASI.DAT"));
  QFile file(program.Path(QStringLiteral("EPHE/COMMON/SCYONI.DAT")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[HEAD1]S1-2.5|[/HEAD1]");
  file.close();
  Match(MoonAt(InNakshatra(1)), MoonAt(InNakshatra(1)));
  EXPECT_EQ(m.ScoreYoni(), 2);
  EXPECT_TRUE(m.IsComplete());
}

// ---- Manglik ----

TEST_F(MarriageMatch, ManglikVerdictByVariantAndReferenceSign) {
  const struct {
    const char* what;
    int mars, reference;
    std::optional<bool> variant1, variant2;
  } cases[] = {
      {"Mars in the Lagna sign, Taurus", 2, 2, true, false},
      {"Aries, Mars in Aries", 1, 1, false, false},
      {"Gemini, Mars in Virgo (4th)", 6, 3, true, true},
      {"Gemini, Mars in Sagittarius (7th)", 9, 3, false, false},
      {"Scorpio, Mars in Scorpio", 8, 8, true, false},
      {"Libra, Mars in Taurus (8th)", 2, 7, true, true},
      {"Libra, Mars in Libra (1st)", 7, 7, true, false},
      {"Pisces, Mars in Virgo (7th)", 6, 12, true, true},
      {"Leo, Mars in Virgo (2nd)", 6, 5, false, true},
  };
  Match(MoonAt(1.0), MoonAt(1.0));
  for (int variant : {1, 2, 3}) {
    boy_->setCalcModmanglik(variant);
    for (const auto& c : cases) {
      const std::optional<bool> expected = variant == 1 ? c.variant1 : c.variant2;
      const std::optional<bool> verdict = m.Manglik(c.mars, c.reference);
      if (variant == 3) {
        // An unknown variant gives no base verdict; only the signs with rules of their own answer.
        if (c.reference == 5 || c.reference == 2) {
          EXPECT_FALSE(verdict.has_value()) << c.what;
        }
      } else {
        EXPECT_EQ(verdict, expected) << c.what << " variant " << variant;
      }
    }
  }
  // The verdict of a whole match: Mars in a Taurus Lagna.
  boy_->setCalcModmanglik(1);
  Match(ChartFixture::Positions(InSign(2), {{kMars, InSign(2)}, {kMoon, InSign(3)}, {kVenus, InSign(3)}}),
        MoonAt(1.0));
  EXPECT_EQ(m.BoyManglikLagna, std::optional<bool>(true));
}

// Lagna Leo, Mars with the Moon in Virgo, Venus in Leo: Manglik from the Moon only.
ChartPositions ManglikFromTheMoon(double jupiter) {
  return ChartFixture::Positions(InSign(5), {{kMoon, InSign(6)},
                                             {kMars, InSign(6) + 5},
                                             {kVenus, InSign(5)},
                                             {kJupiter, jupiter},
                                             {kSun, InSign(3)},
                                             {kMercury, InSign(3)}});
}

TEST_F(MarriageMatch, ManglikCodeAndNarration) {
  f.AddText("BoyMangCancel", "Marriage", "[boy]");
  f.AddText("GirlMangCancel", "Marriage", "[girl]");
  for (const char* head : {"PlagPos", "PJupLagPos", "PJupMoonPos", "PJupVenPos", "PMarsPos", "PMarLordPos"}) {
    f.AddText(head, "Marriage", QStringLiteral("<%1>").arg(QString::fromLatin1(head)));
  }
  const ChartPositions plain = MoonAt(1.0);  // everything in Aries: no Manglik verdict

  // Jupiter 7th from the Moon (Pisces) and 8th from the Lagna.
  Match(ManglikFromTheMoon(InSign(12)), plain);
  EXPECT_EQ(m.BoyManglikMoon, std::optional<bool>(true));
  EXPECT_EQ(m.BoyManglikLagna, std::optional<bool>(false));
  EXPECT_EQ(m.BoyManglikven, std::optional<bool>(false));
  EXPECT_EQ(m.ManglikData, std::optional<QString>(QStringLiteral("BCGF")));
  ASSERT_TRUE(m.BoyManglikText.has_value());
  EXPECT_TRUE(m.BoyManglikText->startsWith(QStringLiteral("[boy]<PlagPos>"))) << m.BoyManglikText->toStdString();
  EXPECT_TRUE(m.BoyManglikText->contains(QStringLiteral("<PJupMoonPos>")));
  EXPECT_FALSE(m.BoyManglikText->contains(QStringLiteral("<PJupLagPos>")));
  EXPECT_TRUE(m.BoyJupIfCancelMoon);
  EXPECT_EQ(m.BoyJupIfCancelLagna, std::optional<bool>(false));

  // A Manglik girl with Jupiter 5th from her Lagna (Sagittarius from Leo).
  Match(plain, ManglikFromTheMoon(InSign(9)));
  EXPECT_EQ(m.ManglikData, std::optional<QString>(QStringLiteral("BFGC")));
  EXPECT_TRUE(m.GirlManglikText.startsWith(QStringLiteral("[girl]<PlagPos>")));
  EXPECT_TRUE(m.GirlManglikText.contains(QStringLiteral("<PJupLagPos>")));
  EXPECT_EQ(m.GalJupIfCancelLagna, std::optional<bool>(true));

  // Neither person Manglik: the cancellations of the last match stay as they were.
  Match(ManglikFromTheMoon(InSign(12)), ManglikFromTheMoon(InSign(9)));
  const auto boyText = m.BoyManglikText;
  const auto girlLagna = m.GalJupIfCancelLagna;
  const auto boyMars = m.BoyMarsCancels;
  Match(plain, plain);
  EXPECT_EQ(m.ManglikData, std::optional<QString>(QStringLiteral("BFGF")));
  EXPECT_EQ(m.BoyManglikText, boyText);
  EXPECT_EQ(m.GalJupIfCancelLagna, girlLagna);
  EXPECT_EQ(m.BoyMarsCancels, boyMars);
  EXPECT_EQ(m.BoyCancelDosha, std::optional<bool>(true));
}

TEST_F(MarriageMatch, AVenusVerdictAloneMakesAPersonManglik) {
  // Lagna Leo, Moon Virgo, Mars and Venus in Libra: 3rd and 2nd from the first two.
  Match(ChartFixture::Positions(InSign(5), {{kMoon, InSign(6)}, {kMars, InSign(7)}, {kVenus, InSign(7) + 5}}),
        MoonAt(1.0));
  EXPECT_EQ(m.BoyManglikLagna, std::optional<bool>(false));
  EXPECT_EQ(m.BoyManglikMoon, std::optional<bool>(false));
  EXPECT_EQ(m.BoyManglikven, std::optional<bool>(true));
  ASSERT_TRUE(m.ManglikData.has_value());
  EXPECT_NE(m.ManglikData->left(2), QStringLiteral("BF"));
}

TEST(ManglikCancellations, SignTests) {
  // Mars-partner: Jupiter, Moon, Sun, Mercury or Rahu with Mars or opposite it.
  EXPECT_TRUE(clsMarr::FindMarsCancel(InSign(1), InSign(2), InSign(4), InSign(7), InSign(3), InSign(5)));
  EXPECT_TRUE(clsMarr::FindMarsCancel(InSign(1), InSign(2), InSign(4), InSign(2), InSign(3), InSign(1)));
  EXPECT_FALSE(clsMarr::FindMarsCancel(InSign(1), InSign(2), InSign(4), InSign(2), InSign(3), InSign(5)));
  // Jupiter 1st, 5th, 7th or 9th from the reference sign.
  EXPECT_TRUE(clsMarr::FindIfJupCancels(9, 1));
  EXPECT_TRUE(clsMarr::FindIfJupCancels(1, 9));
  EXPECT_FALSE(clsMarr::FindIfJupCancels(3, 1));
  EXPECT_FALSE(clsMarr::FindIfJupCancels(12, 5));
  // Lagna signs that soften the dosha, with the sign edge at 0 Aries and 360.
  EXPECT_TRUE(clsMarr::FindIfKCancel(125));
  EXPECT_TRUE(clsMarr::FindIfKCancel(30));
  EXPECT_FALSE(clsMarr::FindIfKCancel(29.99));
  EXPECT_FALSE(clsMarr::FindIfKCancel(0));
}

// ---- Further kootas ----

TEST(FurtherKootas, ByTheTwoStars) {
  const struct {
    int boy, girl;
    bool mahendra, vedha, streeDeergha;
  } cases[] = {
      {1, 4, true, true, true},     {4, 1, true, true, false},   {1, 5, false, true, true},
      {1, 1, false, true, false},   {1, 18, false, false, false}, {18, 1, false, false, true},
      {1, 2, false, true, true},    {1, 26, false, true, false}, {13, 1, true, true, true},
      {12, 1, false, true, false},  {1, 10, true, true, true},   {27, 10, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.boy) + " " + std::to_string(c.girl));
    EXPECT_EQ(clsMarr::MahendraHolds(c.boy, c.girl), c.mahendra);
    EXPECT_EQ(clsMarr::VedhaHolds(c.boy, c.girl), c.vedha);
    EXPECT_EQ(clsMarr::StreeDeerghaHolds(c.boy, c.girl), c.streeDeergha);
  }
  for (int g = 1; g <= 27; ++g) EXPECT_TRUE(clsMarr::VedhaHolds(14, g)) << g;
}

TEST_F(MarriageMatch, FurtherKootasOfAMatch) {
  Match(MoonAt(InNakshatra(1)), MoonAt(InNakshatra(9)));
  EXPECT_FALSE(m.ResuRajju());  // both of the foot group
  Match(MoonAt(InNakshatra(1)), MoonAt(InNakshatra(2)));
  EXPECT_TRUE(m.ResuRajju());
  EXPECT_TRUE(m.ResuVedha());
  Match(MoonAt(InNakshatra(1)), MoonAt(InNakshatra(4)));
  EXPECT_TRUE(m.ResuMahendra());
  Match(MoonAt(InNakshatra(13)), MoonAt(InNakshatra(1)));
  EXPECT_TRUE(m.ResuStreeDee());
}

}  // namespace
