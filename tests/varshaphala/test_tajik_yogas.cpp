// SPDX-License-Identifier: GPL-3.0-or-later
// The Tajik yogas of a chart: each rule on a chart where it holds and on one where a single
// placement, degree or motion differs, the report, and a sweep of random charts for what
// the rules promise of each other.
#include <gtest/gtest.h>

#include <QStringList>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "support/ChartFixture.h"
#include "varshaphala/TajikYogas.h"
#include "varshaphala/Varsha.h"

namespace {

// These numbers are used three ways at once: as keys of Places, as indexes into kAbbreviations and
// as indexes into the position arrays of a chart. They also order the search lines: the sweep
// expects the two bodies of a pair to be named with the smaller number first. Bodies 8 and 9, the
// nodes, have no constant and are written as plain numbers.
constexpr int kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7;

// Body to sidereal longitude.
using Places = std::map<int, double>;

// The index is the body number, so the order must match the constants above; slot 0 is the
// Ascendant, which leaves the Sun at 1 and the Moon at 7.
constexpr std::array<const char*, 13> kAbbreviations{"Asc", "Sun", "Mer", "Ven", "Mar", "Jup", "Sat",
                                                     "Moon", "Rah", "Ket", "Ura", "Nep", "Plu"};

// Where the bodies a row does not name stand.
const Places kRest{{kSun, 290}, {kMercury, 200}, {kVenus, 220}, {kMars, 245}, {kJupiter, 175},
                   {kSaturn, 330}, {kMoon, 305}, {8, 50}, {9, 230}};

// Fresh charts with the English planet abbreviations, each moving forward in the hour after
// birth unless it is listed as retrograde.
class Sky {
 public:
  // The names are stored before a chart is built. Only the Moon's can be replaced, which lets a
  // test show that the rules print the stored name and still work when it is not the usual one.
  explicit Sky(const QString& moonName = QStringLiteral("Moon")) {
    for (int body = 0; body <= 12; ++body) {
      fixture_.AddText(QString::number(body), QStringLiteral("PLNTABB"),
                       body == kMoon ? moonName : QString::fromLatin1(kAbbreviations.at(static_cast<std::size_t>(body))));
    }
  }

  // The given places are laid over kRest, so a test states only the bodies that matter to it.
  // Direction of motion is not passed as a flag: it follows from where a body stands an hour
  // later. A body at 10 gets 10.02 an hour later when direct and 9.98 when listed as retrograde.
  std::shared_ptr<clsPlanets> Chart(const Places& places, const std::set<int>& retrograde = {}, double lagna = 15,
                                    const Places& nextHour = {}) {
    ChartPositions p;
    p.lagna = lagna;
    std::array<double, 13> next{};
    Places all = kRest;
    for (const auto& [body, longitude] : places) all[body] = longitude;
    for (const auto& [body, longitude] : all) {
      const auto b = static_cast<std::size_t>(body);
      p.bodies.at(b) = longitude;
      const double step = body == kMoon ? 0.5 : 0.02;
      // The nodes go backward whether or not they are listed, so a test need not name them.
      const bool back = retrograde.count(body) > 0 || body == 8 || body == 9;
      next.at(b) = longitude + (back ? -step : step);
    }
    // Applied last, so an explicit position replaces the computed step. A test that needs a body
    // to pass from Pisces into Aries within the hour must use this, as the step is simply added to
    // the longitude.
    for (const auto& [body, longitude] : nextHour) next.at(static_cast<std::size_t>(body)) = longitude;
    p.nextHour = next;
    return std::shared_ptr<clsPlanets>(fixture_.NewChart(p));
  }

  // The default Ascendant at 15 degrees puts Aries in the first house. Unless a test gives
  // another, houses can be counted straight from the sign: Cancer is the 4th and Libra the 7th.
  clsVarshaYoga Yogas(const Places& places, const std::set<int>& retrograde = {}, double lagna = 15) {
    return clsVarshaYoga(Chart(places, retrograde, lagna));
  }

  ChartFixture& Fixture() { return fixture_; }

 private:
  ChartFixture fixture_;
};

using Rule = QString (clsVarshaYoga::*)();
// Keeping the name beside the pointer lets a failed expectation say which rule it was, and lets
// the sweep look a result up by name.
struct Member {
  const char* name;
  Rule rule;
};

// The text and the pointer come from the same token, so a name in the table cannot drift from the
// rule it stands for.
#define VANTREL_MEMBER(m) Member{#m, &clsVarshaYoga::m}
// Every rule member in declaration order.
const std::array<Member, 65> kMembers{
    VANTREL_MEMBER(Ishkabala),      VANTREL_MEMBER(Induvara),       VANTREL_MEMBER(Ithasala1),
    VANTREL_MEMBER(Ithasala2),      VANTREL_MEMBER(Ithasala3),      VANTREL_MEMBER(Ithasala4),
    VANTREL_MEMBER(Ithasala5),      VANTREL_MEMBER(Ithasala6),      VANTREL_MEMBER(Ithasala7),
    VANTREL_MEMBER(Ithasala8),      VANTREL_MEMBER(Ithasala9),      VANTREL_MEMBER(Ithasala10),
    VANTREL_MEMBER(Ithasala11),     VANTREL_MEMBER(Ithasala12),     VANTREL_MEMBER(Ithasala13),
    VANTREL_MEMBER(Ithasala14),     VANTREL_MEMBER(Ithasala15),     VANTREL_MEMBER(Ithasala16),
    VANTREL_MEMBER(Ithasala17),     VANTREL_MEMBER(Ithasala18),     VANTREL_MEMBER(Ithasala19),
    VANTREL_MEMBER(Ithasala20),     VANTREL_MEMBER(Ithasala21),     VANTREL_MEMBER(Easarapha1),
    VANTREL_MEMBER(Easarapha2),     VANTREL_MEMBER(Easarapha3),     VANTREL_MEMBER(Easarapha4),
    VANTREL_MEMBER(Easarapha5),     VANTREL_MEMBER(Easarapha6),     VANTREL_MEMBER(Easarapha7),
    VANTREL_MEMBER(Easarapha8),     VANTREL_MEMBER(Easarapha9),     VANTREL_MEMBER(Easarapha10),
    VANTREL_MEMBER(Easarapha11),    VANTREL_MEMBER(Easarapha12),    VANTREL_MEMBER(Easarapha13),
    VANTREL_MEMBER(Easarapha14),    VANTREL_MEMBER(Easarapha15),    VANTREL_MEMBER(Easarapha16),
    VANTREL_MEMBER(Easarapha17),    VANTREL_MEMBER(Easarapha18),    VANTREL_MEMBER(Easarapha19),
    VANTREL_MEMBER(Easarapha20),    VANTREL_MEMBER(Easarapha21),    VANTREL_MEMBER(Nakta),
    VANTREL_MEMBER(Yamaya),         VANTREL_MEMBER(Kamboola),       VANTREL_MEMBER(Kamboola1),
    VANTREL_MEMBER(Kamboola2),      VANTREL_MEMBER(Kamboola3),      VANTREL_MEMBER(GairiKamboola1),
    VANTREL_MEMBER(GairiKamboola2), VANTREL_MEMBER(Dupparikutha),   VANTREL_MEMBER(Khalwasara1),
    VANTREL_MEMBER(Khalwasara2),    VANTREL_MEMBER(Manahoo),        VANTREL_MEMBER(Duttota1),
    VANTREL_MEMBER(Duttota2),       VANTREL_MEMBER(Durupha),        VANTREL_MEMBER(Kuttha),
    VANTREL_MEMBER(Thamvira),       VANTREL_MEMBER(Radda1),         VANTREL_MEMBER(Radda2),
    VANTREL_MEMBER(Radda3),         VANTREL_MEMBER(Radda4),
};
#undef VANTREL_MEMBER

// The object is taken by non-const reference because the rules are non-const members.
QString Ask(clsVarshaYoga& yogas, Rule rule) { return (yogas.*rule)(); }

// The whole chart moved on by a number of signs: every house and aspect stays, only the
// signs and so the dignities change.
Places Turned(const Places& places, int signs) {
  Places turned;
  // Adding 360 before fmod keeps the result in range for a turn backward of up to twelve signs.
  // Only the bodies passed in move, so the caller must turn the Ascendant by the same amount to
  // keep the houses: Venus at 160 with the Ascendant at 285 becomes Venus at 190 with 315.
  for (const auto& [body, longitude] : places) turned[body] = std::fmod(longitude + 30.0 * signs + 360.0, 360.0);
  return turned;
}

// ---- Placement and aspect words ----

TEST(TajikPlacement, IshkabalaAndInduvaraByTheApoklimaSigns) {
  struct Case {
    const char* what;
    Places places;
    bool ishkabala;
    bool induvara;
  };
  // With Aries rising these seven fall in houses 1, 2, 4, 5, 7, 8 and 10, while those of the next
  // table fall in 3, 6, 9 and 12 only.
  const Places outside{{kSun, 10}, {kMercury, 40}, {kVenus, 100}, {kMars, 130}, {kJupiter, 190}, {kSaturn, 220},
                       {kMoon, 280}};
  const Places inside{{kSun, 70}, {kMercury, 160}, {kVenus, 250}, {kMars, 340}, {kJupiter, 75}, {kSaturn, 165},
                      {kMoon, 255}};
  // The map is taken by value, so the base table stays as it is and calls can be nested to move
  // two bodies.
  const auto with = [](Places p, int body, double longitude) {
    p[body] = longitude;
    return p;
  };
  // Each base table is followed by a row with one planet moved, which must end its yoga without
  // starting the other, and by a row with only the nodes moved, which must change nothing because
  // the nodes are not counted.
  const Case cases[] = {
      {"none in the 3rd, 6th, 9th or 12th", outside, true, false},
      {"the Moon moved to Gemini", with(outside, kMoon, 70), false, false},
      {"the nodes in Gemini and Sagittarius", with(with(outside, 8, 70), 9, 250), true, false},
      {"all seven there", inside, false, true},
      {"the Sun moved to Aries", with(inside, kSun, 10), false, false},
      {"the nodes in Aries and Libra", with(with(inside, 8, 10), 9, 190), false, true},
  };
  Sky sky;
  for (const Case& c : cases) {
    clsVarshaYoga y = sky.Yogas(c.places);
    EXPECT_EQ(y.Ishkabala(), c.ishkabala ? QStringLiteral("Ishkabala Yoga Exists") : QString()) << c.what;
    EXPECT_EQ(y.Induvara(), c.induvara ? QStringLiteral("Induvara Yoga Exists") : QString()) << c.what;
  }
  // The position in the list is the relation code. The codes without a word, 0 and 6 as well as
  // the negative one below, give empty text. The sweep depends on the same numbering when it
  // checks sign distances.
  const QStringList words{"", "Conjunction", "Square", "Opposition", "Trine", "Sextile", ""};
  for (int code = 0; code <= 6; ++code) EXPECT_EQ(clsVarshaYoga::CheckRelation(code), words.at(code)) << code;
  EXPECT_EQ(clsVarshaYoga::CheckRelation(-1), QString());
}

// ---- Pairs ----

// The planets of each numbered pair rule, faster first.
struct Pair {
  const char* faster;
  const char* slower;
  int f;
  int s;
};
// Entry n - 1 belongs to the rule numbered n. The names are the full ones of the pair lines, not
// the abbreviations used by the search lines.
const std::array<Pair, 21> kIthasalaPairs{{
    {"Moon", "Mercury", kMoon, kMercury}, {"Moon", "Venus", kMoon, kVenus},       {"Moon", "Sun", kMoon, kSun},
    {"Moon", "Mars", kMoon, kMars},       {"Moon", "Jupiter", kMoon, kJupiter},   {"Moon", "Saturn", kMoon, kSaturn},
    {"Mercury", "Venus", kMercury, kVenus}, {"Mercury", "Sun", kMercury, kSun},   {"Mercury", "Mars", kMercury, kMars},
    {"Mercury", "Jupiter", kMercury, kJupiter}, {"Mercury", "Saturn", kMercury, kSaturn},
    {"Venus", "Sun", kVenus, kSun},       {"Venus", "Mars", kVenus, kMars},       {"Venus", "Jupiter", kVenus, kJupiter},
    {"Venus", "Saturn", kVenus, kSaturn}, {"Sun", "Mars", kSun, kMars},           {"Sun", "Jupiter", kSun, kJupiter},
    {"Sun", "Saturn", kSun, kSaturn},     {"Mars", "Jupiter", kMars, kJupiter},   {"Mars", "Saturn", kMars, kSaturn},
    {"Jupiter", "Saturn", kJupiter, kSaturn},
}};
// The order is not that of the Ithasala table: from the twelfth entry on it differs except at 17
// and 21. Venus and the Sun are Ithasala12 but Easarapha15, so a pair must be matched by its
// bodies and not by its number.
const std::array<Pair, 21> kEasaraphaPairs{{
    {"Moon", "Mercury", kMoon, kMercury}, {"Moon", "Venus", kMoon, kVenus},       {"Moon", "Sun", kMoon, kSun},
    {"Moon", "Mars", kMoon, kMars},       {"Moon", "Jupiter", kMoon, kJupiter},   {"Moon", "Saturn", kMoon, kSaturn},
    {"Mercury", "Venus", kMercury, kVenus}, {"Mercury", "Sun", kMercury, kSun},   {"Mercury", "Mars", kMercury, kMars},
    {"Mercury", "Jupiter", kMercury, kJupiter}, {"Mercury", "Saturn", kMercury, kSaturn},
    {"Venus", "Mars", kVenus, kMars},     {"Venus", "Jupiter", kVenus, kJupiter}, {"Venus", "Saturn", kVenus, kSaturn},
    {"Venus", "Sun", kVenus, kSun},       {"Sun", "Saturn", kSun, kSaturn},       {"Sun", "Jupiter", kSun, kJupiter},
    {"Sun", "Mars", kSun, kMars},         {"Mars", "Saturn", kMars, kSaturn},     {"Mars", "Jupiter", kMars, kJupiter},
    {"Jupiter", "Saturn", kJupiter, kSaturn},
}};

// What counts is the degree within the sign. With the faster at 10 of Aries, a slower planet at
// 132 stands at 12 of Leo and is still to be reached, while one at 129 stands at 9 and has been
// passed. The separating half mirrors this, with 12 against 10 holding and 9 against 10 not.
TEST(TajikPairs, EveryPairAppliesAndSeparatesInTrine) {
  Sky sky;
  for (int n = 1; n <= 21; ++n) {
    const Pair& p = kIthasalaPairs.at(static_cast<std::size_t>(n - 1));
    // The faster at 10 degrees of Aries, the slower 2 degrees further into Leo.
    clsVarshaYoga applying = sky.Yogas({{p.f, 10}, {p.s, 132}});
    EXPECT_EQ(applying.Ithasala(n), QStringLiteral("Vartaman Ithasala/%1/%2,Aspect=Trine").arg(p.faster, p.slower))
        << "Ithasala" << n;
    clsVarshaYoga ahead = sky.Yogas({{p.f, 10}, {p.s, 129}});
    EXPECT_EQ(ahead.Ithasala(n), QString()) << "Ithasala" << n << " with the faster ahead";

    const Pair& q = kEasaraphaPairs.at(static_cast<std::size_t>(n - 1));
    clsVarshaYoga separating = sky.Yogas({{q.f, 12}, {q.s, 130}});
    EXPECT_EQ(separating.Easarapha(n), QStringLiteral("Easarapha/%1/%2,Aspect=Trine").arg(q.faster, q.slower))
        << "Easarapha" << n;
    clsVarshaYoga behind = sky.Yogas({{q.f, 9}, {q.s, 130}});
    EXPECT_EQ(behind.Easarapha(n), QString()) << "Easarapha" << n << " with the faster behind";
  }
  // The placements do not matter here. The numbers lie just outside 1 to 21, and a wrong number
  // must throw rather than give the empty text that means the yoga is absent.
  clsVarshaYoga y = sky.Yogas({});
  EXPECT_THROW(y.Ithasala(0), std::out_of_range);
  EXPECT_THROW(y.Easarapha(22), std::out_of_range);
}

TEST(TajikIthasala, KindByTheDegreesWithinTheOrb) {
  struct Case {
    double mercury;
    bool retrograde;
    const char* kind;  // nullptr: empty text
  };
  // The Moon stands at 10 of Aries, so Mercury at 131 is 1 degree ahead, the last Purna value
  // tested, and at 138 it is 8 ahead and Vartaman. A gap of 9.5 is still inside the orb when
  // Mercury is direct, but 9.25 is already outside when it is retrograde, because the orb then
  // shrinks. A gap of exactly zero does not apply.
  const Case cases[] = {
      {130.5, false, "Purna"},    {131, false, "Purna"},         {138, false, "Vartaman"},
      {139.5, false, "Vartaman"}, {139.25, false, "Vartaman"},   {139.25, true, nullptr},
      {130, false, nullptr},      {129, false, nullptr},
  };
  Sky sky;
  for (const Case& c : cases) {
    clsVarshaYoga y = sky.Yogas({{kSun, 100}, {kMoon, 10}, {kMercury, c.mercury}},
                                c.retrograde ? std::set<int>{kMercury} : std::set<int>{});
    const QString expected =
        c.kind ? QStringLiteral("%1 Ithasala/Moon/Mercury,Aspect=Trine").arg(QLatin1String(c.kind)) : QString();
    EXPECT_EQ(y.Ithasala1(), expected) << "Mercury at " << c.mercury << (c.retrograde ? " retrograde" : "");
  }
  // The Sun applies to Mars although Mars is within its burning distance.
  std::shared_ptr<clsPlanets> chart = sky.Chart({{kSun, 10}, {kMars, 13}});
  // This guards the next expectation: if Mars at 13 were not combust with the Sun at 10, the
  // Ithasala found would say nothing about combustion being ignored for this pair.
  ASSERT_TRUE(clsPlanets::CheckIfCombust(13, kMars, 10));
  EXPECT_EQ(clsVarshaYoga(chart).Ithasala16(), QStringLiteral("Vartaman Ithasala/Sun/Mars,Aspect=Conjunction"));
}

TEST(TajikIthasala, TestsBeforeTheAspect) {
  Sky sky;
  // Capricorn rising; Venus debilitated in Virgo is reached by the Moon and Mercury and
  // reaches the Sun, Mars, Jupiter and Saturn.
  const Places venusInVirgo{{kVenus, 160}, {kMoon, 155}, {kMercury, 34}, {kSun, 44},
                            {kMars, 286},  {kJupiter, 107}, {kSaturn, 227}};
  // Debility counts against Venus only as the slower planet here. Rules 2 and 7, where it is the
  // one reached, are empty, while rules 12 to 15, where it is the faster, still hold. The Moon at
  // 5 and Venus at 10 of Virgo would otherwise be a plain conjunction with a gap of 5.
  clsVarshaYoga virgo = sky.Yogas(venusInVirgo, {}, 285);
  EXPECT_EQ(virgo.Ithasala2(), QString());
  EXPECT_EQ(virgo.Ithasala7(), QString());
  EXPECT_EQ(virgo.Ithasala12(), QStringLiteral("Vartaman Ithasala/Venus/Sun,Aspect=Trine"));
  EXPECT_EQ(virgo.Ithasala13(), QStringLiteral("Vartaman Ithasala/Venus/Mars,Aspect=Trine"));
  EXPECT_EQ(virgo.Ithasala14(), QStringLiteral("Vartaman Ithasala/Venus/Jupiter,Aspect=Sextile"));
  EXPECT_EQ(virgo.Ithasala15(), QStringLiteral("Vartaman Ithasala/Venus/Saturn,Aspect=Sextile"));
  // The control: one sign on, degrees, aspects and houses are unchanged and only the dignities
  // differ, so the two empty results above must come from the debility and not from a missing
  // aspect.
  clsVarshaYoga libra = sky.Yogas(Turned(venusInVirgo, 1), {}, 315);
  EXPECT_EQ(libra.Ithasala2(), QStringLiteral("Vartaman Ithasala/Moon/Venus,Aspect=Conjunction"));
  EXPECT_EQ(libra.Ithasala7(), QStringLiteral("Vartaman Ithasala/Mercury/Venus,Aspect=Trine"));

  // The Sun debilitated in Libra, reached by the Moon, Mercury and Venus and reaching Mars,
  // Jupiter and Saturn; turned on a sign, with the Lagna, the Sun stands in Scorpio.
  const Places sunInLibra{{kSun, 195},  {kMoon, 190},    {kMercury, 191}, {kVenus, 132},
                          {kMars, 200}, {kJupiter, 322}, {kSaturn, 264}};
  const std::vector<std::pair<Rule, const char*>> sunRules{
      {&clsVarshaYoga::Ithasala3, "Vartaman Ithasala/Moon/Sun,Aspect=Conjunction"},
      {&clsVarshaYoga::Ithasala8, "Vartaman Ithasala/Mercury/Sun,Aspect=Conjunction"},
      {&clsVarshaYoga::Ithasala12, "Vartaman Ithasala/Venus/Sun,Aspect=Sextile"},
      {&clsVarshaYoga::Ithasala16, "Vartaman Ithasala/Sun/Mars,Aspect=Conjunction"},
      {&clsVarshaYoga::Ithasala17, "Vartaman Ithasala/Sun/Jupiter,Aspect=Trine"},
      {&clsVarshaYoga::Ithasala18, "Vartaman Ithasala/Sun/Saturn,Aspect=Sextile"},
  };
  // Unlike Venus, the debilitated Sun stops its rules on both sides, as the planet reached in 3, 8
  // and 12 and as the faster one in 16, 17 and 18. The turned chart then has to give all six
  // lines.
  clsVarshaYoga debilitated = sky.Yogas(sunInLibra);
  clsVarshaYoga scorpio = sky.Yogas(Turned(sunInLibra, 1), {}, 45);
  for (const auto& [rule, line] : sunRules) {
    EXPECT_EQ(Ask(debilitated, rule), QString()) << line;
    EXPECT_EQ(Ask(scorpio, rule), QString::fromLatin1(line));
  }

  // Mercury applying to the other five; retrograde, it applies to none, though the Moon
  // still applies to it.
  const Places mercury{{kMercury, 65}, {kMoon, 62},     {kVenus, 69},   {kSun, 308},
                       {kMars, 190},   {kJupiter, 192}, {kSaturn, 131}};
  const std::vector<std::pair<Rule, const char*>> mercuryRules{
      {&clsVarshaYoga::Ithasala7, "Vartaman Ithasala/Mercury/Venus,Aspect=Conjunction"},
      {&clsVarshaYoga::Ithasala8, "Vartaman Ithasala/Mercury/Sun,Aspect=Trine"},
      {&clsVarshaYoga::Ithasala9, "Vartaman Ithasala/Mercury/Mars,Aspect=Trine"},
      {&clsVarshaYoga::Ithasala10, "Vartaman Ithasala/Mercury/Jupiter,Aspect=Trine"},
      {&clsVarshaYoga::Ithasala11, "Vartaman Ithasala/Mercury/Saturn,Aspect=Sextile"},
  };
  // Mercury stands at 5 of Gemini, the Moon at 2 and the other five between 8 and 11 of their
  // signs. The two objects differ only in Mercury's direction, so a changed result can only come
  // from that.
  clsVarshaYoga direct = sky.Yogas(mercury);
  clsVarshaYoga retrograde = sky.Yogas(mercury, {kMercury});
  for (const auto& [rule, line] : mercuryRules) {
    EXPECT_EQ(Ask(direct, rule), QString::fromLatin1(line));
    EXPECT_EQ(Ask(retrograde, rule), QString()) << line;
  }
  EXPECT_EQ(direct.Ithasala1(), QStringLiteral("Vartaman Ithasala/Moon/Mercury,Aspect=Conjunction"));
  // Backward motion matters in the faster planet. Here Mercury is the slower one, and the gap of 3
  // degrees fits even its smaller retrograde orb.
  EXPECT_EQ(retrograde.Ithasala1(), direct.Ithasala1());
}

TEST(TajikEasarapha, PassWithinTheOrb) {
  struct Case {
    double moon;
    double mercury;
    const char* line;
  };
  // The mirror of the Ithasala limits: up to 1 degree past the aspect gives Musaripha, more than
  // that up to 9.5 gives Easarapha, and the exact degree gives nothing. The last two rows fail for
  // different reasons: 29 against 2 is a gap of 27, far outside the orb, while 45 and 10 are only
  // 5 apart in degree but stand in neighbouring signs, which have no aspect.
  const Case cases[] = {
      {20, 135, "Easarapha/Moon/Mercury,Aspect=Trine"},
      {10.5, 10, "Musaripha/Moon/Mercury,Aspect=Conjunction"},
      {11, 10, "Musaripha/Moon/Mercury,Aspect=Conjunction"},
      {19.5, 130, "Easarapha/Moon/Mercury,Aspect=Trine"},
      {10, 130, ""},
      {29, 122, ""},
      {45, 10, ""},
  };
  Sky sky;
  for (const Case& c : cases) {
    clsVarshaYoga y = sky.Yogas({{kMoon, c.moon}, {kMercury, c.mercury}});
    EXPECT_EQ(y.Easarapha1(), QString::fromLatin1(c.line)) << "Moon " << c.moon << ", Mercury " << c.mercury;
  }

  // Mercury a little past the other five; retrograde, it separates from none.
  const Places mercury{{kMercury, 72}, {kVenus, 69}, {kSun, 308}, {kMars, 190}, {kJupiter, 187}, {kSaturn, 129}};
  const std::vector<std::pair<Rule, const char*>> rules{
      {&clsVarshaYoga::Easarapha7, "Easarapha/Mercury/Venus,Aspect=Conjunction"},
      {&clsVarshaYoga::Easarapha8, "Easarapha/Mercury/Sun,Aspect=Trine"},
      {&clsVarshaYoga::Easarapha9, "Easarapha/Mercury/Mars,Aspect=Trine"},
      {&clsVarshaYoga::Easarapha10, "Easarapha/Mercury/Jupiter,Aspect=Trine"},
      {&clsVarshaYoga::Easarapha11, "Easarapha/Mercury/Saturn,Aspect=Sextile"},
  };
  // Mercury at 12 of Gemini has passed the others by 2 to 5 degrees, well inside the orbs, so only
  // its direction can empty the second set of results.
  clsVarshaYoga direct = sky.Yogas(mercury);
  clsVarshaYoga retrograde = sky.Yogas(mercury, {kMercury});
  for (const auto& [rule, line] : rules) {
    EXPECT_EQ(Ask(direct, rule), QString::fromLatin1(line));
    EXPECT_EQ(Ask(retrograde, rule), QString()) << line;
  }
}

// ---- Searches over two or three planets ----

// The Sun trine Jupiter, the Moon at 8 degrees aspecting both and reaching Jupiter at 15;
// the other planets aspect none of the three.
const Places kLinked{{kSun, 248},  {kMoon, 8},   {kJupiter, 135}, {kMercury, 211},
                     {kVenus, 86}, {kMars, 352}, {kSaturn, 265}};

TEST(TajikSearches, NaktaYamayaAndKamboola) {
  Sky sky;
  clsVarshaYoga linked = sky.Yogas(kLinked);
  EXPECT_EQ(linked.Nakta(), QStringLiteral("Sun/Jup/Moon=Nakta Yoga Exists"));
  // The Moon is not named in a Kamboola line, and the slash stays after the second body. A reader
  // of these lines has to skip the empty part this leaves.
  EXPECT_EQ(linked.Kamboola(), QStringLiteral("Sun/Jup/=Kamboola Yoga Exists"));
  EXPECT_EQ(sky.Yogas(kLinked, {kMoon}).Nakta(), QString()) << "the Moon going backward links nothing";
  Places farJupiter = kLinked;
  // Jupiter at 19 of Leo keeps its trine to the Sun and the Moon, but the Moon at 8 is now 11
  // degrees short of it. The Moon also stands at the Sun's own degree, and a gap of zero does not
  // count as reaching it.
  farJupiter[kJupiter] = 139;
  EXPECT_EQ(sky.Yogas(farJupiter).Kamboola(), QString()) << "the Moon on the Sun's degree, Jupiter 11 above it";

  // Saturn, the slowest, aspected by the Sun and Mercury, which do not aspect each other;
  // the Sun reaches Saturn.
  const Places yamaya{{kSun, 10},     {kMercury, 50}, {kSaturn, 135}, {kMars, 160},
                      {kJupiter, 215}, {kVenus, 300}, {kMoon, 270}};
  // The Sun at 10 of Aries reaches Saturn at 15 of Leo with a gap of 5. Taurus next to Aries keeps
  // Mercury out of aspect with the Sun, so Saturn is what joins them.
  EXPECT_EQ(sky.Yogas(yamaya).Yamaya(), QStringLiteral("Sun/Mer/Sat=Yamaya Yoga Exists"));
  EXPECT_EQ(sky.Yogas(yamaya, {kSun}).Yamaya(), QString()) << "the Sun going backward";
}

TEST(TajikSearches, KamboolaGrades) {
  struct Case {
    const char* what;
    Places places;
    int grade;  // 0: none
  };
  // The Sun in aspect with Jupiter and the Moon reaching one of them; Mercury, Venus and
  // Mars a little more than a sign past the Sun, out of its aspect.
  const auto chart = [&](double sun, double jupiter, double moon) {
    // The offsets put Mercury, Venus and Mars in the sign after the Sun's, where they cannot form
    // a pair with it: a Sun at 130 in Leo gives 160, 165 and 170, all in Virgo. A new Sun
    // longitude must stay low enough in its sign for this to hold.
    Places p{{kMercury, sun + 30}, {kVenus, sun + 35}, {kMars, sun + 40}, {kSaturn, 320}};
    p[kSun] = sun;
    p[kJupiter] = jupiter;
    p[kMoon] = moon;
    return p;
  };
  // In every row the Sun is at 10, Jupiter at 15 and the Moon at 8 degrees of their signs, so the
  // Moon has 2 degrees to go to the Sun throughout. Only the signs, and with them the dignities,
  // decide the grade.
  const Case cases[] = {
      {"the pair at home, the Moon exalted", chart(130, 255, 38), 1},
      {"the pair at home, the Moon in Gemini", chart(130, 255, 68), 0},
      {"the Moon at home alone", chart(70, 195, 98), 2},
      {"the Moon and the Sun at home", chart(130, 195, 98), 0},
      {"none dignified", chart(70, 195, 128), 3},
      {"the Sun at home alone", chart(130, 195, 128), 0},
  };
  Sky sky;
  const std::array<Rule, 3> grades{&clsVarshaYoga::Kamboola1, &clsVarshaYoga::Kamboola2, &clsVarshaYoga::Kamboola3};
  for (const Case& c : cases) {
    clsVarshaYoga y = sky.Yogas(c.places);
    // A grade of 0 must mean that the pair is there but fits no grade. Without this check such a
    // row would also pass on a chart with no Kamboola at all.
    ASSERT_FALSE(y.Kamboola().isEmpty()) << c.what;
    for (int g = 1; g <= 3; ++g) {
      // Comparing with g != c.grade checks both directions at once: the expected grade is present
      // and the other two are absent, or all three are absent for 0.
      EXPECT_EQ(Ask(y, grades.at(static_cast<std::size_t>(g - 1))).isEmpty(), g != c.grade) << c.what << ", grade " << g;
    }
  }
  clsVarshaYoga strong = sky.Yogas(chart(130, 255, 38));
  EXPECT_EQ(strong.Kamboola1(), QStringLiteral("Very Strong Kamboola Yoga is present"));
  EXPECT_EQ(sky.Yogas(chart(70, 195, 98)).Kamboola2(), QStringLiteral("Kamboola Yoga is present in good strength."));
  EXPECT_EQ(sky.Yogas(chart(70, 195, 128)).Kamboola3(),
            QStringLiteral("Kamboola Yoga is present in moderate strength."));
  // No Kamboola, no grade: the Moon stands above every planet in its sign.
  clsVarshaYoga none = sky.Yogas(chart(70, 195, 55));
  // The Moon at 25 of Taurus has passed the Sun at 10 and Jupiter at 15, so it applies to neither.
  ASSERT_TRUE(none.Kamboola().isEmpty());
  for (Rule g : grades) EXPECT_EQ(Ask(none, g), QString());
}

TEST(TajikSearches, GairiKamboolaDupparikuthaKhalwasaraManahoo) {
  Sky sky;
  const Places rest{{kVenus, 150}, {kMars, 200}, {kJupiter, 250}, {kSaturn, 300}};
  // The list has the element type of the map, so the new places can be written in plain braces.
  // They overwrite entries in a copy, and the shared tables stay unchanged.
  const auto with = [](Places p, std::initializer_list<std::pair<const int, double>> more) {
    for (const auto& [body, longitude] : more) p[body] = longitude;
    return p;
  };
  // The Moon at 5 degrees of Cancer, the Sun at 12, Mercury in the sign's first degree.
  EXPECT_EQ(sky.Yogas(with(rest, {{kMoon, 95}, {kSun, 102}, {kMercury, 91}})).GairiKamboola1(),
            QStringLiteral("Sun/Mer=GairiKamboola"));
  // The limit is exactly one degree into the sign and includes it: Mercury at 91 is at 1 degree of
  // Cancer and passes, 91.01 does not.
  EXPECT_EQ(sky.Yogas(with(rest, {{kMoon, 95}, {kSun, 102}, {kMercury, 91.01}})).GairiKamboola1(), QString());
  EXPECT_EQ(sky.Yogas(with(rest, {{kMoon, 95}, {kSun, 102}, {kMercury, 91}, {kVenus, 90.5}})).GairiKamboola1(),
            QStringLiteral("Sun/Mer=GairiKamboola"))
      << "of two that pass, the smaller pair";
  // The second rule swaps the roles: it is now the Sun, the first body of the pair, that stands in
  // the first degree, with Mercury above the Moon.
  EXPECT_EQ(sky.Yogas(with(rest, {{kMoon, 95}, {kSun, 90.5}, {kMercury, 100}})).GairiKamboola2(),
            QStringLiteral("Sun/Mer=GairiKamboola"));
  EXPECT_EQ(sky.Yogas(with(rest, {{kMoon, 95}, {kSun, 91.01}, {kMercury, 100}})).GairiKamboola2(), QString());

  // The Sun trine Jupiter at home, the Sun the lower.
  const Places duppari{{kSun, 10}, {kJupiter, 255}, {kMercury, 40}, {kVenus, 75}, {kMars, 160}, {kSaturn, 230},
                       {kMoon, 200}};
  EXPECT_EQ(sky.Yogas(duppari).Dupparikutha(), QStringLiteral("Sun/Jup/=Dupparikutha Yoga Exists"));
  // Jupiter at 248 is still at home and still trine the Sun, but at 8 degrees it is now below the
  // Sun's 10, so the order of degrees alone ends the yoga.
  EXPECT_EQ(sky.Yogas(with(duppari, {{kJupiter, 248}})).Dupparikutha(), QString());

  // Aries rising: Mars, its lord, in the sign after the Moon, the Sun in the sign after
  // Mars, or both in the signs before.
  const Places chain{{kMoon, 5}, {kMars, 40}, {kSun, 80}, {kMercury, 170}, {kVenus, 180}, {kJupiter, 200},
                     {kSaturn, 250}};
  // The three stand in consecutive signs with gaps of 35 and 40 degrees. The checks below break
  // one condition each: the lord of the rising sign, then the distance, with the signs still in
  // sequence.
  EXPECT_EQ(sky.Yogas(chain).Khalwasara1(), QStringLiteral("Sun/Mar/=Khalwasara Yoga Exists"));
  EXPECT_EQ(sky.Yogas(chain, {}, 105).Khalwasara1(), QString()) << "Cancer rising";
  EXPECT_EQ(sky.Yogas(with(chain, {{kMoon, 25}})).Khalwasara1(), QString()) << "Mars 15 degrees past the Moon";
  const Places back = with(chain, {{kMars, 340}, {kSun, 305}});
  EXPECT_EQ(sky.Yogas(back).Khalwasara2(), QStringLiteral("Sun/Mar/=Khalwasara Yoga Exists"));
  // The Sun stays in Aquarius, the sign before Mars, but the gap to Mars falls from 35 to 20
  // degrees. Neighbouring signs are therefore not enough.
  EXPECT_EQ(sky.Yogas(with(back, {{kSun, 320}})).Khalwasara2(), QString());

  // The Sun trine Jupiter, joined with Mars and opposite Saturn.
  const Places manahoo{{kSun, 10}, {kJupiter, 132}, {kMars, 20}, {kSaturn, 190}, {kMercury, 55}, {kVenus, 58},
                       {kMoon, 250}};
  EXPECT_EQ(sky.Yogas(manahoo).Manahoo(), QStringLiteral("Sun/Jup=Manahoo Yoga Exists"));
  // Saturn remains in Libra opposite the Sun, but at 28 degrees against 10 it is too far from the
  // exact aspect.
  EXPECT_EQ(sky.Yogas(with(manahoo, {{kSaturn, 208}})).Manahoo(), QString());
}

// ---- Pair searches ----

TEST(TajikPairSearches, DuttotaDuruphaRadda1) {
  Sky sky;
  const auto with = [](Places p, int body, double longitude) {
    p[body] = longitude;
    return p;
  };
  // Aries rising; Mars, its lord, in Leo; Jupiter at home opposite the Sun and trine Mars,
  // a little above both.
  const Places duttota{{kSun, 70}, {kJupiter, 254}, {kMars, 130}, {kMercury, 100}, {kVenus, 220}, {kSaturn, 20},
                       {kMoon, 200}};
  // The Sun and Mars are both at 10 degrees of their signs and Jupiter at 14, so one Jupiter
  // serves both rules, with the Sun in the first and the Ascendant's lord in the second.
  clsVarshaYoga y = sky.Yogas(duttota);
  EXPECT_EQ(y.Duttota1(), QStringLiteral("Sun/Jup/=Duttota1 Yoga Exists"));
  EXPECT_EQ(y.Duttota2(), QStringLiteral("Mar/Jup/=Duttota2 Yoga Exists"));
  clsVarshaYoga exalted = sky.Yogas(with(duttota, kMars, 280));
  EXPECT_EQ(exalted.Duttota1(), QString()) << "the Lagna lord exalted";
  EXPECT_EQ(exalted.Duttota2(), QString());
  // At 6 degrees of Sagittarius Jupiter keeps its dignity and both aspects and loses only its
  // place above the 10 degrees of the Sun and Mars.
  clsVarshaYoga below = sky.Yogas(with(duttota, kJupiter, 246));
  EXPECT_EQ(below.Duttota1(), QString()) << "Jupiter below the Sun";
  EXPECT_EQ(below.Duttota2(), QString());

  // Mars debilitated in Cancer squares Saturn debilitated in Aries.
  const Places durupha{{kMars, 100}, {kSaturn, 15}, {kSun, 140}, {kMercury, 125}, {kVenus, 40}, {kJupiter, 250},
                       {kMoon, 280}};
  EXPECT_EQ(sky.Yogas(durupha).Durupha(), QStringLiteral("Mar/Sat=Durupha Yoga Exists"));
  // Durupha has no order of degrees: Saturn may be 5 above or 5 below Mars. Only the size of the
  // gap counts, with 8.5 still inside the limit and 9 outside, as the next two checks show.
  EXPECT_EQ(sky.Yogas(with(durupha, kSaturn, 5)).Durupha(), QStringLiteral("Mar/Sat=Durupha Yoga Exists"))
      << "Saturn below Mars";
  EXPECT_EQ(sky.Yogas(with(durupha, kSaturn, 18.5)).Durupha(), QStringLiteral("Mar/Sat=Durupha Yoga Exists"))
      << "a gap of the orb";
  EXPECT_EQ(sky.Yogas(with(durupha, kSaturn, 19)).Durupha(), QString());
  EXPECT_EQ(sky.Yogas(with(durupha, kMars, 130)).Durupha(), QString()) << "Mars in Leo is not afflicted";

  // Radda1 uses the same afflicted pair but needs both planets retrograde; Mars alone is not
  // enough.
  EXPECT_EQ(sky.Yogas(durupha, {kMars, kSaturn}).Radda1(), QStringLiteral("Mar/Sat/=Radda1 Yoga Exists"));
  EXPECT_EQ(sky.Yogas(durupha, {kMars}).Radda1(), QString());
}

TEST(TajikPairSearches, KutthaAndThamvira) {
  Sky sky;
  // The Sun in the rising sign trine Mercury and Mars in the 5th.
  const Places kuttha{{kSun, 10}, {kMercury, 132}, {kMars, 134}, {kVenus, 60}, {kJupiter, 170}, {kSaturn, 240},
                      {kMoon, 350}};
  // Mercury in Leo fits as well as Mars, so this fixes which pair is reported: a later match
  // replaces an earlier one. GairiKamboola settles the same question the other way and keeps the
  // smaller pair.
  EXPECT_EQ(sky.Yogas(kuttha).Kuttha(), QStringLiteral("Sun/Mar=Kuttha Yoga Exists")) << "the last one found";
  Places risingEmpty = kuttha;
  // With the Sun in Taurus no planet is left in the rising sign, Aries, though nothing else in the
  // chart has moved.
  risingEmpty[kSun] = 40;
  EXPECT_EQ(sky.Yogas(risingEmpty).Kuttha(), QString());

  // The Sun at the end of Leo, Mars early in Virgo.
  const Places thamvira{{kSun, 149}, {kMars, 155}, {kMercury, 130}, {kVenus, 200}, {kJupiter, 250}, {kSaturn, 300},
                        {kMoon, 20}};
  EXPECT_EQ(sky.Yogas(thamvira).Thamvira(), QStringLiteral("Sun/Mar/=Thamvira Yoga Exists"));
  Places early = thamvira;
  // The limit is 29 degrees of the sign and includes it: 149 is exactly 29 of Leo, 148.9 falls
  // short.
  early[kSun] = 148.9;
  EXPECT_EQ(sky.Yogas(early).Thamvira(), QString());
  // Mercury at exactly 60 degrees stands in Gemini, at 30 degrees of its sign.
  const Places sixty{{kMercury, 60}, {kSun, 95}, {kMars, 200}, {kVenus, 230}, {kJupiter, 250}, {kSaturn, 300},
                     {kMoon, 20}};
  // A planet exactly on a sign boundary belongs to the new sign by its place but counts as 30 by
  // its degree, so it meets the 29 degree limit instead of standing at 0.
  EXPECT_EQ(sky.Yogas(sixty).Thamvira(), QStringLiteral("Mer/Sun/=Thamvira Yoga Exists"));
  // Mars in the last navamsha of Gemini, which is Gemini again; in Taurus it would not be.
  const Places vargottama{{kMars, 89.5}, {kJupiter, 95}, {kSun, 200}, {kMercury, 210}, {kVenus, 230}, {kSaturn, 300},
                          {kMoon, 20}};
  // A navamsha spans 3 degrees 20 minutes and the count starts from Aries. 89.5 lies in the 27th,
  // which is the third sign, Gemini again; 59.5 lies in the 18th, the sixth sign, Virgo. The
  // second chart therefore has the same degrees but not the matching navamsha.
  EXPECT_EQ(sky.Yogas(vargottama).Thamvira(), QStringLiteral("Mar/Jup/=Thamvira Yoga Exists"));
  Places taurus = vargottama;
  taurus[kMars] = 59.5;
  taurus[kJupiter] = 65;
  EXPECT_EQ(sky.Yogas(taurus).Thamvira(), QString());
}

TEST(TajikPairSearches, RaddaByAngles) {
  Sky sky;
  const std::set<int> both{kMercury, kMars};
  // Aries rising. Mercury in Taurus, Mars in Capricorn, both retrograde and in trine; the
  // Sun in Libra aspects Saturn in Aries and Mars, none of them an apoklima.
  const Places radda2{{kMercury, 40}, {kMars, 282}, {kSun, 200},   {kVenus, 230},
                      {kSaturn, 30},  {kJupiter, 300}, {kMoon, 160}};
  EXPECT_EQ(sky.Yogas(radda2, both).Radda2(), QStringLiteral("Mer/Mar/=Radda2 Yoga Exists"));
  Places blocked = radda2;
  // Venus moves from Scorpio to Sagittarius, the 9th from Aries. Mercury and Mars are untouched,
  // so the result depends on what the other planets form and on the order in which pairs are
  // examined.
  blocked[kVenus] = 250;
  EXPECT_EQ(sky.Yogas(blocked, both).Radda2(), QString()) << "the Sun in a kendra meets Venus in an apoklima first";
  EXPECT_EQ(sky.Yogas(radda2, {kMars}).Radda2(), QString());

  const Places radda3{{kMercury, 100}, {kMars, 342}, {kSun, 200}, {kVenus, 250}, {kJupiter, 300}, {kSaturn, 30},
                      {kMoon, 160}};
  // Mercury is in Cancer, an angle, and Mars in Pisces, the 12th. Radda4 is the same picture with
  // the two exchanged, which is why its chart only swaps their signs and keeps 10 degrees for
  // Mercury and 12 for Mars.
  EXPECT_EQ(sky.Yogas(radda3, both).Radda3(), QStringLiteral("Mer/Mar/=Radda3 Yoga Exists"));
  EXPECT_EQ(sky.Yogas(radda3, {kMercury}).Radda3(), QString());
  Places radda4 = radda3;
  radda4[kMercury] = 340;
  radda4[kMars] = 102;
  EXPECT_EQ(sky.Yogas(radda4, both).Radda4(), QStringLiteral("Mer/Mar/=Radda4 Yoga Exists"));
  EXPECT_EQ(sky.Yogas(radda4, {kMars}).Radda4(), QString());
}

// ---- Names, motion and combustion the rules rely on ----

TEST(TajikRulings, CombustionAcrossAriesMotionAcrossAriesAndStoredNames) {
  Sky sky;
  // Taurus rising, Venus exalted at 29 Pisces reached by the Moon from Scorpio.
  const Places burnt{{kVenus, 359}, {kMoon, 230}, {kSun, 2}};
  // Venus at 359 and the Sun at 2 are 3 degrees apart across the start of Aries, although the
  // plain difference is 357. Measured the plain way, Venus would escape combustion and the Moon's
  // trine would be reported. Moving the Sun to 20 makes the distance 21 and brings the Ithasala
  // back.
  EXPECT_EQ(sky.Yogas(burnt, {}, 45).Ithasala2(), QString());
  Places clear = burnt;
  clear[kSun] = 20;
  EXPECT_EQ(sky.Yogas(clear, {}, 45).Ithasala2(), QStringLiteral("Vartaman Ithasala/Moon/Venus,Aspect=Trine"));

  // Mercury goes from 359.9 to 0.1, forward by 0.2 while the number falls. The usual step would
  // leave it at 359.92 and never cross the boundary, so the next position is given outright.
  std::shared_ptr<clsPlanets> crossing =
      sky.Chart({{kMercury, 359.9}, {kVenus, 295}}, {}, 15, {{kMercury, 0.1}});
  EXPECT_FALSE(crossing->RetroGrade(kMercury));
  EXPECT_EQ(crossing->PlanetOrb(kMercury), 7);
  // Mercury at 29.9 of Pisces is 4.9 degrees past Venus at 25 of Capricorn. A Mercury taken for
  // retrograde would separate from nothing, so this line also proves the direction was read
  // correctly.
  EXPECT_EQ(clsVarshaYoga(crossing).Easarapha7(), QStringLiteral("Easarapha/Mercury/Venus,Aspect=Sextile"));

  Sky shouting(QStringLiteral("MOON"));
  clsVarshaYoga y = shouting.Yogas(kLinked);
  EXPECT_EQ(y.Nakta(), QStringLiteral("Sun/Jup/MOON=Nakta Yoga Exists"));
  // The unusual name causes at least one message, yet both searches still find their yoga: the
  // spelling affects what is printed and not what is found.
  EXPECT_FALSE(shouting.Fixture().Messages().shown.isEmpty());
  EXPECT_EQ(y.Kamboola(), QStringLiteral("Sun/Jup/=Kamboola Yoga Exists"));
}

// Two ways of having no chart are tried: a null pointer and a planets object that was constructed
// but never given positions. Each rule must throw in both cases, since empty text would read as a
// yoga that does not hold. Nothing may be shown to the user on the way.
TEST(TajikRulings, NoChartThrows) {
  clsVarshaYoga none(nullptr);
  ChartFixture fixture;
  clsVarshaYoga uncast(std::make_shared<clsPlanets>(fixture.Settings(), fixture.Messages()));
  for (const Member& m : kMembers) {
    EXPECT_THROW(Ask(none, m.rule), TajikChartMissing) << m.name;
    EXPECT_THROW(Ask(uncast, m.rule), TajikChartMissing) << m.name;
  }
  EXPECT_THROW(none.CAndPTajakYogas([](const QString&) {}), TajikChartMissing);
  EXPECT_TRUE(fixture.Messages().shown.isEmpty());
}

// ---- The report ----

TEST(TajikReport, LinesFollowedByEmptyLines) {
  Sky sky;
  // The starting text makes it visible that the callback ran. As the callback assigns rather than
  // appends, the text compared is that of the last call.
  QString target = QStringLiteral("before");
  const auto into = [&](const QString& text) { target = text; };
  // Every planet at 15 degrees of its sign, so that none applies to or separates from
  // another, and none in an apoklima sign; Saturn, two degrees on, is reached by Jupiter.
  const Places one{{kSun, 105}, {kMercury, 285}, {kVenus, 285}, {kMars, 105}, {kJupiter, 315}, {kSaturn, 137},
                   {kMoon, 285}};
  clsVarshaYoga y = sky.Yogas(one);
  y.CAndPTajakYogas(into);
  EXPECT_EQ(target, QStringLiteral("Ishkabala Yoga Exists\r\n\r\nVartaman Ithasala/Jupiter/Saturn,Aspect=Opposition\r\n\r\n"));
  const QString first = target;
  // A second run on the same object must give the same text, so the report may not keep lines from
  // the run before.
  y.CAndPTajakYogas(into);
  EXPECT_EQ(target, first);

  // Every planet at 15 degrees of its sign, some in apoklima signs and some not, no two
  // afflicted, no Lagna lord beside the Moon: no rule holds.
  const Places nothing{{kSun, 45}, {kMercury, 315}, {kVenus, 285}, {kMars, 135}, {kJupiter, 75}, {kSaturn, 165},
                       {kMoon, 195}};
  // The target still holds the first report here, so the empty text proves that the callback is
  // called even when no rule holds.
  sky.Yogas(nothing).CAndPTajakYogas(into);
  EXPECT_EQ(target, QString());
}

TEST(TajikReport, TheAnnualCalculatorHandsOutTheNatalRules) {
  Sky sky;
  std::shared_ptr<clsPlanets> natal = sky.Chart(kLinked);
  std::shared_ptr<clsPlanets> annual = sky.Chart({{kSun, 100}});
  clsVarsha varsha(natal, annual, 30);
  clsVarshaYoga& yogas = varsha.VarshaYoga();
  // Comparing addresses shows that the calculator keeps one rules object and returns a reference
  // to it, not a new one for each call.
  EXPECT_EQ(&varsha.VarshaYoga(), &yogas);
  EXPECT_EQ(yogas.Nakta(), QStringLiteral("Sun/Jup/Moon=Nakta Yoga Exists")) << "read from the natal chart";
}

// ---- What the rules promise of each other ----

TEST(TajikSweep, RandomChartsKeepTheRulesConsistent) {
  Sky sky;
  // The fixed seed makes a run repeatable, so a chart number in a failure message can be found
  // again. The distributions are left to the standard library, so another library may draw other
  // charts.
  std::mt19937 random(57);
  std::uniform_real_distribution<double> longitude(0.0, 360.0);
  std::bernoulli_distribution backward(0.2);
  const std::map<QString, int> numbers{{"Sun", 1}, {"Mer", 2}, {"Ven", 3}, {"Mar", 4},
                                       {"Jup", 5}, {"Sat", 6}, {"Moon", 7}};
  // The bodies a search line names, in order.
  const auto named = [&](const QString& line) {
    // The part before the equals sign is split at the slashes and empty parts are dropped, so
    // "Sun/Jup/=Kamboola Yoga Exists" gives 1, 5 and "Sun/Jup/Moon=Nakta Yoga Exists" gives 1, 5,
    // 7. A name outside the seven planets makes at() throw, which fails the test.
    std::vector<int> bodies;
    for (const QString& part : line.section(u'=', 0, 0).split(u'/', Qt::SkipEmptyParts)) bodies.push_back(numbers.at(part));
    return bodies;
  };
  const auto index = [](const char* name) {
    for (std::size_t i = 0; i < kMembers.size(); ++i) {
      if (QLatin1String(kMembers.at(i).name) == QLatin1String(name)) return i;
    }
    // An unknown name gives an index one past the end, so the lookup that follows throws instead
    // of quietly reading another rule.
    return kMembers.size();
  };
  for (int n = 0; n < 1500; ++n) {
    Places places;
    std::set<int> retrograde;
    for (int body = kSun; body <= 8; ++body) places[body] = longitude(random);
    // The nodes are kept opposite each other, as they stand in a real chart.
    places[9] = std::fmod(places[8] + 180.0, 360.0);
    // The Sun and the Moon are left out because they do not go backward in the sky.
    for (int body = kMercury; body <= kSaturn; ++body) {
      if (backward(random)) retrograde.insert(body);
    }
    const double lagna = longitude(random);
    // The two objects have equal charts of their own and are asked in opposite orders. Equal
    // answers show that no rule relies on another having been called first or is changed by it.
    clsVarshaYoga forward(sky.Chart(places, retrograde, lagna));
    clsVarshaYoga reverse(sky.Chart(places, retrograde, lagna));
    std::vector<QString> lines(kMembers.size());
    std::vector<QString> reversed(kMembers.size());
    for (std::size_t i = 0; i < kMembers.size(); ++i) lines.at(i) = Ask(forward, kMembers.at(i).rule);
    // The index is unsigned, so it is compared and then lowered in the condition: the body sees
    // the last index first and 0 last, and the loop ends without testing for a negative value.
    for (std::size_t i = kMembers.size(); i-- > 0;) reversed.at(i) = Ask(reverse, kMembers.at(i).rule);
    ASSERT_EQ(lines, reversed) << "chart " << n;
    const auto line = [&](const char* name) { return lines.at(index(name)); };

    // One yoga needs all seven planets in the apoklima signs and the other needs none there, so
    // both cannot hold.
    EXPECT_TRUE(line("Ishkabala").isEmpty() || line("Induvara").isEmpty());
    std::shared_ptr<clsPlanets> chart = sky.Chart(places, retrograde, lagna);
    for (int i = 1; i <= 21; ++i) {
      const Pair& p = kIthasalaPairs.at(static_cast<std::size_t>(i - 1));
      for (int e = 1; e <= 21; ++e) {
        const Pair& q = kEasaraphaPairs.at(static_cast<std::size_t>(e - 1));
        // The two tables order the pairs differently, so the matching rule is searched by bodies.
        // For Venus and the Sun this compares Ithasala 12 with Easarapha 15, as one pair cannot be
        // applying and separating at once.
        if (q.f != p.f || q.s != p.s) continue;
        EXPECT_TRUE(forward.Ithasala(i).isEmpty() || forward.Easarapha(e).isEmpty()) << "pair " << p.faster << p.slower;
      }
      const QString easarapha = forward.Easarapha(i);
      if (easarapha.isEmpty()) continue;
      const Pair& q = kEasaraphaPairs.at(static_cast<std::size_t>(i - 1));
      // For each aspect code, the number of signs from the faster to the slower planet that may
      // carry it: for instance 4 or 8 for a trine. A code missing from the map makes at() throw.
      static const std::map<int, std::set<int>> kApart{{1, {0}}, {2, {3, 9}}, {3, {6}}, {4, {4, 8}}, {5, {2, 10}}};
      const int code = chart->PlanetDegAspect(q.f, q.s);
      // Adding 12 keeps the remainder from going negative: from Capricorn, 10, to Taurus, 2, the
      // distance is 2 - 10 + 12 = 4, a trine.
      const int apart = (chart->Sign(q.s) - chart->Sign(q.f) + 12) % 12;
      EXPECT_EQ(kApart.at(code).count(apart), 1u) << easarapha.toStdString();
    }
    // Each comparison counts as 0 or 1, so the sum is the number of grades present. They exclude
    // one another, and none may appear without a Kamboola.
    const int grades = !line("Kamboola1").isEmpty() + !line("Kamboola2").isEmpty() + !line("Kamboola3").isEmpty();
    EXPECT_LE(grades, 1);
    if (line("Kamboola").isEmpty()) {
      EXPECT_EQ(grades, 0);
    }
    // The third body is the one that links the other two and must be faster than both. The Moon,
    // the fastest, can therefore not be in the pair, and Saturn, the slowest, cannot be the link.
    if (!line("Nakta").isEmpty()) {
      const std::vector<int> b = named(line("Nakta"));
      EXPECT_NE(b.at(0), kMoon);
      EXPECT_NE(b.at(1), kMoon);
      EXPECT_NE(b.at(2), kSaturn);
    }
    // The reverse of Nakta: the link is slower than the pair, which bars the Moon as the link and
    // Saturn from the pair.
    if (!line("Yamaya").isEmpty()) {
      const std::vector<int> b = named(line("Yamaya"));
      EXPECT_NE(b.at(2), kMoon);
      EXPECT_NE(b.at(0), kSaturn);
      EXPECT_NE(b.at(1), kSaturn);
    }
    for (const char* name : {"Nakta", "Yamaya", "Kamboola", "Dupparikutha", "Manahoo"}) {
      if (line(name).isEmpty()) continue;
      const std::vector<int> b = named(line(name));
      EXPECT_LT(b.at(0), b.at(1)) << line(name).toStdString();
    }
    // Mars and Saturn are the planets that afflict the pair in this yoga, so they cannot belong to
    // it.
    if (!line("Manahoo").isEmpty()) {
      for (int body : named(line("Manahoo"))) EXPECT_TRUE(body != kMars && body != kSaturn);
    }
    QString report;
    forward.CAndPTajakYogas([&](const QString& text) { report = text; });
    // The Radda rules can be asked one by one, as the loops above do, but the report leaves them
    // out even when they hold.
    EXPECT_FALSE(report.contains(QStringLiteral("Radda")));
  }
}

}  // namespace
