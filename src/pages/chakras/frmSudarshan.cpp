// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/chakras/frmSudarshan.h"

#include <QLabel>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>

#include "controls/CellFit.h"
#include "controls/CellGeometry.h"
#include "engine/planets.h"
#include "pages/common/PageLine.h"
#include "pages/common/PagePicture.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageStyleSetters.h"
#include "state/AppState.h"
#include "texts/SudarshanChakra.h"

namespace {

// The chakra's centre and the half sides of its squares, in twips.
constexpr int kCx = 5700;
constexpr int kCy = 7300;
constexpr int kOuter = 4600;
constexpr int kMiddle = 3450;
constexpr int kInner = 2250;
constexpr int kCentre = 1000;
// Twips between a cell's names and its lines, and between them and its sign number: a name set
// flush against a line reads as run into it.
constexpr int kTextInset = 60;
constexpr int kNumberGap = 40;
constexpr double kTwipsPerPoint = 20;
// A sign number's box, room for two digits of its font, a little in from the cell's corner.
constexpr int kNumberWidth = 270, kNumberHeight = 240;
constexpr int kNumberLeft = 40, kNumberTop = 20;
constexpr int kAgesAbove = 2300;
constexpr int kAgesBelow = kCy + kOuter + 80;
constexpr int kRuleAbove = kAgesBelow + 420;
constexpr int kTextTop = kRuleAbove + 120;
constexpr int kTextHeight = 1100;
constexpr int kRuleBelow = kTextTop + 2 * kTextHeight + 160;

// A cell as its lines bound it: the band between its squares and the lines across it, and, for
// a corner cell, the side of the diagonal it lies on: ax·(x − kCx) + ay·(y − kCy) ≤ 0.
struct CellShape {
  QRect band;
  int ax = 0, ay = 0;
};

CellShape ShapeOf(int k, int outer, int inner) {
  const int band = outer - inner;
  switch (k) {
    case 0: return {QRect(kCx - kCentre, kCy - outer, 2 * kCentre, band)};
    case 1: return {QRect(kCx - outer, kCy - outer, outer - kCentre, band), -1, 1};
    case 2: return {QRect(kCx - outer, kCy - outer, band, outer - kCentre), 1, -1};
    case 3: return {QRect(kCx - outer, kCy - kCentre, band, 2 * kCentre)};
    case 4: return {QRect(kCx - outer, kCy + kCentre, band, outer - kCentre), 1, 1};
    case 5: return {QRect(kCx - outer, kCy + inner, outer - kCentre, band), -1, -1};
    case 6: return {QRect(kCx - kCentre, kCy + inner, 2 * kCentre, band)};
    case 7: return {QRect(kCx + kCentre, kCy + inner, outer - kCentre, band), 1, -1};
    case 8: return {QRect(kCx + inner, kCy + kCentre, band, outer - kCentre), -1, 1};
    case 9: return {QRect(kCx + inner, kCy - kCentre, band, 2 * kCentre)};
    case 10: return {QRect(kCx + inner, kCy - outer, band, outer - kCentre), -1, -1};
    default: return {QRect(kCx + kCentre, kCy - outer, outer - kCentre, band), 1, 1};
  }
}

// The part of the cell's band on the cell's side of its diagonal (the whole band for a middle
// cell), kept `clearance` twips from the diagonal.
QPolygonF ShapeInside(const CellShape& cell, const QRectF& band, double clearance) {
  const QPolygonF corners = CellGeometry::Corners(band);
  if (cell.ax == 0) return corners;
  // The diagonal runs through the centre across (ax, ay); the cell lies where ax·x + ay·y < 0.
  const QPointF centre(kCx, kCy);
  const QLineF diagonal(centre, centre + QPointF(cell.ay, -cell.ax));
  return CellGeometry::KeepClear(corners, diagonal, centre - QPointF(cell.ax, cell.ay), clearance);
}

// The sign number's box: in the cell's top left corner, or, where the diagonal cuts that
// corner off, as near it as the cell lets the number stand kNumberGap clear of the diagonal.
QRect NumberBox(const CellShape& cell) {
  const QRectF corner(cell.band.left() + kNumberLeft, cell.band.top() + kNumberTop, kNumberWidth, kNumberHeight);
  const QRectF free = QRectF(cell.band).adjusted(kNumberLeft, kNumberTop, 0, 0);
  const QRectF seated = CellGeometry::NearestInside(ShapeInside(cell, free, kNumberGap), corner);
  return QRect(qRound(seated.left()), qRound(seated.top()), kNumberWidth, kNumberHeight);
}

// The cell's outline kept kTextInset clear of its lines, in twips of the page.
QPolygonF InsetOutline(const CellShape& cell) {
  return ShapeInside(cell, QRectF(cell.band).adjusted(kTextInset, kTextInset, -kTextInset, -kTextInset), kTextInset);
}

// The names stand in the cell's whole free space, line by line as wide as it is there, clear
// of the sign number as a chart's names are, by a blank of their font.
void SeatNames(CellTextLabel* names, const CellShape& cell) {
  const QPolygonF outline = InsetOutline(cell);
  const QPointF origin = outline.boundingRect().toAlignedRect().topLeft();
  const QRectF clear = CellFit::AroundNumber(QRectF(NumberBox(cell)), names->font(), kTwipsPerPoint, kNumberGap);
  names->SetShape(outline.translated(-origin), {clear.translated(-origin)});
}

// The half sides of the squares bounding each ring, outer ring first.
constexpr int kRingSides[] = {kOuter, kMiddle, kInner, kCentre};

PageStyle& Style() { return AppState::Current().Style(); }

}  // namespace

frmSudarshan::frmSudarshan(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmSudarshan"));
  setWindowTitle(QStringLiteral("Sudarshan Chakra"));
  if (AppState::Exists()) chart_ = AppState::Current().CurrentChart;
  Layout();
  // The load has no steps of its own: a failure ends it for the code that loaded the page.
  lblName->setText(Chart().Person().Name());
  SetSudarshanFonts();
  SetSudarshanColours();
  SetSudarshanTexts();
  FillRings();
}

frmSudarshan::~frmSudarshan() = default;

void frmSudarshan::Layout() {
  Shape9 = Shape5;
  Shape9->setObjectName(QStringLiteral("Shape9"));
  lblSudharshan = AddLabel(QStringLiteral("lblSudharshan"), QRect(480, 1800, 10440, 420));
  lblSudharshan->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  for (int half : {kOuter, kMiddle, kInner, kCentre}) {
    Squares << AddShape(QStringLiteral("Square%1").arg(half), PageSurface::ShapeKind::Rectangle,
                        QRect(kCx - half, kCy - half, 2 * half, 2 * half));
  }
  auto rule = [this](const QPoint& from, const QPoint& to) {
    Rules << AddLine(QStringLiteral("Line%1").arg(Rules.size() + 2), from, to);
  };
  for (int sx : {-1, 1}) {
    for (int sy : {-1, 1}) {
      rule(QPoint(kCx + sx * kCentre, kCy + sy * kCentre), QPoint(kCx + sx * kOuter, kCy + sy * kOuter));
      // The sides of the centre box, carried out to the outer square.
      rule(QPoint(kCx + sx * kCentre, kCy + sy * kCentre), QPoint(kCx + sx * kCentre, kCy + sy * kOuter));
      rule(QPoint(kCx + sx * kCentre, kCy + sy * kCentre), QPoint(kCx + sx * kOuter, kCy + sy * kCentre));
    }
  }
  picCentre = AddPicture(QStringLiteral("picCentre"), QRect(kCx - 525, kCy - 510, 1050, 1020),
                         QImage(QStringLiteral(":/pages/SudarshanCentre.xpm")));

  const struct {
    std::array<QLabel*, 12>* texts;
    std::array<QLabel*, 12>* numbers;
    const char* textName;
    const char* numberName;
    int outer, inner;
  } rings[] = {
      {&lblOutRing, &lblOutNum, "lblOutRing", "lblOutNum", kOuter, kMiddle},
      {&lblMidRing, &lblNumMid, "lblMidRing", "lblNumMid", kMiddle, kInner},
      {&lblInner, &lblNumIn, "lblInner", "lblNumIn", kInner, kCentre},
  };
  QFont numberFont(QStringLiteral("Arial"), 9);
  numberFont.setBold(true);
  for (const auto& ring : rings) {
    for (int k = 0; k < 12; ++k) {
      const CellShape cell = ShapeOf(k, ring.outer, ring.inner);
      const auto i = static_cast<size_t>(k);
      const QRect numberBox = NumberBox(cell);
      QLabel* number = AddLabel(QStringLiteral("%1(%2)").arg(QLatin1String(ring.numberName)).arg(k), numberBox);
      number->setFont(numberFont);
      (*ring.numbers)[i] = number;
      const QRect box = InsetOutline(cell).boundingRect().toAlignedRect();
      CellTextLabel* names = AddCellLabel(QStringLiteral("%1(%2)").arg(QLatin1String(ring.textName)).arg(k), box);
      SeatNames(names, cell);
      (*ring.texts)[i] = names;
    }
  }

  QFont ageFont(QStringLiteral("Arial"));
  ageFont.setPointSizeF(9.75);
  const struct {
    int house, count;
    Qt::Alignment alignment;
  } above[] = {{2, 10, Qt::AlignLeft}, {1, 10, Qt::AlignHCenter}, {12, 10, Qt::AlignRight}},
    below[] = {{6, 9, Qt::AlignLeft}, {7, 9, Qt::AlignHCenter}, {8, 9, Qt::AlignRight}};
  const int lefts[] = {kCx - kOuter, kCx - 1800, kCx + kOuter - 3000};
  const int widths[] = {3000, 3600, 3000};
  for (size_t i = 0; i < 3; ++i) {
    for (const auto& [labels, specs, top] :
         {std::tuple{&lblAgesAbove, above, kAgesAbove}, std::tuple{&lblAgesBelow, below, kAgesBelow}}) {
      QLabel* ages = AddLabel(QStringLiteral("lblAges%1").arg(specs[i].house), QRect(lefts[i], top, widths[i], 300),
                              SudarshanChakra::Ages(specs[i].house, specs[i].count));
      ages->setFont(ageFont);
      ages->setAlignment(specs[i].alignment | Qt::AlignTop);
      (*labels)[i] = ages;
    }
  }

  rule(QPoint(480, kRuleAbove), QPoint(10920, kRuleAbove));
  lblGen1 = AddLabel(QStringLiteral("lblGen1"), QRect(480, kTextTop, 10440, kTextHeight));
  lblGen2 = AddLabel(QStringLiteral("lblGen2"), QRect(480, kTextTop + kTextHeight + 80, 10440, kTextHeight));
  for (QLabel* text : {lblGen1, lblGen2}) text->setWordWrap(true);
  rule(QPoint(480, kRuleBelow), QPoint(10920, kRuleBelow));
}

clsPlanets& frmSudarshan::Chart() const {
  if (!chart_) throw std::runtime_error("no chart has been cast");
  return *chart_;
}

void frmSudarshan::SetSudarshanFonts() {
  const PageStyle& style = Style();
  Functions2::SetSymbolFont(lblSymbol);
  const std::array<QLabel*, 12>* rings[] = {&lblOutRing, &lblMidRing, &lblInner};
  for (size_t r = 0; r < 3; ++r) {
    for (size_t k = 0; k < 12; ++k) {
      auto* names = static_cast<CellTextLabel*>((*rings[r])[k]);
      Functions2::SetSmallFont(names, style);
      // The room kept from the number follows the names' font, which the page style sets.
      SeatNames(names, ShapeOf(static_cast<int>(k), kRingSides[r], kRingSides[r + 1]));
    }
  }
  Functions2::SetHeadingFont(lblSudharshan, style);
  Functions2::SetNormalFont(lblGen1, style);
  Functions2::SetNormalFont(lblGen2, style);
}

void frmSudarshan::SetSudarshanColours() { SetHeadColors(Style().Colors); }

void frmSudarshan::SetSudarshanTexts() {
  clsPlanets& chart = Chart();
  lblGen1->setText(chart.GetHeadValue(1, "GEN1", "SUDARSHANCHAKRA").ToText());
  lblGen2->setText(chart.GetHeadValue(1, "GEN2", "SUDARSHANCHAKRA").ToText());
  lblSudharshan->setText(chart.GetHeadValue(1, "SUDARSHAN", "GEN").ToText());
}

void frmSudarshan::FillRings() {
  clsPlanets& chart = Chart();
  const std::array<SudarshanChakra::Ring, 3> rings =
      SudarshanChakra::Rings(chart, [&chart](int body) { return chart.PlanetName(body); });
  const std::array<QLabel*, 12>* texts[] = {&lblOutRing, &lblMidRing, &lblInner};
  const std::array<QLabel*, 12>* numbers[] = {&lblOutNum, &lblNumMid, &lblNumIn};
  for (size_t r = 0; r < 3; ++r) {
    for (size_t k = 0; k < 12; ++k) {
      (*numbers[r])[k]->setText(QString::number(rings[r].signs[k]));
      (*texts[r])[k]->setText(rings[r].texts[k]);
    }
  }
}
