// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed period tables of the dasha systems and the Vimshottari balance at birth.
#include <cmath>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/Numeric.h"

namespace {

constexpr double kNakshatraSpan = 360.0 / 27.0;

// Vimshottari years by body 1..9 (Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon, Rahu,
// Ketu).
constexpr int kVimshottariYears[10] = {0, 6, 17, 20, 7, 16, 19, 10, 18, 7};
// By position 1..9 of the cycle: the days each lord rules in a Mudda year of 365 days.
constexpr int kMuddaDays[10] = {0, 21, 61, 18, 30, 21, 55, 49, 58, 52};

const QString kCnvt = QStringLiteral("CNVT");

bool IsCacheIndex(int n) { return n >= 0 && n <= 10; }

}  // namespace

int clsPlanets::GetVimSotPlanetLord(int taraNum) { return Functions::VimOrderPlanet(taraNum).value_or(0); }

std::optional<int> clsPlanets::GetVimSotPeriods(int body) {
  if (body < 1 || body > 9) return std::nullopt;
  return kVimshottariYears[body];
}

std::optional<double> clsPlanets::TriPeriod(int n) {
  if (n < 1 || n > 9) return std::nullopt;
  // Two thirds of the Vimshottari years, written as the tables write them (40/3, not 20 * 2/3).
  return kVimshottariYears[GetVimSotPlanetLord(n)] * 2 / 3.0;
}

std::optional<int> clsPlanets::MuddaCycleNo(int n) {
  if (n < 1 || n > 9) return std::nullopt;
  return kMuddaDays[n];
}

QString clsPlanets::VimName(int n) {
  if (!IsCacheIndex(n)) return QString();
  QString& name = vimNames_[n];
  if (name.isEmpty()) name = GetTextBetween(kCnvt, n, "X1-").ToText();
  return name;
}

std::optional<int> clsPlanets::VimPeriod(int n) {
  if (!IsCacheIndex(n)) return std::nullopt;
  int16_t& years = vimYears_[n];
  if (years == 0) {
    const QString text = GetTextBetween(kCnvt, n, "LysY1").ToText();
    // Years that are no number (or do not fit) are as good as a missing row: 0, and the
    // next call asks again.
    try {
      years = text.isEmpty() ? 0 : Numeric::ToInt16(Numeric::NumberFromText(text));
    } catch (const ConversionError&) {
      years = 0;
    } catch (const OverflowError&) {
      years = 0;
    }
  }
  return years;
}

QString clsPlanets::MuddaCycleName(double n) {
  // Rounded as a whole-number argument would be; checked first so that no size overflows.
  if (!(n >= -0.5 && n <= 10.5)) return QString();
  const int index = Numeric::ToInt32(n);
  if (!IsCacheIndex(index)) return QString();
  QString& name = muddaNames_[index];
  if (name.isEmpty()) name = GetHeadValue(1, index, "Muddacyc").ToText();
  return name;
}

QString clsPlanets::YogiCycleName(int n) { return GetHeadValue(1, n, "YogiCycleName").ToText(); }

QString clsPlanets::YogiCycleLordName(int n) { return GetHeadValue(1, n, "YogiCycleLordName").ToText(); }

double clsPlanets::VimBalAtBirth() {
  const double moon = LysPlnt(7);
  const int k = NakOf(7);
  const double remaining = (k * kNakshatraSpan - Functions::WrapLongitude(moon)) / kNakshatraSpan;
  return VimPeriod(Functions::WrapNine(k)).value_or(0) * remaining;
}

double clsPlanets::VimBalAtBirthKP() { return VimBalanceAt(InKrishnamurti(7, KPAyanVal())).years; }

clsPlanets::VimBalance clsPlanets::VimBalanceAt(double moonLongitude) {
  // 360 is the start of Ketu's nakshatra: a balance of the whole period, not of nothing.
  const double moon = Functions::WrapLongitude(moonLongitude);
  const int k = static_cast<int>(std::floor(moon / kNakshatraSpan)) + 1;
  const double remaining = (k * kNakshatraSpan - moon) / kNakshatraSpan;
  return {k, VimPeriod(Functions::WrapNine(k)).value_or(0) * remaining};
}

std::optional<double> clsPlanets::AgePeriodMethod2(int /*planet*/) const { return std::nullopt; }
