// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/general/frmPage2.h"

#include <QFrame>
#include <QLabel>
#include <array>

#include "controls/Kundali.h"
#include "engine/planets.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "state/AppState.h"
#include "texts/PlanetPositions.h"
#include "texts/QuickViewCharts.h"

namespace {

constexpr int kBodies = 13;
constexpr int kTableWidth = 11280;
// The left edges of the eight columns and the table's right edge, in twips of the frame.
constexpr std::array<int, 9> kColumns = {0, 1800, 3240, 4560, 6480, 7920, 8760, 9960, kTableWidth};
constexpr int kBandTop = 540;
constexpr int kBandHeight = 420;
constexpr int kRowsTop = kBandTop + kBandHeight + 60;
constexpr int kRowStep = 330;
constexpr int kTableBottom = kRowsTop + kBodies * kRowStep + 60;
constexpr int kCellInset = 60;

}  // namespace

frmPage2::frmPage2(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmPage2"));
  setWindowTitle(QStringLiteral("Lagna & Planet Positions"));
  if (AppState::Exists()) chart_ = AppState::Current().CurrentChart;
  Layout();
  Form_Load();
}

frmPage2::~frmPage2() = default;

void frmPage2::Layout() {
  frmPlanetPos = AddFrame(QStringLiteral("frmPlanetPos"), QRect(480, 1860, kTableWidth, kTableBottom + 60));
  lblPlanetHead = AddLabel(QStringLiteral("lblPlanetHead"), QRect(0, 0, kTableWidth, 420), QString(), frmPlanetPos);
  lblPlanetHead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Ground first, band over it, rules over both, texts on top.
  Shape1 = AddShape(QStringLiteral("Shape1"), PageSurface::ShapeKind::Rectangle,
                    QRect(0, kBandTop, kTableWidth, kTableBottom - kBandTop), frmPlanetPos);
  Shape2 = AddShape(QStringLiteral("Shape2"), PageSurface::ShapeKind::Rectangle,
                    QRect(0, kBandTop, kTableWidth, kBandHeight), frmPlanetPos);
  for (int i = 1; i <= 7; ++i) {
    Line7 << AddLine(QStringLiteral("Line7_%1").arg(i - 1), QPoint(kColumns[i], kBandTop),
                     QPoint(kColumns[i], kTableBottom), frmPlanetPos);
  }

  auto cell = [this](const QString& name, int column, int top, int height) {
    const QRect box(kColumns[column] + kCellInset, top, kColumns[column + 1] - kColumns[column] - 2 * kCellInset,
                    height);
    return AddLabel(name, box, QString(), frmPlanetPos);
  };
  const int headTop = kBandTop + 60;
  lblPNameHead = cell(QStringLiteral("lblPNameHead"), 0, headTop, 330);
  lblPRashiHead = cell(QStringLiteral("lblPRashiHead"), 1, headTop, 330);
  lblPDegHead = cell(QStringLiteral("lblPDegHead"), 2, headTop, 330);
  lblPNakHead = cell(QStringLiteral("lblPNakHead"), 3, headTop, 330);
  lblPNakLHead = cell(QStringLiteral("lblPNakLHead"), 4, headTop, 330);
  lblPadaHead = cell(QStringLiteral("lblPadaHead"), 5, headTop, 330);
  lblDirHead = cell(QStringLiteral("lblDirHead"), 6, headTop, 330);
  lblPStateHead = cell(QStringLiteral("lblPStateHead"), 7, headTop, 330);
  for (QLabel* heading : ColumnHeadings()) heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  QList<QLabel*>* columns[] = {&lblPName, &lblPRashi, &lblDegrees, &lblNaksh, &lblNakL, &lblPada, &lblDir, &lblState};
  const char* names[] = {"lblPName", "lblPRashi", "lblDegrees", "lblNaksh", "lblNakL", "lblPada", "lblDir", "lblState"};
  for (int column = 0; column < 8; ++column) {
    for (int body = 0; body < kBodies; ++body) {
      QLabel* label = cell(QStringLiteral("%1_%2").arg(QLatin1String(names[column])).arg(body), column,
                           kRowsTop + body * kRowStep, kRowStep);
      // Numbers stand in the middle of their columns.
      if (column == 2 || column == 5) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      *columns[column] << label;
    }
  }

  frmLagnaKun = AddFrame(QStringLiteral("frmLagnaKun"), QRect(480, 7440, kTableWidth, 7920));
  lblLagnaKunHead = AddLabel(QStringLiteral("lblLagnaKunHead"), QRect(0, 0, kTableWidth, 420), QString(), frmLagnaKun);
  lblLagnaKunHead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  kunLagna = AddChart(QStringLiteral("kunLagna"), QRect(240, 540, kTableWidth - 480, 7200), frmLagnaKun);
}

QList<QLabel*> frmPage2::ColumnHeadings() const {
  return {lblPNameHead, lblPRashiHead, lblPDegHead, lblPNakHead, lblPNakLHead, lblPadaHead, lblDirHead, lblPStateHead};
}

void frmPage2::Form_Load() {
  PageSteps::Run("frmPage2", "ShowPersonName", [this] { ShowPersonName(); });
  PageSteps::Run("frmPage2", "SetPositionHeadings", [this] { SetPositionHeadings(); });
  PageSteps::Run("frmPage2", "SetPositionFonts", [this] { SetPositionFonts(); });
  PageSteps::Run("frmPage2", "FillPositionRows", [this] { FillPositionRows(); });
  PageSteps::Run("frmPage2", "FillLagnaKundli", [this] { FillLagnaKundli(); });
  PageSteps::Run("frmPage2", "SetPositionColours", [this] { SetPositionColours(); });
}

void frmPage2::ShowPersonName() { lblName->setText(Chart().Person().Name()); }

void frmPage2::SetPositionHeadings() {
  clsPlanets& chart = Chart();
  const struct {
    QLabel* label;
    const char* head;
    const char* category;
  } headings[] = {
      {lblPNameHead, "TPlanets", "Gen"}, {lblPRashiHead, "Rashi", "Gen"},     {lblPDegHead, "Degrees", "Gen"},
      {lblPNakHead, "Nak", "Gen"},       {lblPNakLHead, "Nakl", "Kundlis"},   {lblPadaHead, "Pada", "Kundlis"},
      {lblDirHead, "Direction", "Kundlis"}, {lblPStateHead, "State", "Gen"},
      {lblPlanetHead, "PPosAtBTime", "Kundlis"}, {lblLagnaKunHead, "Lagna", "Kundlis"},
  };
  for (const auto& h : headings) h.label->setText(chart.GetHeadValue(1, h.head, h.category).ToText());
}

void frmPage2::SetPositionFonts() {
  const PageStyle& style = AppState::Current().Style();
  Functions2::SetSymbolFont(lblSymbol);
  Functions2::SetHeadingFont(lblPlanetHead, style);
  Functions2::SetHeadingFont(lblLagnaKunHead, style);
  for (const QList<QLabel*>* column : {&lblPName, &lblPRashi, &lblNaksh, &lblNakL, &lblDir, &lblState}) {
    for (QLabel* label : *column) Functions2::SetNormalFont(label, style);
  }
  for (const QList<QLabel*>* column : {&lblDegrees, &lblPada}) {
    for (QLabel* label : *column) Functions2::SetEnglishFont(label, style);
  }
  for (QLabel* heading : ColumnHeadings()) Functions2::SetSubHeadingFont(heading, style);
  Functions2::SetKundaliFont(*kunLagna, style);
}

void frmPage2::FillPositionRows() {
  for (int body = 0; body < kBodies; ++body) {
    const PlanetPositions::Row row = PlanetPositions::RowOf(Chart(), body);
    lblPName[body]->setText(row.name);
    lblPRashi[body]->setText(row.sign);
    lblDegrees[body]->setText(row.degrees);
    lblNaksh[body]->setText(row.nakshatra);
    lblNakL[body]->setText(row.nakLord);
    lblPada[body]->setText(row.pada);
    lblDir[body]->setText(row.direction);
    lblState[body]->setText(row.state);
  }
}

void frmPage2::FillLagnaKundli() {
  clsPlanets& chart = Chart();
  kunLagna->setChartStyle(AppState::Current().Style().Kundali.ChartStyle);
  const QuickViewCharts::Fill fill =
      QuickViewCharts::RashiChart(chart, [&chart](int body) { return chart.PlanetName(body); });
  kunLagna->setHouseNumber(static_cast<qint16>(fill.houseNumber));
  for (const QuickViewCharts::Placement& p : fill.texts) kunLagna->PlanetPlace(p.sign, p.text);
}

void frmPage2::SetPositionColours() {
  const PageColors& colors = AppState::Current().Style().Colors;
  SetHeadColors(colors);
  Shape1->SetFillColor(colors.TableBackCol);
  Shape2->SetFillColor(colors.TableHeadCol);
  const PageStyle& style = AppState::Current().Style();
  for (QLabel* heading : ColumnHeadings()) Functions2::SetTableHeadTextColor(heading, style);
}

clsPlanets& frmPage2::Chart() const { return PageSteps::Chart(chart_); }
