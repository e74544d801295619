// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/QuickViewCharts.h"

#include "engine/planets.h"

namespace QuickViewCharts {

namespace {

constexpr int kBodies = 13;       // the Lagna and bodies 1..12
constexpr int kGrahas = 9;        // Sun .. Ketu: the Jaimini charts leave the outer planets out
constexpr int kRashiVarga = 1;
constexpr int kDrekkanaVarga = 3;
constexpr int kNavamshaVarga = 6;

// A varga cell that was never filled places nothing.
void PlaceIn(Fill& fill, std::optional<int16_t> sign, const QString& text) {
  if (sign && *sign >= 1 && *sign <= 12) fill.texts.push_back({*sign, text});
}

Fill Headed(Fill fill, const QString& heading) {
  fill.heading = heading;
  return fill;
}

BodyName English(const clsPlanets& chart) {
  return [&chart](int body) { return chart.PlanetNameEng(body); };
}

}  // namespace

Fill VargaChart(const clsPlanets& chart, int varga, const BodyName& name) {
  Fill fill{QString(), chart.PrediVarga(0, varga).value_or(0), {}};
  for (int body = 0; body < kBodies; ++body) PlaceIn(fill, chart.PrediVarga(body, varga), name(body));
  return fill;
}

bool Offered(Entry entry, int index) {
  switch (entry) {
    case Entry::Lagna:
    case Entry::Chandra:
    case Entry::Chalit:
    case Entry::KP: return true;
    case Entry::Shodashvarga: return index >= 0 && index < ShodashvargaHeadings().size();
    case Entry::Jaimini: return index >= 0 && index < JaiminiHeadings().size();
  }
  return false;
}

Fill RashiChart(const clsPlanets& chart, const BodyName& name) {
  return VargaChart(chart, kRashiVarga, name);
}

Fill LagnaKundli(const clsPlanets& chart) {
  return Headed(VargaChart(chart, kRashiVarga, English(chart)), QStringLiteral("Lagna"));
}

Fill ChandraKundli(const clsPlanets& chart) {
  Fill fill{QStringLiteral("Chandra"), chart.PlanetSign(7), {}};
  for (int body = 0; body < kBodies; ++body) fill.texts.push_back({chart.PlanetSign(body), chart.PlanetNameEng(body)});
  return fill;
}

Fill KPKundli(const clsPlanets& chart, const std::function<int(int point)>& kpSign) {
  Fill fill{QStringLiteral("KP Lagna"), kpSign(0), {}};
  for (int body = 0; body < kBodies; ++body) fill.texts.push_back({kpSign(body), chart.PlanetNameEng(body)});
  return fill;
}

std::optional<Fill> Shodashvarga(const clsPlanets& chart, int index) {
  if (!Offered(Entry::Shodashvarga, index)) return std::nullopt;
  return Headed(VargaChart(chart, index + 2, English(chart)), ShodashvargaHeadings()[index]);
}

std::optional<Fill> Jaimini(const clsPlanets& chart, int index, const JaiminiSigns* signs) {
  if (!Offered(Entry::Jaimini, index)) return std::nullopt;
  const bool fromCalculator = index == 2 || index == 3 || index == 5 || index == 6 || index == 7;
  if (fromCalculator && !signs) return std::nullopt;
  // The first house and each graha's sign of the entry.
  int firstHouse = 0;
  std::function<std::optional<int>(int body)> signOf;
  const auto varga = [&chart](int v) { return [&chart, v](int body) -> std::optional<int> { return chart.PrediVarga(body, v); }; };
  switch (index) {
    case 0:
      firstHouse = chart.Sign(0);
      signOf = varga(kRashiVarga);
      break;
    case 1:
      firstHouse = chart.PrediVarga(0, kDrekkanaVarga).value_or(0);
      signOf = varga(kDrekkanaVarga);
      break;
    case 2:
    case 3: {
      const int kind = index;
      firstHouse = signs->drekkana(0, kind);
      signOf = [signs, kind](int body) -> std::optional<int> { return signs->drekkana(body, kind); };
      break;
    }
    case 4:
      firstHouse = chart.NavamshSign(0);
      signOf = varga(kNavamshaVarga);
      break;
    case 5:
      firstHouse = signs->krishnaMishra(0);
      signOf = [signs](int body) -> std::optional<int> { return signs->krishnaMishra(body); };
      break;
    case 6:
    case 7:
      firstHouse = index == 6 ? signs->arudha() : signs->upapada();
      signOf = varga(kRashiVarga);
      break;
    case 8:
      firstHouse = chart.KarakamsaLagna();
      signOf = varga(kNavamshaVarga);
      break;
    default: return std::nullopt;
  }
  Fill fill{JaiminiHeadings()[index], firstHouse, {}};
  const QString asc = chart.PlanetNameEng(0);
  // The special lagna is marked once, in house 1: before the grahas in the Karakamsa chart,
  // after them in the others.
  if (index == 8) fill.texts.push_back({firstHouse, asc});
  for (int body = 1; body <= kGrahas; ++body) {
    const std::optional<int> sign = signOf(body);
    PlaceIn(fill, sign ? std::optional<int16_t>(static_cast<int16_t>(*sign)) : std::nullopt, chart.PlanetNameEng(body));
  }
  if (index != 8) fill.texts.push_back({firstHouse, asc});
  return fill;
}

const QStringList& ShodashvargaHeadings() {
  static const QStringList headings = {
      QStringLiteral("Hora"),          QStringLiteral("Drekkana"),        QStringLiteral("Chaturthamsh"),
      QStringLiteral("Saptamsh"),      QStringLiteral("Navamsh"),         QStringLiteral("Dashamamsh"),
      QStringLiteral("Dwadashamamsh"), QStringLiteral("Shodashamsh"),     QStringLiteral("Vimshamsh"),
      QStringLiteral("Chaturvimshamsh"), QStringLiteral("Saptvimshamsh"), QStringLiteral("Trimshamsh"),
      QStringLiteral("Khavedamsh"),    QStringLiteral("Akshavedamsh"),    QStringLiteral("Shashtiamsh")};
  return headings;
}

const QStringList& JaiminiHeadings() {
  static const QStringList headings = {
      QStringLiteral("Jaimini Lagna"),     QStringLiteral("Jaimini Drekkana"),     QStringLiteral("Drekkana Pravritti"),
      QStringLiteral("Drekkana Somnath"),  QStringLiteral("Jaimini Navamsh"),      QStringLiteral("Navamsh Krishna Mishra"),
      QStringLiteral("Jaimini Arooda"),    QStringLiteral("Jaimini Upapada"),      QStringLiteral("Jaimini Karakamsa")};
  return headings;
}

}  // namespace QuickViewCharts
