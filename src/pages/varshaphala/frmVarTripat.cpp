// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/varshaphala/frmVarTripat.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>

#include "engine/Functions.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "pages/varshaphala/VarshaPageSupport.h"
#include "texts/PageTexts.h"
#include "varshaphala/Tripataka.h"

namespace {

// The figure: bar ends outside three poles; tops, three bars and feet from top to foot.
constexpr int kBarLeft = 1300, kLeftPole = 3300, kMiddlePole = 5700, kRightPole = 8100, kBarRight = 10100;
// The five levels stand 1000 twips apart and the poles 2400 apart, with the bar ends 2000 beyond
// the outer poles, so the figure is symmetric about kMiddlePole (5700). Move one value and its
// mirror has to move with it.
constexpr int kTops = 3150, kUpperBar = 4150, kMiddleBar = 5150, kLowerBar = 6150, kFeet = 7150;
// The tip lies midway between the flag's top and foot. The foot ends 350 twips above kTops, so a
// bare piece of pole shows below the flag.
constexpr int kFlagTop = 2500, kFlagTip = 2650, kFlagFoot = 2800, kFlagWidth = 450;
// The height is a minimum: FitTripatakaCells makes a cell taller when its names need more than 270
// twips, but the width stays fixed.
constexpr int kCellWidth = 1100, kCellHeight = 270;
// A cell's sign number stands this far above the top of its names, to the right of the point.
constexpr int kNumberRise = 260, kNumberHeight = 250;
// Up to ten bodies can share a cell; beyond this many lines their size goes down instead.
constexpr int kCellLines = 3;
// The box begins 600 twips below kFeet. Cells are centred on their points, so a foot cell can grow
// to 1200 twips high before it reaches the box.
constexpr int kBoxTop = 7750;
// The last of the four rows ends at 520 + 3 * 360 + 340 = 1940 inside the frame, which leaves 160
// twips below it.
constexpr int kBoxHeight = 2100;

}  // namespace

// Cells run anticlockwise from the top of the middle pole: along the tops to the left, down the
// left bar ends, across the feet and up the right side. The index is used unchecked, so it must be
// 0 to 11. Lines and labels both take their places from here, which keeps them together.
QPoint frmVarTripat::CellPoint(int cell) {
  static const std::array<QPoint, 12> kPoints = {{
      {kMiddlePole, kTops}, {kLeftPole, kTops},  {kBarLeft, kUpperBar}, {kBarLeft, kMiddleBar},
      {kBarLeft, kLowerBar}, {kLeftPole, kFeet}, {kMiddlePole, kFeet},  {kRightPole, kFeet},
      {kBarRight, kLowerBar}, {kBarRight, kMiddleBar}, {kBarRight, kUpperBar}, {kRightPole, kTops},
  }};
  return kPoints[static_cast<size_t>(cell)];
}

// Layout comes first because the later steps write into the labels it makes. FitTripatakaCells
// comes last because it measures the names, so both their text and their font must be set by then.
frmVarTripat::frmVarTripat(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmVarTripat"));
  setWindowTitle(QStringLiteral("Tripataki"));
  Layout();
  PageSteps::Run("frmVarTripat", "lblName", [this] { lblName->setText(VarshaPage::Natal().Person().Name()); });
  PageSteps::Run("frmVarTripat", "FillTripatakaChakra", [this] { FillTripatakaChakra(); });
  PageSteps::Run("frmVarTripat", "FindTripatakaVedhas", [this] { FindTripatakaVedhas(); });
  PageSteps::Run("frmVarTripat", "ApplyTripatakaTexts", [this] { ApplyTripatakaTexts(); });
  PageSteps::Run("frmVarTripat", "ApplyTripatakaColors", [this] { ApplyTripatakaColors(); });
  PageSteps::Run("frmVarTripat", "FitTripatakaCells", [this] { FitTripatakaCells(); });
}

void frmVarTripat::Layout() {
  lblTriHead = AddLabel(QStringLiteral("lblTriHead"), QRect(480, 1750, 10440, 400), QStringLiteral("Tripataka Chakra"));
  lblTriHead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // One counter runs on from the figure's lines into the flag strokes. FigureLines has 24 places
  // and the flags take six, so kLines may hold at most 18 entries.
  size_t line = 0;
  for (const auto& [a, b] : Tripataka::kLines) {
    // The object names skip Line9: index 6 gives Line8 and index 7 gives Line10. The flag strokes
    // carry the same numbering on, so index 18 is Line21.
    FigureLines[line] = AddLine(QStringLiteral("Line%1").arg(line < 7 ? line + 2 : line + 3), CellPoint(a), CellPoint(b));
    ++line;
  }
  // Each pole runs up to its flag, a small triangle pointing left.
  for (int pole : {kLeftPole, kMiddlePole, kRightPole}) {
    // The first stroke runs out to the tip and the second back to the pole, for the left pole
    // (3300, 2500) to (2850, 2650) to (3300, 2800). The pole itself closes the triangle.
    FigureLines[line] = AddLine(QStringLiteral("Line%1").arg(line + 3), QPoint(pole, kFlagTop), QPoint(pole - kFlagWidth, kFlagTip));
    ++line;
    FigureLines[line] =
        AddLine(QStringLiteral("Line%1").arg(line + 3), QPoint(pole - kFlagWidth, kFlagTip), QPoint(pole, kFlagFoot));
    ++line;
    // The pole piece is not kept in FigureLines, whose places are taken by the figure and the
    // flags. Its name carries the x position, as in Pole3300.
    AddLine(QStringLiteral("Pole%1").arg(pole), QPoint(pole, kFlagTop), QPoint(pole, kTops));
  }
  // The star's box spans 2170 to 2490, between the end of the heading at 2150 and the top of the
  // middle flag at 2500.
  Label1 = AddLabel(QStringLiteral("Label1"), QRect(kMiddlePole - 200, kFlagTop - 330, 400, 320), QStringLiteral("*"));
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
  for (int cell = 0; cell < 12; ++cell) {
    const QPoint p = CellPoint(cell);
    CellTextLabel* names = AddCellLabel(QStringLiteral("lblTri(%1)").arg(cell),
                                        QRect(p.x() - kCellWidth / 2, p.y() - kCellHeight / 2, kCellWidth, kCellHeight));
    names->setAlignment(Qt::AlignCenter);
    // Names stand on a white ground, so the lines stop short of them; the ground is laid once
    // the names are known (FitTripatakaCells), as an empty cell hides no line.
    QPalette palette = names->palette();
    palette.setColor(QPalette::Window, Qt::white);
    names->setPalette(palette);
    lblTri[static_cast<size_t>(cell)] = names;
    // The number's box ends 10 twips above the names, as it rises 260 and is 250 high.
    // FitTripatakaCells repeats this sum with the final height, so the two must change together.
    QLabel* number = AddLabel(QStringLiteral("lblTriNo(%1)").arg(cell),
                              QRect(p.x() + 80, p.y() - kCellHeight / 2 - kNumberRise, 420, kNumberHeight));
    number->setFont(QFont(QStringLiteral("Arial"), 7));
    lblTriNo[static_cast<size_t>(cell)] = number;
  }

  Frame1 = AddFrame(QStringLiteral("Frame1"), QRect(480, kBoxTop, 10440, kBoxHeight));
  Frame1->setFrameShape(QFrame::Box);
  lblVedhaHead = AddLabel(QStringLiteral("lblVedhaHead"), QRect(0, 60, 10440, 380), QString(), Frame1);
  lblVedhaHead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  for (int row = 0; row < 8; ++row) {
    // Rows 0 to 3 fill the left column and rows 4 to 7 the right. Row 5, for example, stands at
    // left 5340 and top 520 + 360 = 880, measured inside Frame1.
    const int left = row < 4 ? 120 : 5340;
    const int top = 520 + (row % 4) * 360;
    lblPLName[static_cast<size_t>(row)] =
        AddLabel(QStringLiteral("lblPLName(%1)").arg(row), QRect(left, top, 1500, 340), QString(), Frame1);
    lblPLVedh[static_cast<size_t>(row)] =
        AddLabel(QStringLiteral("lblPLVedh(%1)").arg(row), QRect(left + 1560, top, 3400, 340), QString(), Frame1);
  }
  lblTriSigHead = AddLabel(QStringLiteral("lblTriSigHead"), QRect(480, kBoxTop + kBoxHeight + 300, 10440, 400));
  lblTriSigHead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblTriNarr = AddLabel(QStringLiteral("lblTriNarr"), QRect(480, kBoxTop + kBoxHeight + 780, 10440, 2200));
  lblTriNarr->setWordWrap(true);
}

// The Lagna is set into cell 0 before the loop, as setText replaces what is there while the loop
// appends. A body that falls in cell 0 therefore follows the Lagna's name.
void frmVarTripat::FillTripatakaChakra() {
  clsPlanets& annual = VarshaPage::Annual();
  clsVarsha& varsha = VarshaPage::Varsha();
  const int lagna = annual.Sign(0);
  lblTri[0]->setText(annual.PlanetName(0));
  lblTriNo[0]->setText(QString::number(lagna));
  for (int body = 1; body <= 9; ++body) {
    CellTextLabel* cell = lblTri[static_cast<size_t>(Tripataka::Cell(varsha.TriSign(body), lagna))];
    // Trimming removes the leading space that the first body of an empty cell would otherwise
    // bring.
    cell->setText((cell->text() + u' ' + annual.PlanetName(body)).trimmed());
  }
  // Cell k stands k signs on from the Lagna, so with Lagna 5 cell 2 shows 7. Cell 0 already has
  // its number.
  for (int k = 1; k < 12; ++k) lblTriNo[static_cast<size_t>(k)]->setText(QString::number(Functions::WrapSign(lagna + k)));
}

// Bodies 0 to 9 are tested against the rows of bodies 0 to 7, so 8 and 9 can appear in a list but
// have no row of their own. The inner loop rises, so the names in a row stand in body order.
void frmVarTripat::FindTripatakaVedhas() {
  clsVarsha& varsha = VarshaPage::Varsha();
  const int lagna = VarshaPage::Annual().Sign(0);
  for (int j = 0; j <= 7; ++j) {
    for (int i = 0; i <= 9; ++i) {
      if (Tripataka::InVedha(varsha.TriSign(i), varsha.TriSign(j), lagna)) AppendVedha(j, i);
    }
  }
}

// Body 7 goes to row 0, body 0 to row 1, and bodies 1 to 6 to rows 2 to 7. The text is added to
// what the label holds, so a second run of FindTripatakaVedhas would repeat the names.
void frmVarTripat::AppendVedha(int rowBody, int body) {
  const int row = rowBody == 7 ? 0 : rowBody == 0 ? 1 : rowBody + 1;
  QLabel* list = lblPLVedh[static_cast<size_t>(row)];
  list->setText(list->text() + u' ' + VarshaPage::Annual().PlanetName(body));
}

void frmVarTripat::ApplyTripatakaTexts() {
  const PageStyle& style = VarshaPage::Style();
  Functions2::SetSymbolFont(lblSymbol);
  for (CellTextLabel* label : lblTri) Functions2::SetNormalFont(label, style);
  for (QLabel* label : lblPLName) Functions2::SetSubHeadingFont(label, style);
  for (QLabel* label : lblPLVedh) Functions2::SetNormalFont(label, style);
  for (QLabel* label : {lblTriSigHead, lblTriHead, lblVedhaHead}) Functions2::SetHeadingFont(label, style);
  Functions2::SetNormalFont(lblTriNarr, style);
  clsPlanets& natal = VarshaPage::Natal();
  // The row heads follow the same order as AppendVedha: body 7 first, then body i at row i + 1.
  // Change one without the other and the lists stand beside the wrong names.
  lblPLName[0]->setText(natal.PlanetNameFull(7));
  for (int i = 0; i <= 6; ++i) lblPLName[static_cast<size_t>(i + 1)]->setText(natal.PlanetNameFull(i));
  clsPlanets& texts = VarshaPage::Texts();
  lblTriHead->setText(Functions2::GenText(QStringLiteral("Tripataka"), texts));
  lblVedhaHead->setText(Functions2::GenText(QStringLiteral("TriVedHead"), texts));
  lblTriSigHead->setText(Functions2::GenText(QStringLiteral("TriSigHead"), texts));
  lblTriNarr->setText(Functions2::GenText(QStringLiteral("TriSigText"), texts));
}

void frmVarTripat::ApplyTripatakaColors() { SetHeadColors(VarshaPage::Style().Colors); }

void frmVarTripat::FitTripatakaCells() {
  for (int cell = 0; cell < 12; ++cell) {
    CellTextLabel* names = lblTri[static_cast<size_t>(cell)];
    names->setAutoFillBackground(!names->text().trimmed().isEmpty());
    // The ground as high as the names take on screen; each surface sets them in it by its own
    // measure.
    const int height = std::max(kCellHeight, names->HeightOnScreen(kCellWidth, kCellLines));
    // The cell grows equally up and down from its point, and the number moves up with its top
    // edge. In cell 0 a height of 600 puts the names at 3150 - 300 = 2850 and the number at 2590.
    const QPoint p = CellPoint(cell);
    Place(names, QRect(p.x() - kCellWidth / 2, p.y() - height / 2, kCellWidth, height));
    Place(lblTriNo[static_cast<size_t>(cell)], QRect(p.x() + 80, p.y() - height / 2 - kNumberRise, 420, kNumberHeight));
  }
}
