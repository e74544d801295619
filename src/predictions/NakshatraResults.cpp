// SPDX-License-Identifier: GPL-3.0-or-later
#include "predictions/NakshatraResults.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/planets.h"
#include "predictions/TextPageSink.h"
#include "texts/NakshatraQuarters.h"
#include "texts/NakshatraResultKeys.h"
#include "texts/PageTexts.h"

namespace NakshatraResults {
namespace {

// Turns sidereal longitudes into nakshatra numbers and quarters, and uses these to look up and
// write the birth reading and then the nine grahas' readings. Each body's longitude passes through
// NakshatraWithAbhijit for the text category and, separately, through QuarterOfLongitude for the
// quarter. A body without a longitude ends the work with an exception, whereas a longitude that is
// no number yields 0.
double Longitude(const clsPlanets& chart, int body) {
  const std::optional<double> longitude = chart.PlanetLongi(body);
  if (!longitude) throw std::runtime_error("the chart has no longitude of body " + std::to_string(body));
  return *longitude;
}

QString NakFalText(clsPlanets& chart, const QString& head) {
  return chart.GetHeadValue(1, head, QStringLiteral("NakFal")).ToText();
}

}  // namespace

int NakshatraWithAbhijit(double longitude) {
  // The nakshatra and its quarter come from one count, so a bound falls on the same side for
  // both; Abhijit's decimal bounds then only decide between the neighbours that count allows.
  const std::optional<int> quarters = NakQuarterCount(longitude);
  // Zero lies outside 1 to 28, so callers can tell it from a real nakshatra.
  if (!quarters) return 0;
  const int n = *quarters / 4 + 1;
  // Wraps into 0 to 360 so the bounds also hold for longitudes outside one turn: -80 becomes 280.
  const double x = longitude - 360.0 * std::floor(longitude / 360.0);
  if (n < 21) return n;
  if (n > 22) return n + 1;
  // Abhijit takes the end of the 21st and the start of the 22nd of the 27, so later ones move up
  // by one: 278 gives 22, 280.5 also 22, and 281 gives 23.
  if (n == 21) return x <= kUttarashadaEnd ? 21 : 22;
  return x <= kAbhijitEnd ? 22 : 23;
}

int QuarterOfLongitude(double longitude) { return clsPlanets::NakPadaOfLongitude(longitude).value_or(0); }

int MoonNakshatraNo(const clsPlanets& chart) { return PlanetNakshatraNo(chart, 7); }

int PlanetNakshatraNo(const clsPlanets& chart, int body) { return NakshatraWithAbhijit(Longitude(chart, body)); }

int PlanetQuarter(const clsPlanets& chart, int body) { return QuarterOfLongitude(Longitude(chart, body)); }

QString NakshatraKey(int number) { return NakshatraResultKeys::Category(number); }

QString NakFalCaption(clsPlanets& chart, const QString& key) { return NakFalText(chart, key); }

void Write(clsPlanets& chart, TextPageSink& sink) {
  const QString dash = chart.GetHeadValue(1, QStringLiteral("-"), QStringLiteral("Symbols")).ToText();
  // Read before anything is written, so a chart without the Moon's longitude throws while the sink
  // is still untouched.
  const QString moonKey = NakshatraKey(MoonNakshatraNo(chart));
  const int sex = chart.Person().SexValue();

  TextPage::PutTitle(sink, Functions2::GenText(QStringLiteral("NakshatraHeadText"), chart));
  static const std::array<const char*, 5> kSectionHeads = {"Gen", "Phys", "Edu", "Fami", "Health"};
  const QStringList& sections = NakshatraResultKeys::Sections();
  for (size_t i = 0; i < kSectionHeads.size(); ++i) {
    TextPage::PutHead(sink, NakFalText(chart, QLatin1String(kSectionHeads[i])));
    // Headings and sections pair by index, so both lists must keep the same order.
    const QString head = NakshatraResultKeys::BirthHead(sex, sections[static_cast<qsizetype>(i)]);
    TextPage::PutText(sink, chart.GetHeadValue(8, head, moonKey).ToText());
  }

  const QString separator = QLatin1Char(' ') + dash + QLatin1Char(' ');
  for (int body = 1; body <= NakshatraResultKeys::kGrahas; ++body) {
    const QString key = NakshatraKey(PlanetNakshatraNo(chart, body));
    // The quarter still counts by the 27, so a graha in Abhijit has quarter 4 at 278 degrees but 1
    // at 280.5.
    const int quarter = PlanetQuarter(chart, body);
    TextPage::PutHead(sink, chart.PlanetNameFull(body) + separator + NakFalCaption(chart, key) + separator +
                                NakFalText(chart, QStringLiteral("Quarter")) + separator + QString::number(quarter));
    TextPage::PutText(sink, chart.GetHeadValue(8, NakshatraResultKeys::GrahaHead(body, quarter), key).ToText());
  }
}

}  // namespace NakshatraResults
