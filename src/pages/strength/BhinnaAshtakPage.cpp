// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/strength/BhinnaAshtakPage.h"

#include <QFrame>
#include <QLabel>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "queries/BeneficPlaceTable.h"
#include "state/AppState.h"

namespace {

// The frames, left to right and down, and what stands inside each, in twips of the frame.
constexpr std::array<QPoint, 4> kFrames = {QPoint(480, 2520), QPoint(5760, 2520), QPoint(480, 8400),
                                           QPoint(5760, 8400)};
// The second column of frames starts at 5760 and the first ends at 480 + 5295 = 5775, so
// neighbours overlap by 15 twips at their common edge. Downwards, the upper pair ends at 7935,
// which leaves 465 before the lower pair.
const QSize kFrameSize(5295, 5415);
constexpr int kGridTop = 360;
constexpr int kGridWidth = 5265;
constexpr int kGridBottom = 5160;
constexpr int kCell = 375;
// One step is 15 twips less than a cell's width, so neighbouring cells overlap slightly. A change
// to either value has to keep the twelfth column inside kGridWidth.
constexpr int kColumnStep = 360;
constexpr int kFirstColumn = 840;
constexpr int kSignsTop = 480;
constexpr int kHousesTop = 960;
constexpr int kTotalTop = 4680;
// The rule lies between the last contributor row, whose name label ends at 3960 + 375 = 4335, and
// the totals at 4680.
constexpr int kTotalRuleY = 4560;

// The contributors, top row first.
constexpr std::array<int, 8> kRowContributors = {6, 5, 4, 1, 3, 2, 7, 0};

// Signs count from 1: sign 1 stands at 840 and sign 12 at 840 + 360 * 11 = 4800, where its cell
// ends at 5175, inside the grid's width of 5265.
int ColumnLeft(int sign) { return kFirstColumn + kColumnStep * (sign - 1); }
// The marks are large; the names beside them sit lower so that both read on one line.
int MarkTop(int row) { return 1320 + 360 * (row - 1); }
int NameTop(int row) { return 1440 + 360 * (row - 1); }

// The two marks are data as well as display: the totals are counted by comparing label texts with
// kBenefic, so the two strings must stay different.
const QString kBenefic = QStringLiteral("o");
const QString kNoBindu = QStringLiteral("-");

}  // namespace

// Layout must come before Form_Load, whose steps write into the labels that Layout creates. The
// chart is taken before both because the steps read it.
BhinnaAshtakPage::BhinnaAshtakPage(const QString& form, const QString& caption, const std::array<int, kTables>& bodies,
                                   const std::array<const char*, kTables>& headings, QWidget* parent)
    : ReportPage(parent), form_(form.toLatin1()), bodies_(bodies) {
  setObjectName(form);
  setWindowTitle(caption);
  if (AppState::Exists()) chart_ = AppState::Current().CurrentChart;
  Layout(headings);
  Form_Load();
}

int BhinnaAshtakPage::ContributorOfRow(int row) {
  if (row < 1 || row > kContributorRows) return -1;
  return kRowContributors[static_cast<std::size_t>(row - 1)];
}

void BhinnaAshtakPage::Layout(const std::array<const char*, kTables>& headings) {
  lblBAshtHead = AddLabel(QStringLiteral("lblBAshtHead"), QRect(2880, 1920, 5535, 495));
  lblBAshtHead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont markFont(QStringLiteral("Arial"));
  markFont.setPointSizeF(15.75);
  markFont.setBold(true);

  for (int t = 0; t < kTables; ++t) {
    Grid& g = grids_[static_cast<std::size_t>(t)];
    // Every control name carries its table's number so that the four grids do not clash. Row and
    // sign numbers follow it where needed: the mark of table 2, row 1, sign 12 is
    // "lblPlSign_2_1_12".
    auto name = [t](const char* control) { return QStringLiteral("%1_%2").arg(QLatin1String(control)).arg(t); };
    g.frame = AddFrame(name("Frame1"), QRect(kFrames[static_cast<std::size_t>(t)], kFrameSize));
    Frame1 << g.frame;
    g.heading = AddLabel(QLatin1String(headings[static_cast<std::size_t>(t)]), QRect(120, 60, 1455, 375), QString(),
                         g.frame);
    TableHeads << g.heading;
    // Ground, bands, rules, then the texts over them.
    g.box = AddShape(name("Shape1"), PageSurface::ShapeKind::Rectangle,
                     QRect(0, kGridTop, kGridWidth, 4815), g.frame);
    g.bands[0] = AddShape(name("Shape2a"), PageSurface::ShapeKind::Rectangle, QRect(0, 360, kGridWidth, 495), g.frame);
    g.bands[1] = AddShape(name("Shape2b"), PageSurface::ShapeKind::Rectangle, QRect(0, 840, kGridWidth, 495), g.frame);
    for (int sign = 1; sign <= 12; ++sign) {
      g.columnRules << AddLine(QStringLiteral("%1_%2").arg(name("ColumnRule")).arg(sign),
                               QPoint(ColumnLeft(sign), kGridTop), QPoint(ColumnLeft(sign), kGridBottom), g.frame);
    }
    g.totalRule = AddLine(name("Line5"), QPoint(0, kTotalRuleY), QPoint(5280, kTotalRuleY), g.frame);

    g.lblSignHead = AddLabel(name("lblSignHead"), QRect(60, kSignsTop, 855, 375), QString(), g.frame);
    g.lblHouseHead = AddLabel(name("lblHouseHead"), QRect(60, kHousesTop, 855, 375), QString(), g.frame);
    g.lblTotal = AddLabel(name("lblTotal"), QRect(120, kTotalTop, 855, 375), QString(), g.frame);
    // The row headings share their rows' middle line with the numbers beside them.
    for (QLabel* heading : {g.lblSignHead, g.lblHouseHead, g.lblTotal}) heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Appends twelve cells to the given list, so sign s ends up at index s - 1. The later steps
    // rely on that, and on the list being empty beforehand.
    auto numberRow = [&](QList<QLabel*>& row, const char* control, int top) {
      for (int sign = 1; sign <= 12; ++sign) {
        QLabel* cell = AddLabel(QStringLiteral("%1_%2").arg(name(control)).arg(sign),
                                QRect(ColumnLeft(sign), top, kCell, kCell), QString(), g.frame);
        cell->setAlignment(Qt::AlignCenter);
        row << cell;
      }
    };
    numberRow(g.signs, "lblSign", kSignsTop);
    numberRow(g.houses, "lblHouse", kHousesTop);
    numberRow(g.totals, "lblTotalVal", kTotalTop);
    // The sign numbers are the same for every chart, so they are written here and no loading step
    // touches them.
    for (int sign = 1; sign <= 12; ++sign) g.signs[sign - 1]->setText(QString::number(sign));

    for (int row = 1; row <= kContributorRows; ++row) {
      g.lblPlName << AddLabel(QStringLiteral("%1_%2").arg(name("lblPlName")).arg(row), QRect(120, NameTop(row), 735, 375),
                              QString(), g.frame);
      QList<QLabel*> marks;
      for (int sign = 1; sign <= 12; ++sign) {
        // Each mark starts as "-", so a row that is never filled reads as having no bindu and adds
        // nothing to the totals.
        QLabel* mark = AddLabel(QStringLiteral("%1_%2_%3").arg(name("lblPlSign")).arg(row).arg(sign),
                                QRect(ColumnLeft(sign), MarkTop(row), kCell, kCell), kNoBindu, g.frame);
        mark->setAlignment(Qt::AlignCenter);
        mark->setFont(markFont);
        marks << mark;
      }
      g.marks << marks;
    }
    for (QLabel* total : g.totals) total->setText(QStringLiteral("0"));
  }
}

// The order matters for the totals: SumBhinnaTotals reads the marks back from the labels, so it
// has to follow FillBhinnaTables. Run earlier, it would count only the initial dashes and write
// zeros.
void BhinnaAshtakPage::Form_Load() {
  const char* page = form_.constData();
  PageSteps::Run(page, "ShowPersonName", [this] { lblName->setText(Chart().Person().Name()); });
  PageSteps::Run(page, "SetBhinnaHeadings", [this] { SetBhinnaHeadings(); });
  PageSteps::Run(page, "FillBhinnaTables", [this] { FillBhinnaTables(); });
  PageSteps::Run(page, "FillHouseNumbers", [this] { FillHouseNumbers(); });
  PageSteps::Run(page, "SumBhinnaTotals", [this] { SumBhinnaTotals(); });
  PageSteps::Run(page, "SetBhinnaColours", [this] { SetBhinnaColours(); });
}

// The fonts need only the style and are set first; the texts that need the chart come after them,
// so trouble in reading the chart leaves the fonts in place.
void BhinnaAshtakPage::SetBhinnaHeadings() {
  const PageStyle& style = AppState::Current().Style();
  Functions2::SetSymbolFont(lblSymbol);
  Functions2::SetHeadingFont(lblBAshtHead, style);
  for (const Grid& g : grids_) {
    Functions2::SetSubHeadingFont(g.heading, style);
    Functions2::SetSmallBoldFont(g.lblSignHead, style);
    Functions2::SetSmallBoldFont(g.lblHouseHead, style);
    Functions2::SetNormalFont(g.lblTotal, style);
    for (QLabel* name : g.lblPlName) Functions2::SetSmallBoldFont(name, style);
    for (const QList<QLabel*>* row : {&g.signs, &g.houses, &g.totals}) {
      for (QLabel* cell : *row) Functions2::SetSmallEnglishFont(cell, style);
    }
  }
  clsPlanets& chart = Chart();
  for (int t = 0; t < kTables; ++t) TableHeads[t]->setText(chart.PlanetNameFull(TableBody(t)));
  lblBAshtHead->setText(chart.GetHeadValue(1, QStringLiteral("BhinnAsht"), QStringLiteral("Gen")).ToText());
}

// A table or row out of range is ignored without touching any label. The flags are relative to the
// reference sign, and BeneficPlaceTable::Places turns them into one value per actual sign.
void BhinnaAshtakPage::BhinnAshComp(const std::array<int, 12>& flags, int referenceSign, int table, int row) {
  if (table < 0 || table >= kTables || row < 1 || row > kContributorRows) return;
  const BeneficPlaceTable::SignCounts places = BeneficPlaceTable::Places(flags, referenceSign);
  // Places are indexed from 0 and SignMarks by sign number, so places[0] goes to SignMarks[1] and
  // slot 0 stays unused. The array is overwritten by each call and holds just the row written
  // last.
  for (int sign = 1; sign <= 12; ++sign) SignMarks[static_cast<std::size_t>(sign)] = places[static_cast<std::size_t>(sign - 1)];
  const QList<QLabel*>& marks = grids_[static_cast<std::size_t>(table)].marks[row - 1];
  for (int sign = 1; sign <= 12; ++sign) {
    marks[sign - 1]->setText(SignMarks[static_cast<std::size_t>(sign)] == 1 ? kBenefic : kNoBindu);
  }
}

// Fills the four tables of eight rows. The mask depends on both the table's body and the
// contributor, while the sign it is counted from is the contributor's own.
void BhinnaAshtakPage::FillBhinnaTables() {
  const clsPlanets& chart = Chart();
  // Indexed by body number, not by row, so each contributor's sign is read from the chart once and
  // then shared by the four tables.
  std::array<int, 13> signOf{};  // by body 0..7
  for (int row = 1; row <= kContributorRows; ++row) {
    const int body = ContributorOfRow(row);
    signOf[static_cast<std::size_t>(body)] = chart.PlanetRashiNum(body);
  }
  SetContributorNames();
  for (int t = 0; t < kTables; ++t) {
    for (int row = 1; row <= kContributorRows; ++row) {
      const int contributor = ContributorOfRow(row);
      const auto mask = BeneficPlaceTable::MaskOf(TableBody(t), contributor);
      // Without a mask for this pair the row keeps the dashes from Layout.
      if (mask) BhinnAshComp(*mask, signOf[static_cast<std::size_t>(contributor)], t, row);
    }
  }
}

// The contributor order is the same in all four tables, so one row number addresses the same name
// in each grid.
void BhinnaAshtakPage::SetContributorNames() {
  clsPlanets& chart = Chart();
  for (int row = 1; row <= kContributorRows; ++row) {
    for (const Grid& g : grids_) g.lblPlName[row - 1]->setText(chart.PlanetName(ContributorOfRow(row)));
  }
}

void BhinnaAshtakPage::FillHouseNumbers() {
  clsPlanets& chart = Chart();
  const int lagna = chart.PlanetRashiNum(0);
  for (int sign = 1; sign <= 12; ++sign) {
    // The Lagna's own sign becomes house 1. With the Lagna in sign 4, sign 4 gives 4 + 13 - 4 =
    // 13, which wraps to 1, while sign 3 gives 12 and sign 1 gives 10. Adding 13 keeps the
    // argument positive: for a Lagna of 1..12 it runs from 2 to 24.
    const QString house = chart.GetRomanNumeral(Functions::WrapSign(sign + 13 - lagna));
    for (const Grid& g : grids_) g.houses[sign - 1]->setText(house);
  }
  for (const Grid& g : grids_) {
    g.lblSignHead->setText(chart.GetHeadValue(1, QStringLiteral("Signs"), QStringLiteral("Gen")).ToText());
    g.lblHouseHead->setText(chart.GetHeadValue(1, QStringLiteral("Houses"), QStringLiteral("Gen")).ToText());
    g.lblTotal->setText(chart.GetHeadValue(1, QStringLiteral("Total"), QStringLiteral("Gen")).ToText());
  }
}

// Returns 1 or 0 so that the result can be added straight into a sum; any text other than exactly
// kBenefic counts as 0.
int BhinnaAshtakPage::IsBeneficMark(const QLabel* cell) { return cell->text() == kBenefic ? 1 : 0; }

// Counts down each sign's column over the contributor rows, so a total lies between 0 and 8. It
// depends on nothing but the marks shown: three "o" in the column of sign 5 put "3" at index 4 of
// the totals.
void BhinnaAshtakPage::SumBhinnaTotals() {
  for (const Grid& g : grids_) {
    for (int sign = 1; sign <= 12; ++sign) {
      int count = 0;
      for (const QList<QLabel*>& row : g.marks) count += IsBeneficMark(row[sign - 1]);
      g.totals[sign - 1]->setText(QString::number(count));
    }
  }
}

// Colours the two bands, the row headings and the number rows from the style in force. The
// contributor names and the marks are not touched here.
void BhinnaAshtakPage::SetBhinnaColours() {
  const PageStyle& style = AppState::Current().Style();
  for (const Grid& g : grids_) {
    for (PageShape* band : g.bands) band->SetFillColor(style.Colors.TableHeadCol);
    for (QLabel* head : {g.lblSignHead, g.lblHouseHead, g.lblTotal}) Functions2::SetTableHeadTextColor(head, style);
    for (const QList<QLabel*>* row : {&g.signs, &g.houses, &g.totals}) {
      for (QLabel* cell : *row) Functions2::SetTableHeadTextColor(cell, style);
    }
  }
}

// A const method can hand out a mutable chart because the constness of the shared_ptr does not
// extend to what it points to. chart_ stays null when the page was built without an application
// state.
clsPlanets& BhinnaAshtakPage::Chart() const { return PageSteps::Chart(chart_); }
