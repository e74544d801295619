// SPDX-License-Identifier: GPL-3.0-or-later
#include "matching/clsMarr.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "matching/KootaGrades.h"
#include "matching/KootaPointTable.h"
#include "platform/MessageSink.h"
#include "platform/ProgramFolder.h"

namespace {

// The chart's body numbers, with 0 for the lagna.
constexpr int kLagna = 0, kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kMoon = 7, kRahu = 8;

QString TablePath(const KootaPointTable& table) {
  return ProgramFolder::PathOf({QStringLiteral("EPHE"), QStringLiteral("COMMON"), table.FileName()});
}

// House 1..12 of a sign counted from a reference sign, the reference itself being 1.
int HouseFrom(int sign, int reference) { return ((sign - reference) % 12 + 12) % 12 + 1; }

// A body for which the chart has no longitude is taken to stand at 0, so the cancellation rules
// below always get a number.
double Longitude(const clsPlanets& chart, int body) { return chart.PlanetLongi(body).value_or(0.0); }

// Count from one nakshatra to another, the first counting 1.
int NakshatraCount(int from, int to) { return ((to - from) % 27 + 27) % 27 + 1; }

}  // namespace

clsMarr::clsMarr(MessageSink& messages) : messages_(messages) {}

// FindMarScore must come first, because it stores the two charts that the other steps read through
// boy_ and gal_.
void clsMarr::DoMatch(clsPlanets& boy, clsPlanets& girl) {
  FindMarScore(boy, girl);
  PutManglikResult();
  GetExtMatchScore();
}

// Keeps pointers to both charts and does not copy them, so they must stay alive for as long as any
// later call reads them.
void clsMarr::FindMarScore(clsPlanets& boy, clsPlanets& girl) {
  boy_ = &boy;
  gal_ = &girl;
  complete_ = true;
  std::fill(std::begin(incomplete_), std::end(incomplete_), false);
  // The koota steps return early or skip their assignment when a chart lacks a value, and rely on
  // the points being 0 already.
  std::fill(std::begin(points_), std::end(points_), 0.0);
  // Emptied for each match, so a table that is still damaged is reported again in the next one.
  failedFiles_.clear();
  FindVarnaScore();
  FindVashyaScore();
  FindTaraScore();
  FindYoniScore();
  FindGrahaScore();
  FindGanaScore();
  FindRasiScore();
  FindNadiScore();
}

// A value that is not text becomes an empty string, so callers can join the results without a
// test.
QString clsMarr::MarriageText(clsPlanets& chart, const QString& head) {
  const TextValue value = chart.GetHeadValue(1, head, "Marriage");
  return value.IsText() ? value.ToText() : QString();
}

// Gives the points or, after any failure, 0 with the koota marked incomplete. Callers store the
// result straight into points_, which agrees with the 0 that MarkIncomplete has put there.
double clsMarr::TablePoints(Koota koota, const KootaPointTable& table, int boyKey, int girlKey) {
  double points = 0;
  try {
    points = table.Read(TablePath(table), boyKey, girlKey);
  } catch (const KootaTableError& error) {
    // A damaged table must not end the match part-way: the koota counts nothing, the rest
    // is still worked out, and the match says it is incomplete.
    MarkIncomplete(koota, table, QString::fromUtf8(error.what()));
    return 0;
  }
  // A value that is not a number fails both comparisons in InRange and is refused here too.
  if (!table.InRange(points)) {
    MarkIncomplete(koota, table, QStringLiteral("%1 points where the koota gives 0 to %2")
                                     .arg(points)
                                     .arg(table.MaxPoints()));
    return 0;
  }
  return points;
}

// The notice appears once per table file in a match. The flags are set before that test, so the
// koota and the whole match count as incomplete even when no message is shown.
void clsMarr::MarkIncomplete(Koota koota, const KootaPointTable& table, const QString& why) {
  points_[koota] = 0;
  incomplete_[koota] = true;
  complete_ = false;
  if (failedFiles_.contains(table.FileName())) return;
  failedFiles_.append(table.FileName());
  messages_.Notify(QStringLiteral("The point table %1 could not be read (%2). Its koota counts no points, "
                                  "so the total of this match is incomplete.")
                       .arg(table.FileName(), why),
                   MessageSink::Icon::Exclamation);
}

void clsMarr::FindVarnaScore() {
  points_[kVarna] = KootaGrades::VarnaPoints(boy_->VarnaNo(), gal_->VarnaNo());
  boyText_[kVarna] = boy_->Varna();
  girlText_[kVarna] = gal_->Varna();
}

void clsMarr::FindVashyaScore() {
  // A group outside the table gives no points and leaves the koota at 0 without marking it
  // incomplete.
  if (const auto points = KootaGrades::VashyaPoints(boy_->VasyaNo(), gal_->VasyaNo())) points_[kVashya] = *points;
  boyText_[kVashya] = boy_->Vasya();
  girlText_[kVashya] = gal_->Vasya();
}

void clsMarr::FindTaraScore() {
  const int b = boy_->Nakshatra();
  const int g = gal_->Nakshatra();
  // TaraNumber throws for a nakshatra outside 1..27, so such a chart leaves the koota at 0.
  if (b < 1 || b > 27 || g < 1 || g > 27) return;
  // The two calls swap the arguments because each person is counted from the other. With the boy's
  // nakshatra 1 and the girl's 5, the boy's tara is 6 and the girl's 5; since 5 is one of the
  // inauspicious numbers, the pair gets 1.5 points.
  boyTara_ = static_cast<int16_t>(KootaGrades::TaraNumber(b, g));
  girlTara_ = static_cast<int16_t>(KootaGrades::TaraNumber(g, b));
  boyText_[kTara] = MarriageText(*boy_, QStringLiteral("Tara%1").arg(boyTara_));
  girlText_[kTara] = MarriageText(*gal_, QStringLiteral("Tara%1").arg(girlTara_));
  points_[kTara] = KootaGrades::TaraPoints(boyTara_, girlTara_);
}

// Looks up the numbers it is given, but takes the displayed names from the stored charts, so
// FindMarScore must have set those. The names are filled in even when the lookup gives nothing.
std::optional<double> clsMarr::GetYoniScore(int boyYoniNo, int girlYoniNo) {
  boyText_[kYoni] = boy_->YoniName();
  girlText_[kYoni] = gal_->YoniName();
  const KootaPointTable& table = KootaPointTable::Yoni();
  const std::optional<double> points = table.ReadLenient(TablePath(table), boyYoniNo, girlYoniNo);
  if (!points) return std::nullopt;
  // Fractions are dropped before the caller checks the range: 4.5 in the table becomes 4 and
  // passes, while -0.5 becomes -1 and is refused.
  return std::floor(*points);
}

void clsMarr::FindYoniScore() {
  // The yoni lookup forgives a block without the girl's entry, but not a table that gives
  // nothing at all or points no yoni pair can have.
  const std::optional<double> points = GetYoniScore(boy_->YoniNo(), gal_->YoniNo());
  const KootaPointTable& table = KootaPointTable::Yoni();
  // This koota does not go through TablePoints, because the lenient lookup reports failure as
  // empty and does not throw. Both failure branches leave the points at 0.
  if (!points) {
    MarkIncomplete(kYoni, table, QStringLiteral("no points for yonis %1 and %2").arg(boy_->YoniNo()).arg(gal_->YoniNo()));
  } else if (!table.InRange(*points)) {
    MarkIncomplete(kYoni, table,
                   QStringLiteral("%1 points where the koota gives 0 to %2").arg(*points).arg(table.MaxPoints()));
  } else {
    points_[kYoni] = *points;
  }
}

// Compares the lords of the two Moon signs. If either sign has no lord, the koota stays at 0 and
// is not marked incomplete, since the table is not at fault.
void clsMarr::FindGrahaScore() {
  const std::optional<int> boyLord = clsPlanets::PlanetRashiLordNum(boy_->PlanetRashiNum(kMoon));
  const std::optional<int> girlLord = clsPlanets::PlanetRashiLordNum(gal_->PlanetRashiNum(kMoon));
  if (!boyLord || !girlLord) return;
  points_[kGraha] = TablePoints(kGraha, KootaPointTable::GrahaMaitri(), *boyLord, *girlLord);
  boyText_[kGraha] = boy_->PlanetNameFull(*boyLord);
  girlText_[kGraha] = gal_->PlanetNameFull(*girlLord);
}

void clsMarr::FindGanaScore() {
  int boyNakshatra = 0;
  int girlNakshatra = 0;
  // The nakshatras start at 0 and are handed to Gana before AssignGana uses them for the names, so
  // this order has to stay.
  const int boyGana = boy_->Gana(boyNakshatra);
  const int girlGana = gal_->Gana(girlNakshatra);
  if (const auto points = KootaGrades::GanaPoints(boyGana, girlGana)) points_[kGana] = *points;
  boyText_[kGana] = boy_->AssignGana(boyNakshatra);
  girlText_[kGana] = gal_->AssignGana(girlNakshatra);
}

void clsMarr::FindRasiScore() {
  const int boySign = boy_->PlanetRashiNum(kMoon);
  const int girlSign = gal_->PlanetRashiNum(kMoon);
  // Signs outside 1..12 stop here, before the file is read; otherwise a missing block would be
  // reported as a damaged table.
  if (boySign < 1 || boySign > 12 || girlSign < 1 || girlSign > 12) return;
  boyText_[kRasi] = boy_->ConvertRashi(boySign);
  girlText_[kRasi] = gal_->ConvertRashi(girlSign);
  points_[kRasi] = TablePoints(kRasi, KootaPointTable::Rasi(), boySign, girlSign);
}

void clsMarr::FindNadiScore() {
  const std::optional<int> boyNadi = boy_->NadiNo();
  const std::optional<int> girlNadi = gal_->NadiNo();
  boyText_[kNadi] = boy_->AssignNadi(boy_->Nakshatra());
  girlText_[kNadi] = gal_->AssignNadi(gal_->Nakshatra());
  // Points need both nadis. Comparing with one missing could count as "different" and give the
  // full 8.
  if (boyNadi && girlNadi) points_[kNadi] = KootaGrades::NadiPoints(*boyNadi, *girlNadi);
}

// Half points make the rounding matter: 18.5 goes to 18 and stays in SCO18, while 23.5 goes to 24
// and lands in SCO28. A total of 36.5 still rounds to 36; anything above that has no band. There
// is no lower limit, so the first band takes every small total.
std::optional<QString> clsMarr::BandOfTotal(double total) {
  const double t = std::nearbyint(total);  // the default rounding mode sends halves to even
  if (t <= 6) return QStringLiteral("SCO6");
  if (t <= 10) return QStringLiteral("SCO10");
  if (t <= 14) return QStringLiteral("SCO14");
  if (t <= 18) return QStringLiteral("SCO18");
  if (t <= 23) return QStringLiteral("SCO23");
  if (t <= 28) return QStringLiteral("SCO28");
  if (t <= 36) return QStringLiteral("SCO36");
  return std::nullopt;
}

// The full marks of the eight kootas add up to 36, the top of the last band. A koota marked
// incomplete adds 0 and a band is still given, so a caller has to look at the incomplete state
// separately.
std::optional<QString> clsMarr::GetTotSCO() const {
  return BandOfTotal(points_[kGana] + points_[kGraha] + points_[kNadi] + points_[kRasi] + points_[kTara] +
                     points_[kVarna] + points_[kVashya] + points_[kYoni]);
}

// 1 asks for the boy's tara and 2 for the girl's; anything else gives empty.
std::optional<int16_t> clsMarr::TaraNo(int theP) const {
  if (theP == 1) return boyTara_;
  if (theP == 2) return girlTara_;
  return std::nullopt;
}

// ---- Manglik ----

std::optional<bool> clsMarr::Manglik(std::optional<int> marsPos, std::optional<int> planetOnPos) const {
  // boy_ is null until FindMarScore has run, and the counting mode below comes from it for both
  // charts.
  if (!marsPos || !planetOnPos || boy_ == nullptr) return std::nullopt;
  // Counts the house of Mars from the reference sign. Mars in sign 4 seen from sign 10 gives -6,
  // brought up to 6, plus 1: house 7.
  const int h = HouseFrom(*marsPos, *planetOnPos);
  std::optional<bool> verdict;
  // The modes differ only in whether house 1 or house 2 counts along with 4, 7, 8 and 12. Any
  // other mode leaves the verdict empty unless a sign rule below sets it.
  switch (boy_->CalcModmanglik()) {
    case 1: verdict = h == 1 || h == 4 || h == 7 || h == 8 || h == 12; break;
    case 2: verdict = h == 2 || h == 4 || h == 7 || h == 8 || h == 12; break;
    default: break;
  }
  // Some reference signs have rules of their own that override the count above.
  const auto among = [h](std::initializer_list<int> houses) {
    for (int x : houses) {
      if (x == h) return true;
    }
    return false;
  };
  // Signs 3 and 9 replace the verdict outright, so only one house counts for them: from sign 3,
  // Mars in sign 9 is in house 7, which the count accepts and this rule turns down. The other
  // signs change only the houses they list. From sign 7, for instance, house 1 keeps the verdict
  // of the count. This must therefore run after the count.
  switch (*planetOnPos) {
    case 1:
      if (h == 1) verdict = false;
      break;
    case 3: verdict = h == 4; break;
    case 7:
      if (among({8, 12})) verdict = true;
      if (among({2, 4, 7})) verdict = false;
      break;
    case 8:
      if (among({7, 8})) verdict = true;
      if (among({2, 4, 12})) verdict = false;
      break;
    case 9: verdict = h == 7; break;
    case 12:
      if (among({4, 7})) verdict = true;
      if (among({2, 8, 12})) verdict = false;
      break;
    default: break;
  }
  return verdict;
}

// Decided by the sign of the lagna alone; Mars plays no part.
bool clsMarr::FindIfKCancel(double lagnaVal) {
  switch (Functions::SignOfLongitude(lagnaVal)) {
    case 2: case 4: case 5: case 6: case 10: case 11:
      return true;
    default:
      return false;
  }
}

// Jupiter cancels from houses 1, 5, 7 and 9 counted from the given sign. Jupiter in sign 1 seen
// from sign 9 gives -8 + 12 + 1 = 5, so it cancels.
bool clsMarr::FindIfJupCancels(int jupPos, int grahaPosi) {
  const int h = HouseFrom(jupPos, grahaPosi);
  return h == 1 || h == 5 || h == 7 || h == 9;
}

// One of the five bodies in the sign of Mars or in the sign opposite is enough. Only signs are
// compared, so two bodies close together across a sign boundary do not count.
bool clsMarr::FindMarsCancel(double marsPos, double jupPosi, double moonPos, double sunPos, double mercPos,
                             double rahuPos) {
  const int mars = Functions::SignOfLongitude(marsPos);
  for (double other : {jupPosi, moonPos, sunPos, mercPos, rahuPos}) {
    const int h = HouseFrom(Functions::SignOfLongitude(other), mars);
    if (h == 1 || h == 7) return true;
  }
  return false;
}

// Joins the texts of the cancellations that hold, in the fixed order of the list. An unknown flag
// counts as not holding. The result is empty when no flag holds, which differs from a present but
// blank text when one holds and its text is missing.
std::optional<QString> clsMarr::MangCancels(std::optional<bool> lagna, std::optional<bool> jupLag,
                                            std::optional<bool> jupMoon, std::optional<bool> jupVen,
                                            std::optional<bool> mars, std::optional<bool> signLord) {
  const std::pair<std::optional<bool>, const char*> parts[] = {
      {lagna, "PlagPos"}, {jupLag, "PJupLagPos"}, {jupMoon, "PJupMoonPos"},
      {jupVen, "PJupVenPos"}, {mars, "PMarsPos"},  {signLord, "PMarLordPos"},
  };
  std::optional<QString> text;
  for (const auto& [flag, head] : parts) {
    if (!flag.value_or(false)) continue;
    text = text.value_or(QString()) + MarriageText(*boy_, QString::fromLatin1(head));
  }
  return text;
}

// Finds the lord of the sign Mars stands in and counts that lord's house from the lagna. ThePPos
// and Temp are members shared by both charts, so each call overwrites what the previous chart
// left.
bool clsMarr::DispositorCancels(clsPlanets& chart) {
  const std::optional<int> lord = clsPlanets::PlanetRashiLordNum(chart.PlanetRashiNum(kMars));
  if (!lord) return false;
  ThePPos = static_cast<int16_t>(Functions::SignOfLongitude(Longitude(chart, *lord)));
  // One less than the house, so the cases 0, 3, 4, 6, 8 and 9 stand for houses 1, 4, 5, 7, 9 and
  // 10.
  Temp = HouseFrom(ThePPos, chart.PlanetRashiNum(kLagna)) - 1;
  switch (*Temp) {
    case 0: case 3: case 4: case 6: case 8: case 9:
      return true;
    default:
      return false;
  }
}

// Works out all six rules without stopping at the first that holds, because the narration names
// each one. Only the dispositor rule changes members on the way; the callers copy the rest into
// their own fields.
clsMarr::Cancellations clsMarr::CancellationsOf(clsPlanets& c) {
  Cancellations k;
  const int jupiter = c.PlanetRashiNum(kJupiter);
  k.lagna = FindIfKCancel(Longitude(c, kLagna));
  k.jupiterLagna = FindIfJupCancels(jupiter, c.PlanetRashiNum(kLagna));
  k.jupiterMoon = FindIfJupCancels(jupiter, c.RashiNum());
  k.jupiterVenus = FindIfJupCancels(jupiter, c.PlanetRashiNum(kVenus));
  k.mars = FindMarsCancel(Longitude(c, kMars), Longitude(c, kJupiter), Longitude(c, kMoon), Longitude(c, kSun),
                          Longitude(c, kMercury), Longitude(c, kRahu));
  k.dispositor = DispositorCancels(c);
  return k;
}

// The heading text comes first, then the texts of the cancellations that hold.
QString clsMarr::Narration(clsPlanets& c, const QString& head, const Cancellations& k) {
  return MarriageText(c, head) +
         MangCancels(k.lagna, k.jupiterLagna, k.jupiterMoon, k.jupiterVenus, k.mars, k.dispositor).value_or(QString());
}

// "F" is not manglik, "T" manglik, and "C" manglik but cancelled. One verdict out of lagna, Moon
// and Venus is enough, and an unknown verdict counts as no. PutManglikResult must have set the
// three verdicts before this runs. The cancellation fields are written only past the first test,
// and the text only for "C".
QString clsMarr::ManglikOfBoy() {
  if (!(BoyManglikLagna.value_or(false) || BoyManglikMoon.value_or(false) || BoyManglikven.value_or(false))) {
    return QStringLiteral("F");
  }
  const Cancellations k = CancellationsOf(*boy_);
  BoyCancelDosha = k.lagna;
  BoyJupIfCancelLagna = k.jupiterLagna;
  BoyJupIfCancelMoon = k.jupiterMoon;
  BoyJupIfCancelVen = k.jupiterVenus;
  BoyMarsCancels = k.mars;
  BoyThePlanetCancel = k.dispositor;
  if (!k.Any()) return QStringLiteral("T");
  BoyManglikText = Narration(*boy_, QStringLiteral("BoyMangCancel"), k);
  return QStringLiteral("C");
}

// Follows the same steps as ManglikOfBoy. The Moon and Venus verdicts are plain bools here because
// PutManglikResult has already turned an unknown into false.
QString clsMarr::ManglikOfGirl() {
  if (!(GalMangliklagna.value_or(false) || GalManglikMoon || GalManglikVen)) return QStringLiteral("F");
  const Cancellations k = CancellationsOf(*gal_);
  GirlCancelDosha = k.lagna;
  GalJupIfCancelLagna = k.jupiterLagna;
  GalJupIfCancelMoon = k.jupiterMoon;
  GalJupIfCancelVen = k.jupiterVenus;
  GalMarsCancels = k.mars;
  GalThePlanetCancel = k.dispositor;
  if (!k.Any()) return QStringLiteral("T");
  GirlManglikText = Narration(*gal_, QStringLiteral("GirlMangCancel"), k);
  return QStringLiteral("C");
}

// Sets the verdicts of both people before asking for the letters, since ManglikOfBoy and
// ManglikOfGirl read them from the members. Each chart is judged from three places: lagna, Moon
// and Venus.
void clsMarr::PutManglikResult() {
  clsPlanets& boy = *boy_;
  clsPlanets& girl = *gal_;
  BoyMarsPos = boy.PlanetRashiNum(kMars);
  GalMarsPos = static_cast<int16_t>(girl.PlanetRashiNum(kMars));
  BoyManglikLagna = Manglik(BoyMarsPos, boy.PlanetRashiNum(kLagna));
  GalMangliklagna = Manglik(GalMarsPos, girl.PlanetRashiNum(kLagna));
  BoyManglikMoon = Manglik(BoyMarsPos, boy.RashiNum());
  GalManglikMoon = Manglik(GalMarsPos, girl.RashiNum()).value_or(false);
  BoyManglikven = Manglik(BoyMarsPos, boy.PlanetRashiNum(kVenus));
  GalManglikVen = Manglik(GalMarsPos, girl.PlanetRashiNum(kVenus)).value_or(false);
  const QString boyLetter = ManglikOfBoy();
  const QString girlLetter = ManglikOfGirl();
  // A boy whose dosha is cancelled and a girl without one give "BCGF".
  ManglikData = QStringLiteral("B") + boyLetter + QStringLiteral("G") + girlLetter;
}

// ---- Further kootas ----

bool clsMarr::MahendraHolds(int boyNakshatra, int girlNakshatra) {
  // Counted from the boy's star to the girl's, wrapping after 27: from 25 to 1 is -24 + 27 + 1 =
  // 4, which holds. Equal stars count 1 and are excluded, though 1 also leaves remainder 1.
  const int c = NakshatraCount(boyNakshatra, girlNakshatra);
  return c != 1 && c % 3 == 1;  // 4, 7, 10 ... 25
}

// The direction matters. With the boy's star 1 and the girl's 10, the count is -9 + 27 + 1 = 19
// and the rule holds; with the stars exchanged it is 10 and fails.
bool clsMarr::StreeDeerghaHolds(int boyNakshatra, int girlNakshatra) {
  // The boy's star should stand well beyond the girl's, counting from hers. Traditions set
  // the least distance at 13, 9 or 7; we keep the strictest, 13.
  return NakshatraCount(girlNakshatra, boyNakshatra) >= 13;
}

// True means that the stars do not obstruct each other, so true is the favourable answer, as in
// the other three checks.
bool clsMarr::VedhaHolds(int boyNakshatra, int girlNakshatra) {
  // Pairs of stars that obstruct each other; 14 has no partner.
  static constexpr int kPairs[][2] = {{1, 18},  {2, 17},  {3, 16},  {4, 15},  {6, 22},  {7, 21}, {8, 20},
                                      {9, 19},  {10, 27}, {11, 26}, {12, 25}, {13, 24}, {5, 23}};
  for (const auto& p : kPairs) {
    // Each pair is listed once, so both orders have to be compared.
    if ((p[0] == boyNakshatra && p[1] == girlNakshatra) || (p[1] == boyNakshatra && p[0] == girlNakshatra)) {
      return false;
    }
  }
  return true;
}

// Holds when the two rajju types differ; the same type on both sides fails.
bool clsMarr::FindRajju() const { return boy_->RajjuType() != gal_->RajjuType(); }
bool clsMarr::FindMahendra() const { return MahendraHolds(boy_->Nakshatra(), gal_->Nakshatra()); }
bool clsMarr::FindStreeDeergha() const { return StreeDeerghaHolds(boy_->Nakshatra(), gal_->Nakshatra()); }
bool clsMarr::FindVedha() const { return VedhaHolds(boy_->Nakshatra(), gal_->Nakshatra()); }

// Keeps the four answers apart from points_, so they never change the total or its band. Both
// charts must have been stored by FindMarScore.
void clsMarr::GetExtMatchScore() {
  rajju_ = FindRajju();
  mahendra_ = FindMahendra();
  streeDeergha_ = FindStreeDeergha();
  vedha_ = FindVedha();
}
