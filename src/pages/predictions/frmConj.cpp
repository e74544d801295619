// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/predictions/frmConj.h"

#include <QLabel>

#include "controls/OleColor.h"
#include "engine/planets.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "predictions/ConjunctionAspects.h"
#include "state/AppState.h"
#include "texts/PageTexts.h"

namespace {

// Lays out and fills a page with a triangular grid of aspects between pairs of bodies, an index of
// the abbreviations with a note, and a table listing for ten bodies those that aspect them. The
// constructor takes the current chart and calls Layout, which creates the widgets and files them
// by body number; Form_Load then sets fonts, colours and contents through those arrays. Layout
// must come first, because the steps use the stored label pointers without testing them. The
// aspects themselves are worked out by ConjunctionAspects.
constexpr const char* kPage = "frmConj";

constexpr int kLeft = 480;
constexpr int kWidth = 10440;
constexpr int kRight = kLeft + kWidth;
constexpr int kTitleTop = 1800;
constexpr int kTitleHeight = 420;

// The aspect grid: a column of row heads, then twelve columns of cells.
constexpr int kGridTop = kTitleTop + 480;
constexpr int kBandHeight = 360;
constexpr int kHeadColumn = 840;
// Twelve columns of 800 beside the head column of 840 make 10440, the full kWidth. Changing one of
// these means changing another, or the last column no longer ends at kRight.
constexpr int kColumn = 800;
constexpr int kRowHeight = 420;
// The blocks below are chained from this value, 2280 + 360 + 12 * 420 = 7680, so a change of the
// row height shifts the index, the note and the Parashari table together.
constexpr int kGridBottom = kGridTop + kBandHeight + 12 * kRowHeight;

// The index of words and the note on the orb.
constexpr int kIndexTop = kGridBottom + 120;
constexpr int kIndexRowsTop = kIndexTop + 300;
constexpr int kIndexRow = 250;
// Four index columns of 2610 fill the width of 10440.
constexpr int kIndexColumn = 2610;
constexpr int kNoteTop = kIndexRowsTop + 3 * kIndexRow + 120;
constexpr int kNoteHeight = 480;

// The Parashari table: two pairs of columns, a name and its list.
constexpr int kParTitleTop = kNoteTop + kNoteHeight + 240;
constexpr int kParTop = kParTitleTop + 480;
constexpr int kParRowsTop = kParTop + kBandHeight + 40;
constexpr int kParRow = 380;
// Five rows, since the ten bodies stand in two halves: 10570 + 5 * 380 + 40 = 12510.
constexpr int kParBottom = kParRowsTop + 5 * kParRow + 40;
constexpr int kHalf = kWidth / 2;
constexpr int kNameColumn = 1620;

constexpr quint32 kGridColor = 0x808080;

// Columns count from 1, so that c is the body number of the column: ColumnLeft(1) = 1320 and
// ColumnLeft(12) = 10120.
int ColumnLeft(int c) { return kLeft + kHeadColumn + (c - 1) * kColumn; }
// Rows count from 0, below the band: RowTop(0) = 2640 and RowTop(11) = 7260.
int RowTop(int r) { return kGridTop + kBandHeight + r * kRowHeight; }

// The index, in its four columns read downwards.
const char* const kIndexWords[11] = {"CNJ: Conjunction",  "OPP: Opposition",     "SQU: Square",      "TRN: Trine",
                                     "SXT: Sextile",      "SQQ: Sesquiquadrate", "SSQ: Semi Square", "QNC: Quincunx",
                                     "SSX: Semi Sextile", "QNT: Quintile",       "BQT: Bi Quintile"};

// The Parashari rows: the left column, then the right, top to bottom, by body number.
constexpr int kTargets[10] = {1, 7, 4, 2, 5, 3, 6, 8, 9, 0};

PageStyle StyleInForce() { return AppState::Exists() ? AppState::Current().Style() : PageStyle(); }

}  // namespace

frmConj::frmConj(QWidget* parent) : frmConj(parent, true) {}

// With load false the page is laid out but has no chart data yet, and Form_Load must still be run
// to fill it.
frmConj::frmConj(QWidget* parent, bool load) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmConj"));
  setWindowTitle(QStringLiteral("Conjunctions"));
  if (AppState::Exists()) chart_ = AppState::Current().CurrentChart;
  Layout();
  if (load) Form_Load();
}

frmConj::~frmConj() = default;

// ChangeFonts also writes the row heads, the column heads and the note, so the grid is not
// readable from FillAspectGrid alone.
void frmConj::Form_Load() {
  PageSteps::Run(kPage, "ChangeFonts", [this] { ChangeFonts(); });
  PageSteps::Run(kPage, "SetConjColours", [this] { SetConjColours(); });
  PageSteps::Run(kPage, "FillAspectGrid", [this] { FillAspectGrid(); });
  PageSteps::Run(kPage, "FillParashariAspects", [this] { FillParashariAspects(); });
}

void frmConj::Layout() {
  auto shape = [this](const char* name, const QRect& box) {
    PageShape* s = AddShape(QLatin1String(name), PageSurface::ShapeKind::Rectangle, box);
    s->SetBorderColor(kGridColor);
    s->SetFillColor(0xFFFFFF);
    return s;
  };
  // The line is named by the number of lines before it, because AddLine returns before the list
  // grows: the first is Line2(0). The grid uses 0 to 22 and the Parashari table goes on with 23 to
  // 25.
  auto rule = [this](const QPoint& from, const QPoint& to) {
    GridLines << AddLine(QStringLiteral("Line2(%1)").arg(GridLines.size()), from, to);
    GridLines.last()->SetBorderColor(kGridColor);
  };
  QFont small(QStringLiteral("Arial"));
  small.setPointSizeF(8);

  Label2 = AddLabel(QStringLiteral("Label2"), QRect(kLeft, kTitleTop, kWidth, kTitleHeight));
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  // The grid.
  Shape1 = shape("Shape1(19)", QRect(kLeft, kGridTop, kWidth, kGridBottom - kGridTop));
  Shape2 = shape("Shape2", QRect(kLeft, kGridTop, kWidth, kBandHeight));
  // The first of these parts the row heads from the cells. The right edge needs no line, being the
  // border of Shape1.
  for (int c = 1; c <= 12; ++c) rule(QPoint(ColumnLeft(c), kGridTop), QPoint(ColumnLeft(c), kGridBottom));
  // Row 0 is left out because its top is the lower border of Shape2, and the foot of row 11 is the
  // border of Shape1.
  for (int r = 1; r < 12; ++r) rule(QPoint(kLeft, RowTop(r)), QPoint(kRight, RowTop(r)));
  Label3 = AddLabel(QStringLiteral("Label3"), QRect(kLeft, kGridTop, kHeadColumn, kBandHeight));
  Label3->setAlignment(Qt::AlignCenter);
  for (int b = 0; b < 12; ++b) {
    QLabel* row =
        AddLabel(QStringLiteral("Label4(%1)").arg(b), QRect(kLeft + 90, RowTop(b), kHeadColumn - 120, kRowHeight));
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label4[static_cast<size_t>(b)] = row;
    // Column heads sit 14 places after the row heads, at 14 to 25. The column of body b + 1 is
    // Label4[b + 14], so body 1 is at index 14.
    QLabel* column =
        AddLabel(QStringLiteral("Label4(%1)").arg(b + 14), QRect(ColumnLeft(b + 1), kGridTop, kColumn, kBandHeight));
    column->setAlignment(Qt::AlignCenter);
    Label4[static_cast<size_t>(b + 14)] = column;
  }
  for (int r = 0; r < 12; ++r) {
    // Only cells right of the diagonal exist, which gives each pair of the thirteen bodies one
    // cell, 12 + 11 + ... + 1 = 78 in all. Body 0 needs no column and body 12 no row.
    for (int c = r + 1; c <= 12; ++c) {
      QLabel* cell =
          AddLabel(QStringLiteral("Label5(%1,%2)").arg(r).arg(c), QRect(ColumnLeft(c), RowTop(r), kColumn, kRowHeight));
      cell->setAlignment(Qt::AlignCenter);
      cell->setFont(small);
      // Columns start at 1 but the array at 0, hence c - 1. Label5 undoes the same shift, so the
      // two must change together.
      cells_[static_cast<size_t>(r)][static_cast<size_t>(c - 1)] = cell;
    }
  }

  // The index of words and the note.
  Label6[11] =
      AddLabel(QStringLiteral("Label6(11)"), QRect(kLeft, kIndexTop, kWidth, 300), QStringLiteral("Index of Words:"));
  // The heading takes index 11, just after the eleven words at 0 to 10.
  QFont indexHead = small;
  indexHead.setBold(true);
  Label6[11]->setFont(indexHead);
  // Three words to a column, read downwards: i = 7 gives column 2, row 1, and the last word, i =
  // 10, column 3, row 1.
  for (int i = 0; i < 11; ++i) {
    Label6[static_cast<size_t>(i)] =
        AddLabel(QStringLiteral("Label6(%1)").arg(i),
                 QRect(kLeft + (i / 3) * kIndexColumn, kIndexRowsTop + (i % 3) * kIndexRow, kIndexColumn, kIndexRow),
                 QLatin1String(kIndexWords[i]));
    Label6[static_cast<size_t>(i)]->setFont(small);
  }
  Label7 = AddLabel(QStringLiteral("Label7"), QRect(kLeft, kNoteTop, kWidth, kNoteHeight));
  Label7->setWordWrap(true);

  // The Parashari table.
  Label8 = AddLabel(QStringLiteral("Label8"), QRect(kLeft, kParTitleTop, kWidth, kTitleHeight));
  Label8->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Shape4 = shape("Shape4", QRect(kLeft, kParTop, kWidth, kParBottom - kParTop));
  Shape3 = shape("Shape3", QRect(kLeft, kParTop, kWidth, kBandHeight));
  // Three lines make the four columns: the name and its list in the left half, then the same in
  // the right half.
  for (int x : {kLeft + kNameColumn, kLeft + kHalf, kLeft + kHalf + kNameColumn}) {
    rule(QPoint(x, kParTop), QPoint(x, kParBottom));
  }
  const int listWidth = kHalf - kNameColumn - 180;
  auto head = [this](const char* name, int left, int width) {
    QLabel* label = AddLabel(QLatin1String(name), QRect(left + 120, kParTop, width, kBandHeight));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
  };
  Label9 = head("Label9", kLeft, kNameColumn - 180);
  Label11 = head("Label11", kLeft + kNameColumn, listWidth);
  Label10 = head("Label10", kLeft + kHalf, kNameColumn - 180);
  Label12 = head("Label12", kLeft + kHalf + kNameColumn, listWidth);
  const char* const nameLabels[10] = {"lblSun",   "lblMoon",   "lblMars", "lblMercury", "lblJupiter",
                                      "lblVenus", "lblSaturn", "lblRahu", "lblKetu",    "lblLagna"};
  const char* const listLabels[10] = {"lblSunText", "lblMoonText", "lblMarsText", "lblMercText", "lblJupText",
                                      "lblVenText", "lblSatText",  "lblRahText",  "lblKetText",  "lblLagnaText"};
  // Pointers to the members let one loop create the labels and store each in its named member. The
  // four arrays and kTargets are read with the same k, so they must keep the same order.
  QLabel** nameMembers[10] = {&lblSun,   &lblMoon,   &lblMars, &lblMercury, &lblJupiter,
                              &lblVenus, &lblSaturn, &lblRahu, &lblKetu,    &lblLagna};
  QLabel** listMembers[10] = {&lblSunText, &lblMoonText, &lblMarsText, &lblMercText, &lblJupText,
                              &lblVenText, &lblSatText,  &lblRahText,  &lblKetText,  &lblLagnaText};
  for (int k = 0; k < 10; ++k) {
    // Entries 0 to 4 go down the left half and 5 to 9 down the right: k = 7 lands on the right in
    // row 2.
    const int left = kLeft + (k < 5 ? 0 : kHalf);
    const int top = kParRowsTop + (k % 5) * kParRow;
    *nameMembers[k] = AddLabel(QLatin1String(nameLabels[k]), QRect(left + 120, top, kNameColumn - 180, kParRow));
    *listMembers[k] = AddLabel(QLatin1String(listLabels[k]), QRect(left + kNameColumn + 120, top, listWidth, kParRow));
    (*nameMembers[k])->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    (*listMembers[k])->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Files the labels by body number as well as by place: k = 1 is lblMoon in the second row,
    // stored at index 7. kTargets has to hold every number from 0 to 9 once, or a slot stays
    // without its label and the loops over names_ and lists_ meet it.
    const auto target = static_cast<size_t>(kTargets[k]);
    names_[target] = *nameMembers[k];
    lists_[target] = *listMembers[k];
  }
}

// Gives null for a pair without a cell, that is for c <= r or a number outside the grid. Label5(0,
// 1) is cells_[0][0], while Label5(3, 3) is null.
QLabel* frmConj::Label5(int r, int c) const {
  if (r < 0 || r > 11 || c <= r || c > 12) return nullptr;
  return cells_[static_cast<size_t>(r)][static_cast<size_t>(c - 1)];
}

// Takes the body number and not the place in the table: 0 gives lblLagna and 1 gives lblSun.
QLabel* frmConj::NameLabel(int target) const { return names_.at(static_cast<size_t>(target)); }
QLabel* frmConj::ListLabel(int target) const { return lists_.at(static_cast<size_t>(target)); }

clsPlanets& frmConj::Chart() const { return PageSteps::Chart(chart_); }

void frmConj::ChangeFonts() {
  clsPlanets& chart = Chart();
  const PageStyle style = StyleInForce();
  lblName->setText(chart.Person().Name());
  Functions2::SetSymbolFont(lblSymbol);
  Functions2::SetHeadingFont(Label2, style);
  Functions2::SetHeadingFont(Label8, style);
  // One pass fills both heads, the row with body k and the column with body k + 1, so the rows
  // show 0 to 11 and the columns 1 to 12.
  for (int k = 0; k < 12; ++k) {
    QLabel* row = Label4[static_cast<size_t>(k)];
    Functions2::SetSmallBoldFont(row, style);
    row->setText(chart.PlanetName(k));
    QLabel* column = Label4[static_cast<size_t>(k + 14)];
    Functions2::SetSmallBoldFont(column, style);
    column->setText(chart.PlanetName(k + 1));
  }
  Label3->setText(Functions2::GenText(QStringLiteral("TPLanets"), chart));
  Label7->setText(Functions2::GenText(QStringLiteral("ConjuText"), chart));
  for (QLabel* label : {Label9, Label11, Label10, Label12}) Functions2::SetSubHeadingFont(label, style);
  for (QLabel* label : names_) Functions2::SetSubHeadingFont(label, style);
  for (QLabel* label : lists_) Functions2::SetNormalFont(label, style);
  Functions2::SetSmallFont(Label7, style);
  Functions2::SetSmallBoldFont(Label3, style);
}

void frmConj::SetConjColours() {
  const PageStyle style = StyleInForce();
  SetHeadColors(style.Colors);
  Shape2->SetFillColor(style.Colors.TableHeadCol);
  Shape3->SetFillColor(style.Colors.TableHeadCol);
  Shape1->SetFillColor(style.Colors.TableBackCol);
  Shape4->SetFillColor(style.Colors.TableBackCol);
  // These two lie outside the table shapes and take the sub-heading colour. The palette is copied,
  // changed in one role and set again, so its other colours stay as they were.
  for (QLabel* label : {Label6[11], Label7}) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, OleColor::ToQColor(style.Colors.SubHeadCol, palette));
    label->setPalette(palette);
  }
  // Only the column heads, 14 to 25, stand on the coloured band. The row heads stand on the
  // table's ground and keep their text colour.
  for (int k = 14; k <= 25; ++k) Functions2::SetTableHeadTextColor(Label4[static_cast<size_t>(k)], style);
  for (QLabel* label : {Label3, Label9, Label10, Label11, Label12}) Functions2::SetTableHeadTextColor(label, style);
}

void frmConj::FillAspectGrid() {
  clsPlanets& chart = Chart();
  lblName->setText(chart.Person().Name());
  Label2->setText(Functions2::GenText(QStringLiteral("PlConj"), chart));
  for (int r = 0; r < 12; ++r) {
    // The bounds match those in Layout, so Label5 never returns null here. Starting at c = r would
    // dereference a null pointer.
    for (int c = r + 1; c <= 12; ++c)
      Label5(r, c)->setText(ConjunctionAspects::CellText(ConjunctionAspects::Cell(chart, r, c)));
  }
}

void frmConj::FillParashariAspects() {
  clsPlanets& chart = Chart();
  // Ten bodies, 0 to 9, have a row here, against thirteen in the grid.
  for (int target = 0; target <= 9; ++target) NameLabel(target)->setText(chart.PlanetName(target));
  Label8->setText(chart.GetHeadValue(1, "TITLE", "PARASPECTS").ToText());
  for (QLabel* label : {Label9, Label10}) label->setText(chart.GetHeadValue(1, "PLANET", "PARASPECTS").ToText());
  for (QLabel* label : {Label11, Label12}) label->setText(chart.GetHeadValue(1, "ASPBY", "PARASPECTS").ToText());
  for (int target = 0; target <= 9; ++target) {
    QString list;
    // Each name brings its own leading space, so a list with any entry is never empty, and one
    // without entries stays empty for the test below.
    for (int p : ConjunctionAspects::AspectedBy(chart, target)) list += u' ' + chart.PlanetName(p);
    ListLabel(target)->setText(list);
  }
  const QString dash = Functions2::GetSymbol(4, chart, AppState::Current().Symbols);
  // Has to follow the loop that writes the lists, because empty text is the only sign that no body
  // was found for the target.
  for (QLabel* list : lists_) {
    if (list->text().isEmpty()) list->setText(dash);
  }
}
