// SPDX-License-Identifier: GPL-3.0-or-later
#include "predictions/GeneralReadings.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "queries/ChartBodies.h"
#include "predictions/EducationReading.h"
#include "queries/BeneficPlaceTable.h"

namespace {

using namespace ChartBodies;

using Functions::WrapSign;


// Chooses and fetches the texts on education, marriage, profession, wealth and travel. Most
// readings work in two steps: one method derives a key from the chart, and a Find method looks up
// its text through FortuneText. Houses are counted inclusively from a starting sign and wrapped to
// 1 to 12, so the nth house is the sign plus n - 1. The education part supplies single factors and
// remarks, and relies on EducationReading for the D24 sign and the Vidya link. Keys lists the
// possible keys separately, so a new head in a chooser needs an entry there as well.
bool IsSign(int sign) { return sign >= 1 && sign <= 12; }

bool OneOf(int value, std::initializer_list<int> values) {
  for (int v : values) {
    if (v == value) return true;
  }
  return false;
}

// A missing lord becomes 0, which is also the Lagna's body number, so SignOf on it would give the
// Lagna's sign. EduLineKey tests for 0 for this reason.
int Lord(int sign) { return clsPlanets::FindRashiLordNo(sign).value_or(0); }

// The 11th lord of each Lagna sign and the signs where it favours learning.
struct LordRow {
  int lord;
  // An initializer_list does not own its numbers. They last here because the rows are initialised
  // directly inside a table at namespace scope; a row filled from a temporary list would be left
  // dangling.
  std::initializer_list<int> signs;
};
// Indexed by Lagna sign minus one. Aries rising has Aquarius as its 11th house, so the first row
// names Saturn.
const std::array<LordRow, 12> kLord11 = {{{kSaturn, {1, 2, 3, 9, 10, 11}},
                                          {kJupiter, {2, 3, 5, 6, 9, 10, 11, 12}},
                                          {kMars, {1, 4, 10, 11, 12}},
                                          {kVenus, {2, 4, 7, 11, 12}},
                                          {kMercury, {2, 3, 5, 6, 9, 12}},
                                          {kMoon, {2, 3, 4, 7, 9, 10}},
                                          {kSun, {2, 3, 4, 5, 7, 8, 10, 11}},
                                          {kMercury, {3, 5, 6, 9, 11, 12}},
                                          {kVenus, {4, 5, 6, 7, 9, 10, 12}},
                                          {kMars, {2, 3, 6, 7, 8, 9, 11, 12}},
                                          {kJupiter, {2, 3, 6, 7, 8, 9, 11, 12}},
                                          {kSaturn, {1, 3, 7, 9, 10, 12}}}};

// The heads EduLineKey can return, used by Keys. A new rule with a new head has to be added here
// too.
const QStringList kEduLineHeads = {QStringLiteral("Acc"),      QStringLiteral("Law"),  QStringLiteral("Admin"),
                                   QStringLiteral("Mar"),      QStringLiteral("App"),  QStringLiteral("Eng-Tech"),
                                   QStringLiteral("Engg"),     QStringLiteral("Tech"), QStringLiteral("Arts-Lit"),
                                   QStringLiteral("Med")};

// The aspect codes in the order the relation test tries them.
const QStringList kAspectCodes = {QStringLiteral("CNJ"), QStringLiteral("OPP"), QStringLiteral("SQU"),
                                  QStringLiteral("TRN"), QStringLiteral("SXT"), QStringLiteral("SQQ"),
                                  QStringLiteral("SSQ"), QStringLiteral("QNC"), QStringLiteral("SSX"),
                                  QStringLiteral("QNT"), QStringLiteral("BQT")};

// Nakshatra numbers in groups of three, nine apart (3, 12, 21). Nakshatra lords repeat every nine,
// so each group has one lord: the Sun, the Moon, Mars and Rahu, the same bodies ServiceFinding
// weighs.
const std::array<int, 12> kServiceStars = {3, 12, 21, 4, 13, 22, 5, 14, 23, 6, 15, 24};

// The row order is the order of the texts in the wealth reading, and the category strings must
// match the text table's spelling.
const struct {
  int house;
  const char* category;
} kWealthLords[] = {{2, "FWLord2"}, {11, "EWLORD11"}, {8, "IWLORD8"}};

}  // namespace

int GeneralReadings::SignOf(int body) const { return chart_.PlanetRashiNum(body); }

// An even distance between signs means an odd house: from sign 1 to sign 3 is 2 apart, the 3rd
// house. No wrapping is needed, since 12 is even and a negative even number also leaves remainder
// 0: from 11 to 1 is -10, again the 3rd house.
bool GeneralReadings::InOddHouses(int body, int fromSign) const { return (SignOf(body) - fromSign) % 2 == 0; }

QString GeneralReadings::Text(const QString& head, const QString& category) {
  return FortuneText::Lookup(chart_, {head, category});
}

// ---- Education factors ----

int GeneralReadings::FindCVP(double longitude) { return EducationReading::D24Sign(longitude); }

// Weak places are the 3rd, 6th, 8th and 12th from the reference sign. For a reference of 5 these
// are signs 7, 10, 12 and 4. The longitude is an ordinary one; it is turned into a D24 sign here.
int GeneralReadings::CheckCVLPos(int referenceSign, double longitude) {
  const int d24 = FindCVP(longitude);
  const bool weak = OneOf(d24, {WrapSign(referenceSign + 2), WrapSign(referenceSign + 5), WrapSign(referenceSign + 7),
                                WrapSign(referenceSign + 11)});
  return weak ? 0 : 5;
}

// Judges the ruler of the nakshatra at this longitude, not the planet standing there. That ruler
// loses the points only in the 6th, 8th or 12th from the ascendant; the 3rd, weak in CheckCVLPos,
// counts as good here.
int GeneralReadings::FindNakLordScore(double longitude, int ascendantSign) {
  // A nakshatra spans 360 / 27, about 13.33 degrees: 47 degrees gives 3.5, floored to 3, so the
  // 4th nakshatra, whose lord is the Moon.
  const auto lord = clsPlanets::NakLordNum(static_cast<int>(std::floor(longitude / (360.0 / 27.0))) + 1);
  // With no lord to judge, the points are granted rather than withheld.
  if (!lord) return 5;
  const int sign = SignOf(*lord);
  const bool hidden = OneOf(sign, {WrapSign(ascendantSign + 5), WrapSign(ascendantSign + 7), WrapSign(ascendantSign + 11)});
  return hidden ? 0 : 5;
}

// Returns 5 or nothing, never 0; EducationReading's Score reads nothing as 0.
std::optional<int> GeneralReadings::FindAscLord11Score(int ascendantSign) {
  if (!IsSign(ascendantSign)) return std::nullopt;
  const LordRow& row = kLord11[static_cast<std::size_t>(ascendantSign - 1)];
  if (!OneOf(SignOf(row.lord), row.signs)) return std::nullopt;
  return 5;
}

// The yoga holds whether one lord or two make the link; the difference only matters for choosing
// its text.
bool GeneralReadings::CheckVidyaYoga(int ascendantSign) {
  return EducationReading::VidyaLinkOf(chart_, ascendantSign) != EducationReading::VidyaLink::None;
}

// Three outcomes: nothing when the two planets are in different signs, 0 when they share a sign
// without a text, and the sign itself for 3, 5 and 6. Both in Leo gives 5, both in Libra gives 0.
std::optional<int> GeneralReadings::CheckBudhAdityaYoga() {
  const int sign = SignOf(kSun);
  if (sign != SignOf(kMercury)) return std::nullopt;
  return OneOf(sign, {3, 5, 6}) ? sign : 0;
}

// The chart object carries the working state: AshTable runs first, each contributor is then
// entered with AshComp, and the figures are read back at the end. This leaves Mercury's count in
// the chart, so another planet's has to be built again.
GeneralReadings::MercuryBindus GeneralReadings::MercuryBindusIn(int mercurySign) {
  chart_.AshTable();
  for (int contributor : BeneficPlaceTable::kContributors) {
    // The mask is dereferenced without a test, so the table must have a Mercury entry for each
    // listed contributor.
    chart_.AshComp(*BeneficPlaceTable::MaskOf(kMercury, contributor), SignOf(contributor));
  }
  return {chart_.Ashtak(mercurySign), IsSign(mercurySign) ? chart_.AshTotal(mercurySign) : 0};
}

// The first rule wins even with six or more bindus: 6 bindus, sign 3 and total 30 give Merc4. The
// limits on the total differ by one: with 6 bindus in sign 9, a total of 28 gives nothing and 29
// gives Merc6.
QString GeneralReadings::MercAshtHead(int bindus, int mercurySign, int total) {
  if (bindus >= 4 && mercurySign <= 5 && total >= 28) return QStringLiteral("Merc4");
  if (bindus >= 6 && total > 28) return QStringLiteral("Merc6");
  return QString();
}

// The text brings its own two leading line breaks, so callers can append it as it is; an empty
// result means that no remark applies.
QString GeneralReadings::MercAsht(int mercurySign) {
  const MercuryBindus m = MercuryBindusIn(mercurySign);
  const QString head = MercAshtHead(m.bindus, mercurySign, m.total);
  return head.isEmpty() ? QString() : Functions::NewLines(2) + Text(head, kEducation);
}

QString GeneralReadings::EduLineKey(int ascendantSign) const {
  // house(1) is the ascendant sign itself, and house(k) the kth sign counted from it.
  auto house = [&](int k) { return WrapSign(ascendantSign + k - 1); };
  auto inHouses = [&](int sign, std::initializer_list<int> houses) {
    for (int k : houses) {
      if (sign == house(k)) return true;
    }
    return false;
  };
  const int lord4 = Lord(house(4));
  const int lord5 = Lord(house(5));
  // Sign 0 for a missing lord equals no house sign, so the house tests below fail for it.
  const int s4 = lord4 == 0 ? 0 : SignOf(lord4);
  const int s5 = lord5 == 0 ? 0 : SignOf(lord5);
  const int sun = SignOf(kSun), mercury = SignOf(kMercury), venus = SignOf(kVenus), mars = SignOf(kMars);
  const int jupiter = SignOf(kJupiter), saturn = SignOf(kSaturn), moon = SignOf(kMoon);
  const int rahu = SignOf(kRahu), ketu = SignOf(kKetu);
  // Holds for the 5th and 9th signs from the node only; sharing the node's sign is tested
  // separately.
  auto trineOf = [](int sign, int node) { return sign == WrapSign(node + 4) || sign == WrapSign(node + 8); };

  QString key;
  // Each rule that holds replaces the key before it: the last one decides.
  if (inHouses(s4, {2, 4, 5}) && s4 == mercury && s4 == jupiter) key = QStringLiteral("Acc");
  // Two different sevens: house(7) is the 7th house from the ascendant, while the bare 7 is the
  // sign Libra.
  if (s4 == house(7) || s4 == 7 || s5 == house(7) || s5 == 7) key = QStringLiteral("Law");
  // The bare list holds signs (Aries, Leo) and the inHouses list holds houses, and both must
  // match. Leo rising with the Sun in Leo passes: sign 5, house 1.
  if (OneOf(sun, {1, 5}) && inHouses(sun, {1, 10, 5})) key = QStringLiteral("Admin");
  if (OneOf(venus, {2, 7, 12}) && inHouses(venus, {1, 10, 5})) key = QStringLiteral("Mar");
  // Holds when either lord stands in the other's house or both share a sign. For Libra, Saturn is
  // both lords, so this rule holds there and only a later one can replace its key.
  if (s4 == house(5) || s5 == house(4) || s4 == s5) key = QStringLiteral("App");
  if (mars == saturn) key = QStringLiteral("Eng-Tech");
  // Saturn in the 4th, 7th or 8th from Mars, the places Mars aspects. With Mars in 1 these are
  // signs 4, 7 and 8.
  if (OneOf(saturn, {WrapSign(mars + 3), WrapSign(mars + 6), WrapSign(mars + 7)})) key = QStringLiteral("Engg");
  // The reverse view: Mars in the 3rd, 7th or 10th from Saturn, the places Saturn aspects. When
  // the two are opposite, as in signs 1 and 7, both rules hold and this one replaces Engg.
  if (OneOf(mars, {WrapSign(saturn + 2), WrapSign(saturn + 6), WrapSign(saturn + 9)})) key = QStringLiteral("Tech");
  if (OneOf(moon, {4, 2}) && inHouses(moon, {4, 5})) key = QStringLiteral("Arts-Lit");
  if (OneOf(venus, {2, 7, 12}) && inHouses(venus, {4, 5})) key = QStringLiteral("Arts-Lit");
  // Both medicine rules need the Moon in the 4th, 5th or 9th house. They come last, so when either
  // holds it overrides the other lines.
  const bool moonForMedicine = inHouses(moon, {4, 5, 9});
  if (moonForMedicine && (OneOf(sun, {1, 5}) || OneOf(mars, {1, 8, 10}) || OneOf(saturn, {10, 11, 7}) ||
                          OneOf(rahu, {2, 11}))) {
    key = QStringLiteral("Med");
  }
  // The Sun and Mars count when they join either node or stand in trine to it; Saturn counts only
  // in trine to Rahu.
  if (moonForMedicine && (OneOf(sun, {rahu, ketu}) || OneOf(mars, {rahu, ketu}) || trineOf(sun, rahu) ||
                          trineOf(sun, ketu) || trineOf(mars, rahu) || trineOf(mars, ketu) || trineOf(saturn, rahu))) {
    key = QStringLiteral("Med");
  }
  return key;
}

// With no rule met the lookup is skipped, so no search is made for an empty head.
QString GeneralReadings::FindEduLine(int ascendantSign) {
  const QString key = EduLineKey(ascendantSign);
  return key.isEmpty() ? QString() : Text(key, kEducation);
}

// ---- Marriage ----

int GeneralReadings::MarriageScore() const {
  const int lagna = SignOf(kLagna);
  const int moon = SignOf(kMoon);
  // Positions from the Lagna weigh twice those from the Moon. Jupiter and Venus add up to 6 from
  // the Lagna and 3 from the Moon, Saturn and Ketu take away as much, so the score runs from -9 to
  // 9.
  int score = 0;
  if (InOddHouses(kJupiter, lagna)) score += 2;
  // A score of 2 here means that Jupiter has just counted, which raises Venus from 2 to 4. This
  // line must therefore stay directly after Jupiter's.
  if (InOddHouses(kVenus, lagna)) score += score == 2 ? 4 : 2;
  if (InOddHouses(kSaturn, lagna)) score -= 2;
  if (InOddHouses(kKetu, lagna)) score -= 2;
  // A further penalty when both are in odd houses, so the pair costs 6 rather than 4.
  if (InOddHouses(kSaturn, lagna) && InOddHouses(kKetu, lagna)) score -= 2;
  if (InOddHouses(kJupiter, moon)) score += 1;
  if (InOddHouses(kVenus, moon)) score += 1;
  // The extra point for the pair is given only when both count from the Moon, making 3 in all.
  if (InOddHouses(kJupiter, moon) && InOddHouses(kVenus, moon)) score += 1;
  if (InOddHouses(kSaturn, moon)) score -= 1;
  if (InOddHouses(kKetu, moon)) score -= 1;
  if (InOddHouses(kSaturn, moon) && InOddHouses(kKetu, moon)) score -= 1;
  return score;
}

// The heads are row names, not limits: 5 and up reads "4", 2 to 4 reads "2", -1 to 1 reads "-1",
// and -2 and below reads "-3".
QString GeneralReadings::MarriageBandHead(int score) {
  if (score >= 5) return QStringLiteral("4");
  if (score >= 2) return QStringLiteral("2");
  // -1 falls between the bands; it reads with its nearer neighbours 0 and 1.
  if (score >= -1) return QStringLiteral("-1");
  return QStringLiteral("-3");
}

QString GeneralReadings::FindBeneficMalefic(int body) {
  // The natural classes every other reading uses: the Sun and the nodes are harsh too.
  return clsPlanets::PlanetMalefic(body) ? QStringLiteral("M") : QStringLiteral("B");
}

// Compares the lord of the given sign with the lord of the 7th from it. The result is an aspect
// code, with a class letter added for CNJ and OPP, or empty when no relation is found.
QString GeneralReadings::RelationHead(int sign) const {
  const int first = Lord(sign);
  const int seventh = Lord(WrapSign(sign + 6));
  // Two lords in one sign are joined, and in opposite signs they face each other, whatever
  // their degrees; the degree orbs decide only between lords in other signs.
  const int apart = WrapSign(SignOf(seventh) - SignOf(first) + 1);
  const QString code = apart == 1   ? QStringLiteral("CNJ")
                       : apart == 7 ? QStringLiteral("OPP")
                                    : clsPlanets::FindRelation(chart_.LysPlnt(first) - chart_.LysPlnt(seventh));
  // An empty code also leaves here, which is how MarriageRelationHead learns that this pair has no
  // relation.
  if (code != QLatin1String("OPP") && code != QLatin1String("CNJ")) return code;
  // The order of the lords does not matter, as MB and BM both fall to N. For Aries, Mars and Venus
  // in one sign give CNJN.
  const QString classes = FindBeneficMalefic(first) + FindBeneficMalefic(seventh);
  return code + (classes == QLatin1String("MM") ? QStringLiteral("M")
                 : classes == QLatin1String("BB") ? QStringLiteral("B")
                                                  : QStringLiteral("N"));
}

// The pair from the Lagna has priority, and the Moon's is tried only when that one is empty. When
// neither relates, the plain "N" is used without the Moon prefix.
QString GeneralReadings::MarriageRelationHead() const {
  const QString head = RelationHead(SignOf(kLagna));
  if (!head.isEmpty()) return head;
  // The texts of the Moon's pair have heads of their own, so the reading names the pair it read.
  const QString moon = RelationHead(SignOf(kMoon));
  return moon.isEmpty() ? QStringLiteral("N") : kMoonPair + moon;
}

QString GeneralReadings::FindMarriage() {
  return Text(MarriageBandHead(MarriageScore()), kMarriage) + u' ' + Text(MarriageRelationHead(), kMarriage);
}

// ---- Profession ----

QString GeneralReadings::ServiceFinding() const {
  const int lagna = SignOf(kLagna);
  auto inService = [&](int body) {
    // The 4th, 5th and 6th houses from the Lagna.
    return OneOf(SignOf(body), {WrapSign(lagna + 3), WrapSign(lagna + 4), WrapSign(lagna + 5)});
  };
  // The Sun alone reaches the 2 points needed; otherwise two of the Moon, Mars and Rahu must be
  // there.
  int points = inService(kSun) ? 2 : 0;
  for (int body : {kMoon, kMars, kRahu}) points += inService(body) ? 1 : 0;
  return points >= 2 ? QStringLiteral("Ser") : QString();
}

int GeneralReadings::ServiceStarCount() const {
  int count = 0;
  // Starts at 1, so the Lagna's own nakshatra is not counted.
  for (int body = 1; body <= kLastBody; ++body) {
    const int star = clsPlanets::NakshatraNum(chart_.LysPlnt(body));
    // The star numbers are all different, so one body adds at most 1.
    for (int s : kServiceStars) count += s == star ? 1 : 0;
  }
  return count;
}

// Exactly 4 stars gives SB whatever the service finding. Above that the finding chooses between SB
// and B, below it between SS and S.
QString GeneralReadings::ProfessionHead(bool service, int starCount) {
  if (starCount == 4) return QStringLiteral("SB");
  if (starCount > 4) return service ? QStringLiteral("SB") : QStringLiteral("B");
  return service ? QStringLiteral("SS") : QStringLiteral("S");
}

QString GeneralReadings::ProfessionKey() const { return ProfessionHead(!ServiceFinding().isEmpty(), ServiceStarCount()); }

QString GeneralReadings::FindProfession() { return Text(ProfessionKey(), kProfession); }

// ---- Wealth ----

QList<FortuneKey> GeneralReadings::WealthKeys() const {
  const int lagna = SignOf(kLagna);
  QList<FortuneKey> keys;
  for (const auto& w : kWealthLords) {
    // The sign of the nth house is the Lagna sign plus n - 1, so the 2nd house is one sign on.
    const int lord = Lord(WrapSign(lagna + w.house - 1));
    // The house the lord stands in, counted from the Lagna: Lagna 5 and lord in 2 give 2 - 5 + 1 =
    // -2, which wraps to 10 and makes the head H10.
    const int house = WrapSign(chart_.Sign(lord) - lagna + 1);
    keys.append({QStringLiteral("H") + QString::number(house), QLatin1String(w.category)});
  }
  return keys;
}

QString GeneralReadings::FindWealth() {
  QStringList texts;
  for (const FortuneKey& key : WealthKeys()) texts << FortuneText::Lookup(chart_, key);
  // The join keeps empty entries, so a text that reads empty still leaves its separator.
  return texts.join(Functions::NewLines(2));
}

// ---- Travel ----

QList<FortuneKey> GeneralReadings::TravelKeys() const {
  const int lagna = SignOf(kLagna);
  int angles = 0, succeedent = 0, movable = 0, fixed = 0, dual = 0;
  for (int body = 1; body <= kLastBody; ++body) {
    const int sign = SignOf(body);
    // Only house classes 1 (angular) and 2 (succeedent) are tallied; other houses add to neither
    // count.
    const auto houseClass = clsPlanets::HouseClass(WrapSign(sign - lagna + 1));
    angles += houseClass == 1 ? 1 : 0;
    succeedent += houseClass == 2 ? 1 : 0;
    const int signClass = clsPlanets::RashiClass(sign);
    movable += signClass == 1 ? 1 : 0;
    fixed += signClass == 2 ? 1 : 0;
    dual += signClass == 3 ? 1 : 0;
  }
  // Dual signs count with the movable ones, for the weighing against the fixed signs and
  // for the angular reading alike; the texts of both say so.
  movable += dual;
  QList<FortuneKey> keys;
  // On a tie neither key is added, so the reading may hold only a combined text or nothing.
  if (fixed > movable) keys.append({QStringLiteral("Fixed"), kTravel});
  if (fixed < movable) keys.append({QStringLiteral("Moveable"), kTravel});
  // Each combined text needs at least five bodies on both counts, and the else keeps it to one of
  // the two.
  if (angles > 4 && movable > 4) {
    keys.append({QStringLiteral("Ang+Move"), kTravel});
  } else if (succeedent > 4 && fixed > 4) {
    keys.append({QStringLiteral("SUCC+FIXED"), kTravel});
  }
  return keys;
}

QString GeneralReadings::FindTravel() {
  QString text;
  for (const FortuneKey& key : TravelKeys()) {
    // Only the angular text is set off by a blank.
    if (key.head == QLatin1String("Ang+Move")) text += u' ';
    text += FortuneText::Lookup(chart_, key);
  }
  return text;
}

// ---- Keys ----

QList<FortuneKey> GeneralReadings::Keys() {
  QList<FortuneKey> keys;
  for (const char* head : {"Merc4", "Merc6"}) keys.append({QLatin1String(head), kEducation});
  for (const QString& head : kEduLineHeads) keys.append({head, kEducation});
  // One sample score from each band, so the heads come from MarriageBandHead itself: "4", "2",
  // "-1" and "-3".
  for (int score : {5, 2, 0, -2}) keys.append({MarriageBandHead(score), kMarriage});
  // The empty prefix stands for the Lagna's pair. Each pair has 9 plain codes and 2 codes with
  // three letters, making 15 keys, 30 for both.
  for (const QString& pair : {QString(), kMoonPair}) {
    for (const QString& code : kAspectCodes) {
      if (code == QLatin1String("OPP") || code == QLatin1String("CNJ")) {
        for (const char* letter : {"N", "M", "B"}) keys.append({pair + code + QLatin1String(letter), kMarriage});
      } else {
        keys.append({pair + code, kMarriage});
      }
    }
  }
  // Added once outside the loops, because the fallback head carries no pair prefix.
  keys.append({QStringLiteral("N"), kMarriage});
  for (bool service : {false, true}) {
    // 3, 4 and 5 stand for below, at and above the limit of four stars. The six combinations yield
    // only S, SB, B and SS, and the contains test drops the repeats.
    for (int count : {3, 4, 5}) {
      const FortuneKey key{ProfessionHead(service, count), kProfession};
      if (!keys.contains(key)) keys.append(key);
    }
  }
  for (const auto& w : kWealthLords) {
    // A lord can stand in each of the twelve houses, so the three categories take 36 keys.
    for (int house = 1; house <= 12; ++house) keys.append({QStringLiteral("H") + QString::number(house), QLatin1String(w.category)});
  }
  for (const char* head : {"Fixed", "Moveable", "Ang+Move", "SUCC+FIXED"}) keys.append({QLatin1String(head), kTravel});
  return keys;
}
