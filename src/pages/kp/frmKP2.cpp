// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/kp/frmKP2.h"

#include <QLabel>

#include "engine/planets.h"
#include "kp/KPSystem.h"
#include "kp/KPTables.h"
#include "pages/common/PageStyleSetters.h"

namespace {

// Builds a report page with two twelve-row tables, one row per house: planets graded by strength
// above, and planets found by four tests below. The constructor creates the labels in Layout and
// then runs the remaining stages as named steps, which all work on the labels Layout stored in the
// members. Both fill methods ask KPTables for four lists of planet numbers per house, turn them
// into names through Listed and write them to row house - 1. Fonts, captions and colours come
// after the text.
constexpr int kHouses = 12;
constexpr int kPageTitleTop = 1800;
// These tops are fixed numbers, not derived from the table above, so a taller row or an added row
// in the strength table means moving the test table and the index text by hand.
constexpr int kStrengthTitleTop = 2280;
constexpr int kStrengthBandTop = 2700;
constexpr int kTestTitleTop = 6960;
constexpr int kTestBandTop = 7380;
constexpr int kIndexTop = 11580;


// Each entry after a blank, in the order given.
QString Listed(clsPlanets& chart, const std::vector<int>& planets) {
  // The leading blank stays in the cell text: planets {1, 4} give a blank, the name of 1, a blank
  // and the name of 4. An empty list gives an empty string, which both callers test for.
  QString text;
  for (int planet : planets) text += u' ' + chart.PlanetName(planet);
  return text;
}

}  // namespace

frmKP2::frmKP2(QWidget* parent) : KPPage("frmKP2", parent) {
  setWindowTitle(QStringLiteral("KP Significations"));
  // Layout has to come first, since the later steps use label pointers and lists that have no
  // value before it.
  Layout();
  Step("ShowPersonName", [this] { ShowPersonName(); });
  Step("FillStrengths", [this] { FillStrengths(); });
  Step("FillTests", [this] { FillTests(); });
  Step("SetFontsAndHeadings", [this] { SetFontsAndHeadings(); });
  Step("SetColours", [this] { SetColours(); });
}

void frmKP2::Layout() {
  // The house column needs room for "XII." only; the lists take the rest, six bodies of them
  // at most.
  const std::vector<int> edges = Edges({840, 2400, 2400, 2400, 2400});
  lblKPSigHead = AddTitle(QStringLiteral("lblKPSigHead"), kPageTitleTop);
  lblPlanetHead = AddTitle(QStringLiteral("lblPlanetHead"), kStrengthTitleTop);
  // Both tables take the same edges, so their columns line up down the page.
  strengths = AddTable(QStringLiteral("Shape1"), QStringLiteral("Shape2"), edges, kStrengthBandTop, kHouses);
  lblPNameHead = AddHeading(strengths, QStringLiteral("lblPNameHead"), 0);
  lblVeryStrongHead = AddHeading(strengths, QStringLiteral("lblVeryStrongHead"), 1);
  lblStrongHead = AddHeading(strengths, QStringLiteral("lblStrongHead"), 2);
  lblModHead = AddHeading(strengths, QStringLiteral("lblModHead"), 3);
  lblWeakHead = AddHeading(strengths, QStringLiteral("lblWeakHead"), 4);
  lblPName = AddColumn(strengths, "lblPName", 0, kHouses, Qt::AlignHCenter);
  lblVeryStrong = AddNamesColumn(strengths, "lblVeryStrong", 1, kHouses);
  lblStrong = AddNamesColumn(strengths, "lblStrong", 2, kHouses);
  lblMode = AddNamesColumn(strengths, "lblMode", 3, kHouses);
  lblWeak = AddNamesColumn(strengths, "lblWeak", 4, kHouses);

  lblPLHead2 = AddTitle(QStringLiteral("lblPLHead2"), kTestTitleTop);
  tests = AddTable(QStringLiteral("Shape4"), QStringLiteral("Shape3"), edges, kTestBandTop, kHouses);
  lblHouseHead = AddHeading(tests, QStringLiteral("lblHouseHead"), 0);
  lblAHead = AddHeading(tests, QStringLiteral("lblAHead"), 1);
  lblBHead = AddHeading(tests, QStringLiteral("lblBHead"), 2);
  lblCHead = AddHeading(tests, QStringLiteral("lblCHead"), 3);
  lblDHead = AddHeading(tests, QStringLiteral("lblDHead"), 4);
  // The base name repeats the one used for the strength table, so the labels are renamed to carry
  // on its numbering: row 0 becomes lblPName(12) and row 11 lblPName(23), matching their places in
  // the joined list.
  const QList<QLabel*> testRows = AddColumn(tests, "lblPName", 0, kHouses, Qt::AlignHCenter);
  for (int i = 0; i < kHouses; ++i) testRows[i]->setObjectName(QStringLiteral("lblPName(%1)").arg(kHouses + i));
  lblPName << testRows;
  // The modulo restarts the houses for the second table: index 11 gives house 12, index 12 gives
  // house 1 again and index 23 gives house 12.
  for (int i = 0; i < lblPName.size(); ++i) lblPName[i]->setText(HouseLabel(i % kHouses + 1));
  lblPlCuspLord = AddNamesColumn(tests, "lblPlCuspLord", 1, kHouses);
  lblPLHoOc = AddNamesColumn(tests, "lblPLHoOc", 2, kHouses);
  lblPlSiCu = AddNamesColumn(tests, "lblPlSiCu", 3, kHouses);
  lblPLSTHoC = AddNamesColumn(tests, "lblPLSTHoC", 4, kHouses);

  lblHeadsIndex = AddLabel(QStringLiteral("lblHeadsIndex"), QRect(kLeft, kIndexTop, kWidth, 660));
  lblHeadsIndex->setWordWrap(true);
}

// Fonts and heading colours both go through this list, so a heading added to either table must be
// added here too, or it gets neither.
QList<QLabel*> frmKP2::ColumnHeadings() const {
  return {lblPNameHead, lblVeryStrongHead, lblStrongHead, lblModHead, lblWeakHead,
          lblHouseHead, lblAHead,          lblBHead,      lblCHead,   lblDHead};
}

void frmKP2::FillStrengths() {
  clsPlanets& chart = Chart();
  clsKPSystem& kp = KP();
  const QString dash = Symbol(4);
  for (int house = 1; house <= kHouses; ++house) {
    const KPTables::Lists bands = KPTables::SignificatorsOfHouse(kp, house);
    // The bands come weakest first while the columns run strongest first, so the cells are listed
    // in reverse of the table. For house 3, bands[0] goes to lblWeak[2] and bands[3] to
    // lblVeryStrong[2].
    QLabel* cells[] = {lblWeak[house - 1], lblMode[house - 1], lblStrong[house - 1], lblVeryStrong[house - 1]};
    for (int band = 0; band < 4; ++band) {
      const QString text = Listed(chart, bands[static_cast<size_t>(band)]);
      cells[band]->setText(text.isEmpty() ? dash : text);
    }
  }
}

void frmKP2::FillTests() {
  clsPlanets& chart = Chart();
  clsKPSystem& kp = KP();
  const QString dash = Symbol(4);
  for (int house = 1; house <= kHouses; ++house) {
    const KPTables::Lists found = KPTables::TestsOfHouse(kp, house);
    // Here the lists and columns run in the same order, so unlike in FillStrengths nothing is
    // reversed.
    QLabel* cells[] = {lblPlCuspLord[house - 1], lblPLHoOc[house - 1], lblPlSiCu[house - 1], lblPLSTHoC[house - 1]};
    for (int test = 0; test < 4; ++test) {
      const QString text = Listed(chart, found[static_cast<size_t>(test)]);
      // Only a cusp with no sign lord leaves test A empty; that cell stays blank.
      cells[test]->setText(text.isEmpty() && test > 0 ? dash : text);
    }
  }
}

void frmKP2::SetFontsAndHeadings() {
  const PageStyle& style = Style();
  Functions2::SetSymbolFont(lblSymbol);
  for (QLabel* label : {lblKPSigHead, lblPlanetHead, lblPLHead2}) Functions2::SetHeadingFont(label, style);
  for (QLabel* label : ColumnHeadings()) Functions2::SetSubHeadingFont(label, style);
  Functions2::SetNormalFont(lblHeadsIndex, style);
  // lblPName holds the row labels of both tables, so one pass over it covers all 24.
  for (const QList<QLabel*>* column :
       {&lblVeryStrong, &lblStrong, &lblMode, &lblWeak, &lblPlCuspLord, &lblPLHoOc, &lblPlSiCu, &lblPLSTHoC, &lblPName}) {
    for (QLabel* label : *column) Functions2::SetNormalFont(label, style);
  }

  // Captions are paired with their labels, so the order of this list need not follow the columns.
  SetCaptions({
      {lblKPSigHead, "HoPlSig"},
      {lblPlanetHead, "BhavKarakBal"},
      {lblPNameHead, "House"},
      {lblWeakHead, "Weako"},
      {lblModHead, "Moderate"},
      {lblStrongHead, "Strongy"},
      {lblVeryStrongHead, "VeryStrong"},
      {lblPLHead2, "PlSigOfHouse"},
      {lblHouseHead, "House"},
      {lblAHead, "AHead"},
      {lblBHead, "BHead"},
      {lblCHead, "CHead"},
      {lblDHead, "DHead"},
      {lblHeadsIndex, "HeadIndex"},
  });
}

void frmKP2::SetColours() {
  const PageStyle& style = Style();
  SetHeadColors(style.Colors);
  PaintTable(strengths);
  PaintTable(tests);
  for (QLabel* label : ColumnHeadings()) Functions2::SetTableHeadTextColor(label, style);
}
