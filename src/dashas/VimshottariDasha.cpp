// SPDX-License-Identifier: GPL-3.0-or-later
#include "dashas/VimshottariDasha.h"

#include <cmath>

#include "dashas/DashaCommon.h"
#include "engine/Functions.h"
#include "engine/planets.h"

namespace {

constexpr double kCycleYears = 120.0;
constexpr int kYears = 1;

OleDate AddYears(OleDate date, double years) {
  int unit = kYears;  // the call leaves its unit at seconds
  return clsPlanets::AddDecValToDate(date, years, unit);
}

// Each period of the table opened into its nine sub-periods.
Dashas::DashaBoxes OpenEach(const Dashas::DashaTable& periods) {
  Dashas::DashaBoxes boxes;
  for (size_t k = 0; k < periods.size(); ++k) {
    const DashaPeriod& p = periods[k];
    boxes[k] = {p, Dashas::PeriodEnd(p), Dashas::BuildDashaPeriods(p.Lord, p.TaraNum, p.StartDate, p.Years)};
  }
  return boxes;
}

}  // namespace

namespace Dashas {

double DashaLength(double parentLength, int lord) {
  return parentLength * clsPlanets::GetVimSotPeriods(lord).value_or(0) / kCycleYears;
}

DashaTable BuildDashaPeriods(int lord, int sequence, OleDate start, double parentLength) {
  DashaTable periods;
  for (DashaPeriod& p : periods) {
    p = {lord, DashaLength(parentLength, lord), start, sequence};
    start = AddYears(start, p.Years);
    sequence = static_cast<int>(Functions::WrapTo(sequence + 1, 9));
    lord = clsPlanets::GetVimSotPlanetLord(sequence);
  }
  return periods;
}

OleDate PeriodEnd(const DashaPeriod& period) { return AddYears(period.StartDate, period.Years); }

DashaTable MahadashaTable(double moonLongitude, OleDate birth) {
  const int sequence = static_cast<int>(Functions::WrapTo(NakshatraOf(moonLongitude), 9));
  const int lord = clsPlanets::GetVimSotPlanetLord(sequence);
  const double years = clsPlanets::GetVimSotPeriods(lord).value_or(0);
  // The first mahadasha ends when the rest of it has run, and began a whole period before.
  const OleDate end = AddYears(birth, RemainingFraction(moonLongitude) * years);
  return BuildDashaPeriods(lord, sequence, AddYears(end, -years), kCycleYears);
}

DashaBoxes VimshottariDasha(double moonLongitude, OleDate birth) {
  return OpenEach(MahadashaTable(moonLongitude, birth));
}

int RunningMahadasha(const DashaTable& mahadashas, OleDate now) {
  // Moments compare by the whole second: the end of a period is counted in whole seconds,
  // and a present moment on that second already belongs to the next period.
  auto seconds = [](OleDate d) { return std::llround(d.Days() * 86400.0); };
  for (size_t k = 0; k < mahadashas.size(); ++k) {
    if (seconds(now) < seconds(PeriodEnd(mahadashas[k]))) return static_cast<int>(k);
  }
  return static_cast<int>(mahadashas.size()) - 1;
}

DashaBoxes FindPratyantara(double moonLongitude, OleDate birth, OleDate now) {
  const DashaTable mahadashas = MahadashaTable(moonLongitude, birth);
  const DashaPeriod& running = mahadashas[static_cast<size_t>(RunningMahadasha(mahadashas, now))];
  return OpenEach(BuildDashaPeriods(running.Lord, running.TaraNum, running.StartDate, running.Years));
}

}  // namespace Dashas
