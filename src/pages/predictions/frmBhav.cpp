// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/predictions/frmBhav.h"

#include <QLabel>

#include "controls/Kundali.h"
#include "engine/planets.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "pages/common/PlaceChalitPlanets.h"
#include "state/AppState.h"
#include "texts/PageTexts.h"

namespace {

// Lays out and fills a page with a twelve-row table of bhava beginnings and middles above two
// charts. The constructor takes the current chart, Layout creates the widgets at positions derived
// from the constants below, and Form_Load then runs the steps for captions, colours, table and
// charts. Layout must come first, since the steps write into the labels, shapes and charts it
// creates. The steps share chart_ and ask for the style in force afresh.
constexpr const char* kPage = "frmBhav";

constexpr int kLeft = 480;
constexpr int kWidth = 10440;
constexpr int kRight = kLeft + kWidth;
constexpr int kTitleTop = 1800;
constexpr int kTitleHeight = 420;

// The table: the bhava's number, then the sign and position of its beginning and of its
// middle.
constexpr int kBandTop = kTitleTop + 480;
constexpr int kBandHeight = 400;
constexpr int kRowsTop = kBandTop + kBandHeight + 40;
constexpr int kRow = 300;
// Twelve rows of 300 and a margin of 40: 2720 + 3600 + 40 = 6360. The chart positions are counted
// from here, so a taller row moves the charts down as well.
constexpr int kTableBottom = kRowsTop + 12 * kRow + 40;
constexpr int kNoWidth = 1440;
// What the number column leaves is split evenly: (10440 - 1440) / 2 = 4500. The second half then
// starts at 1920 + 4500 = 6420 and ends at 10920, exactly kRight.
constexpr int kHalf = (kWidth - kNoWidth) / 2;
constexpr int kNameWidth = 2400;
constexpr int kBeginLeft = kLeft + kNoWidth;
constexpr int kMidLeft = kBeginLeft + kHalf;

// The two charts side by side under their headings.
constexpr int kChartTitleTop = kTableBottom + 360;
constexpr int kChartTop = kChartTitleTop + 480;
constexpr int kChartSize = 5040;
// The gap is what two charts leave of the width, 10440 - 2 * 5040 = 360. A chart size above 5220
// would make it negative and the charts would overlap.
constexpr int kChartGap = kWidth - 2 * kChartSize;

constexpr quint32 kGridColor = 0x808080;
constexpr int kMoon = 7;

// Falls back to a default style, so the page can be laid out and styled without an application
// state.
PageStyle StyleInForce() { return AppState::Exists() ? AppState::Current().Style() : PageStyle(); }

int ChartStyleInForce() { return StyleInForce().Kundali.ChartStyle; }

}  // namespace

frmBhav::frmBhav(QWidget* parent) : frmBhav(parent, true) {}

// During construction a virtual call reaches this class's own version, never an override in a
// derived page. A page that overrides a step therefore passes false and calls Form_Load from its
// own constructor.
frmBhav::frmBhav(QWidget* parent, bool load) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmBhav"));
  setWindowTitle(QStringLiteral("Bhav"));
  if (AppState::Exists()) chart_ = AppState::Current().CurrentChart;
  Layout();
  if (load) Form_Load();
}

frmBhav::~frmBhav() = default;

void frmBhav::Form_Load() {
  PageSteps::Run(kPage, "move", [this] { move(0, 0); });
  PageSteps::Run(kPage, "SetBhavCaptions", [this] { SetBhavCaptions(); });
  PageSteps::Run(kPage, "SetBhavColours", [this] { SetBhavColours(); });
  PageSteps::Run(kPage, "FillBhavTable", [this] { FillBhavTable(); });
  PageSteps::Run(kPage, "DrawBhavKundlis", [this] { DrawBhavKundlis(); });
}

void frmBhav::Layout() {
  lblBhavHead = AddLabel(QStringLiteral("lblBhavHead"), QRect(kLeft, kTitleTop, kWidth, kTitleHeight));
  lblBhavHead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  Shape1 = AddShape(QStringLiteral("Shape1"), PageSurface::ShapeKind::Rectangle,
                    QRect(kLeft, kBandTop, kWidth, kTableBottom - kBandTop));
  Shape2 = AddShape(QStringLiteral("Shape2"), PageSurface::ShapeKind::Rectangle,
                    QRect(kLeft, kBandTop, kWidth, kBandHeight));
  // The white fill holds only until SetBhavColours puts in the colours of the style.
  for (PageShape* shape : {Shape1, Shape2}) {
    shape->SetBorderColor(kGridColor);
    shape->SetFillColor(0xFFFFFF);
  }
  // One counter serves both loops, so the names run on: Line2(0), Line2(1), then Line4(2),
  // Line4(3).
  int lines = 0;
  for (int x : {kBeginLeft, kMidLeft}) {
    AddLine(QStringLiteral("Line2(%1)").arg(lines++), QPoint(x, kBandTop), QPoint(x, kTableBottom))
        ->SetBorderColor(kGridColor);
  }
  // These two lines part the sign from the position within each half. They start below the band
  // because each column head spans both.
  for (int x : {kBeginLeft + kNameWidth, kMidLeft + kNameWidth}) {
    AddLine(QStringLiteral("Line4(%1)").arg(lines++), QPoint(x, kBandTop + kBandHeight), QPoint(x, kTableBottom))
        ->SetBorderColor(kGridColor);
  }

  auto head = [this](const char* name, int left, int width) {
    QLabel* label = AddLabel(QLatin1String(name), QRect(left, kBandTop, width, kBandHeight));
    label->setAlignment(Qt::AlignCenter);
    return label;
  };
  lblBhav = head("lblBhav", kLeft, kNoWidth);
  lblBhavBegin = head("lblBhavBegin", kBeginLeft, kHalf);
  lblMidBhav = head("lblMidBhav", kMidLeft, kHalf);

  // The 240 is an inset of 120 on either side: the text starts at 1920 + 2400 + 120 = 4440, is
  // 1860 wide and ends at 6300, 120 short of the next half.
  const int degWidth = kHalf - kNameWidth - 240;
  for (int k = 0; k < 12; ++k) {
    const auto i = static_cast<size_t>(k);
    const int top = kRowsTop + k * kRow;
    // The bhava's number is fixed text given here; the later steps change only its font.
    lblNo[i] = AddLabel(QStringLiteral("lblNo(%1)").arg(k), QRect(kLeft, top, kNoWidth, kRow), QString::number(k + 1));
    lblNo[i]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lblBhavBegName[i] =
        AddLabel(QStringLiteral("lblBhavBegName(%1)").arg(k), QRect(kBeginLeft + 240, top, kNameWidth - 300, kRow));
    lblBhavBegDeg[i] =
        AddLabel(QStringLiteral("lblBhavBegDeg(%1)").arg(k), QRect(kBeginLeft + kNameWidth + 120, top, degWidth, kRow));
    lblBhavMidName[i] =
        AddLabel(QStringLiteral("lblBhavMidName(%1)").arg(k), QRect(kMidLeft + 240, top, kNameWidth - 300, kRow));
    lblBhavMidDeg[i] =
        AddLabel(QStringLiteral("lblBhavMidDeg(%1)").arg(k), QRect(kMidLeft + kNameWidth + 120, top, degWidth, kRow));
    for (QLabel* label : {lblBhavBegName[i], lblBhavBegDeg[i], lblBhavMidName[i], lblBhavMidDeg[i]}) {
      label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
  }

  lblBChalitHead = AddLabel(QStringLiteral("lblBChalitHead"), QRect(kLeft, kChartTitleTop, kChartSize, kTitleHeight));
  lblChanKunHead = AddLabel(QStringLiteral("lblChanKunHead"),
                            QRect(kLeft + kChartSize + kChartGap, kChartTitleTop, kChartSize, kTitleHeight));
  for (QLabel* title : {lblBChalitHead, lblChanKunHead}) title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  kunChalit = AddChart(QStringLiteral("kunChalit"), QRect(kLeft, kChartTop, kChartSize, kChartSize));
  // Placed from the right edge, 10920 - 5040 = 5880, which is also where its heading starts: 480 +
  // 5040 + 360.
  kunChandra = AddChart(QStringLiteral("kunChandra"), QRect(kRight - kChartSize, kChartTop, kChartSize, kChartSize));
}

clsPlanets& frmBhav::Chart() const { return PageSteps::Chart(chart_); }

// Sets the fonts of the whole page but only some of its texts: the column heads are written by
// FillBhavTable and the heading of the Moon chart by DrawBhavKundlis.
void frmBhav::SetBhavCaptions() {
  clsPlanets& chart = Chart();
  const PageStyle style = StyleInForce();
  lblName->setText(chart.Person().Name());
  Functions2::SetSymbolFont(lblSymbol);
  for (QLabel* label : {lblBhavHead, lblBChalitHead, lblChanKunHead}) Functions2::SetHeadingFont(label, style);
  Functions2::SetKundaliFont(*kunChalit, style);
  Functions2::SetKundaliFont(*kunChandra, style);
  for (QLabel* label : {lblBhav, lblBhavBegin, lblMidBhav}) Functions2::SetSubHeadingFont(label, style);
  lblBhavHead->setText(Functions2::GenText(QStringLiteral("BhavT"), chart));
  lblBChalitHead->setText(Functions2::GenText(QStringLiteral("BhavChalitChakra"), chart));
  for (size_t k = 0; k < 12; ++k) {
    Functions2::SetNormalFont(lblBhavBegName[k], style);
    Functions2::SetNormalFont(lblBhavMidName[k], style);
    for (QLabel* label : {lblBhavBegDeg[k], lblBhavMidDeg[k], lblNo[k]}) Functions2::SetEnglishFont(label, style);
  }
}

// Shape2 lies within the top of Shape1, so the band and the ground need separate fills, and the
// column heads take the text colour that belongs to the band.
void frmBhav::SetBhavColours() {
  const PageStyle style = StyleInForce();
  SetHeadColors(style.Colors);
  Shape2->SetFillColor(style.Colors.TableHeadCol);
  Shape1->SetFillColor(style.Colors.TableBackCol);
  for (QLabel* label : {lblBhav, lblBhavBegin, lblMidBhav}) Functions2::SetTableHeadTextColor(label, style);
}

void frmBhav::FillBhavTable() {
  clsPlanets& chart = Chart();
  lblBhav->setText(Functions2::GenText(QStringLiteral("Bhav"), chart));
  lblBhavBegin->setText(Functions2::GenText(QStringLiteral("BhavBG"), chart));
  lblMidBhav->setText(Functions2::GenText(QStringLiteral("BhavMD"), chart));
  for (int k = 0; k < 12; ++k) {
    const auto i = static_cast<size_t>(k);
    const double begin = chart.BhavBegin(k);
    const double middle = chart.BhavMid(k);
    // Go by the label and not by the converter's name: ConvertValNoDeg fills the position column
    // and ConvertToDegNoVal the sign column. The two columns also have different fonts, so a swap
    // would show each text in the wrong one.
    lblBhavBegDeg[i]->setText(chart.ConvertValNoDeg(begin));
    lblBhavBegName[i]->setText(chart.ConvertToDegNoVal(begin));
    lblBhavMidDeg[i]->setText(chart.ConvertValNoDeg(middle));
    lblBhavMidName[i]->setText(chart.ConvertToDegNoVal(middle));
  }
}

void frmBhav::DrawBhavKundlis() {
  clsPlanets& chart = Chart();
  // Body 0 gives the sign from which the houses of the Chalit chart are numbered.
  lagnaSign_ = chart.PlanetRashiNum(0);
  const int style = ChartStyleInForce();
  kunChalit->setChartStyle(style);
  kunChalit->setHouseNumber(static_cast<qint16>(lagnaSign_));
  MiscFunctions::PlaceChalitPlanets(chart, *kunChalit);

  lblChanKunHead->setText(Functions2::GenText(QStringLiteral("TChanKun"), chart));
  kunChandra->setChartStyle(style);
  // Here the first house takes the Moon's sign in place of that of body 0.
  kunChandra->setHouseNumber(static_cast<qint16>(chart.PlanetSign(kMoon)));
  // Thirteen bodies, 0 to 12, are placed by their sign alone; the bhava limits in the table above
  // play no part in this chart.
  for (int b = 0; b <= 12; ++b) kunChandra->PlanetPlace(chart.PlanetSign(b), chart.PlanetName(b));
}
