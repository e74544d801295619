// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/varshaphala/frmVarChart2.h"

#include <QFrame>
#include <QLabel>

#include "controls/Kundali.h"
#include "engine/Functions.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "pages/varshaphala/VarshaPageSupport.h"
#include "texts/PageTexts.h"

namespace {

// Builds a page of four boxes with a note beneath, and fills it within the constructor. The boxes
// hold the Harsha strengths, the office-bearers, the upagrahas with a chart, and the year lord
// with the Muntha. Layout creates the empty controls first; each later step fills one box through
// the pointers Layout stored, taking its values from the shared annual chart and calculator.
// Several label arrays are tied to value lists only by position, so the order in Layout and in the
// fill methods has to stay the same.
constexpr int kLeft = 480;
constexpr int kWidth = 10440;
// Two boxes of 5100 fit side by side in the width of 10440 and leave 240 between them.
constexpr int kHalf = 5100;
constexpr int kTitleHeight = 420;
constexpr int kHeadTop = 480;
constexpr int kRowsTop = 900;
constexpr int kRowStep = 330;
constexpr int kTopBoxes = 1800;
// Seven planet rows under the heads: 900 + 2310 + 120 = 3330. Both upper boxes use this height,
// though the right one fills just five rows.
constexpr int kTopHeight = kRowsTop + 7 * kRowStep + 120;
// Each box's top is worked out from the one above it: 1800 + 3330 + 240 = 5370. A change of height
// therefore moves everything below.
constexpr int kUpaTop = kTopBoxes + kTopHeight + 240;
constexpr int kChartSide = 4200;
// The chart sets the height here, not the table: 420 + 4200 + 240 = 4860, while the nine rows end
// at 900 + 2970 = 3870.
constexpr int kUpaHeight = kTitleHeight + kChartSide + 240;
constexpr int kMunthaTop = kUpaTop + kUpaHeight + 240;
constexpr int kMunthaHeight = kRowsTop + 4 * kRowStep + 120;

using VarshaPage::Style;

// A Harsha test has two outcomes, written as 5 points when passed and 0 when not.
QString PassText(bool passed) { return QString::number(passed ? 5 : 0); }

}  // namespace

frmVarChart2::frmVarChart2(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmVarChart2"));
  setWindowTitle(QStringLiteral("Harsha"));
  // Has to come before the steps, which write through the label pointers set here.
  Layout();
  PageSteps::Run("frmVarChart2", "lblName", [this] { lblName->setText(VarshaPage::Natal().Person().Name()); });
  PageSteps::Run("frmVarChart2", "fonts and captions", [this] { SetFontsAndCaptions(); });
  PageSteps::Run("frmVarChart2", "Harsha", [this] { FillHarsha(); });
  PageSteps::Run("frmVarChart2", "upagrahas", [this] { FillUpagrahas(); });
  PageSteps::Run("frmVarChart2", "Panchadhikari", [this] { FillPanchadhikari(); });
  PageSteps::Run("frmVarChart2", "year lord and Muntha", [this] { FillYearLordAndMuntha(); });
  // The note needs the annual chart, so when the year was not cast its label stays without text.
  PageSteps::Run("frmVarChart2", "sun note", [this] {
    Functions2::SetSmallFont(lblSunNote, Style());
    lblSunNote->setText(Functions2::SunHorizonNote(VarshaPage::Annual()));
  });
}

void frmVarChart2::Layout() {
  // Makes a bordered frame with a centred title as wide as the frame, returns the frame and stores
  // the title through the reference.
  auto box = [this](const char* name, const QRect& twips, const char* titleName, QLabel*& title) {
    QFrame* frame = AddFrame(QLatin1String(name), twips);
    frame->setFrameShape(QFrame::Box);
    title = AddLabel(QLatin1String(titleName), QRect(0, 60, twips.width(), kTitleHeight - 60), QString(), frame);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return frame;
  };
  // Positions are measured within the given frame, and the height is one row unless a caller asks
  // for another.
  auto label = [this](const QString& name, QFrame* frame, int left, int top, int width, int height = kRowStep) {
    return AddLabel(name, QRect(left, top, width, height), QString(), frame);
  };
  auto indexed = [](const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); };

  // Harsha bala: name, four tests, total.
  fmHarsha = box("fmHarsha", QRect(kLeft, kTopBoxes, kHalf, kTopHeight), "lblHarshaHead", lblHarshaHead);
  // Each column is as wide as its sub-heading needs ("Second" and "Strength" are the long
  // ones); equal columns in a half-width box cut them.
  const int hx[] = {120, 965, 1585, 2520, 3215, 4060};
  // A head is as wide as the distance to the next column less 30, here 1585 - 965 - 30 = 590. The
  // name column gets no head.
  lblHBala1 = label(QStringLiteral("lblHBala1"), fmHarsha, hx[1], kHeadTop, hx[2] - hx[1] - 30);
  lblHBala2 = label(QStringLiteral("lblHBala2"), fmHarsha, hx[2], kHeadTop, hx[3] - hx[2] - 30);
  lblHBala3 = label(QStringLiteral("lblHBala3"), fmHarsha, hx[3], kHeadTop, hx[4] - hx[3] - 30);
  lblHBala4 = label(QStringLiteral("lblHBala4"), fmHarsha, hx[4], kHeadTop, hx[5] - hx[4] - 30);
  lblBalaHead = label(QStringLiteral("lblBalaHead"), fmHarsha, hx[5], kHeadTop, kHalf - hx[5] - 60);
  for (int i = 0; i < 7; ++i) {
    const auto k = static_cast<size_t>(i);
    const int top = kRowsTop + i * kRowStep;
    lblPatPName[k] = label(indexed("lblPatPName", i), fmHarsha, hx[0], top, hx[1] - hx[0] - 30);
    // The cells are 600 wide, just under the narrowest test column (1585 - 965 = 620), so
    // neighbours do not overlap.
    lblFBala[k] = label(indexed("lblFBala", i), fmHarsha, hx[1], top, 600);
    lblSBala[k] = label(indexed("lblSBala", i), fmHarsha, hx[2], top, 600);
    lblTBala[k] = label(indexed("lblTBala", i), fmHarsha, hx[3], top, 600);
    lblFoBala[k] = label(indexed("lblFoBala", i), fmHarsha, hx[4], top, 600);
    lblHBala[k] = label(indexed("lblHBala", i), fmHarsha, hx[5], top, 600);
  }
  // The rule lies at 840, between the heads, which end at 810, and the first row at 900.
  AddLine(QStringLiteral("Line2"), QPoint(60, kRowsTop - 60), QPoint(kHalf - 60, kRowsTop - 60), fmHarsha);

  // The office-bearers: the office, the planet, its strength.
  const int panchLeft = kLeft + kWidth - kHalf;
  // Its left edge is set from the right margin, 480 + 10440 - 5100 = 5820, so it lines up with the
  // wide boxes below.
  fmPanch = box("fmPanch", QRect(panchLeft, kTopBoxes, kHalf, kTopHeight), "lblPanchHead", lblPanchHead);
  const int px[] = {120, 2700, 4080};
  lblLordSHead = label(QStringLiteral("lblLordSHead"), fmPanch, px[0], kHeadTop, px[1] - px[0] - 60);
  lblPLHead = label(QStringLiteral("lblPLHead"), fmPanch, px[1], kHeadTop, px[2] - px[1] - 60);
  lblSTHead = label(QStringLiteral("lblSTHead"), fmPanch, px[2], kHeadTop, kHalf - px[2] - 60);
  // The order is the one in which FillPanchadhikari lists the bearers. These labels hold the
  // office, while the planet and its strength go into the arrays by the same index.
  QLabel** offices[] = {&lblMLord, &lblJMLord, &lblVLLord, &lblTLLord, &lblDLLord};
  const char* officeNames[] = {"lblMLord", "lblJMLord", "lblVLLord", "lblTLLord", "lblDLLord"};
  for (int k = 0; k < 5; ++k) {
    const int top = kRowsTop + k * kRowStep;
    *offices[k] = label(QLatin1String(officeNames[k]), fmPanch, px[0], top, px[1] - px[0] - 60);
    lblPaPl[static_cast<size_t>(k)] = label(indexed("lblPaPl", k), fmPanch, px[1], top, px[2] - px[1] - 60);
    lblPaST[static_cast<size_t>(k)] = label(indexed("lblPaST", k), fmPanch, px[2], top, kHalf - px[2] - 60);
  }
  AddLine(QStringLiteral("Line3"), QPoint(60, kRowsTop - 60), QPoint(kHalf - 60, kRowsTop - 60), fmPanch);

  // The upagrahas: the table on the left, the chart on the right.
  fmUpagraha = box("fmUpagraha", QRect(kLeft, kUpaTop, kWidth, kUpaHeight), "lblUpagHead", lblUpagHead);
  // The title was made as wide as the whole box. It is narrowed to 6000 here so that it is centred
  // over the table and stays clear of the chart's caption, which starts at 6120.
  Place(lblUpagHead, QRect(0, 60, kWidth - kChartSide - 240, kTitleHeight - 60));
  const int ux[] = {120, 1560, 2760, 4080};
  // Right limit of the table, used for the last column and for the rule; the chart begins 120
  // further on.
  const int tableRight = kWidth - kChartSide - 240;
  lblUpaHead = label(QStringLiteral("lblUpaHead"), fmUpagraha, ux[0], kHeadTop, ux[1] - ux[0] - 60);
  lblUpaSignHead = label(QStringLiteral("lblUpaSignHead"), fmUpagraha, ux[1], kHeadTop, ux[2] - ux[1] - 60);
  lblUpaDegHead = label(QStringLiteral("lblUpaDegHead"), fmUpagraha, ux[2], kHeadTop, ux[3] - ux[2] - 60);
  lblUpaNakHead = label(QStringLiteral("lblUpaNakHead"), fmUpagraha, ux[3], kHeadTop, tableRight - ux[3]);
  for (int i = 0; i < 9; ++i) {
    const auto k = static_cast<size_t>(i);
    const int top = kRowsTop + i * kRowStep;
    lblUpaName[k] = label(indexed("lblUpaName", i), fmUpagraha, ux[0], top, ux[1] - ux[0] - 60);
    lblupaSign[k] = label(indexed("lblupaSign", i), fmUpagraha, ux[1], top, ux[2] - ux[1] - 60);
    lblUpaDeg[k] = label(indexed("lblUpaDeg", i), fmUpagraha, ux[2], top, ux[3] - ux[2] - 60);
    lblUpaNak[k] = label(indexed("lblUpaNak", i), fmUpagraha, ux[3], top, tableRight - ux[3]);
  }
  AddLine(QStringLiteral("Line4"), QPoint(60, kRowsTop - 60), QPoint(tableRight, kRowsTop - 60), fmUpagraha);
  lblUpaKunHead = label(QStringLiteral("lblUpaKunHead"), fmUpagraha, kWidth - kChartSide - 120, 60, kChartSide, kTitleHeight - 60);
  lblUpaKunHead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // The chart is square and starts at 6120, so it ends at 10320, which leaves 120 to the right
  // edge of the box.
  kunSunUP = AddChart(QStringLiteral("kunSunUP"), QRect(kWidth - kChartSide - 120, kTitleHeight + 60, kChartSide, kChartSide),
                      fmUpagraha);

  // The year lord and the Muntha.
  fmVarMuntha = box("fmVarMuntha", QRect(kLeft, kMunthaTop, kWidth, kMunthaHeight), "lblVarMuntha", lblVarMuntha);
  const int mx[] = {120, 3600, 6000};
  QLabel** heads[] = {&lblYLLord, &lblMuS, &lblMuH, &lblMuLoH};
  const char* headNames[] = {"lblYLLord", "lblMuS", "lblMuH", "lblMuLoH"};
  for (int r = 0; r < 4; ++r) {
    *heads[r] = label(QLatin1String(headNames[r]), fmVarMuntha, mx[0], kHeadTop + r * kRowStep, mx[1] - mx[0] - 60);
  }
  // Five values share four rows. Value 4, the Muntha's degrees, goes on row 1 beside value 1, its
  // sign; the others have a row each.
  const int rowOf[] = {0, 1, 2, 3, 1};
  for (int i = 0; i < 5; ++i) {
    const int left = i == 4 ? mx[2] : mx[1];
    // Value 1 has a neighbour on its right and must stop short of it: 6000 - 3600 - 60 = 2340. The
    // other values can take 2400.
    const int width = i == 1 ? mx[2] - mx[1] - 60 : 2400;
    lblVarMun[static_cast<size_t>(i)] = label(indexed("lblVarMun", i), fmVarMuntha, left, kHeadTop + rowOf[i] * kRowStep, width);
  }
  // The annual chart's day or night (the fourth Harsha test, the Tri-Rashi and day-night
  // lords) hangs on its sunrise and sunset.
  lblSunNote = AddLabel(QStringLiteral("lblSunNote"), QRect(kLeft, kMunthaTop + kMunthaHeight + 120, kWidth, 600));
  // The note may be longer than one line, and the label has room for that with its height of 600.
  lblSunNote->setWordWrap(true);
}

void frmVarChart2::SetFontsAndCaptions() {
  const PageStyle& style = Style();
  Functions2::SetSymbolFont(lblSymbol);
  for (QLabel* title : {lblHarshaHead, lblUpagHead, lblPanchHead, lblVarMuntha, lblUpaKunHead}) {
    Functions2::SetHeadingFont(title, style);
  }
  for (QLabel* head : {lblUpaHead, lblUpaSignHead, lblUpaDegHead, lblUpaNakHead, lblBalaHead, lblHBala1, lblHBala2, lblHBala3,
                       lblHBala4, lblLordSHead, lblPLHead, lblSTHead, lblMLord, lblJMLord, lblVLLord, lblTLLord, lblDLLord}) {
    Functions2::SetSubHeadingFont(head, style);
  }
  for (QLabel* label : lblPatPName) Functions2::SetNormalFont(label, style);
  for (const auto* column : {&lblUpaName, &lblupaSign, &lblUpaNak}) {
    for (QLabel* label : *column) Functions2::SetNormalFont(label, style);
  }
  for (QLabel* label : lblPaPl) Functions2::SetNormalFont(label, style);
  // The first two values are names and take the font of the page's language; the other three are
  // figures and take the English font further down.
  for (QLabel* label : {lblVarMun[0], lblVarMun[1], lblYLLord, lblMuS, lblMuH, lblMuLoH}) Functions2::SetNormalFont(label, style);
  for (QLabel* label : lblHBala) Functions2::SetEnglishFont(label, style);
  for (QLabel* label : lblUpaDeg) Functions2::SetEnglishFont(label, style);
  for (QLabel* label : lblPaST) Functions2::SetEnglishFont(label, style);
  for (QLabel* label : {lblVarMun[2], lblVarMun[3], lblVarMun[4]}) Functions2::SetEnglishFont(label, style);
  Functions2::SetKundaliFont(*kunSunUP, style);

  // Uses Texts so that captions can be found in the natal chart's language tables when no annual
  // chart exists.
  clsPlanets& chart = VarshaPage::Texts();
  // Pairs each label with its place in the language table, so a new caption needs one more entry
  // here and no further code.
  const struct {
    QLabel* label;
    const char* category;
    const char* head;
  } captions[] = {
      {lblHarshaHead, "Gen", "HarshBala"},         {lblUpagHead, "Gen", "SunUpaTable"},
      {lblUpaHead, "Gen", "Upagrahas"},            {lblUpaSignHead, "Gen", "Rashi"},
      {lblUpaDegHead, "Gen", "Degrees"},           {lblUpaNakHead, "Gen", "Nak"},
      {lblBalaHead, "Gen", "Strength"},            {lblPanchHead, "Gen", "Panchadhikari"},
      {lblVarMuntha, "Gen", "VarMuntha"},          {lblLordSHead, "Gen", "Lord"},
      {lblPLHead, "Gen", "TPlanets"},              {lblSTHead, "Gen", "Strength"},
      {lblMLord, "VarMuntha", "MunLord"},          {lblJMLord, "VarMuntha", "JLagL"},
      {lblVLLord, "VarMuntha", "VLagL"},           {lblTLLord, "VarMuntha", "TriRashiLord"},
      {lblDLLord, "VarMuntha", "DinaRatriLord"},   {lblYLLord, "VarMuntha", "YLord"},
      {lblMuS, "VarMuntha", "MunthaInSign"},       {lblMuH, "VarMuntha", "MunthaInHouse"},
      {lblMuLoH, "VarMuntha", "MunthaLInHouse"},   {lblUpaKunHead, "Gen", "UpaKun"},
      {lblHBala1, "Gen", "HBala1"},                {lblHBala2, "Gen", "HBala2"},
      {lblHBala3, "Gen", "HBala3"},                {lblHBala4, "Gen", "HBala4"},
  };
  // GetHeadValue takes the head before the category, the reverse of the order in the entries
  // above.
  for (const auto& c : captions) c.label->setText(chart.GetHeadValue(1, c.head, c.category).ToText());
}

void frmVarChart2::FillHarsha() {
  clsPlanets& annual = VarshaPage::Annual();
  clsVarsha& varsha = VarshaPage::Varsha();
  for (int i = 0; i < 7; ++i) {
    const auto k = static_cast<size_t>(i);
    const int planet = i + 1;
    lblPatPName[k]->setText(annual.PlanetNameFull(planet));
    // The total is the calculator's own and is not added up from the four cells, so a change to
    // PassText would not alter it.
    lblHBala[k]->setText(QString::number(varsha.HarshaBalaDet(planet)));
    // The four tests are asked one by one as yes or no, and each answer goes to its own column in
    // the planet's row.
    lblFBala[k]->setText(PassText(varsha.HBala1(planet)));
    lblSBala[k]->setText(PassText(varsha.HBala2(planet)));
    lblTBala[k]->setText(PassText(varsha.HBala3(planet)));
    lblFoBala[k]->setText(PassText(varsha.Hbala4(planet)));
  }
}

void frmVarChart2::FillUpagrahas() {
  clsPlanets& annual = VarshaPage::Annual();
  // Body 0 is the Lagna. Its sign gives the chart its house number here and the place of the
  // Lagna's mark after the loop.
  const int lagnaSign = annual.Sign(0);
  kunSunUP->setHouseNumber(static_cast<qint16>(lagnaSign));
  // The chart style is the user's setting from the state, not something this page decides.
  kunSunUP->setChartStyle(AppState::Current().Style().Kundali.ChartStyle);
  // Upagrahas are numbered from 1 and the label rows from 0, so number 9 goes into row 8.
  for (int n = 1; n <= 9; ++n) {
    const auto k = static_cast<size_t>(n - 1);
    // Arcs from the Sun may end on 360, the start of Aries.
    const double longitude = Functions::WrapLongitude(annual.UpagrahaLongi(n));
    lblUpaName[k]->setText(annual.UpagrahaName(n));
    lblupaSign[k]->setText(annual.ConvertRashi(annual.UpagrahaSign(n)));
    // Shows the wrapped longitude, so an arc that ends on 360 is written as 0. Sign and nakshatra
    // do not use this value; they come from their own calls.
    lblUpaDeg[k]->setText(annual.ConvertValNoDeg(longitude));
    lblUpaNak[k]->setText(annual.GetNakshatraName(annual.UpagrahaNak(n)));
    // The table shows the full name, while the chart takes the small one and is given the sign,
    // not a house.
    kunSunUP->PlanetPlace(annual.UpagrahaSign(n), annual.UpagrahaNameSmall(n));
  }
  kunSunUP->PlanetPlace(lagnaSign, annual.PlanetName(0));
}

void frmVarChart2::FillPanchadhikari() {
  clsPlanets& annual = VarshaPage::Annual();
  clsPlanets& natal = VarshaPage::Natal();
  clsVarsha& varsha = VarshaPage::Varsha();
  // The second bearer comes from the natal Lagna's sign and the third from the annual one, so both
  // charts are needed. The order matches the offices laid out in the box.
  const int bearers[] = {varsha.MunthaLord(), clsPlanets::SignLord(natal.Sign(0)).value_or(0),
                         clsPlanets::SignLord(annual.Sign(0)).value_or(0), varsha.TriRashiLord(), varsha.DinaRatriLord()};
  SymbolCache& symbols = AppState::Current().Symbols;
  for (size_t k = 0; k < 5; ++k) {
    // One planet may hold several offices; it then appears on several rows with the same strength.
    lblPaPl[k]->setText(annual.PlanetNameFull(bearers[k]));
    // The strength is the planet's Panchavargiya total, written here with the decimal sign of the
    // chart's language.
    lblPaST[k]->setText(Functions2::LocalizeDecimal(varsha.PanchBalaTotal(bearers[k]), annual, symbols));
  }
}

void frmVarChart2::FillYearLordAndMuntha() {
  clsPlanets& annual = VarshaPage::Annual();
  clsVarsha& varsha = VarshaPage::Varsha();
  // The lord is kept in a variable because 0 means no lord here, but as a body number 0 would give
  // the Lagna's name.
  const int lord = varsha.Varsheswara();
  // A year with no lord leaves the cell empty; the Lagna is no year lord.
  lblVarMun[0]->setText(lord != 0 ? annual.PlanetNameFull(lord) : QString());
  // The symbol after the sign's name leads on to the degrees, which stand in the next cell of the
  // same row.
  lblVarMun[1]->setText(annual.ConvertRashi(varsha.MunthaSign()) + Functions2::GetSymbol(1, annual, AppState::Current().Symbols));
  lblVarMun[4]->setText(annual.ConvertValNoDeg(varsha.MunthaLongi()));
  lblVarMun[2]->setText(QString::number(varsha.MunthaHouse()));
  const int lordSign = annual.PrediVarga(varsha.MunthaLord(), 1).value_or(0);
  // Counts the house of the Muntha's lord from the annual Lagna, with the Lagna's own sign as
  // house 1. Sign 2 with the Lagna in sign 9 gives 2 - 9 + 1 = -6, which wraps to 6.
  lblVarMun[3]->setText(QString::number(Functions::WrapSign(lordSign - annual.Sign(0) + 1)));
}
