// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/strength/frmAshtak.h"

#include <QFrame>
#include <QLabel>
#include <array>

#include "engine/planets.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "queries/BeneficPlaceTable.h"
#include "state/AppState.h"
#include "strengths/SarvaAshtakavarga.h"
#include "texts/PageTexts.h"

namespace {

// Builds four framed tables of empty labels, then fills them from one result computed for the
// report's chart. The constructor takes the chart, lays out the frames and runs the load steps, so
// a label exists before a step writes to it. Captions, figures and colours are separate steps that
// meet only through the label lists kept in the page. Three of the tables share one layout
// routine, and the pinda table has its own because its cells are stored by body number instead of
// by column. Rows and columns are matched by position, so the body orders used for names and for
// figures must agree.
constexpr int kPlanets = 7;
constexpr int kSigns = 12;

// Inside every frame: the title, the band of column heads under it, then the rows.
constexpr int kTitleHeight = 360;
// The band begins where the title ends, so this has to move together with kTitleHeight.
constexpr int kBandTop = 360;
constexpr int kBandHeight = 315;
// Works out at 675, so row r begins at 675 + 345 * r: row 7 at 3090, and ten rows end at 4125.
constexpr int kRowsTop = kBandTop + kBandHeight;
constexpr int kRowHeight = 345;
constexpr int kNameWidth = 1335;
constexpr int kNameInset = 90;

// The ten rows end at 4125 of this frame's 4455. An eleventh would end at 4470, past the frame,
// and would need a taller frame and the tables below moved down.
const QRect kBindusFrame(840, 1725, 9735, 4455);
const QRect kTrikonaFrame(1200, 6150, 8655, 3255);
const QRect kEkadhipatyaFrame(1200, 9360, 8655, 3255);
const QRect kPindaFrame(1200, 12600, 8655, 2175);
// Wider than kNameWidth, and it leaves 7000 for the seven planets, exactly 1000 each.
constexpr int kPindaNameWidth = 1655;
constexpr int kPindaRows = 3;

// The bodies of the first table's rows; the Total row (-1) is no body.
constexpr std::array<int, 10> kBindusRowBodies = {1, 7, 4, 2, 5, 3, 6, -1, 8, 0};

// Also takes the number of rows: RowTop(rows) is the bottom edge of the table, which is how the
// layout code gets the end of its vertical rules.
int RowTop(int row) { return kRowsTop + row * kRowHeight; }

// The font comes in by value, so the label it was read from changes only when the result is given
// back with setFont.
QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}

}  // namespace

// The page keeps its own share of the chart that is current now, so a later change of CurrentChart
// does not reach it. Without an AppState chart_ stays empty, yet the layout and the load steps
// still run. Layout must come first: the label pointers the steps use are set there.
frmAshtak::frmAshtak(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmAshtak"));
  setWindowTitle(QStringLiteral("Ashtakvarga"));
  if (AppState::Exists()) chart_ = AppState::Current().CurrentChart;
  Layout();
  Form_Load();
}

frmAshtak::~frmAshtak() = default;

void frmAshtak::Layout() {
  // Builds one sign table inside its own frame; all positions below are relative to that frame.
  // The lists are filled strictly left to right and top to bottom, because later code finds a
  // label by index alone. Texts start empty and are set by the load steps.
  auto layoutTable = [this](SignTable& table, const QString& name, const QRect& frameBox, int rows, int columns) {
    table.frame = AddFrame(name, frameBox);
    const int width = frameBox.width();
    // Whole division: the first table gets (9735 - 1335) / 13 = 646, leaving 2 twips unused at the
    // right, while the twelve-column tables get exactly 610.
    const int cellWidth = (width - kNameWidth) / columns;
    const int bottom = RowTop(rows);
    table.title = AddLabel(name + QStringLiteral("Head"), QRect(0, 0, width, kTitleHeight), QString(), table.frame);
    table.title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The ground reaches from the band's top to the last row's bottom, so the band covers its
    // uppermost part and the title stays outside both.
    table.ground = AddShape(name + QStringLiteral("Ground"), PageSurface::ShapeKind::Rectangle,
                            QRect(0, kBandTop, width, bottom - kBandTop), table.frame);
    table.band = AddShape(name + QStringLiteral("Band"), PageSurface::ShapeKind::Rectangle,
                          QRect(0, kBandTop, width, kBandHeight), table.frame);
    for (int c = 0; c < columns; ++c) {
      const int x = kNameWidth + c * cellWidth;
      // Each rule stands on the left edge of its column. The first one therefore parts the names
      // from the figures, and no rule is drawn at the right edge.
      table.rules << AddLine(QStringLiteral("%1Rule_%2").arg(name).arg(c), QPoint(x, kBandTop), QPoint(x, bottom),
                             table.frame);
      QLabel* head = AddLabel(QStringLiteral("%1Column_%2").arg(name).arg(c), QRect(x, kBandTop, cellWidth, kBandHeight),
                              QString(), table.frame);
      head->setAlignment(Qt::AlignCenter);
      table.columnHeads << head;
    }
    for (int r = 0; r < rows; ++r) {
      // The inset is taken off the width as well, so the name still ends at the first rule.
      QLabel* rowName = AddLabel(QStringLiteral("%1Row_%2").arg(name).arg(r),
                                 QRect(kNameInset, RowTop(r), kNameWidth - kNameInset, kRowHeight), QString(), table.frame);
      rowName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      table.rowNames << rowName;
      QList<QLabel*> row;
      for (int c = 0; c < columns; ++c) {
        QLabel* cell = AddLabel(QStringLiteral("%1Cell_%2_%3").arg(name).arg(r).arg(c),
                                QRect(kNameWidth + c * cellWidth, RowTop(r), cellWidth, kRowHeight), QString(),
                                table.frame);
        cell->setAlignment(Qt::AlignCenter);
        row << cell;
      }
      // A row is appended only when all its cells are in it, so cells[r][c] is valid for every
      // column of the table.
      table.cells << row;
    }
  };
  // Ten rows and thirteen columns: the twelve signs and the Total column, whose index 12 is
  // kTotalColumn. The row count has to match kBindusRowBodies, which is indexed by row later.
  layoutTable(Bindus, QStringLiteral("tblBindus"), kBindusFrame, 10, kSigns + 1);
  layoutTable(Trikona, QStringLiteral("tblTrikona"), kTrikonaFrame, kPlanets, kSigns);
  layoutTable(Ekadhipatya, QStringLiteral("tblEkadhipatya"), kEkadhipatyaFrame, kPlanets, kSigns);
  // These are second names for the same labels, not new ones, so they can be set only after the
  // tables are built.
  lblAstHead = Bindus.title;
  lblTrikHead = Trikona.title;
  lblEkadhHead = Ekadhipatya.title;
  // The Sarva total row stands apart from the planets above it and the two tables below.
  for (int row : {kTotalRow, kRahuRow}) {
    // Horizontal rules above the Total row (3090) and above the Rahu row (3435) box in the total.
    // They join the thirteen column rules at the end of the list.
    Bindus.rules << AddLine(QStringLiteral("tblBindusTotalRule_%1").arg(row), QPoint(0, RowTop(row)),
                            QPoint(kBindusFrame.width(), RowTop(row)), Bindus.frame);
  }
  // The pinda table does not fit SignTable: its cells are reached by body number.
  LayoutPindas();
}

void frmAshtak::LayoutPindas() {
  fraPindas = AddFrame(QStringLiteral("fraPindas"), kPindaFrame);
  const int width = kPindaFrame.width();
  const int cellWidth = (width - kPindaNameWidth) / kPlanets;
  const int bottom = RowTop(kPindaRows);
  lblShodhPindaHead = AddLabel(QStringLiteral("lblShodhPindaHead"), QRect(0, 0, width, kTitleHeight), QString(), fraPindas);
  lblShodhPindaHead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  shpPindaGround = AddShape(QStringLiteral("shpPindaGround"), PageSurface::ShapeKind::Rectangle,
                            QRect(0, kBandTop, width, bottom - kBandTop), fraPindas);
  shpPindaBand = AddShape(QStringLiteral("shpPindaBand"), PageSurface::ShapeKind::Rectangle,
                          QRect(0, kBandTop, width, kBandHeight), fraPindas);
  lblPindaHead = AddLabel(QStringLiteral("lblPindaHead"), QRect(kNameInset, kBandTop, kPindaNameWidth - kNameInset, kBandHeight),
                          QString(), fraPindas);
  lblPindaHead->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  const QString rowNames[kPindaRows] = {QStringLiteral("lblGrahaHead"), QStringLiteral("lblRasiHead"),
                                        QStringLiteral("lblShodhyaHead")};
  // Addresses of the members, so that the loop can store each new label straight into its named
  // pointer. The order must match rowNames.
  QLabel** rowHeads[kPindaRows] = {&lblGrahaHead, &lblRasiHead, &lblShodhyaHead};
  for (int r = 0; r < kPindaRows; ++r) {
    *rowHeads[r] = AddLabel(rowNames[r], QRect(kNameInset, RowTop(r), kPindaNameWidth - kNameInset, kRowHeight),
                            QString(), fraPindas);
    (*rowHeads[r])->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  // Seven empty places per list, so that a cell can be put at body - 1 whatever column it stands
  // in. Each body 1..7 must come up once in the loop below, or a null would remain and reach the
  // font setters through ValueCells.
  for (QList<QLabel*>* cells : {&lblGraha, &lblRasi, &lblShodhya}) {
    for (int b = 0; b < kPlanets; ++b) *cells << nullptr;
  }
  for (int c = 0; c < kPlanets; ++c) {
    const int x = kPindaNameWidth + c * cellWidth;
    PindaRules << AddLine(QStringLiteral("PindaRule_%1").arg(c), QPoint(x, kBandTop), QPoint(x, bottom), fraPindas);
    // Heads are numbered by column from 1, cells by body from 0. The Moon, second column and body
    // 7, has the head lblShodhPl_2 but the cell lblGraha_6.
    QLabel* head = AddLabel(QStringLiteral("lblShodhPl_%1").arg(c + 1), QRect(x, kBandTop, cellWidth, kBandHeight),
                            QString(), fraPindas);
    head->setAlignment(Qt::AlignCenter);
    lblShodhPl << head;
    // Each planet's cells stand in its own column.
    const int body = BeneficPlaceTable::kTableBodies[static_cast<std::size_t>(c)];
    QList<QLabel*>* rows[kPindaRows] = {&lblGraha, &lblRasi, &lblShodhya};
    const char* names[kPindaRows] = {"lblGraha", "lblRasi", "lblShodhya"};
    for (int r = 0; r < kPindaRows; ++r) {
      QLabel* cell = AddLabel(QStringLiteral("%1_%2").arg(QLatin1String(names[r])).arg(body - 1),
                              QRect(x, RowTop(r), cellWidth, kRowHeight), QString(), fraPindas);
      cell->setAlignment(Qt::AlignCenter);
      (*rows[r])[body - 1] = cell;
    }
  }
}

// Each part runs as its own step under its own name. The figures do not depend on the captions or
// fonts, since setText leaves a label's font alone.
void frmAshtak::Form_Load() {
  PageSteps::Run("frmAshtak", "ShowPersonName", [this] { lblName->setText(Chart().Person().Name()); });
  PageSteps::Run("frmAshtak", "SetAshtakCaptions", [this] { SetAshtakCaptions(); });
  PageSteps::Run("frmAshtak", "ComputeAshtakavargaTables", [this] { ComputeAshtakavargaTables(); });
  PageSteps::Run("frmAshtak", "SetAshtakColours", [this] { SetAshtakColours(); });
}

void frmAshtak::SetAshtakCaptions() {
  // Each text and font on its own: one that fails leaves the others set.
  auto each = [](auto&& statement) { PageSteps::Run("frmAshtak", "SetAshtakCaptions", statement); };
  // Pairs each label with the key of its text. The pointers are copied here, so the table is valid
  // only once Layout has run.
  const struct {
    QLabel* label;
    const char* head;
  } generals[] = {
      {lblAstHead, "AshtVarga"},     {lblTrikHead, "TrikonShodhan"}, {lblEkadhHead, "EkadhShodhan"},
      {lblShodhPindaHead, "ShodhyaPinda"}, {lblPindaHead, "Pinda"},   {lblGrahaHead, "Graha"},
      {lblRasiHead, "Rasi"},         {lblShodhyaHead, "Shodhya"},
  };
  for (const auto& g : generals) {
    // g is held by reference, which relies on the step being run before the loop moves on.
    each([this, &g] { g.label->setText(Functions2::GenText(QLatin1String(g.head), Chart())); });
  }
  // One lookup serves both the Total row's name and the Total column's head.
  each([this] {
    const QString total = Functions2::GenText(QStringLiteral("Total"), Chart());
    Bindus.rowNames[kTotalRow]->setText(total);
    Bindus.columnHeads[kTotalColumn]->setText(total);
  });
  for (int row = 0; row < Bindus.rowNames.size(); ++row) {
    const int body = kBindusRowBodies[static_cast<std::size_t>(row)];
    // The Total row's -1 is skipped, as its name was set just above.
    if (body >= 0) each([this, row, body] { Bindus.rowNames[row]->setText(Chart().PlanetNameFull(body)); });
  }
  for (int row = 0; row < kPlanets; ++row) {
    // The lower tables take their names from kTableBodies but their figures from the computed
    // planets by row number, so both must list the planets in the same order.
    const int body = BeneficPlaceTable::kTableBodies[static_cast<std::size_t>(row)];
    each([this, row, body] {
      const QString name = Chart().PlanetNameFull(body);
      Trikona.rowNames[row]->setText(name);
      Ekadhipatya.rowNames[row]->setText(name);
    });
    // The pinda columns take PlanetName, where the rows use PlanetNameFull.
    each([this, row, body] { lblShodhPl[row]->setText(Chart().PlanetName(body)); });
  }

  const PageStyle& style = AppState::Current().Style();
  each([this] { Functions2::SetSymbolFont(lblSymbol); });
  each([&] {
    for (QLabel* title : {lblAstHead, lblTrikHead, lblEkadhHead, lblShodhPindaHead}) Functions2::SetHeadingFont(title, style);
  });
  each([&] {
    // Adding the lists copies pointers only; the labels themselves are the ones on the page.
    QList<QLabel*> smallBold = Bindus.rowNames + Trikona.rowNames + Ekadhipatya.rowNames + lblShodhPl;
    smallBold << Bindus.columnHeads[kTotalColumn] << lblPindaHead << lblGrahaHead << lblRasiHead << lblShodhyaHead;
    for (QLabel* label : smallBold) Functions2::SetSmallBoldFont(label, style);
  });
  each([&] {
    QList<QLabel*> english = ValueCells();
    // Only the twelve sign heads are taken: the Total head is a word and already has the small
    // bold font.
    for (const SignTable* table : {&Bindus, &Trikona, &Ekadhipatya}) english += table->columnHeads.mid(0, kSigns);
    for (QLabel* label : english) Functions2::SetEnglishFont(label, style);
    // The Sarva total row and the fixed totals column stand out.
    for (QLabel* cell : Bindus.cells[kTotalRow]) cell->setFont(Bold(cell->font()));
    // Bold starts from the font a cell has now, so both passes must follow SetEnglishFont. The
    // cell where Total row and Total column meet is set twice, which changes nothing.
    for (const QList<QLabel*>& row : Bindus.cells) row[kTotalColumn]->setFont(Bold(row[kTotalColumn]->font()));
  });
}

// Gathers every figure cell, the Total row and column included: 130 from the first table, 84 from
// each of the next two and 21 pinda cells, 319 in all.
QList<QLabel*> frmAshtak::ValueCells() const {
  QList<QLabel*> cells;
  for (const SignTable* table : {&Bindus, &Trikona, &Ekadhipatya}) {
    for (const QList<QLabel*>& row : table->cells) cells += row;
  }
  return cells + lblGraha + lblRasi + lblShodhya;
}

// Computes all tables in one call and then only writes text. Should the computation throw, no cell
// has been touched yet.
void frmAshtak::ComputeAshtakavargaTables() {
  const Ashtakavarga::SarvaTables tables = Ashtakavarga::SarvaOf(Chart());
  // Writes the twelve signs only, so in the first table the Total column is left for the loop
  // further down.
  auto fillRow = [](const QList<QLabel*>& row, const Ashtakavarga::SignCounts& counts) {
    for (int s = 0; s < kSigns; ++s) row[s]->setText(QString::number(counts[static_cast<std::size_t>(s)]));
  };
  for (int row = 0; row < kPlanets; ++row) {
    const Ashtakavarga::PlanetTable& planet = tables.planets[static_cast<std::size_t>(row)];
    fillRow(Bindus.cells[row], planet.bindus);
    fillRow(Trikona.cells[row], planet.trikona);
    fillRow(Ekadhipatya.cells[row], planet.ekadhipatya);
    // The pindas go by the body the result itself names, not by row, to match the slots made in
    // LayoutPindas.
    lblGraha[planet.body - 1]->setText(QString::number(planet.pindas.graha));
    lblRasi[planet.body - 1]->setText(QString::number(planet.pindas.rasi));
    lblShodhya[planet.body - 1]->setText(QString::number(planet.pindas.shodhya));
  }
  fillRow(Bindus.cells[kRahuRow], tables.rahu);
  fillRow(Bindus.cells[kLagnaRow], tables.lagna);
  fillRow(Bindus.cells[kTotalRow], tables.total);

  // Every chart gives the same table totals, so the column shows the fixed figures.
  for (int row = 0; row < Bindus.cells.size(); ++row) {
    // The Sarva figure is the starting value and stays for a row whose body is not found in
    // kTableBodies, which is what the Total row's -1 is for.
    int total = BeneficPlaceTable::kSarvaBindus;
    const int body = kBindusRowBodies[static_cast<std::size_t>(row)];
    for (std::size_t t = 0; t < BeneficPlaceTable::kTableBodies.size(); ++t) {
      if (BeneficPlaceTable::kTableBodies[t] == body) total = BeneficPlaceTable::kTableBindus[t];
    }
    Bindus.cells[row][kTotalColumn]->setText(QString::number(total));
  }
  for (const SignTable* table : {&Bindus, &Trikona, &Ekadhipatya}) {
    // Signs are shown from 1 and stored from 0. Index 12 of the first table is not reached, so its
    // Total caption stays.
    for (int s = 0; s < kSigns; ++s) table->columnHeads[s]->setText(QString::number(s + 1));
  }
}

// Colours the heads, bands and grounds from the current style. The pinda table is handled
// separately because it is not a SignTable.
void frmAshtak::SetAshtakColours() {
  const PageStyle& style = AppState::Current().Style();
  SetHeadColors(style.Colors);
  for (const SignTable* table : {&Bindus, &Trikona, &Ekadhipatya}) {
    table->band->SetFillColor(style.Colors.TableHeadCol);
    table->ground->SetFillColor(style.Colors.TableBackCol);
    for (QLabel* head : table->columnHeads) Functions2::SetTableHeadTextColor(head, style);
  }
  shpPindaBand->SetFillColor(style.Colors.TableHeadCol);
  shpPindaGround->SetFillColor(style.Colors.TableBackCol);
  Functions2::SetTableHeadTextColor(lblPindaHead, style);
  for (QLabel* head : lblShodhPl) Functions2::SetTableHeadTextColor(head, style);
}

// Const here covers the pointer, not the chart behind it, so const methods can still hand out a
// chart that can be changed.
clsPlanets& frmAshtak::Chart() const { return PageSteps::Chart(chart_); }
