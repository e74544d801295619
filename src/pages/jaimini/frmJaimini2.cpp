// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/jaimini/frmJaimini2.h"

#include <QLabel>
#include <array>
#include <functional>

#include "controls/Kundali.h"
#include "engine/planets.h"
#include "jaimini/JaiminiSystem.h"
#include "pages/common/PageStyleSetters.h"
#include "state/AppState.h"
#include "texts/PageStyle.h"

namespace {

constexpr int kTitleTop = 1860;
constexpr int kFirstRowTop = 2380;
constexpr int kCaptionHeight = 360;
constexpr int kChartSize = 3300;
constexpr int kColumnStep = kChartSize + (KPPage::kWidth - 3 * kChartSize) / 2;
constexpr int kRowStep = kCaptionHeight + kChartSize + 240;
constexpr int kGrahas = 9;  // Sun .. Ketu; the outer planets stay out of the Jaimini charts

}  // namespace

frmJaimini2::frmJaimini2(QWidget* parent) : JaiminiPage("frmJaimini2", parent) {
  setWindowTitle(QStringLiteral("Jaimini-2"));
  Layout();
  Step("ShowPersonName", [this] { ShowPersonName(); });
  Step("SetFonts", [this] { SetFonts(); });
  Step("ShowCharts", [this] { ShowCharts(); });
  Step("SetColours", [this] { SetColours(); });
}

void frmJaimini2::Layout() {
  lblJMLagHead = AddTitle(QStringLiteral("lblJMLagHead"), kTitleTop);
  lblJMLagHead->setText(QStringLiteral("Jaimini Lagna Kundlis"));
  const struct {
    Kundali** chart;
    const char* chartName;
    QLabel** caption;
    const char* captionName;
    const char* designCaption;
  } cells[kCharts] = {
      {&kunJMTrad, "kunJMTrad", &lblJMLagTrad, "lblJMLagTrad", "Janma Lagna"},
      {&kunJMDTrad, "kunJMDTrad", &lblJMDrekTrad, "lblJMDrekTrad", "Drekkana Traditional"},
      {&kunJMDPari, "kunJMDPari", &lblJMDrekPra, "lblJMDrekPra", "Drekkana Pravriti Traya"},
      {&kunJMDSoma, "kunJMDSoma", &lblDrekSom, "lblDrekSom", "Drekkana Somanath"},
      {&kunJMNavTrad, "kunJMNavTrad", &lblJMNavTrad, "lblJMNavTrad", "Navamsha Traditional"},
      {&kunJMNavKri, "kunJMNavKri", &lblNavKri, "lblNavKri", "Navamsh Krishna Mishra"},
      {&kunJMAruda, "kunJMAruda", &lblJMAruda, "lblJMAruda", "Arooda Lagna"},
      {&kunJMUpaPad, "kunJMUpaPad", &lblJMUpaPad, "lblJMUpaPad", "Upapada Lagna"},
      {&kunJMKarak, "kunJMKarak", &lblJMKarak, "lblJMKarak", "Karakamsha Lagna"},
  };
  for (int i = 0; i < kCharts; ++i) {
    const int left = kLeft + (i % 3) * kColumnStep;
    const int top = kFirstRowTop + (i / 3) * kRowStep;
    *cells[i].caption = AddLabel(QLatin1String(cells[i].captionName), QRect(left, top, kChartSize, kCaptionHeight),
                                 QLatin1String(cells[i].designCaption));
    (*cells[i].caption)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    *cells[i].chart = AddChart(QLatin1String(cells[i].chartName), QRect(left, top + kCaptionHeight, kChartSize, kChartSize));
  }
}

QList<Kundali*> frmJaimini2::Charts() const {
  return {kunJMTrad, kunJMDTrad, kunJMDPari, kunJMDSoma, kunJMNavTrad, kunJMNavKri, kunJMAruda, kunJMUpaPad, kunJMKarak};
}

QList<QLabel*> frmJaimini2::ChartCaptions() const {
  return {lblJMLagTrad, lblJMDrekTrad, lblJMDrekPra, lblDrekSom, lblJMNavTrad, lblNavKri, lblJMAruda, lblJMUpaPad, lblJMKarak};
}

void frmJaimini2::SetFonts() {
  const PageStyle& style = Style();
  Functions2::SetSymbolFont(lblSymbol);
  const int chartStyle = AppState::Current().Style().Kundali.ChartStyle;
  for (Kundali* chart : Charts()) {
    Functions2::SetKundaliFont(*chart, style);
    chart->setChartStyle(chartStyle);
  }
}

void frmJaimini2::ShowCharts() {
  const PageStyle& style = Style();
  Functions2::SetHeadingFont(lblJMLagHead, style);
  for (QLabel* caption : ChartCaptions()) Functions2::SetSubHeadingFont(caption, style);

  clsPlanets& chart = Chart();
  clsJaiminiSystem& j = Jaimini();
  const auto varga = [&chart](int v) {
    return [&chart, v](int body) { return static_cast<int>(chart.PrediVarga(body, v).value_or(0)); };
  };
  // Each chart's first-house sign and the sign of body 1..9 in it.
  struct Plan {
    Kundali* chart;
    std::function<int()> firstHouse;
    std::function<int(int body)> sign;
  };
  const std::array<Plan, kCharts> plans{{
      {kunJMTrad, [&] { return chart.Sign(0); }, varga(1)},
      {kunJMDTrad, [&] { return static_cast<int>(chart.PrediVarga(0, 3).value_or(0)); }, varga(3)},
      {kunJMDPari, [&] { return j.DrekkanaLagna(2); }, [&](int body) { return j.JmnDrkSign(body, 2); }},
      {kunJMDSoma, [&] { return j.DrekkanaLagna(3); }, [&](int body) { return j.JmnDrkSign(body, 3); }},
      {kunJMNavTrad, [&] { return chart.NavamshSign(0); }, varga(6)},
      {kunJMNavKri, [&] { return j.NavamshLagna(2); }, [&](int body) { return j.kmNavSign(body); }},
      {kunJMAruda, [&] { return j.ArudhaLagna(1); }, varga(1)},
      {kunJMUpaPad, [&] { return j.UpaPadaLagna(1); }, varga(1)},
      {kunJMKarak, [&] { return chart.KarakamsaLagna(); }, varga(6)},
  }};
  for (const Plan& p : plans) p.chart->setHouseNumber(static_cast<qint16>(p.firstHouse()));
  const QString lagna = chart.PlanetNameSmall(0);
  for (const Plan& p : plans) p.chart->PlanetPlace(p.firstHouse(), lagna);
  for (int body = 1; body <= kGrahas; ++body) {
    const QString name = chart.PlanetNameSmall(body);
    for (const Plan& p : plans) p.chart->PlanetPlace(p.sign(body), name);
  }

  SetCaptions({{lblJMLagHead, "JaiminiHead", "Jaimini"},
               {lblJMLagTrad, "JanmaLagna", "Jaimini"},
               {lblJMDrekTrad, "DrekTrad", "Jaimini"},
               {lblJMDrekPra, "DrekPrav", "Jaimini"},
               {lblDrekSom, "DrekSom", "Jaimini"},
               {lblJMNavTrad, "NavTrad", "Jaimini"},
               {lblNavKri, "NavKri", "Jaimini"},
               {lblJMUpaPad, "UpapadaLagna", "Jaimini"},
               {lblJMKarak, "KarakLagna", "Jaimini"}});
  lblJMAruda->setText(LagnaCaption("ArudTrad"));
}

QString frmJaimini2::LagnaCaption(const char* head) { return Chart().GetHeadValue(1, head, "JaiminiLagnas").ToText(); }

void frmJaimini2::SetColours() { SetPageColours({}); }
