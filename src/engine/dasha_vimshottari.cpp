// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/dasha_vimshottari.h"

#include <QStringList>

#include "engine/DashaTreeView.h"
#include "engine/Functions.h"
#include "engine/planets.h"

namespace {

constexpr int kDeepestLevel = 5;
constexpr double kCycleYears = 120.0;
// The double nearest to 40/3, the span of a nakshatra.
constexpr double kNakshatraSpan = 13.333333333333334;

const char* const kTitles[kDeepestLevel] = {
    "Vimshottari Dasha-Maha Dasha",        "Vimshottari Dasha-Antar Dasha",
    "Vimshottari Dasha-Pratyantara Dasha", "Vimshottari Dasha-Sookshma Dasha",
    "Vimshottari Dasha-Prana Dasha"};

// Periods are added in years, whole years on the calendar.
OleDate AddYears(OleDate date, double years) {
  int unit = 1;
  return clsPlanets::AddDecValToDate(date, years, unit);
}

// The birth moment the periods count from: the chart's zone date and time (the clock time
// with its correction), or the record's when the chart was never cast.
OleDate BirthMoment(const clsPlanets& chart) {
  const auto& zone = chart.ZoneTime();
  return zone ? zone->DateTime() : chart.Person().GetBirthDate();
}

}  // namespace

clsDashaVimshottari::clsDashaVimshottari(DashaTreeView& view) : view_(view) {}

const std::array<DashaPeriod, 9>& clsDashaVimshottari::Periods() const {
  static const std::array<DashaPeriod, 9> kNone{};
  return levels_.empty() ? kNone : levels_.back().periods;
}

void clsDashaVimshottari::CalcDashaVimshottari(clsPlanets& chart) {
  chart_ = &chart;
  const int nakshatra = chart.NakOf(7);
  const int tara = static_cast<int>(Functions::WrapTo(nakshatra, 9));
  const double remaining = (nakshatra * kNakshatraSpan - Functions::WrapLongitude(chart.LysPlnt(7))) / kNakshatraSpan;
  const int lord = clsPlanets::GetVimSotPlanetLord(tara);
  const double years = clsPlanets::GetVimSotPeriods(lord).value_or(0);
  // The Mahadasha running at birth ends when the rest of it has run, and began a whole
  // period before that end.
  const OleDate end = AddYears(BirthMoment(chart), remaining * years);
  const OleDate start = AddYears(end, -years);
  levels_.clear();
  levels_.push_back({BuildPeriods(lord, tara, start, kCycleYears), -1});
  ShowPeriods();
}

void clsDashaVimshottari::GoDeep(int index) {
  if (levels_.empty() || DashaLevel() >= kDeepestLevel || index < 0 || index > 8) return;
  Level& current = levels_.back();
  current.chosen = index;
  const DashaPeriod& p = current.periods[index];
  levels_.push_back({BuildPeriods(p.Lord, p.TaraNum, p.StartDate, p.Years), -1});
  ShowPeriods();
}

void clsDashaVimshottari::GoUp() {
  if (DashaLevel() <= 1) return;
  levels_.pop_back();
  ShowPeriods();
}

double clsDashaVimshottari::SubPeriodYears(double parentYears, int lord) const {
  return parentYears * clsPlanets::GetVimSotPeriods(lord).value_or(0) / kCycleYears;
}

std::array<DashaPeriod, 9> clsDashaVimshottari::BuildPeriods(int lord, int tara, OleDate start,
                                                              double parentYears) const {
  // The nine sub-periods run in the Vimshottari order from the lord of the period opened,
  // each starting where the one before ends, and fill it exactly.
  std::array<DashaPeriod, 9> periods;
  for (DashaPeriod& p : periods) {
    p = {lord, SubPeriodYears(parentYears, lord), start, tara};
    start = AddYears(start, p.Years);
    tara = static_cast<int>(Functions::WrapTo(tara + 1, 9));
    lord = clsPlanets::GetVimSotPlanetLord(tara);
  }
  return periods;
}

QString clsDashaVimshottari::PeriodText(const DashaPeriod& period) {
  const OleDate& d = period.StartDate;
  const int hour = d.Hour();
  return chart_->PlanetNameEng(period.Lord) + u'-' + QString::number(d.Day()) + u' ' +
         chart_->GetMonthNameByNumEng(d.Month()) + u' ' + QString::number(d.Year()) + u' ' +
         QString::number(Functions::WrapSign(hour)) + u':' + Functions::PadTwoDigits(d.Minute()) +
         (hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString clsDashaVimshottari::ShowPath() const {
  QStringList lords;
  for (size_t k = 0; k + 1 < levels_.size(); ++k) {
    const Level& level = levels_[k];
    lords << chart_->PlanetNameEng(level.periods[static_cast<size_t>(level.chosen)].Lord);
  }
  return QStringLiteral("Dasha: ") + lords.join(QStringLiteral("->"));
}

void clsDashaVimshottari::ShowPeriods() {
  const std::array<DashaPeriod, 9>& periods = levels_.back().periods;
  for (int i = 0; i < 9; ++i) view_.SetPeriodText(i, PeriodText(periods[static_cast<size_t>(i)]));
  const int level = DashaLevel();
  view_.SetTitle(QString::fromLatin1(kTitles[level - 1]));
  view_.SetHeading(level == 1 ? QStringLiteral("Mahadasha") : ShowPath());
}
