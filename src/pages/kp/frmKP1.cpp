// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/kp/frmKP1.h"

#include <QLabel>
#include <cmath>

#include "engine/planets.h"
#include "kp/KPSystem.h"
#include "kp/KPTables.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageStyleSetters.h"
#include "texts/PageTexts.h"

namespace {

// Shows two tables of longitudes, thirteen bodies above and twelve house cusps below, with the
// Pars Fortuna on a line between them. The constructor creates the labels, fills them from the
// chart and its KP calculator, then sets fonts, captions and colours. In the upper table the row
// index is the body number itself, from 0; in the lower one it is the house number minus 1. No
// step here measures text, so the fonts can follow the filling.
constexpr int kBodies = 13;
constexpr int kHouses = 12;
constexpr int kPlanetTitleTop = 1860;
constexpr int kPlanetBandTop = 2340;
// The heights are fixed and follow from the row counts. Thirteen rows of 300 bring the planet
// table down to 6720, just above this line at 6840; a fourteenth row would reach 7020 and cover
// it.
constexpr int kParsFortunaTop = 6840;
constexpr int kCuspTitleTop = 7380;
constexpr int kCuspBandTop = 7860;

}  // namespace

// Layout must come first, as the steps write through label pointers that it assigns.
frmKP1::frmKP1(QWidget* parent) : KPPage("frmKP1", parent) {
  setWindowTitle(QStringLiteral("KP Longitudes"));
  Layout();
  Step("ShowPersonName", [this] { ShowPersonName(); });
  Step("FillPlanets", [this] { FillPlanets(); });
  Step("FillParsFortuna", [this] { FillParsFortuna(); });
  Step("FillCusps", [this] { FillCusps(); });
  Step("SetFontsAndHeadings", [this] { SetFontsAndHeadings(); });
  Step("SetColours", [this] { SetColours(); });
}

// The widths of each table add up to 10440, the full table width, so a change to one column has to
// be balanced in another.
void frmKP1::Layout() {
  lblPlanetHead = AddTitle(QStringLiteral("lblPlanetHead"), kPlanetTitleTop);
  planets = AddTable(QStringLiteral("Shape1"), QStringLiteral("Shape2"), Edges({1380, 1200, 1100, 2040, 1980, 1040, 1700}),
                     kPlanetBandTop, kBodies);
  lblPNameHead = AddHeading(planets, QStringLiteral("lblPNameHead"), 0);
  lblPRashiHead = AddHeading(planets, QStringLiteral("lblPRashiHead"), 1);
  lblPDegHead = AddHeading(planets, QStringLiteral("lblPDegHead"), 2);
  lblPNakHead = AddHeading(planets, QStringLiteral("lblPNakHead"), 3);
  lblSiStSu = AddHeading(planets, QStringLiteral("lblSiStSu"), 4);
  lblDirHead = AddHeading(planets, QStringLiteral("lblDirHead"), 5);
  lblPStateHead = AddHeading(planets, QStringLiteral("lblPStateHead"), 6);
  lblPName = AddColumn(planets, "lblPName", 0, kBodies);
  lblPRashi = AddColumn(planets, "lblPRashi", 1, kBodies);
  lblDegrees = AddColumn(planets, "lblDegrees", 2, kBodies, Qt::AlignHCenter);
  lblNaksh = AddColumn(planets, "lblNaksh", 3, kBodies);
  lblLord = AddColumn(planets, "lblLord", 4, kBodies, Qt::AlignHCenter);
  lblDir = AddColumn(planets, "lblDir", 5, kBodies, Qt::AlignHCenter);
  lblState = AddColumn(planets, "lblState", 6, kBodies);

  lblParsFort = AddLabel(QStringLiteral("lblParsFort"), QRect(kLeft + 60, kParsFortunaTop, 2940, 330));
  lblParsFortVal = AddLabel(QStringLiteral("lblParsFortVal"), QRect(kLeft + 3060, kParsFortunaTop + 30, 1500, 330));

  lblBhavHead = AddTitle(QStringLiteral("lblBhavHead"), kCuspTitleTop);
  cusps = AddTable(QStringLiteral("Shape4"), QStringLiteral("Shape3"), Edges({840, 1500, 1260, 2040, 2100, 600, 2100}),
                   kCuspBandTop, kHouses);
  lblBhav = AddHeading(cusps, QStringLiteral("lblBhav"), 0);
  // Covers the sign and degrees columns of the cusp, with the rule between them starting below the
  // band.
  lblBhavBegin = AddHeading(cusps, QStringLiteral("lblBhavBegin"), 1, 2);
  lblSiStSu2Head = AddHeading(cusps, QStringLiteral("lblSiStSu2Head"), 3);
  // Covers columns 4 to 6, which hold the start of the house, a dash and its end.
  lblMidBhav = AddHeading(cusps, QStringLiteral("lblMidBhav"), 4, 6);
  // The extension's three columns read as one: no rules between them.
  for (int rule : {4, 5}) cusps.rules[rule]->hide();
  lblNo = AddColumn(cusps, "lblNo", 0, kHouses, Qt::AlignHCenter);
  // The numerals are the same for every chart and language, so they are written here and not in a
  // step.
  for (int h = 1; h <= kHouses; ++h) lblNo[h - 1]->setText(HouseLabel(h));
  lblBhavBegName = AddColumn(cusps, "lblBhavBegName", 1, kHouses);
  lblBhavBegDeg = AddColumn(cusps, "lblBhavBegDeg", 2, kHouses, Qt::AlignHCenter);
  lblSSSLord = AddColumn(cusps, "lblSSSLord", 3, kHouses, Qt::AlignHCenter);
  // The start is set to the right, the dash centred and the end to the left, so that the three
  // close up into one range.
  lblFromBhav = AddColumn(cusps, "lblFromBhav", 4, kHouses, Qt::AlignRight);
  lblDash = AddColumn(cusps, "lblDash", 5, kHouses, Qt::AlignHCenter);
  lblToBhav = AddColumn(cusps, "lblToBhav", 6, kHouses);
}

// The font step and the colour step both walk this list, so a new column heading has to be added
// here to get either.
QList<QLabel*> frmKP1::ColumnHeadings() const {
  return {lblPNameHead, lblPRashiHead, lblPDegHead, lblSiStSu,  lblDirHead,     lblPStateHead,
          lblBhav,      lblBhavBegin,  lblSiStSu2Head, lblPNakHead, lblMidBhav};
}

void frmKP1::FillPlanets() {
  clsPlanets& chart = Chart();
  clsKPSystem& kp = KP();
  const QString dash = Symbol(4);
  for (int i = 0; i < kBodies; ++i) {
    const double longitude = kp.PlntLongi(i);
    lblPName[i]->setText(chart.PlanetNameFull(i));
    lblPRashi[i]->setText(chart.ConvertToDegNoVal(longitude));
    lblDegrees[i]->setText(chart.ConvertValNoDeg(longitude));
    lblNaksh[i]->setText(chart.GetNakshatraName(kp.NakOf(i)));
    // Body 0 is not asked for a direction, and its cell is left unwritten.
    if (i >= 1) lblDir[i]->setText(chart.Direction(i));
    lblState[i]->setText(chart.ExaltClass(i));
    // The lords stand in the order sign, star, sub, joined by the language's dash.
    lblLord[i]->setText(chart.PlanetName(kp.SignLord(i)) + dash + chart.PlanetName(kp.StarLord(i)) + dash +
                        chart.PlanetName(kp.SubLord(i)));
  }
}

// The sign goes into the caption's label and the degrees into a label of their own, because the
// two take different fonts later.
void frmKP1::FillParsFortuna() {
  clsPlanets& chart = Chart();
  const double parsFortuna = KP().ParsFortLongi();
  lblParsFort->setText(chart.GetHeadValue(1, "ParsFortuna", "Krishnamurthy").ToText() + Symbol(1) + u' ' +
                       chart.ConvertToDegNoVal(parsFortuna));
  lblParsFortVal->setText(chart.ConvertValNoDeg(parsFortuna));
}

// A house is shown from its own cusp to the next one, so each cusp appears twice: as the start of
// its house and as the end of the house before.
void frmKP1::FillCusps() {
  clsPlanets& chart = Chart();
  clsKPSystem& kp = KP();
  const QString dash = Symbol(4);
  for (int h = 1; h <= kHouses; ++h) {
    const int row = h - 1;
    const double cusp = chart.KPHouse(h);
    lblBhavBegName[row]->setText(chart.ConvertToDegNoVal(cusp));
    lblBhavBegDeg[row]->setText(chart.ConvertValNoDeg(cusp));
    // Signs are 30 degrees wide and numbered from 1: a cusp at 95.5 gives 3 + 1, the fourth sign.
    // When no lord is returned, 0 stands in for it.
    const int signLord = clsPlanets::SignLord(std::floor(cusp / 30.0) + 1).value_or(0);
    // The star lord is worked out from the longitude, while the sub lord further down is asked for
    // by house number.
    const int starLord = clsPlanets::NakLordNum(clsKPSystem::NakshatraOfLongitude(cusp)).value_or(0);
    lblSSSLord[row]->setText(chart.PlanetNameSmall(signLord) + dash + chart.PlanetNameSmall(starLord) + dash +
                             chart.PlanetNameSmall(kp.AgeCuspSubLord(h)));
    lblFromBhav[row]->setText(KPTables::FullLongitude(cusp));
    // The remainder closes the circle: house 11 ends at cusp 12, and house 12 ends at cusp 1.
    lblToBhav[row]->setText(KPTables::FullLongitude(chart.KPHouse(h % kHouses + 1)));
  }
}

// Besides fonts and captions, this step writes the dash column, whose text is the same in every
// row.
void frmKP1::SetFontsAndHeadings() {
  const PageStyle& style = Style();
  Functions2::SetSymbolFont(lblSymbol);
  for (QLabel* label : {lblPlanetHead, lblBhavHead}) Functions2::SetHeadingFont(label, style);
  for (QLabel* label : ColumnHeadings()) Functions2::SetSubHeadingFont(label, style);
  for (const QList<QLabel*>* column : {&lblPName, &lblPRashi, &lblNaksh, &lblLord, &lblDir, &lblState,
                                       &lblBhavBegName, &lblSSSLord, &lblDash, &lblNo}) {
    for (QLabel* label : *column) Functions2::SetNormalFont(label, style);
  }
  Functions2::SetNormalFont(lblParsFort, style);
  // The columns holding figures take the English font instead of the normal one.
  for (const QList<QLabel*>* column : {&lblDegrees, &lblBhavBegDeg, &lblFromBhav, &lblToBhav}) {
    for (QLabel* label : *column) Functions2::SetEnglishFont(label, style);
  }
  Functions2::SetSmallEnglishFont(lblParsFortVal, style);
  const QString dash = Symbol(4);
  for (QLabel* label : lblDash) label->setText(dash);

  // An entry with no category is looked up under "Krishnamurthy", the default in Caption.
  SetCaptions({
      {lblPlanetHead, "PPosAtBTime", "Kundlis"},
      {lblPNameHead, "TPlanets", "Gen"},
      {lblPRashiHead, "Rashi", "Gen"},
      {lblPDegHead, "Degrees", "Gen"},
      {lblPNakHead, "Nak", "Gen"},
      {lblSiStSu, "SSSLord"},
      {lblDirHead, "Direction", "Kundlis"},
      {lblPStateHead, "State", "Gen"},
      {lblBhavHead, "KPHouseCusp"},
      {lblBhav, "House"},
      {lblBhavBegin, "HouseCusp"},
      {lblSiStSu2Head, "SSSLord"},
      {lblMidBhav, "BhavDura"},
  });
}

// The page head is coloured first, then each table's ground and band, and last the headings that
// stand on the bands.
void frmKP1::SetColours() {
  const PageStyle& style = Style();
  SetHeadColors(style.Colors);
  PaintTable(planets);
  PaintTable(cusps);
  for (QLabel* label : ColumnHeadings()) Functions2::SetTableHeadTextColor(label, style);
}
