// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/kp/frmKP3.h"

#include <QLabel>

#include "engine/planets.h"
#include "kp/KPSystem.h"
#include "kp/KPTables.h"
#include "pages/common/PageStyleSetters.h"

namespace {

// Builds a report page that grades the houses signified by nine planets, and then those signified
// by the sub lord of each of the twelve cusps. Layout creates both tables, and the steps after it
// fill, style and colour them. The two fill methods share one path: a planet number goes to
// KPTables::HousesOfPlanet, and FillBands writes the four resulting lists into one row. The second
// table merely finds its planet through the cusp first, so a sub lord's row there repeats the
// houses of that planet's row in the first.
constexpr int kPlanets = 9;
constexpr int kHouses = 12;
constexpr int kPlanetTitleTop = 1860;
constexpr int kPlanetBandTop = 2340;
// The lower table starts at a fixed height, so more planet rows above would need this and the band
// top below it moved down.
constexpr int kSubLordTitleTop = 5880;
constexpr int kSubLordBandTop = 6360;

// House numbers after a blank each, ascending; a band with none shows a plain "-".
void FillBands(const KPTables::Lists& bands, const std::array<QLabel*, 4>& cells) {
  // The cells must arrive in band order, weakest first. Houses {2, 11} give " 2 11"; the loop does
  // not sort, so the ascending order rests on the lists KPTables returns.
  for (size_t band = 0; band < 4; ++band) {
    QString text;
    for (int house : bands[band]) text += u' ' + QString::number(house);
    cells[band]->setText(text.isEmpty() ? QStringLiteral("-") : text);
  }
}

}  // namespace

frmKP3::frmKP3(QWidget* parent) : KPPage("frmKP3", parent) {
  setWindowTitle(QStringLiteral("KP Significations contd..."));
  // The steps below index into the columns made here, so no fill or styling may run before it.
  Layout();
  Step("ShowPersonName", [this] { ShowPersonName(); });
  Step("FillPlanets", [this] { FillPlanets(); });
  Step("FillSubLords", [this] { FillSubLords(); });
  Step("SetFontsAndHeadings", [this] { SetFontsAndHeadings(); });
  Step("SetColours", [this] { SetColours(); });
}

void frmKP3::Layout() {
  lblPlanetHead = AddTitle(QStringLiteral("lblPlanetHead"), kPlanetTitleTop);
  Shape1[0] = AddTable(QStringLiteral("Shape1(0)"), QStringLiteral("Shape2(0)"), Edges({1440, 2250, 2250, 2250, 2250}),
                       kPlanetBandTop, kPlanets);
  // Taken after the assignment above, so the headings and columns are added to the finished table.
  // The array never reallocates, and the reference stays valid when Shape1[1] is set later.
  const Table& planets = Shape1[0];
  lblPNameHead = AddHeading(planets, QStringLiteral("lblPNameHead"), 0);
  lblVStrongHead = AddHeading(planets, QStringLiteral("lblVStrongHead"), 1);
  lblStrongHead = AddHeading(planets, QStringLiteral("lblStrongHead"), 2);
  lblModHead = AddHeading(planets, QStringLiteral("lblModHead"), 3);
  lblWeakHead = AddHeading(planets, QStringLiteral("lblWeakHead"), 4);
  lblPName = AddColumn(planets, "lblPName", 0, kPlanets, Qt::AlignHCenter);
  lblVeryStrong = AddColumn(planets, "lblVeryStrong", 1, kPlanets);
  lblStrong = AddColumn(planets, "lblStrong", 2, kPlanets);
  lblMode = AddColumn(planets, "lblMode", 3, kPlanets);
  lblWeak = AddColumn(planets, "lblWeak", 4, kPlanets);

  lblSubLordSigHead = AddTitle(QStringLiteral("lblSubLordSigHead"), kSubLordTitleTop);
  Shape1[1] = AddTable(QStringLiteral("Shape1(1)"), QStringLiteral("Shape2(1)"),
                       Edges({840, 1320, 2070, 2070, 2070, 2070}), kSubLordBandTop, kHouses);
  const Table& subLords = Shape1[1];
  lblHouseHead = AddHeading(subLords, QStringLiteral("lblHouseHead"), 0);
  lblSubHead = AddHeading(subLords, QStringLiteral("lblSubHead"), 1);
  // The sub lord takes column 1 in this table, which moves the four grades to columns 2 to 5, one
  // further right than in the planet table.
  lblVStrong2Head = AddHeading(subLords, QStringLiteral("lblVStrong2Head"), 2);
  lblStrong2Head = AddHeading(subLords, QStringLiteral("lblStrong2Head"), 3);
  lblMod2Head = AddHeading(subLords, QStringLiteral("lblMod2Head"), 4);
  lblWeak2Head = AddHeading(subLords, QStringLiteral("lblWeak2Head"), 5);
  lblPNameS = AddColumn(subLords, "lblPNameS", 0, kHouses, Qt::AlignHCenter);
  // The house labels do not depend on the chart, so they are set while the column is built and not
  // in FillSubLords.
  for (int h = 1; h <= kHouses; ++h) lblPNameS[h - 1]->setText(HouseLabel(h));
  lblSubLord = AddColumn(subLords, "lblSubLord", 1, kHouses, Qt::AlignHCenter);
  lblVStrongS = AddColumn(subLords, "lblVStrongS", 2, kHouses);
  lblStrongS = AddColumn(subLords, "lblStrongS", 3, kHouses);
  lblModS = AddColumn(subLords, "lblModS", 4, kHouses);
  lblWeakS = AddColumn(subLords, "lblWeakS", 5, kHouses);
}

// Serves both the sub-heading font and the heading colour for the two tables; a heading left out
// here would miss both.
QList<QLabel*> frmKP3::ColumnHeadings() const {
  return {lblPNameHead,   lblVStrongHead, lblStrongHead, lblModHead,  lblWeakHead,  lblHouseHead,
          lblSubHead,     lblVStrong2Head, lblStrong2Head, lblMod2Head, lblWeak2Head};
}

void frmKP3::FillPlanets() {
  clsPlanets& chart = Chart();
  // The names are written in a loop of their own, before KP() is asked for, so a failure in the KP
  // work comes after the name column is filled. Planet 1 goes to row 0 and planet 9 to row 8.
  for (int planet = 1; planet <= kPlanets; ++planet) lblPName[planet - 1]->setText(chart.PlanetName(planet));
  clsKPSystem& kp = KP();
  for (int planet = 1; planet <= kPlanets; ++planet) {
    const int row = planet - 1;
    FillBands(KPTables::HousesOfPlanet(kp, planet), {lblWeak[row], lblMode[row], lblStrong[row], lblVeryStrong[row]});
  }
}

void frmKP3::FillSubLords() {
  clsPlanets& chart = Chart();
  clsKPSystem& kp = KP();
  for (int cusp = 1; cusp <= kHouses; ++cusp) {
    const int row = cusp - 1;
    // The sub lord is itself a planet number, so it serves for the name and for the lookup of
    // houses. If cusps 2 and 8 both had planet 5 as sub lord, rows 1 and 7 would show the same
    // name and the same four lists.
    const int subLord = kp.AgeCuspSubLord(cusp);
    lblSubLord[row]->setText(chart.PlanetName(subLord));
    FillBands(KPTables::HousesOfPlanet(kp, subLord), {lblWeakS[row], lblModS[row], lblStrongS[row], lblVStrongS[row]});
  }
}

void frmKP3::SetFontsAndHeadings() {
  const PageStyle& style = Style();
  Functions2::SetSymbolFont(lblSymbol);
  for (QLabel* label : {lblPlanetHead, lblSubLordSigHead}) Functions2::SetHeadingFont(label, style);
  for (QLabel* label : ColumnHeadings()) Functions2::SetSubHeadingFont(label, style);
  for (const QList<QLabel*>* column : {&lblPName, &lblSubLord, &lblPNameS}) {
    for (QLabel* label : *column) Functions2::SetNormalFont(label, style);
  }
  // These columns hold house numbers or a "-", not names from the chart, and take the English font
  // where the name columns above take the normal one.
  for (const QList<QLabel*>* column :
       {&lblVeryStrong, &lblStrong, &lblMode, &lblWeak, &lblVStrongS, &lblStrongS, &lblModS, &lblWeakS}) {
    for (QLabel* label : *column) Functions2::SetEnglishFont(label, style);
  }

  // The four grade headings use the same text keys in both tables, so a changed text shows in
  // both.
  SetCaptions({
      {lblPlanetHead, "HouseSigOfPl"},
      {lblPNameHead, "TPlanets", "Gen"},
      {lblWeakHead, "Weako"},
      {lblWeak2Head, "Weako"},
      {lblModHead, "Moderate"},
      {lblMod2Head, "Moderate"},
      {lblStrongHead, "Strongy"},
      {lblStrong2Head, "Strongy"},
      {lblVStrongHead, "VeryStrong"},
      {lblVStrong2Head, "VeryStrong"},
      {lblSubLordSigHead, "SubLordSig"},
      {lblHouseHead, "House"},
      {lblSubHead, "SubLord"},
  });
}

void frmKP3::SetColours() {
  const PageStyle& style = Style();
  SetHeadColors(style.Colors);
  for (const Table& table : Shape1) PaintTable(table);
  for (QLabel* label : ColumnHeadings()) Functions2::SetTableHeadTextColor(label, style);
}
