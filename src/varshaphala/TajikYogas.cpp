// SPDX-License-Identifier: GPL-3.0-or-later
#include "varshaphala/TajikYogas.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace {

constexpr int kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7;

// The fixed English names the pair lines use, by body 1..7.
constexpr std::array<const char*, 8> kEnglish{"", "Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Moon"};

QString English(int body) { return QString::fromLatin1(kEnglish.at(static_cast<std::size_t>(body))); }

// The tests a pair rule makes before it looks at the aspect; any that holds ends the rule.
enum Check : unsigned {
  kFasterInTrika = 1U << 0U,
  kSlowerCombust = 1U << 1U,
  kSlowerDebilitated = 1U << 2U,
  kSlowerInTrika = 1U << 3U,
  kFasterRetrograde = 1U << 4U,
  kFasterDebilitated = 1U << 5U,
};

struct PairRule {
  int faster;
  int slower;
  unsigned checks;
};

// The Moon is never retrograde, and the Sun is never combust nor, as the faster planet,
// retrograde; their rules leave those tests out.
constexpr unsigned kMoonFirst = kFasterInTrika | kSlowerCombust | kSlowerDebilitated | kSlowerInTrika;
constexpr unsigned kFull = kMoonFirst | kFasterRetrograde;
constexpr unsigned kToSun = kFasterInTrika | kSlowerDebilitated | kSlowerInTrika;
constexpr unsigned kFromSun = kSlowerInTrika | kSlowerDebilitated | kFasterDebilitated | kFasterInTrika;

// Ithasala1 .. Ithasala21.
constexpr std::array<PairRule, 21> kIthasala{{
    {kMoon, kMercury, kMoonFirst},
    {kMoon, kVenus, kMoonFirst},
    {kMoon, kSun, kToSun},
    {kMoon, kMars, kMoonFirst},
    {kMoon, kJupiter, kMoonFirst},
    {kMoon, kSaturn, kMoonFirst},
    {kMercury, kVenus, kFull},
    {kMercury, kSun, kToSun | kFasterRetrograde},
    {kMercury, kMars, kFull},
    {kMercury, kJupiter, kFull},
    {kMercury, kSaturn, kFull},
    {kVenus, kSun, kToSun | kFasterRetrograde},
    {kVenus, kMars, kFull},
    {kVenus, kJupiter, kFull},
    {kVenus, kSaturn, kFull},
    {kSun, kMars, kFromSun},
    {kSun, kJupiter, kFromSun},
    {kSun, kSaturn, kFromSun},
    {kMars, kJupiter, kFull},
    {kMars, kSaturn, kFull},
    {kJupiter, kSaturn, kFull},
}};

// Easarapha1 .. Easarapha21: the faster planet must be direct wherever it can be retrograde.
constexpr std::array<PairRule, 21> kEasarapha{{
    {kMoon, kMercury, 0},
    {kMoon, kVenus, 0},
    {kMoon, kSun, 0},
    {kMoon, kMars, 0},
    {kMoon, kJupiter, 0},
    {kMoon, kSaturn, 0},
    {kMercury, kVenus, kFasterRetrograde},
    {kMercury, kSun, kFasterRetrograde},
    {kMercury, kMars, kFasterRetrograde},
    {kMercury, kJupiter, kFasterRetrograde},
    {kMercury, kSaturn, kFasterRetrograde},
    {kVenus, kMars, kFasterRetrograde},
    {kVenus, kJupiter, kFasterRetrograde},
    {kVenus, kSaturn, kFasterRetrograde},
    {kVenus, kSun, kFasterRetrograde},
    {kSun, kSaturn, 0},
    {kSun, kJupiter, 0},
    {kSun, kMars, 0},
    {kMars, kSaturn, kFasterRetrograde},
    {kMars, kJupiter, kFasterRetrograde},
    {kJupiter, kSaturn, kFasterRetrograde},
}};

const PairRule& RuleOf(const std::array<PairRule, 21>& rules, int number) {
  if (number < 1 || number > 21) throw std::out_of_range("Tajik pair rule number is not 1..21");
  return rules.at(static_cast<std::size_t>(number - 1));
}

// The chart questions the rules ask, in the rules' own words.
class Reader {
 public:
  explicit Reader(clsPlanets& chart) : c_(chart) {}

  int Sign(int body) const { return c_.Sign(body); }
  double Degree(int body) const { return c_.KrishAmsha(body); }
  double Longitude(int body) const { return c_.PlanetLongi(body).value_or(0.0); }
  double Orb(int a, int b) const { return c_.PlanetMutOrb(a, b); }
  int AspectCode(int a, int b) const { return c_.PlanetDegAspect(a, b); }
  bool InAspect(int a, int b) const { return AspectCode(a, b) != 0; }
  bool Retrograde(int body) const { return c_.RetroGrade(body); }
  bool Direct(int body) const { return !Retrograde(body); }
  bool InTrika(int body) const { return c_.PlanetInTrika(body, 0); }
  bool InKendra(int body) const { return c_.PlanetInKendra(body, 0); }
  bool InApoklima(int body) const { return c_.PlanetInApoklima(body); }
  bool Exalted(int body) const { return clsPlanets::CheckIfExalted(body, Sign(body)); }
  bool Own(int body) const { return clsPlanets::CheckOwnHouse(body, Sign(body)); }
  bool Debilitated(int body) const { return clsPlanets::CheckIfDebi(body, Sign(body)); }
  bool Dignified(int body) const { return Exalted(body) || Own(body); }
  bool Combust(int body) const { return clsPlanets::CheckIfCombust(Longitude(body), body, Longitude(kSun)); }
  int LagnaSign() const { return Sign(0); }
  int LagnaLord() const { return clsPlanets::SignLord(LagnaSign()).value_or(0); }
  QString Name(int body) const { return c_.PlanetName(body); }

  // X applies to Y: X stands lower in its sign, by more than nothing and at most the orb.
  bool Applies(int x, int y) const {
    const double d = Degree(y) - Degree(x);
    return d > 0 && d <= Orb(x, y);
  }
  // How far the slower planet of a pair stands above the faster one within their signs;
  // negative when the faster is ahead.
  double Gap(int a, int b) const {
    return Degree(clsPlanets::PlanetGetSlower(a, b)) - Degree(clsPlanets::PlanetGetFaster(a, b));
  }
  bool WithinOrb(int a, int b) const { return Gap(a, b) <= Orb(a, b); }

 private:
  clsPlanets& c_;
};

bool ChecksHold(const Reader& r, const PairRule& rule) {
  const auto has = [&](Check check) { return (rule.checks & check) != 0U; };
  return (has(kFasterInTrika) && r.InTrika(rule.faster)) || (has(kSlowerCombust) && r.Combust(rule.slower)) ||
         (has(kSlowerDebilitated) && r.Debilitated(rule.slower)) || (has(kSlowerInTrika) && r.InTrika(rule.slower)) ||
         (has(kFasterRetrograde) && r.Retrograde(rule.faster)) ||
         (has(kFasterDebilitated) && r.Debilitated(rule.faster));
}

// The first pair of different planets (a, b), a and then b counting up from `first` to
// `last`, that passes the test; nothing when none does.
template <typename Test>
std::optional<std::pair<int, int>> FirstPair(int first, int last, Test passes) {
  for (int a = first; a <= last; ++a) {
    for (int b = first; b <= last; ++b) {
      if (a != b && passes(a, b)) return std::make_pair(a, b);
    }
  }
  return std::nullopt;
}

// The two bodies found, and how the line joins them to the yoga's words.
QString Named(const Reader& r, int a, int b, bool slashBeforeEquals, const QString& words) {
  return r.Name(a) + QLatin1Char('/') + r.Name(b) + (slashBeforeEquals ? QStringLiteral("/=") : QStringLiteral("=")) +
         words;
}

QString Named(const Reader& r, const std::optional<std::pair<int, int>>& pair, bool slashBeforeEquals,
              const QString& words) {
  return pair ? Named(r, pair->first, pair->second, slashBeforeEquals, words) : QString();
}

QString PairLine(const QString& kind, const PairRule& rule, int code) {
  return kind + QLatin1Char('/') + English(rule.faster) + QLatin1Char('/') + English(rule.slower) +
         QStringLiteral(",Aspect=") + clsVarshaYoga::CheckRelation(code);
}

}  // namespace

clsVarshaYoga::clsVarshaYoga(std::shared_ptr<clsPlanets> chart) : chart_(std::move(chart)) {}

clsPlanets& clsVarshaYoga::Chart() const {
  if (!chart_ || !chart_->PlanetLongi(kSun).has_value()) throw TajikChartMissing();
  return *chart_;
}

QString clsVarshaYoga::CheckRelation(int code) {
  switch (code) {
    case 1:
      return QStringLiteral("Conjunction");
    case 2:
      return QStringLiteral("Square");
    case 3:
      return QStringLiteral("Opposition");
    case 4:
      return QStringLiteral("Trine");
    case 5:
      return QStringLiteral("Sextile");
    default:
      return QString();
  }
}

// ---- Placement ----

QString clsVarshaYoga::Ishkabala() {
  const Reader r(Chart());
  for (int body = kSun; body <= kMoon; ++body) {
    if (r.InApoklima(body)) return QString();
  }
  return QStringLiteral("Ishkabala Yoga Exists");
}

QString clsVarshaYoga::Induvara() {
  const Reader r(Chart());
  for (int body = kSun; body <= kMoon; ++body) {
    if (!r.InApoklima(body)) return QString();
  }
  return QStringLiteral("Induvara Yoga Exists");
}

// ---- Pairs ----

namespace {

// A pair rule once its own tests pass: the pair in aspect and one planet ahead of the other
// within their signs (the slower while applying, the faster while separating), by at most a
// degree for the close word and at most the mean orb for the wide one.
QString PairYoga(const Reader& r, const PairRule& rule, bool applying, const QString& close, const QString& wide) {
  if (ChecksHold(r, rule)) return QString();
  const int code = r.AspectCode(rule.faster, rule.slower);
  if (code == 0) return QString();
  const double faster = r.Degree(rule.faster);
  const double slower = r.Degree(rule.slower);
  const double d = applying ? slower - faster : faster - slower;
  if (!(d > 0)) return QString();
  if (d <= 1) return PairLine(close, rule, code);
  if (d <= r.Orb(rule.faster, rule.slower)) return PairLine(wide, rule, code);
  return QString();
}

}  // namespace

QString clsVarshaYoga::Ithasala(int number) {
  return PairYoga(Reader(Chart()), RuleOf(kIthasala, number), true, QStringLiteral("Purna Ithasala"),
                  QStringLiteral("Vartaman Ithasala"));
}

QString clsVarshaYoga::Easarapha(int number) {
  return PairYoga(Reader(Chart()), RuleOf(kEasarapha, number), false, QStringLiteral("Musaripha"),
                  QStringLiteral("Easarapha"));
}

// ---- Searches over two or three planets ----

namespace {

// The first three different planets (A, B, C), counting A, then B, then C up from the Sun
// to the Moon, that pass the test, named in that order; empty text when none do.
template <typename Test>
QString FirstTriple(const Reader& r, Test passes, const QString& words) {
  for (int a = kSun; a <= kMoon; ++a) {
    for (int b = kSun; b <= kMoon; ++b) {
      for (int c = kSun; c <= kMoon; ++c) {
        if (a == b || a == c || b == c || !passes(a, b, c)) continue;
        return r.Name(a) + QLatin1Char('/') + r.Name(b) + QLatin1Char('/') + r.Name(c) + QLatin1Char('=') + words;
      }
    }
  }
  return QString();
}

}  // namespace

QString clsVarshaYoga::Nakta() {
  const Reader r(Chart());
  return FirstTriple(
      r,
      [&](int a, int b, int c) {
        return r.InAspect(a, b) && r.InAspect(a, c) && r.InAspect(b, c) && clsPlanets::PlanetIsFaster(c, a) &&
               clsPlanets::PlanetIsFaster(c, b) && r.Direct(c) && (r.Applies(c, a) || r.Applies(c, b));
      },
      QStringLiteral("Nakta Yoga Exists"));
}

QString clsVarshaYoga::Yamaya() {
  const Reader r(Chart());
  return FirstTriple(
      r,
      [&](int a, int b, int c) {
        return !r.InAspect(a, b) && r.InAspect(a, c) && r.InAspect(b, c) && clsPlanets::PlanetIsSlower(c, a) &&
               clsPlanets::PlanetIsSlower(c, b) && ((r.Direct(a) && r.Applies(a, c)) || (r.Direct(b) && r.Applies(b, c)));
      },
      QStringLiteral("Yamaya Yoga Exists"));
}

QString clsVarshaYoga::Kamboola() {
  const Reader r(Chart());
  return Named(r, FirstPair(kSun, kSaturn, [&](int a, int b) {
                 return r.InAspect(a, b) && (r.InAspect(kMoon, a) || r.InAspect(kMoon, b)) &&
                        (r.Applies(kMoon, a) || r.Applies(kMoon, b));
               }),
               true, QStringLiteral("Kamboola Yoga Exists"));
}

namespace {

// The grade of a Kamboola found: 1 when the Moon and the pair are dignified, 2 when only
// the Moon is, 3 when none is, 0 otherwise. The pair is the first one near the Moon by a
// test with no lower bound, so it may come before the pair the Kamboola line names.
int KamboolaGrade(const Reader& r) {
  const auto near = [&](int x) { return r.Degree(x) - r.Degree(kMoon) <= r.Orb(x, kMoon); };
  const auto pair = FirstPair(kSun, kSaturn, [&](int a, int b) {
    return r.InAspect(a, b) && (r.InAspect(kMoon, a) || r.InAspect(kMoon, b)) && (near(a) || near(b));
  });
  if (!pair) return 0;
  const bool moon = r.Dignified(kMoon);
  const bool da = r.Dignified(pair->first);
  const bool db = r.Dignified(pair->second);
  if (moon && da && db) return 1;
  if (moon && !da && !db) return 2;
  if (!moon && !da && !db) return 3;
  return 0;
}

}  // namespace

QString clsVarshaYoga::Kamboola1() {
  if (Kamboola().isEmpty()) return QString();
  return KamboolaGrade(Reader(Chart())) == 1 ? QStringLiteral("Very Strong Kamboola Yoga is present") : QString();
}

QString clsVarshaYoga::Kamboola2() {
  if (Kamboola().isEmpty()) return QString();
  return KamboolaGrade(Reader(Chart())) == 2 ? QStringLiteral("Kamboola Yoga is present in good strength.")
                                             : QString();
}

QString clsVarshaYoga::Kamboola3() {
  if (Kamboola().isEmpty()) return QString();
  return KamboolaGrade(Reader(Chart())) == 3 ? QStringLiteral("Kamboola Yoga is present in moderate strength.")
                                             : QString();
}

namespace {

// A and B share the Moon's sign; `near` stands at or above the Moon within twice their
// orb and `early` within the sign's first degree.
QString GairiKamboola(const Reader& r, bool firstNear) {
  const int moonSign = r.Sign(kMoon);
  return Named(r, FirstPair(kSun, kSaturn, [&](int a, int b) {
                 const int near = firstNear ? a : b;
                 const int early = firstNear ? b : a;
                 return r.Sign(a) == moonSign && r.Sign(b) == moonSign && r.Degree(kMoon) <= r.Degree(near) &&
                        r.Degree(near) - r.Degree(kMoon) <= 2 * r.Orb(near, kMoon) && r.Degree(early) <= 1;
               }),
               false, QStringLiteral("GairiKamboola"));
}

}  // namespace

QString clsVarshaYoga::GairiKamboola1() { return GairiKamboola(Reader(Chart()), true); }

QString clsVarshaYoga::GairiKamboola2() { return GairiKamboola(Reader(Chart()), false); }

QString clsVarshaYoga::Dupparikutha() {
  const Reader r(Chart());
  return Named(r, FirstPair(kSun, kMoon, [&](int a, int b) {
                 const int f = clsPlanets::PlanetGetFaster(a, b);
                 const int s = clsPlanets::PlanetGetSlower(a, b);
                 return r.InAspect(a, b) && r.Direct(f) && r.Degree(f) <= r.Degree(s) && r.Dignified(s);
               }),
               true, QStringLiteral("Dupparikutha Yoga Exists"));
}

namespace {

// The Lagna lord B in the sign after the Moon and A in the sign after B (forward), or in
// the signs before them (backward), each more than twice their orb away.
QString Khalwasara(const Reader& r, bool forward) {
  if (r.LagnaSign() == 4) return QString();
  const int lord = r.LagnaLord();
  const int step = forward ? 1 : -1;
  const auto arc = [&](int from, int to) {
    return Functions::WrapDegrees(forward ? r.Longitude(to) - r.Longitude(from) : r.Longitude(from) - r.Longitude(to));
  };
  // B is the Lagna lord and A another planet, so the pair is never one planet twice.
  return Named(r, FirstPair(kSun, kSaturn, [&](int a, int b) {
                 return lord != a && lord == b && r.Sign(b) == Functions::WrapSign(r.Sign(kMoon) + step) &&
                        r.Sign(a) == Functions::WrapSign(r.Sign(b) + step) && arc(kMoon, b) > 2 * r.Orb(b, kMoon) &&
                        arc(b, a) > 2 * r.Orb(a, b);
               }),
               true, QStringLiteral("Khalwasara Yoga Exists"));
}

}  // namespace

QString clsVarshaYoga::Khalwasara1() { return Khalwasara(Reader(Chart()), true); }

QString clsVarshaYoga::Khalwasara2() { return Khalwasara(Reader(Chart()), false); }

QString clsVarshaYoga::Manahoo() {
  const Reader r(Chart());
  const auto excluded = [](int x) { return x == kMars || x == kSaturn; };
  return Named(r, FirstPair(kSun, kMoon, [&](int a, int b) {
                 if (excluded(a) || excluded(b) || !r.InAspect(a, b)) return false;
                 const int f = clsPlanets::PlanetGetFaster(a, b);
                 const int s = clsPlanets::PlanetGetSlower(a, b);
                 return r.Degree(s) - r.Degree(f) <= r.Orb(a, b) && r.InAspect(f, kMars) && r.Direct(f) &&
                        r.InAspect(f, kSaturn);
               }),
               false, QStringLiteral("Manahoo Yoga Exists"));
}

// ---- Pair searches ----

namespace {

// Both Duttotas: a planet i, neither exalted nor at home, other than the Lagna lord and j;
// j dignified; the Lagna lord itself not dignified. The applying pair is (i, j) or (L, j).
QString Duttota(const Reader& r, bool fromLord, const QString& words) {
  const int lord = r.LagnaLord();
  if (r.Dignified(lord)) return QString();
  const auto found = FirstPair(kSun, kMoon, [&](int i, int j) {
    if (i == lord || j == lord || r.Dignified(i) || !r.Dignified(j)) return false;
    const int a = fromLord ? lord : i;
    return r.InAspect(a, j) && r.Gap(a, j) > 0 && r.WithinOrb(a, j);
  });
  return found ? Named(r, fromLord ? lord : found->first, found->second, true, words) : QString();
}

bool Afflicted(const Reader& r, int body) {
  return r.InTrika(body) || r.Debilitated(body) || r.Combust(body) || r.Retrograde(body);
}

}  // namespace

QString clsVarshaYoga::Duttota1() { return Duttota(Reader(Chart()), false, QStringLiteral("Duttota1 Yoga Exists")); }

QString clsVarshaYoga::Duttota2() { return Duttota(Reader(Chart()), true, QStringLiteral("Duttota2 Yoga Exists")); }

QString clsVarshaYoga::Durupha() {
  const Reader r(Chart());
  return Named(r, FirstPair(kSun, kMoon, [&](int i, int j) {
                 return Afflicted(r, i) && Afflicted(r, j) && r.InAspect(i, j) && r.WithinOrb(i, j);
               }),
               false, QStringLiteral("Durupha Yoga Exists"));
}

QString clsVarshaYoga::Kuttha() {
  const Reader r(Chart());
  const int lagna = r.LagnaSign();
  static constexpr std::array<int, 6> kHouses{4, 7, 10, 5, 8, 11};
  for (int i = kSun; i <= kMoon; ++i) {
    if (r.Sign(i) != lagna) continue;
    QString found;
    for (int j = kSun; j <= kMoon; ++j) {
      bool placed = false;
      for (int house : kHouses) placed = placed || r.Sign(j) == Functions::WrapSign(lagna + house - 1);
      if (!placed || !r.InAspect(i, j) || !r.WithinOrb(i, j)) continue;
      // The last j that passes is the one named.
      found = Named(r, i, j, false, QStringLiteral("Kuttha Yoga Exists"));
    }
    if (!found.isEmpty()) return found;
  }
  return QString();
}

QString clsVarshaYoga::Thamvira() {
  clsPlanets& chart = Chart();
  const Reader r(chart);
  for (int i = kSun; i <= kMoon; ++i) {
    const double degree = r.Degree(i);
    if (!(degree >= 29 && degree <= 30)) continue;
    if (!(chart.PlanetVargottama(i) || r.Own(i) || r.Exalted(i))) continue;
    for (int k = kSun; k <= kSaturn; ++k) {
      if (clsPlanets::PlanetGetFaster(i, k) != i || r.Retrograde(i)) continue;
      if (r.Sign(k) != Functions::WrapSign(r.Sign(i) + 1)) continue;
      if (r.Degree(k) + 30 - r.Degree(i) <= r.Orb(i, k)) {
        return Named(r, i, k, true, QStringLiteral("Thamvira Yoga Exists"));
      }
    }
  }
  return QString();
}

QString clsVarshaYoga::Radda1() {
  const Reader r(Chart());
  return Named(r, FirstPair(kMercury, kSaturn, [&](int i, int j) {
                 return r.InAspect(i, j) && r.Retrograde(i) && r.Retrograde(j);
               }),
               true, QStringLiteral("Radda1 Yoga Exists"));
}

namespace {

enum class Angles { Blocking, KendraToApoklima, ApoklimaToKendra };

// The later Raddas: a faster i and a slower j in aspect, both retrograde or near the Sun,
// within orb, their angles as the kind asks. The blocking kind gives up at the first pair in
// aspect that joins a kendra and an apoklima.
QString Radda(clsPlanets& chart, Angles angles, const QString& words) {
  const Reader r(chart);
  const auto kendra = [&](int body) { return r.InKendra(body); };
  const auto apoklima = [&](int body) { return r.InApoklima(body); };
  const auto weak = [&](int body) { return r.Retrograde(body) || chart.WithinOrbOfSun(body); };
  for (int i = kSun; i <= kMoon; ++i) {
    for (int j = kSun; j <= kSaturn; ++j) {
      if (i == j || !r.InAspect(i, j)) continue;
      switch (angles) {
        case Angles::Blocking:
          if (kendra(i) ? apoklima(j) : kendra(j) && apoklima(i)) return QString();
          break;
        case Angles::KendraToApoklima:
          if (!(kendra(i) && apoklima(j))) continue;
          break;
        case Angles::ApoklimaToKendra:
          if (!(kendra(j) && apoklima(i))) continue;
          break;
      }
      if (clsPlanets::PlanetGetFaster(i, j) != i || !weak(i) || !weak(j)) continue;
      if (r.WithinOrb(i, j)) return Named(r, i, j, true, words);
    }
  }
  return QString();
}

}  // namespace

QString clsVarshaYoga::Radda2() { return Radda(Chart(), Angles::Blocking, QStringLiteral("Radda2 Yoga Exists")); }

QString clsVarshaYoga::Radda3() {
  return Radda(Chart(), Angles::KendraToApoklima, QStringLiteral("Radda3 Yoga Exists"));
}

QString clsVarshaYoga::Radda4() {
  return Radda(Chart(), Angles::ApoklimaToKendra, QStringLiteral("Radda4 Yoga Exists"));
}

// ---- The report ----

void clsVarshaYoga::CAndPTajakYogas(const ReportTarget& target) {
  using Rule = QString (clsVarshaYoga::*)();
  static constexpr std::array<Rule, 61> kReport{
      &clsVarshaYoga::Ishkabala,      &clsVarshaYoga::Induvara,       &clsVarshaYoga::Ithasala1,
      &clsVarshaYoga::Ithasala2,      &clsVarshaYoga::Ithasala3,      &clsVarshaYoga::Ithasala4,
      &clsVarshaYoga::Ithasala5,      &clsVarshaYoga::Ithasala6,      &clsVarshaYoga::Ithasala7,
      &clsVarshaYoga::Ithasala8,      &clsVarshaYoga::Ithasala9,      &clsVarshaYoga::Ithasala10,
      &clsVarshaYoga::Ithasala11,     &clsVarshaYoga::Ithasala12,     &clsVarshaYoga::Ithasala13,
      &clsVarshaYoga::Ithasala14,     &clsVarshaYoga::Ithasala15,     &clsVarshaYoga::Ithasala16,
      &clsVarshaYoga::Ithasala17,     &clsVarshaYoga::Ithasala18,     &clsVarshaYoga::Ithasala19,
      &clsVarshaYoga::Ithasala20,     &clsVarshaYoga::Ithasala21,     &clsVarshaYoga::Easarapha1,
      &clsVarshaYoga::Easarapha2,     &clsVarshaYoga::Easarapha3,     &clsVarshaYoga::Easarapha4,
      &clsVarshaYoga::Easarapha5,     &clsVarshaYoga::Easarapha6,     &clsVarshaYoga::Easarapha7,
      &clsVarshaYoga::Easarapha8,     &clsVarshaYoga::Easarapha9,     &clsVarshaYoga::Easarapha10,
      &clsVarshaYoga::Easarapha11,    &clsVarshaYoga::Easarapha12,    &clsVarshaYoga::Easarapha13,
      &clsVarshaYoga::Easarapha14,    &clsVarshaYoga::Easarapha15,    &clsVarshaYoga::Easarapha16,
      &clsVarshaYoga::Easarapha17,    &clsVarshaYoga::Easarapha18,    &clsVarshaYoga::Easarapha19,
      &clsVarshaYoga::Easarapha20,    &clsVarshaYoga::Easarapha21,    &clsVarshaYoga::Nakta,
      &clsVarshaYoga::Yamaya,         &clsVarshaYoga::Kamboola,       &clsVarshaYoga::Kamboola1,
      &clsVarshaYoga::Kamboola2,      &clsVarshaYoga::Kamboola3,      &clsVarshaYoga::GairiKamboola1,
      &clsVarshaYoga::GairiKamboola2, &clsVarshaYoga::Dupparikutha,   &clsVarshaYoga::Khalwasara1,
      &clsVarshaYoga::Khalwasara2,    &clsVarshaYoga::Manahoo,        &clsVarshaYoga::Duttota1,
      &clsVarshaYoga::Duttota2,       &clsVarshaYoga::Durupha,        &clsVarshaYoga::Kuttha,
      &clsVarshaYoga::Thamvira,
  };
  QString text;
  for (Rule rule : kReport) {
    const QString line = (this->*rule)();
    if (!line.isEmpty()) text += line + QStringLiteral("\r\n\r\n");
  }
  target(text);
}
