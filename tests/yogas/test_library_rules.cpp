// SPDX-License-Identifier: GPL-3.0-or-later
// The rule library as a whole: the rule-chart text, reading rules through the rule object,
// and properties that hold on every chart of a large random sample.
#include <gtest/gtest.h>

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "support/Births.h"
#include "support/RuleChart.h"
#include "yogas/clsYoga.h"
#include "yogas/library/RuleRegistry.h"

namespace {

// Body numbers run 0 for the Lagna, 1 the Sun, 2 Mercury, 3 Venus, 4 Mars, 5 Jupiter, 6 Saturn, 7
// the Moon, 8 Rahu and 9 Ketu; signs run from 1 for Aries to 12 for Pisces. One chart mixes the
// ways of writing a place, so each form is checked against the values the engine reports.
TEST(RuleChartText, PlacesBodiesAsWritten) {
  RuleCharts charts;
  const auto chart = charts.Build("La=Leo Su=Lib@20 Mo=200.0 Ju=Sag/Ari Ve=Gem/= Me=Vir Ma=Ari Sa=Cap Ra=Tau");
  const clsPlanets& c = *chart;
  // A bare sign means 12.5 degrees into it: Leo starts at 120, hence 132.5. Lib@20 is 180 + 20,
  // and a plain number is the longitude itself, so the Sun and the Moon both land on 200.
  EXPECT_DOUBLE_EQ(c.LysPlnt(0), 132.5);
  EXPECT_DOUBLE_EQ(c.LysPlnt(1), 200.0);
  EXPECT_DOUBLE_EQ(c.LysPlnt(7), 200.0);
  // The part after the slash picks the navamsha: Sag/Ari is sign 9 with navamsha 1, while =
  // repeats the sign, which makes Venus vargottama.
  EXPECT_EQ(c.Sign(5), 9);
  EXPECT_EQ(c.NavamshSign(5), 1);
  EXPECT_EQ(c.Sign(3), 3);
  EXPECT_EQ(c.NavamshSign(3), 3);
  EXPECT_TRUE(c.PlanetVargottama(3));
  // Ketu stands opposite Rahu.
  EXPECT_DOUBLE_EQ(c.LysPlnt(9), 222.5);
  EXPECT_EQ(c.Sign(9), 8);
  // The varga table is filled. Off the bounds its D9 agrees with the navamsha's own rule; on
  // one (20 degrees of Libra) the two part ways.
  for (int body : {0, 2, 3, 4, 5, 6, 8, 9}) EXPECT_EQ(c.PrediVarga(body, 6), c.NavamshSign(body)) << body;
  // Navamshas are 10/3 degrees wide and Libra's start from Libra, so 20 degrees is the bound
  // between the sixth part (Pisces, 12) and the seventh (Aries, 1). NavamshSign gives the bound to
  // the part that ends there, PrediVarga to the one that begins.
  EXPECT_EQ(c.NavamshSign(1), 12);
  EXPECT_EQ(c.PrediVarga(1, 6), 1);
  EXPECT_EQ(c.CheckHora(0), 1);  // 12.5 degrees of an odd sign
  // The text has neither a day or night word nor Gu=, so this and the Gulika check pin the
  // defaults.
  EXPECT_TRUE(c.DayBirth());
  EXPECT_EQ(c.GulikaSign(), 1);
}

TEST(RuleChartText, NightAndGulikaAreSet) {
  RuleCharts charts;
  const auto night = charts.Build("La=Leo Su=Lib Mo=Ari Ju=Sag Ve=Gem Me=Vir Ma=Ari Sa=Cap Ra=Tau night Gu=Sco");
  EXPECT_FALSE(night->DayBirth());
  EXPECT_EQ(night->GulikaSign(), 8);
  // The day word may also come first, and Gu= takes a plain longitude as well as a sign.
  const auto day = charts.Build("day La=Leo Su=Lib Mo=Ari Ju=Sag Ve=Gem Me=Vir Ma=Ari Sa=Cap Ra=Tau Gu=301.5");
  EXPECT_TRUE(day->DayBirth());
  EXPECT_DOUBLE_EQ(day->GulikaLong(), 301.5);
}

TEST(RuleChartText, RejectsWhatItCannotPlace) {
  // The nine entries a chart must have. Ketu is not among them because its place follows from
  // Rahu's, which is why adding Ke= is an error.
  const std::string nine = "La=Leo Su=Lib Mo=Ari Ju=Sag Ve=Gem Me=Vir Ma=Ari Sa=Cap Ra=Tau";
  // Each text is paired with the piece its error message must name. Ju=Ari/Cap fails because the
  // nine navamshas of Aries run from Aries to Sagittarius and never reach Capricorn; 30 degrees
  // and longitude 360 fail because both ranges leave out their upper end.
  const std::map<std::string, std::string> bad = {
      {nine + " Ke=Sco", "Ke=Sco"},
      {"La=Leo Su=Lib Mo=Ari Ju=Ari/Cap Ve=Gem Me=Vir Ma=Ari Sa=Cap Ra=Tau", "Ju=Ari/Cap"},
      {"La=Leo Su=Lib Mo=Ari Ju=Sag Ve=Gem Me=Vir Ma=Ari Sa=Cap", "Ra"},
      {nine + " Su=Leo", "Su=Leo"},
      {nine + " Xx=Leo", "Xx=Leo"},
      {"La=Leo Su=Lib Mo=Ari Ju=Sag Ve=Gem Me=Vir Ma=Ari Sa=Cap Ra=Tau@30", "Ra=Tau@30"},
      {"La=Leo Su=Lib Mo=360 Ju=Sag Ve=Gem Me=Vir Ma=Ari Sa=Cap Ra=Tau", "Mo=360"},
      {"La=Leo Su=Lib Mo=Ari Ju=Sag Ve=Gem Me=Vir Ma=Ari Sa=Cap Ra=Tau evening", "evening"},
      {"La=Leo Su=Lib Mo=Ari Ju=Sag Ve=Gem Me=Vir Ma=Ari Sa=Cap Ra=Tau Gu=Pisces/=", "Gu=Pisces/="},
  };
  for (const auto& [text, named] : bad) {
    try {
      RuleCharts::Parse(text);
      // ADD_FAILURE records the miss without throwing, so the remaining texts are still tried.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
    }
  }
}

TEST(LibraryRules, AreReadByNameThroughTheRuleObject) {
  std::shared_ptr<clsPlanets> slot;
  // The rule object follows the slot variable itself, not the chart held when it was built: the
  // slot is empty here and filled below, and the same object then answers. The slot must therefore
  // outlive it.
  const clsYoga yoga(slot);
  // std::invalid_argument derives from std::logic_error, so this would accept either. The name is
  // a known one, as the read below shows, so it is the empty slot that throws.
  EXPECT_THROW(yoga.Rule("Gola_Nabhasha"), std::logic_error);
  RuleCharts charts;
  slot = charts.Build("La=Ari Su=Leo Me=Leo Ve=Leo Ma=Leo Ju=Leo Sa=Leo Mo=Leo Ra=Ari");
  EXPECT_TRUE(yoga.Rule("Gola_Nabhasha"));
  // Names must match in full; the beginning of a known name is not enough.
  EXPECT_THROW(yoga.Rule("Gola"), std::invalid_argument);

  // The groups in slot order, each with its count, and no name twice.
  const std::vector<std::pair<std::string_view, size_t>> groups = {
      {"Dattaputra", 10},     {"Kapata", 9},          {"BahuSantana", 6},      {"Kalanirdesat", 9},
      {"Vrana1", 14},         {"RajaYogaBhanga", 19}, {"RajyaYoga1", 29},      {"Amitayu", 24},
      {"Maharajadhiraj1", 25}, {"Dehakashta1", 21},   {"Gola_Nabhasha", 38},   {"RajaYoga1", 45},
      {"JaiminiRY1", 23},     {"Vahana2", 14},         {"DhanaYoga2", 70},      {"Dhanahani1", 36},
      {"MahaDhanaYoga1", 25}, {"EkBhagini", 26},
  };
  // An assertion rather than an expectation, because the loop below indexes AllGroups by the
  // positions of this table.
  ASSERT_EQ(YogaLibrary::AllGroups().size(), groups.size());
  for (size_t g = 0; g < groups.size(); ++g) {
    EXPECT_EQ(YogaLibrary::AllGroups()[g].front().name, groups[g].first);
    EXPECT_EQ(YogaLibrary::AllGroups()[g].size(), groups[g].second) << groups[g].first;
  }
  std::set<std::string_view> names;
  for (const auto& group : YogaLibrary::AllGroups()) {
    // insert reports false in second when the name is already present, so a duplicate is named at
    // the rule that repeats it.
    for (const auto& rule : group) EXPECT_TRUE(names.insert(rule.name).second) << rule.name;
  }
  // Every rule of every group under a name of its own.
  size_t total = 0;
  // The counts add up to 443. Adding or removing a rule means changing its group's count above.
  for (const auto& group : groups) total += group.second;
  EXPECT_EQ(names.size(), total);
}

// Random charts: uniform signs, degrees within the sign from a set that meets the bounds.
class RandomCharts {
 public:
  // The order of the draws decides which charts the fixed seed yields, so adding or moving a draw
  // changes the whole sample.
  RuleChartText Next() {
    RuleChartText chart;
    chart.positions.lagna = Place();
    for (int body = 1; body <= 8; ++body) chart.positions.bodies[body] = Place();
    // Rahu keeps the place just drawn, and Ketu is derived from it instead of being drawn on its
    // own.
    SetRahu(chart, chart.positions.bodies[8]);
    chart.positions.sunrise = 6.0;
    chart.positions.sunset = 18.0;
    chart.positions.gulika = Place();
    chart.day = coin_(random_) == 1;
    return chart;
  }
  double Place() {
    // The nine navamsha starts of a sign, together with 12.5, the half-sign bound 15 and a place
    // just short of the next sign. degree_ must span exactly the indexes of this array.
    static constexpr std::array<double, 12> kDegrees = {0,          10.0 / 3,   20.0 / 3,   10, 40.0 / 3, 50.0 / 3,
                                                        20,         70.0 / 3,   80.0 / 3,   12.5, 15, 29.99};
    return sign_(random_) * 30.0 + kDegrees[degree_(random_)];
  }
  static void SetRahu(RuleChartText& chart, double rahu) {
    chart.positions.bodies[8] = rahu;
    // The remainder keeps Ketu below 360: Rahu at 200 gives 380, which becomes 20.
    chart.positions.bodies[9] = std::fmod(rahu + 180.0, 360.0);
  }

 private:
  std::mt19937 random_{20240613};
  std::uniform_int_distribution<int> sign_{0, 11};
  std::uniform_int_distribution<size_t> degree_{0, 11};
  std::uniform_int_distribution<int> coin_{0, 1};
};

std::map<std::string_view, bool> ReadAll(const clsYoga& yoga) {
  std::map<std::string_view, bool> answers;
  for (const auto& group : YogaLibrary::AllGroups()) {
    // Passes the rule entry itself, so no name lookup is involved. Keying by name loses nothing,
    // since names are unique across groups.
    for (const auto& rule : group) answers[rule.name] = yoga.Rule(rule);
  }
  return answers;
}

TEST(LibraryRules, HoldTogetherOnRandomCharts) {
  ChartFixture fixture;
  RandomCharts random;
  std::shared_ptr<clsPlanets> slot;
  const clsYoga yoga(slot);
  const std::array<std::string_view, 10> sevenHouses = {
      "Chhatra_Nabhasha",       "Chapa_Nabhasha",         "ArdhaChandra1_Nabhasha", "ArdhaChandra2_Nabhasha",
      "ArdhaChandra3_Nabhasha", "ArdhaChandra4_Nabhasha", "ArdhaChandra5_Nabhasha", "ArdhaChandra6_Nabhasha",
      "ArdhaChandra7_Nabhasha", "ArdhaChandra8_Nabhasha"};
  for (int n = 0; n < 3000; ++n) {
    RuleChartText chart = random.Next();
    Birth birth;
    // With sunrise at 6 and sunset at 18, noon is a day birth and 22 hours a night birth.
    birth.hour = chart.day ? 12 : 22;
    slot = fixture.NewChart(chart.positions, birth);
    std::map<std::string_view, bool> answers;
    ASSERT_NO_THROW(answers = ReadAll(yoga)) << "chart " << n;
    // A second read must match the first, so reading rules may leave nothing behind that alters a
    // later answer.
    ASSERT_EQ(ReadAll(yoga), answers) << "chart " << n;

    // From here on, indexing answers with a name it lacks would insert false, so the names must be
    // spelled exactly as in the library.
    EXPECT_EQ(answers["RajaYoga33"], answers["RajaYoga38"]) << n;
    EXPECT_FALSE(answers["Maala_Nabhasha"] && answers["Sarpa_Nabhasha"]) << n;
    for (std::string_view rule : sevenHouses) {
      // Implications are written as "not A, or B": a chart with any of the ten patterns must also
      // have Vallaki_Nabhasha.
      EXPECT_TRUE(!answers[rule] || answers["Vallaki_Nabhasha"]) << n << " " << rule;
    }
    std::set<int> signs;
    bool allKendras = true;
    // Bodies 1 to 7 only; Rahu and Ketu do not count towards the occupied signs.
    for (int body = 1; body <= 7; ++body) {
      signs.insert(slot->Sign(body));
      allKendras = allKendras && slot->PlanetInKendra(body, 0);
    }
    EXPECT_EQ(answers["Yuga_Nabhasha"], signs.size() == 2 && !allKendras) << n;

    // What the life yogas state of one another and of particular Lagnas.
    const int lagna = slot->Sign(0);
    auto with = [&slot](int a, int b) { return slot->Sign(a) == slot->Sign(b); };
    EXPECT_FALSE(answers["Kapata"] && answers["NishKapata"]) << n;
    EXPECT_TRUE(!answers["MatriShatrutwa"] || (!answers["MatriSneha"] && lagna == 3)) << n;
    EXPECT_FALSE(answers["Aputra"] && (answers["BahuSantana"] || answers["Suputra"] || answers["Putrasukh"])) << n;
    for (std::string_view rule : {"Anapathya", "Ekputra"}) {
      EXPECT_FALSE(answers[rule] && (answers["BahuSantana"] || answers["Suputra"] || answers["Aputra"])) << n << rule;
    }
    // Leo and Scorpio are the Lagnas whose fifth house, Sagittarius or Pisces, belongs to Jupiter.
    EXPECT_TRUE(!answers["Suputra"] || lagna == 5 || lagna == 8) << n;
    auto rising = [lagna](std::initializer_list<int> signs) { return std::find(signs.begin(), signs.end(), lagna) != signs.end(); };
    EXPECT_TRUE(!rising({2, 6, 8, 12}) || !answers["MatriSneha"]) << n;
    EXPECT_TRUE(!rising({4}) || answers["MatriSneha"]) << n;
    EXPECT_TRUE(!rising({3, 9}) || answers["Vahana1"]) << n;
    EXPECT_TRUE(!rising({5, 7, 9, 11, 12}) || !answers["MatriSapa"]) << n;
    EXPECT_TRUE(!rising({1, 4, 8, 9}) || !answers["BhatriSapa"]) << n;
    EXPECT_TRUE(!answers["PretaSapa"] || with(1, 6)) << n;
    // Houses count the Lagna as the first, so house 4 is lagna + 3, wrapped into 1 to 12: Aquarius
    // gives 11 + 3 = 14, which is Taurus, ruled by Venus.
    const int fourthLord = *clsPlanets::SignLord(Functions::WrapSign(lagna + 3));
    if (fourthLord == 2 || fourthLord == 3 || fourthLord == 5 || fourthLord == 7) {
      EXPECT_FALSE(answers["Gyatibhisthyaktha"]) << n;
    }
    if (lagna == 1 || lagna == 8) {
      const int mars = slot->Sign(4);
      // For a Scorpio Lagna these are 8 + 3 = 11, Aquarius, and 8 + 11 = 19, which wraps to 7,
      // Libra.
      const bool fourthOrTwelfth = mars == Functions::WrapSign(lagna + 3) || mars == Functions::WrapSign(lagna + 11);
      EXPECT_EQ(answers["Kushtharoga"], with(4, 2) && fourthOrTwelfth) << n;
    }
    EXPECT_EQ(slot->DayBirth(), chart.day) << n;
    // The booleans add as integers, so at most one of the three may hold.
    EXPECT_LE(answers["VanchanaChoraBheeti1"] + answers["VanchanaChoraBheeti2"] + answers["VanchanaChoraBheeti3"], 1) << n;
    EXPECT_FALSE(answers["Parakrama1"] && answers["UttamaArgala"]) << n;
    EXPECT_TRUE(!answers["Nisthura"] || slot->Sign(7) == 7) << n;
    EXPECT_FALSE(answers["Surendra1"]) << n;
    EXPECT_FALSE(answers["Vahana7"]) << n;
    EXPECT_FALSE(answers["Paravata4"]) << n;
    EXPECT_FALSE(answers["Rashmi2"]) << n;
    // The rule looks at the exalted planets against houses 6, 8 and 12, but no outcome of
    // that look is a yoga: it is false by its definition, and this guards that no later
    // reading of the look turns it on unnoticed.
    EXPECT_FALSE(answers["Rajrajeshwar3"]) << n;
    EXPECT_TRUE(!answers["Dehakashta2"] || rising({1, 5, 8, 10, 11})) << n;
    const int lagnaLord = *clsPlanets::SignLord(lagna);
    EXPECT_TRUE(!answers["Mahendra2"] || lagnaLord == 2 || lagnaLord == 3 || lagnaLord == 5 || lagnaLord == 7) << n;
    EXPECT_TRUE(!answers["Purnayu10"] || (lagna == 6 && slot->Sign(2) == 6)) << n;
    EXPECT_TRUE(!answers["ManMahendra2"] || !chart.day) << n;
    EXPECT_FALSE(answers["BuddhiJada"]) << n;
    EXPECT_FALSE(answers["Vrana1"]) << n;
    // Read back to front, every rule gives the same answer.
    for (auto group = YogaLibrary::AllGroups().rbegin(); group != YogaLibrary::AllGroups().rend(); ++group) {
      // Reversing both groups and rules shows that no answer depends on which rules were read
      // before it.
      for (auto rule = group->rbegin(); rule != group->rend(); ++rule) {
        EXPECT_EQ(yoga.Rule(*rule), answers[rule->name]) << n << " " << rule->name;
      }
    }

    // Rahu (and Ketu with it) moved a quarter circle on: no Nabhasha answer changes.
    RandomCharts::SetRahu(chart, std::fmod(chart.positions.bodies[8] + 97.0, 360.0));
    const std::shared_ptr<clsPlanets> moved = fixture.NewChart(chart.positions, birth);
    const clsYoga movedYoga(moved);
    for (const auto& rule : YogaLibrary::NabhashaYogas()) {
      EXPECT_EQ(movedYoga.Rule(rule), answers[rule.name]) << n << " " << rule.name;
    }
  }
}

TEST(LibraryRules, AnswerForTheChartNowInTheSlot) {
  RuleCharts charts;
  std::shared_ptr<clsPlanets> slot = charts.Build("La=Ari Su=Leo Me=Leo Ve=Leo Ma=Leo Ju=Leo Sa=Leo Mo=Leo Ra=Ari");
  const clsYoga yoga(slot);
  EXPECT_TRUE(yoga.Rule("Gola_Nabhasha"));
  // Seven bodies in seven successive signs, from Libra in house 7 round to Aries in house 1. The
  // same rule object must drop its earlier answer once the slot is refilled.
  slot = charts.Build("La=Ari Su=Lib Me=Sco Ve=Sag Ma=Cap Ju=Aqu Sa=Pis Mo=Ari Ra=Gem");
  EXPECT_FALSE(yoga.Rule("Gola_Nabhasha"));
  EXPECT_TRUE(yoga.Rule("Chhatra_Nabhasha"));
}

}  // namespace
