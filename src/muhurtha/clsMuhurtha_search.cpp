// SPDX-License-Identifier: GPL-3.0-or-later
// The search over a date range and its results.
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Functions.h"
#include "engine/gochara.h"
#include "engine/planets.h"
#include "muhurtha/MuhurthaProgress.h"
#include "muhurtha/MuhurthaRules.h"
#include "muhurtha/clsMuhurtha.h"
#include "platform/Numeric.h"

namespace {

// The gap between two moments of a day: a window opening at 06:00 is tried at 06:00, 08:30, 11:00
// and so on.
constexpr int kStepMinutes = 150;

// Ends the progress however the search ends.
class ProgressScope {
 public:
  // Begin runs on construction and End on destruction, so an exception from the chart or the
  // database still closes the progress. The progress object must outlive the scope.
  explicit ProgressScope(MuhurthaProgress& progress) : progress_(progress) { progress_.Begin(); }
  ~ProgressScope() { progress_.End(); }
  // A copy would call End a second time, so copying is ruled out.
  ProgressScope(const ProgressScope&) = delete;
  ProgressScope& operator=(const ProgressScope&) = delete;

 private:
  MuhurthaProgress& progress_;
};

// Does nothing on each call, for a search whose progress nobody watches.
class QuietProgress : public MuhurthaProgress {
 public:
  void Begin() override {}
  void SetProgress(double) override {}
  void End() override {}
};

// Drops the clock part, so that two moments of one day compare equal: 45000.25 and 45000.90 both
// give 45000.
long long DayNumber(OleDate date) { return static_cast<long long>(std::floor(date.Days())); }

// The codes of a fructified-elements text "T-10:N-5:RAHUKAAL--10:".
QStringList FructifiedCodes(const QString& text) {
  QStringList codes;
  // The code ends at the first hyphen, so "RAHUKAAL--10" yields RAHUKAAL despite its negative
  // points. The empty piece after the closing colon is skipped.
  for (const QString& item : text.split(u':', Qt::SkipEmptyParts)) codes << item.section(u'-', 0, 0);
  return codes;
}

}  // namespace

// One instance serves all callers; it holds no state, so searches can share it.
MuhurthaProgress& MuhurthaProgress::Quiet() {
  static QuietProgress quiet;
  return quiet;
}

// Entry 0 stays unused and entry 1 is the blank that the first moment fills. FindBestMuhurtha
// relies on these two extra entries when it counts moments.
void clsMuhurtha::NewMomentList() { MomentList.assign(2, MuhuMoment{}); }

// On false the Muhurtha loaded before stays in place, so both callers skip the search instead of
// judging its conditions.
bool clsMuhurtha::LoadByNameAndCategory(const QString& name, const QString& category) {
  const QString code = GetMuhuCode(name, category);
  if (code.isEmpty()) return false;
  LoadMuhuRecord(code);
  return true;
}

void clsMuhurtha::CheckMuhurtha(const QString& muhurthaName, const QString& muhurthaCategory, OleDate dateStart,
                                OleDate dateEnd, double muhTimeStart, double muhTimeEnd, const clsPlanets& temPlanets,
                                clsGochara& gochara, MuhurthaProgress& progress) {
  // 25.00 would run into the next day and 23.75 read as 24:15: refuse, before anything of
  // the last search is cleared.
  for (const double time : {muhTimeStart, muhTimeEnd}) {
    // Both times are checked before any member is written, so a refused call leaves the last
    // results readable.
    if (!MuhurthaRules::IsClockTime(time)) {
      throw MuhurthaArgumentError(QStringLiteral("%1 is no time of day written as hours.minutes (00.00 to 23.59)")
                                      .arg(time, 0, 'f', 2)
                                      .toStdString());
    }
  }
  startDate_ = dateStart;
  endDate_ = dateEnd;
  timeStart_ = muhTimeStart;
  timeEnd_ = muhTimeEnd;
  // Nothing of an earlier search may pass for this one's.
  NewMomentList();
  scores_.clear();
  // The order matters: the conditions decide what each moment casts, and the chart takes its date
  // from startDate_, set above. With an unknown name the moment list stays empty, and the call
  // below then only clears the old results.
  if (LoadByNameAndCategory(muhurthaName, muhurthaCategory)) {
    ReadConditions();
    PrepareMuhuChart(temPlanets);
    SearchMuhurthaRange(progress);
  }
  FindBestMuhurtha(gochara);
}

void clsMuhurtha::CheckMuhuMoment(const QString& muhurthaName, const QString& muhurthaCategory,
                                  const clsPlanets& temPlanets, clsGochara& gochara, MuhurthaProgress& progress) {
  // The date comes from the given chart and its clock follows through PrepareMuhuChart. The daily
  // window is neither read nor changed.
  startDate_ = temPlanets.Person().GetBirthDate();
  endDate_ = startDate_;
  NewMomentList();
  scores_.clear();
  if (LoadByNameAndCategory(muhurthaName, muhurthaCategory)) {
    ReadConditions();
    PrepareMuhuChart(temPlanets);
    EvaluateMoment(progress);
  }
  FindBestMuhurtha(gochara);
}

// Place, zone and clock come from the given chart, but the date comes from startDate_, which must
// therefore be set first.
void clsMuhurtha::PrepareMuhuChart(const clsPlanets& temPlanets) {
  // The moments are the place's clock times as they stand, without a summer-time correction.
  const clsPerson& from = temPlanets.Person();
  clsPerson& p = MuhuPlanets->Person();
  p.setDay(startDate_.Day());
  p.setMonth(startDate_.Month());
  p.setYear(startDate_.Year());
  p.setHour(from.HourValue());
  p.setMinutes(from.MinutesValue());
  p.setseconds(from.SecondsValue());
  p.setLatDeg(from.LatDegValue());
  p.setLatMT(from.LatMTValue());
  p.setTextNS(from.TextNS());
  p.setLongDeg(from.LongDegValue());
  p.setLongMT(from.LongMTValue());
  p.setTextEW(from.TextEW());
  p.setGMTDIFF(from.GMTDIFF());
  p.setPLOB(from.PLOB());
  p.setCountry(from.Country());
  // This cast is whole; ScoreMomentAt then recasts only the parts the conditions read.
  MuhuPlanets->Calculate();
}

int clsMuhurtha::SearchDayCount() const {
  // Both ends count, so the 3rd to the 5th is three days. An end before the start gives 0 or less,
  // which is clamped to 0 and searches nothing.
  const long long days = DayNumber(endDate_) - DayNumber(startDate_) + 1;
  return static_cast<int>(std::clamp<long long>(days, 0, std::numeric_limits<int>::max()));
}

// Takes minutes since midnight: 815 becomes hour 13, minute 35, with the second half of the day
// marked. The clock must be set before the cast, and the cast made before the conditions are
// judged.
void clsMuhurtha::ScoreMomentAt(int clockMinutes) {
  clsPerson& p = MuhuPlanets->Person();
  const int hour = clockMinutes / 60;
  p.setHour(hour);
  p.setMinutes(clockMinutes % 60);
  p.setAMPM(hour >= 12 ? 2 : 1);
  MuhuPlanets->Calculate(momentParts_);
  int score = 0;
  // Evaluate also writes the conditions that held into the last entry of MomentList, the same
  // entry completed below.
  for (const MuhurthaCondition& condition : conditionsRead_) score += Evaluate(condition);
  MuhuMoment& moment = MomentList.back();
  moment.MomentDate = p.GetBirthDate();
  moment.Points = score;
  moment.TimeText = p.GetBirthTime();
  // Adds the blank for the next moment. It has to come last: growing the vector can move its
  // entries and leave the reference above dangling.
  MomentList.emplace_back();
}

void clsMuhurtha::SearchMuhurthaRange(MuhurthaProgress& progress) {
  const int days = SearchDayCount();
  // Leaves before the progress is begun, so an empty range shows none.
  if (days < 1) return;
  ProgressScope scope(progress);
  clsPerson& p = MuhuPlanets->Person();
  const int first = MuhurthaRules::ClockMinutes(timeStart_);
  const int last = MuhurthaRules::ClockMinutes(timeEnd_);
  // With a window of 06:00 to 12:00 each day is scored at 06:00, 08:30 and 11:00; 13:30 lies past
  // the end, so the day is closed and the date moved on. The clock is put back to the first time
  // by the next ScoreMomentAt.
  for (int day = 1; day <= days; ++day) {
    int t = first;
    bool crossed = false;
    for (;;) {
      ScoreMomentAt(t);
      const long long before = DayNumber(p.GetBirthDate());
      p.AddMinutes(kStepMinutes);
      // Midnight is tested before the end of the window. From 22:30 the step leads to 01:00, which
      // as a clock time is below an end of 23:59 and would keep the loop running into the next
      // day.
      if (DayNumber(p.GetBirthDate()) > before) {
        crossed = true;
        break;
      }
      // The clock is read from the record: the step's own return writes 11:05 as 11.5.
      t = p.HourValue() * 60 + p.MinutesValue();
      if (t > last) break;
    }
    progress.SetProgress(static_cast<float>(day) / static_cast<float>(days) * 100.0f);
    // A step over midnight has already advanced the date; adding a day then would skip one.
    if (!crossed) p.AddDays(1);
  }
}

void clsMuhurtha::EvaluateMoment(MuhurthaProgress& progress) {
  ProgressScope scope(progress);
  const clsPerson& p = MuhuPlanets->Person();
  // The clock was copied by PrepareMuhuChart, so the single moment goes through the same scoring
  // as those of a range.
  ScoreMomentAt(p.HourValue() * 60 + p.MinutesValue());
  progress.SetProgress(100);
}

void clsMuhurtha::FindBestMuhurtha(clsGochara& gochara) {
  // The blank entry makes the day's moments count from 1. Old results and charts are dropped
  // before the early return, so a search without moments leaves none of them behind.
  bestDay_.assign(1, MuhuMoment{});
  bestTime_.clear();
  bestDate_ = OleDate();
  bestScore_ = 0;
  bestFructElems_.clear();
  BestMuhuPlanets.reset();
  BMStartPlanets.reset();
  BMEndPlanets.reset();
  // Entry 0 and the spare last entry hold no moment.
  const size_t filled = MomentList.size() >= 2 ? MomentList.size() - 2 : 0;
  if (filled == 0) return;

  const MuhuMoment* best = &MomentList[1];
  for (size_t i = 1; i <= filled; ++i) {
    // Only a strictly higher score replaces the best, so the earliest of equal moments is kept.
    if (MomentList[i].Points > best->Points) best = &MomentList[i];
  }
  bestTime_ = best->TimeText;
  bestDate_ = best->MomentDate;
  // If the highest sum is -5 the best score reads 0, while the moment's entry in the day's list
  // keeps -5.
  bestScore_ = std::max(0.0, best->Points);
  bestFructElems_ = best->FructElems;
  for (size_t i = 1; i <= filled; ++i) {
    if (DayNumber(MomentList[i].MomentDate) == DayNumber(bestDate_)) bestDay_.push_back(MomentList[i]);
  }

  BestMuhuPlanets = std::make_shared<clsPlanets>(settings_, messages_);
  BestMuhuPlanets->setTextDB(textDatabase_);
  // Settings are copied first and the date and clock overwritten after, because the working chart
  // may already stand past the last moment searched. Using a separate chart leaves the working one
  // untouched.
  MuhuPlanets->CopySettingTo(*BestMuhuPlanets);
  clsPerson& p = BestMuhuPlanets->Person();
  p.setDay(bestDate_.Day());
  p.setMonth(bestDate_.Month());
  p.setYear(bestDate_.Year());
  p.setHour(bestDate_.Hour());
  p.setMinutes(bestDate_.Minute());
  BestMuhuPlanets->Calculate();
  // A Lagna at 47.3 degrees gives a start of 30, so the two charts are sought for 30 and 60
  // degrees.
  const int start = LagnaStartDeg(BestMuhuPlanets->PlanetLongi(0).value_or(0.0));
  BMStartPlanets = gochara.Gochara(0, start, 30, *BestMuhuPlanets);
  BMEndPlanets = gochara.Gochara(0, start + 30, 30, *BestMuhuPlanets);
}

const MuhuMoment& clsMuhurtha::DayMoment(int index) const {
  // With three moments on the day, 0 to 3 are accepted and 4 throws; index 0 reads the blank
  // entry.
  if (index < 0 || index >= static_cast<int>(bestDay_.size())) {
    throw std::out_of_range("no moment " + std::to_string(index) + " on the best day");
  }
  return bestDay_[static_cast<size_t>(index)];
}

int clsMuhurtha::GetBestDayMuhusCount() const { return static_cast<int>(bestDay_.size()) - 1; }

OleDate clsMuhurtha::GetDayMuhuDate(int index) const { return DayMoment(index).MomentDate; }

QString clsMuhurtha::GetDayMuhuTime(int index) const { return DayMoment(index).TimeText; }

int clsMuhurtha::GetDayMuhuScore(int index) const { return static_cast<int>(std::lround(DayMoment(index).Points)); }

int clsMuhurtha::BestMuhuIndex() const {
  int index = 0;
  for (int j = 1; j <= GetBestDayMuhusCount(); ++j) {
    // The full date with its clock is compared, since all entries here share the same day.
    if (GetDayMuhuDate(j) == bestDate_) index = j;
  }
  return index;
}

// If T always counts with 10 points and N has 5 without always counting, the attainable score is
// 15 when N held at the best moment and 10 when it did not. Negative points lower the sum.
int clsMuhurtha::MaxMuhuScore() const {
  // Codes are compared whole: "T" must not be found inside "UTTARAYAN-4:".
  const QStringList held = FructifiedCodes(bestFructElems_);
  int total = 0;
  for (const QString& element : elements_.split(u',', Qt::SkipEmptyParts)) {
    if (ElementMaxEffect(element) || held.contains(element)) total += ElementPresence(element);
  }
  return total;
}

double clsMuhurtha::BestMuhuPercent() const {
  const int max = MaxMuhuScore();
  // Guards the division: no elements, or negative points outweighing the rest, give 0 percent.
  // Otherwise 10 out of 15 gives 66.67.
  if (max <= 0) return 0;
  return Numeric::NumberFromText(Numeric::NumberToFixed2(bestScore_ / max * 100.0));
}

int clsMuhurtha::LagnaStartDeg(double lagnaVal) {
  // Taking 17.3 from 47.3 may leave a hair under 30, which a plain cast would cut to 29; rounding
  // keeps the sign's boundary.
  return static_cast<int>(std::lround(lagnaVal - Functions::WrapDegreeInSign(lagnaVal)));
}

// The place comes from the working chart, so a search must have prepared it. The cast is made on a
// local chart, which leaves the working chart and the best moment's charts as they are.
QString clsMuhurtha::LagnaTime(OleDate baseDate, int signOffset) {
  // Made on the first request and kept for later ones.
  if (!muhuGochara_) muhuGochara_ = std::make_unique<clsGochara>();
  clsPlanets work(settings_, messages_);
  MuhuPlanets->CopySettingTo(work);
  work.Person().SetBirthDate(baseDate);
  work.Calculate();
  const int start = LagnaStartDeg(work.PlanetLongi(0).value_or(0.0));
  const std::shared_ptr<clsPlanets> found = muhuGochara_->Gochara(0, start + signOffset, 20, work);
  return found->Person().GetBirthTimeFull();
}

QString clsMuhurtha::GetLagnaStartTime(OleDate baseDate) { return LagnaTime(baseDate, 0); }

// A sign spans 30 degrees, so its end is sought 30 degrees past its start.
QString clsMuhurtha::GetLagnaEndTime(OleDate baseDate) { return LagnaTime(baseDate, 30); }
