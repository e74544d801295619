// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/strength/frmShadbala.h"

#include <QLabel>
#include <array>

#include "engine/planets.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "state/AppState.h"
#include "strengths/ShadbalaTable.h"
#include "strengths/shadbala.h"
#include "texts/PageTexts.h"

namespace {

// Shows a grid of 31 rows by seven planets whose figures come from a strength model. The
// constructor settles where the model comes from, lays out headings and empty cells, and then runs
// the load steps. One step fetches the model, lets ShadbalaTable fill a grid and copies it into
// the cells; the next replaces the built-in English captions with the chart's own texts and sets
// the fonts. Row and column numbers tie it all together, so the lists in the layout, in Cell and
// in RowHeading must keep one order.
constexpr int kRows = ShadbalaTable::kRows;
constexpr int kPlanets = ShadbalaTable::kPlanets;

// The tops of rows 0..30, in twips.
constexpr std::array<int, kRows> kRowTops = {2760,  3120,  3480,  3840,  4200,  4560,  5040,  5520,  5880,  6240, 6600,
                                             6960,  7320,  7680,  7970,  8280,  8640,  9120,  9600,  10080, 10560, 10920,
                                             11400, 11880, 12240, 12600, 12960, 13320, 13800, 14280, 14640};
// The heavy rules between groups of rows.
constexpr std::array<int, 10> kRuleTops = {4920, 5400, 9000, 9480, 9960, 10440, 11280, 11760, 13680, 14160};

// Cells begin 120 to the right of their column rule at 2640. The seventh column starts at 2760 + 6
// * 1200 = 9960, and its head, 1095 wide, ends at 11055, the right edge of the table.
constexpr int kColumnLeft = 2760;
constexpr int kColumnStep = 1200;

}  // namespace

// The factory must be in place before Form_Load, which calls it while the page is still being
// constructed.
frmShadbala::frmShadbala(QWidget* parent, ModelFactory factory) : ReportPage(parent), factory_(std::move(factory)) {
  setObjectName(QStringLiteral("frmShadbala"));
  setWindowTitle(QStringLiteral("Shadbala"));
  if (AppState::Exists()) chart_ = AppState::Current().CurrentChart;
  if (!factory_) {
    // Ignores its argument and passes chart_, the page's shared pointer to the same chart. It
    // captures this, which holds because the function is a member and goes when the page goes.
    factory_ = [this](const clsPlanets&) -> std::shared_ptr<ShadBalaSource> {
      return AppState::Current().ShadBala(chart_);
    };
  }
  Layout();
  Form_Load();
}

frmShadbala::~frmShadbala() = default;

void frmShadbala::Layout() {
  SetPageTwips({11625, 15840});
  Place(Shape5, QRect(4320, 480, 2775, 1215));
  Shape5->SetBorderWidth(2);
  Shape5->SetFillColor(0xFFFFFF);
  PlaceName(QRect(480, 840, 4575, 375));
  Line1->SetBorderWidth(2);
  Line9->SetBorderWidth(2);

  lblShadHead = AddLabel(QStringLiteral("lblShadHead"), QRect(600, 1680, 10455, 495), QStringLiteral("Shad Bala"));
  lblShadHead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Starts at 15180, just where the table's back shape ends (2160 + 13020).
  lblSunNote = AddLabel(QStringLiteral("lblSunNote"), QRect(600, 15180, 10455, 600));
  lblSunNote->setWordWrap(true);
  shpSDBack = AddShape(QStringLiteral("shpSDBack"), PageSurface::ShapeKind::Rectangle, QRect(600, 2160, 10455, 13020));
  shpSDTop = AddShape(QStringLiteral("shpSDTop"), PageSurface::ShapeKind::Rectangle, QRect(600, 2160, 10455, 495));
  for (PageShape* frame : {shpSDBack, shpSDTop}) frame->SetBorderWidth(2);
  for (int c = 0; c < kPlanets; ++c) {
    // The rules stand left of each planet column and are named Line10 to Line16.
    PageLine* rule = AddLine(QStringLiteral("Line%1").arg(10 + c), QPoint(2640 + kColumnStep * c, 2160),
                             QPoint(2640 + kColumnStep * c, 15120));
    ColumnRules << rule;
  }
  for (int top : kRuleTops) {
    // The list's size grows with every rule, giving the names Line20 to Line29. The rule positions
    // are fixed numbers, so moving a row in kRowTops means moving its rule too.
    PageLine* rule = AddLine(QStringLiteral("Line%1").arg(20 + RowRules.size()), QPoint(600, top), QPoint(11040, top));
    rule->SetBorderWidth(2);
    RowRules << rule;
  }

  // Column c is body c + 1, which is how ApplyShadbalaTexts later looks up the names that replace
  // these.
  const char* const planetCaptions[kPlanets] = {"Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Moon"};
  for (int c = 0; c < kPlanets; ++c) {
    lblSDPla << AddLabel(QStringLiteral("lblSDPla_%1").arg(c), QRect(kColumnLeft + kColumnStep * c, 2280, 1095, 375),
                         QString::fromLatin1(planetCaptions[c]));
  }

  const char* const captions[kRows] = {
      "Uccha Bala",         "Saptvargiya Bala",      "Dina-ratri Bala",     "Kendradi Bala",
      "Drekkana Bala",      "Sthana Bala",           "Digbala",             "Natonnata Bala",
      "Paksha Bala",        "Tribhag Bala",          "Varsha Bala",         "Maasa Bala",
      "Vaara Bala",         "Hora Bala",             "Ayan Bala",           "Yuddh Bala",
      "Kaala Bala",         "Chesta Bala",           "Naisargik Bala",      "Drik Bala",
      "Total Shad Bala",    "Shadbala In Rupas",     "Part of Min. Obtained", "Sthana Bala Part obt.",
      "Dig Bala Part obt.", "Kala Bal Part obt.",    "Chesta Bal Part obt.", "Ayan Bala Part obt.",
      "Relative Rank",      "Ishta Phala",           "Kashta Phala"};
  // Names for rows 20..30, taken at row - 20. Each of these headings has a member of its own
  // instead of a place in lblBalaD.
  const char* const lowerNames[11] = {"lblTotShadBala", "lblSDRupaHead", "lblSDMinScore", "lblSthReq",
                                      "lblDigReq",      "lblKalReq",     "lblChtReq",     "lblDrigReq",
                                      "lblRelReq",      "lblIstReq",     "lblKatReq"};
  QList<QLabel*> lower;
  for (int row = 0; row < kRows; ++row) {
    const QString name = row < 20 ? QStringLiteral("lblBalaD_%1").arg(row) : QString::fromLatin1(lowerNames[row - 20]);
    QLabel* heading = AddLabel(name, QRect(720, kRowTops[row], 1815, 375), QString::fromLatin1(captions[row]));
    if (row < 20) lblBalaD << heading;
    else lower << heading;
  }
  // The order here follows the row numbers and must match the list in RowHeading: lower[7] is row
  // 27, captioned "Ayan Bala Part obt.", and is kept as lblDrigReq.
  lblTotShadBala = lower[0];
  lblSDRupaHead = lower[1];
  lblSDMinScore = lower[2];
  lblSthReq = lower[3];
  lblDigReq = lower[4];
  lblKalReq = lower[5];
  lblChtReq = lower[6];
  lblDrigReq = lower[7];
  lblRelReq = lower[8];
  lblIstReq = lower[9];
  lblKatReq = lower[10];

  // Cells start empty: a cell shows a number only once it has been computed.
  QList<QLabel*>* columns[kPlanets] = {&lblSunBala, &lblMercBala, &lblVenBala, &lblMarsBala,
                                       &lblJupBala, &lblSatBala, &lblMoonBala};
  const char* const cellNames[kPlanets] = {"lblSunBala", "lblMercBala", "lblVenBala", "lblMarsBala",
                                           "lblJupBala", "lblSatBala",  "lblMoonBala"};
  // The Sun's and Mercury's cells are numbered from 0; from Venus on each planet's numbers
  // go on where the one before ended.
  const int firstIndex[kPlanets] = {0, 0, 31, 62, 93, 124, 155};
  // The number is only part of the object name: row 5 of Venus is lblVenBala_36 and row 30 of the
  // Moon lblMoonBala_185, but each list is still indexed by row from 0.
  for (int c = 0; c < kPlanets; ++c) {
    for (int row = 0; row < kRows; ++row) {
      *columns[c] << AddLabel(QStringLiteral("%1_%2").arg(QLatin1String(cellNames[c])).arg(firstIndex[c] + row),
                              QRect(kColumnLeft + kColumnStep * c, kRowTops[row], 975, 375));
    }
  }
}

// The column is not checked and must be 0..6, the row 0..30; the lists are complete only after
// Layout.
QLabel* frmShadbala::Cell(int row, int column) const {
  const QList<QLabel*>* columns[kPlanets] = {&lblSunBala, &lblMercBala, &lblVenBala, &lblMarsBala,
                                             &lblJupBala, &lblSatBala, &lblMoonBala};
  return columns[column]->at(row);
}

// Joins the two ways headings are stored: rows up to 19 come from the list, row 20 is lower[0] and
// row 30 lower[10]. The row is not checked.
QLabel* frmShadbala::RowHeading(int row) const {
  if (row < 20) return lblBalaD.at(row);
  const QLabel* const lower[11] = {lblTotShadBala, lblSDRupaHead, lblSDMinScore, lblSthReq, lblDigReq, lblKalReq,
                                   lblChtReq,      lblDrigReq,    lblRelReq,     lblIstReq, lblKatReq};
  // The array holds pointers to const, so the const is taken off again for callers that set text
  // or font.
  return const_cast<QLabel*>(lower[row - 20]);
}

// Texts and fonts are a separate step from the figures, because FillShadbalaTable throws when the
// grid is not complete.
void frmShadbala::Form_Load() {
  PageSteps::Run("frmShadbala", "ShowPersonName", [this] { lblName->setText(Chart().Person().Name()); });
  PageSteps::Run("frmShadbala", "FillShadbalaTable", [this] { FillShadbalaTable(); });
  PageSteps::Run("frmShadbala", "ApplyShadbalaTexts", [this] { ApplyShadbalaTexts(); });
  // The Kaala bala counts from sunrise: say how the day was reckoned where there is none.
  PageSteps::Run("frmShadbala", "ShowSunNote", [this] {
    Functions2::SetSmallFont(lblSunNote, AppState::Current().Style());
    lblSunNote->setText(Functions2::SunHorizonNote(Chart()));
  });
}

// Gets the model, fills the grid and shows as much of it as was computed. The model is kept in
// model_, so it lives at least as long as the page or until the next fill.
void frmShadbala::FillShadbalaTable() {
  clsPlanets& chart = Chart();
  model_ = factory_(chart);
  const ShadbalaTable::Grid grid = ShadbalaTable::Fill(*model_, chart);
  // The cell that failed and every cell after it say so.
  const QString failed = grid.Complete() ? QString() : chart.GetHeadValue(1, "Failed", "ShadBala").ToText();
  for (int row = 0; row < kRows; ++row) {
    for (int c = 0; c < kPlanets; ++c) {
      // Cells are counted row by row. With 45 filled, rows 0..5 are complete and row 6 has columns
      // 0..2; column 3 is number 6 * 7 + 3 = 45 and is the first to show the failure text.
      const bool reached = row * kPlanets + c < grid.filled;
      Cell(row, c)->setText(reached ? grid.cells[row][c] : failed);
    }
  }
  // Thrown only after every cell has its text, so the figures already computed stay on the page.
  // The count of filled cells is also the number of the one that stopped: 45 gives row 6, counted
  // from 0, and planet 4, counted from 1.
  if (!grid.Complete()) {
    throw std::runtime_error("stopped at row " + std::to_string(grid.filled / kPlanets) + ", planet " +
                             std::to_string(grid.filled % kPlanets + 1) + ": " + grid.error.toStdString());
  }
}

void frmShadbala::ApplyShadbalaTexts() {
  clsPlanets& chart = Chart();
  const PageStyle& style = AppState::Current().Style();
  Functions2::SetSymbolFont(lblSymbol);
  for (int row = 0; row < kRows; ++row) {
    // Replaces the English caption given in Layout; kRowHeads must therefore follow the same row
    // order.
    RowHeading(row)->setText(chart.GetHeadValue(1, ShadbalaTable::kRowHeads[row], "ShadBala").ToText());
  }
  lblShadHead->setText(chart.GetHeadValue(1, "ShadBala", "GEN").ToText());
  for (QLabel* heading : lblBalaD) Functions2::SetSmallFont(heading, style);
  for (int c = 0; c < kPlanets; ++c) {
    for (int row = 0; row < kRows; ++row) Functions2::SetEnglishFont(Cell(row, c), style);
  }
  for (int c = 0; c < kPlanets; ++c) {
    Functions2::SetSubHeadingFont(lblSDPla[c], style);
    lblSDPla[c]->setText(chart.PlanetNameFull(c + 1));
  }
  Functions2::SetHeadingFont(lblShadHead, style);
  // Rows 20..30 are not in lblBalaD, so they get the same small font in a pass of their own.
  for (int row = 20; row < kRows; ++row) Functions2::SetSmallFont(RowHeading(row), style);
}

// Lets const methods reach a chart that can be changed, since only the pointer is const here.
clsPlanets& frmShadbala::Chart() const { return PageSteps::Chart(chart_); }
