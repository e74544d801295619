// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/chakras/frmMaitri.h"

#include <QLabel>

#include "engine/planets.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "state/AppState.h"

namespace {

// The columns fill the width exactly: 900 for the row heads and 9 * 1060 for the planets make
// 10440, and column 9 ends at 9860 + 1060 = 10920, the right border.
constexpr int kLeft = 480;
constexpr int kHeadColumn = 900;
constexpr int kColumn = 1060;
constexpr int kWidth = kHeadColumn + 9 * kColumn;
constexpr int kFirstTop = 1800;
// The distance between block tops has to exceed kBottomOffset, which comes to 900 + 9 * 300 + 40 =
// 3640. That leaves 260 between one table's border and the next title; a row height above 328
// would make the tables overlap.
constexpr int kBlockStep = 3900;
constexpr int kTitleHeight = 420;
constexpr int kBandOffset = 480;
constexpr int kBandHeight = 380;
constexpr int kRowsOffset = kBandOffset + kBandHeight + 40;
constexpr int kRowHeight = 300;
constexpr int kBottomOffset = kRowsOffset + 9 * kRowHeight + 40;
constexpr quint32 kGridColor = 0x808080;

int BlockTop(int block) { return kFirstTop + block * kBlockStep; }
// Columns and rows count from 1 here, as bodies do, while blocks count from 0. Column 1 starts at
// 480 + 900 = 1380, to the right of the row heads, and row 1 of block 1 starts at 5700 + 900 =
// 6600.
int ColumnLeft(int c) { return kLeft + kHeadColumn + (c - 1) * kColumn; }
int RowTop(int block, int r) { return BlockTop(block) + kRowsOffset + (r - 1) * kRowHeight; }

PageStyle& Style() { return AppState::Current().Style(); }

}  // namespace

// The order of the steps matters. Layout creates the labels that the rest write to,
// LoadMaitriTexts stores the words and the mark before any table is filled, and TemporalFriendship
// stores the table that NaturalFriendshipTable combines into the third one.
frmMaitri::frmMaitri(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmMaitri"));
  setWindowTitle(QStringLiteral("Five-Fold Maitri Chakra"));
  if (AppState::Exists()) chart_ = AppState::Current().CurrentChart;
  Layout();
  PageSteps::Run("frmMaitri", "SetMaitriHeadings", [this] { SetMaitriHeadings(); });
  PageSteps::Run("frmMaitri", "LoadMaitriTexts", [this] { LoadMaitriTexts(); });
  PageSteps::Run("frmMaitri", "SetMaitriFonts", [this] { SetMaitriFonts(); });
  PageSteps::Run("frmMaitri", "FillPermanentTable", [this] { FillPermanentTable(); });
  PageSteps::Run("frmMaitri", "TemporalFriendship", [this] { TemporalFriendship(); });
  PageSteps::Run("frmMaitri", "NaturalFriendshipTable", [this] { NaturalFriendshipTable(); });
  PageSteps::Run("frmMaitri", "SetMaitriColours", [this] { SetMaitriColours(); });
}

frmMaitri::~frmMaitri() = default;

void frmMaitri::Layout() {
  const char* const titles[] = {"lblPermanent", "lblTemporal", "lblPanchadha"};
  QLabel** titleLabels[] = {&lblPermanent, &lblTemporal, &lblPanchadha};
  // The loop's number is used as the Block value elsewhere, so the titles above must keep the
  // order of that enum.
  for (int block = 0; block < 3; ++block) {
    const int top = BlockTop(block);
    const int bandTop = top + kBandOffset;
    const int bottom = top + kBottomOffset;
    const auto at = static_cast<size_t>(block);
    Grounds[at] = AddShape(QStringLiteral("Ground(%1)").arg(block), PageSurface::ShapeKind::Rectangle,
                           QRect(kLeft, bandTop, kWidth, bottom - bandTop));
    Bands[at] = AddShape(QStringLiteral("Band(%1)").arg(block), PageSurface::ShapeKind::Rectangle,
                         QRect(kLeft, bandTop, kWidth, kBandHeight));
    for (PageShape* shape : {Grounds[at], Bands[at]}) {
      shape->SetBorderColor(kGridColor);
      shape->SetFillColor(0xFFFFFF);
    }
    // The name carries the running count over all blocks, taken before the new rule is added. With
    // 17 rules to a block, the second block's names start at Rule(1,17).
    auto rule = [this, block](const QPoint& from, const QPoint& to) {
      Rules << AddLine(QStringLiteral("Rule(%1,%2)").arg(block).arg(Rules.size()), from, to);
      Rules.last()->SetBorderColor(kGridColor);
    };
    // The rule of column 1 parts the row heads from the cells. The horizontal rules start at row
    // 2, because the band already closes off the top of row 1.
    for (int c = 1; c <= 9; ++c) rule(QPoint(ColumnLeft(c), bandTop), QPoint(ColumnLeft(c), bottom));
    for (int r = 2; r <= 9; ++r) rule(QPoint(kLeft, RowTop(block, r)), QPoint(kLeft + kWidth, RowTop(block, r)));

    *titleLabels[block] = AddLabel(QLatin1String(titles[block]), QRect(kLeft, top, kWidth, kTitleHeight));
    (*titleLabels[block])->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Here b is the row's body and also the column's for the heads, while the inner c is the
    // column's body. Label names use the numbers from 1, the arrays the same numbers less one.
    for (int b = 1; b <= 9; ++b) {
      const auto i = static_cast<size_t>(b - 1);
      columnHeads_[at][i] = AddLabel(QStringLiteral("lblPlanet(%1,col,%2)").arg(block).arg(b),
                                     QRect(ColumnLeft(b), bandTop, kColumn, kBandHeight));
      columnHeads_[at][i]->setAlignment(Qt::AlignCenter);
      rowHeads_[at][i] = AddLabel(QStringLiteral("lblPlanet(%1,row,%2)").arg(block).arg(b),
                                  QRect(kLeft + 90, RowTop(block, b), kHeadColumn - 180, kRowHeight));
      rowHeads_[at][i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      for (int c = 1; c <= 9; ++c) {
        QLabel* cell = AddLabel(QStringLiteral("lblMaitri(%1,%2,%3)").arg(block).arg(b).arg(c),
                                QRect(ColumnLeft(c), RowTop(block, b), kColumn, kRowHeight));
        cell->setAlignment(Qt::AlignCenter);
        cells_[at][i][static_cast<size_t>(c - 1)] = cell;
      }
    }
  }
}

// A row or column of 0 becomes a huge unsigned index, so at() throws std::out_of_range for it just
// as it does for 10.
QLabel* frmMaitri::Cell(Block block, int r, int c) const {
  return cells_.at(static_cast<size_t>(block)).at(static_cast<size_t>(r - 1)).at(static_cast<size_t>(c - 1));
}

QLabel* frmMaitri::RowHead(Block block, int b) const {
  return rowHeads_.at(static_cast<size_t>(block)).at(static_cast<size_t>(b - 1));
}

QLabel* frmMaitri::ColumnHead(Block block, int b) const {
  return columnHeads_.at(static_cast<size_t>(block)).at(static_cast<size_t>(b - 1));
}

clsPlanets& frmMaitri::Chart() const { return PageSteps::Chart(chart_); }

void frmMaitri::SetMaitriHeadings() {
  clsPlanets& chart = Chart();
  lblName->setText(chart.Person().Name());
  for (int b = 1; b <= 9; ++b) {
    const QString name = chart.PlanetName(b);
    for (Block block : {Permanent, Temporal, Panchadha}) {
      RowHead(block, b)->setText(name);
      ColumnHead(block, b)->setText(name);
    }
  }
  lblPermanent->setText(chart.GetHeadValue(1, "Permanent", "Maitri").ToText());
  lblTemporal->setText(chart.GetHeadValue(1, "Temporal", "Maitri").ToText());
  lblPanchadha->setText(chart.GetHeadValue(1, "Panchadha", "Maitri").ToText());
}

void frmMaitri::LoadMaitriTexts() {
  clsPlanets& chart = Chart();
  // These are the keys under which Word finds a relation. A head outside this list would give an
  // empty cell, so a new relation in the tables needs its head added here.
  for (const char* head : {"Friend", "Enemy", "Neutral", "Atimitra", "Atishatru"}) {
    words_.insert(QLatin1String(head), chart.GetHeadValue(1, head, "Maitri").ToText());
  }
  mark_ = chart.GetHeadValue(1, "---", "Symbols").ToText();
}

void frmMaitri::SetMaitriFonts() {
  const PageStyle& style = Style();
  Functions2::SetSymbolFont(lblSymbol);
  for (const Grid& grid : cells_) {
    for (const auto& row : grid) {
      for (QLabel* cell : row) Functions2::SetNormalFont(cell, style);
    }
  }
  for (QLabel* title : {lblPermanent, lblTemporal, lblPanchadha}) Functions2::SetHeadingFont(title, style);
  for (size_t block = 0; block < 3; ++block) {
    for (size_t i = 0; i < 9; ++i) {
      Functions2::SetSubHeadingFont(rowHeads_[block][i], style);
      Functions2::SetSubHeadingFont(columnHeads_[block][i], style);
    }
  }
}

// The value at [r - 1][c - 1] is how planet r regards planet c; `head` turns it into a key and
// Word turns the key into the text of the chart's language. The two views of a pair are separate
// cells, so (1,2) and (2,1) may differ. On the diagonal the mark is shown and `head` is not
// called, which makes 72 words and 9 marks to a table.
void frmMaitri::FillBlock(Block block, const MaitriChakra::Table& values, QString (*head)(int)) {
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const int value = values[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
      Cell(block, r, c)->setText(r == c ? mark_ : Word(head(value)));
    }
  }
}

// The permanent relations are fixed and need no chart, unlike the temporal ones.
void frmMaitri::FillPermanentTable() {
  FillBlock(Permanent, MaitriChakra::NaturalFriendshipTable(), &MaitriChakra::PermanentHead);
}

void frmMaitri::TemporalFriendship() {
  // Kept in the member and not just shown, because the five-fold table is worked out from it
  // afterwards.
  temporal_ = MaitriChakra::TemporalFriendship(Chart());
  FillBlock(Temporal, temporal_, &MaitriChakra::TemporalHead);
}

// Despite its name, this fills the third table, combining the permanent relations with the stored
// temporal ones, so TemporalFriendship has to run before it. The qualified call reaches the
// function of the same name in MaitriChakra; without the qualifier the name would mean this
// method.
void frmMaitri::NaturalFriendshipTable() {
  FillBlock(Panchadha, MaitriChakra::FiveFold(MaitriChakra::NaturalFriendshipTable(), temporal_),
            &MaitriChakra::FiveFoldHead);
}

void frmMaitri::SetMaitriColours() {
  const PageStyle& style = Style();
  SetHeadColors(style.Colors);
  for (PageShape* band : Bands) band->SetFillColor(style.Colors.TableHeadCol);
  for (PageShape* ground : Grounds) ground->SetFillColor(style.Colors.TableBackCol);
  // Only the column heads take the head text colour, since they stand on the band; the row heads
  // stand on the ground with the cells.
  for (const auto& heads : columnHeads_) {
    for (QLabel* head : heads) Functions2::SetTableHeadTextColor(head, style);
  }
}
