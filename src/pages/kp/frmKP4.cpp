// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/kp/frmKP4.h"

#include <QLabel>

#include "controls/Kundali.h"
#include "engine/planets.h"
#include "kp/KPSystem.h"
#include "kp/KPTables.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageStyleSetters.h"
#include "state/AppState.h"
#include "texts/PageTexts.h"

namespace {

// Builds a report page with a ten-row table of ruling planets and related values above two charts,
// the KP Lagna chart and the KP bhava chalit. Layout places everything from the constants here,
// and later steps draw the planets into the charts, write the values and then set fonts, captions
// and colours. The row captions and the values are separate labels that meet only by row number,
// so Layout, FillRulingPlanets and the caption keys have to agree on what each row holds. A
// closing step writes the note under the charts.
constexpr int kRows = 10;
constexpr int kBandTop = 1860;
constexpr int kBandHeight = 420;
// The heights below follow from one another: the rows start at 1860 + 420 + 60 = 2340, the table
// ends at 2340 + 10 * 330 + 40 = 5680, the chart titles sit at 6040 and the charts at 6520. One
// more row therefore moves everything beneath it down by 330.
constexpr int kRowsTop = kBandTop + kBandHeight + 60;
constexpr int kRowStep = 330;
constexpr int kTableBottom = kRowsTop + kRows * kRowStep + 40;
constexpr int kCaptionWidth = 4680;
constexpr int kValueLeft = KPPage::kLeft + kCaptionWidth + 120;
constexpr int kChartTitleTop = kTableBottom + 360;
constexpr int kChartTop = kChartTitleTop + 480;
constexpr int kChartSize = 5040;
// What the two charts leave of the page width lies between them. The width must be at least 2 *
// 5040 = 10080, or the gap turns negative and the charts overlap.
constexpr int kChartGap = KPPage::kWidth - 2 * kChartSize;

}  // namespace

frmKP4::frmKP4(QWidget* parent) : KPPage("frmKP4", parent) {
  setWindowTitle(QStringLiteral("KP Kundlis"));
  // The members used by all the later steps are created here, so it runs before them.
  Layout();
  Step("ShowPersonName", [this] { ShowPersonName(); });
  Step("FillCharts", [this] { FillCharts(); });
  Step("FillRulingPlanets", [this] { FillRulingPlanets(); });
  Step("SetFontsAndCaptions", [this] { SetFontsAndCaptions(); });
  Step("SetColours", [this] { SetColours(); });
  // The note gets its font here and not in SetFontsAndCaptions, so a change to the other fonts
  // there does not reach it.
  Step("ShowSunNote", [this] {
    Functions2::SetSmallFont(lblSunNote, Style());
    lblSunNote->setText(Functions2::SunHorizonNote(Chart()));
  });
}

void frmKP4::Layout() {
  const int right = kLeft + kWidth;
  const int divide = kLeft + kCaptionWidth;
  // The three rectangles are appended in the order SetColours relies on: the band first, then the
  // caption ground and the value ground. Each ground is 5680 - 1860 - 420 = 3400 high.
  Shape2 << AddShape(QStringLiteral("Shape2(0)"), PageSurface::ShapeKind::Rectangle, QRect(kLeft, kBandTop, kWidth, kBandHeight));
  Shape2 << AddShape(QStringLiteral("Shape2(1)"), PageSurface::ShapeKind::Rectangle,
                     QRect(kLeft, kBandTop + kBandHeight, kCaptionWidth, kTableBottom - kBandTop - kBandHeight));
  Shape2 << AddShape(QStringLiteral("Shape2(2)"), PageSurface::ShapeKind::Rectangle,
                     QRect(divide, kBandTop + kBandHeight, right - divide, kTableBottom - kBandTop - kBandHeight));
  Line7 << AddLine(QStringLiteral("Line7(0)"), QPoint(divide, kBandTop + kBandHeight), QPoint(divide, kTableBottom));
  Line7 << AddLine(QStringLiteral("Line7(1)"), QPoint(kLeft, kBandTop + kBandHeight), QPoint(right, kBandTop + kBandHeight));
  lblPlanetHead = AddLabel(QStringLiteral("lblPlanetHead"), QRect(kLeft, kBandTop + 50, kWidth, kBandHeight - 60));
  lblPlanetHead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  // Captions and values share this function, which keeps them level. Row 9 starts at 2340 + 9 *
  // 330 = 5310 and ends at 5640, 40 above the foot of the table.
  auto top = [](int row) { return kRowsTop + row * kRowStep; };
  for (int row = 0; row < kRows; ++row) {
    lblSubLord << AddLabel(QStringLiteral("lblSubLord(%1)").arg(row), QRect(kLeft + 120, top(row), kCaptionWidth - 180, kRowStep));
  }
  const int valueWidth = right - kValueLeft - 60;
  // A width of -1 stands for the full value column, so a row with a single value needs only its
  // name and row number. Rows split into several labels pass their own left edge and width.
  auto value = [&](const char* name, int row, int left = kValueLeft, int width = -1) {
    return AddLabel(QLatin1String(name), QRect(left, top(row), width < 0 ? valueWidth : width, kRowStep));
  };
  lblRulWeek = value("lblRulWeek", 0);
  lblAscSiLord = value("lblAscSiLord", 1);
  lblAscNakLord = value("lblAscNakLord", 2);
  lblAscSubLord = value("lblAscSubLord", 3);
  lblMoonSignLord = value("lblMoonSignLord", 4);
  lblMoonNakLord = value("lblMoonNakLord", 5);
  lblMoonSubLord = value("lblMoonSubLord", 6);
  // Row 7 holds two labels for one longitude: the first is 1440 wide and the second starts at
  // 1500, which leaves 60 between them.
  lblParsFort = value("lblParsFort", 7, kValueLeft, 1440);
  lblParsForVal = value("lblParsForVal", 7, kValueLeft + 1500, 1800);
  lblKPAyan = value("lblKPAyan", 8);
  // The balance: the lord, then years, months and days, each number before its word.
  lblVimbal = value("lblVimbal", 9, kValueLeft, 1380);
  const int numbers = kValueLeft + 1380;
  // Each unit takes 1350: a number 360 wide, a gap of 30, a word 930 wide and another gap of 30.
  // The years start at 0, the months at 1350 and the days at 2700, and the last word ends at 4020
  // from the first number.
  lblVimYear = value("lblVimYear", 9, numbers, 360);
  lblYearDesc = value("lblYearDesc", 9, numbers + 390, 930);
  lblVimMonth = value("lblVimMonth", 9, numbers + 1350, 360);
  lblVimMonthDesc = value("lblVimMonthDesc", 9, numbers + 1740, 930);
  lblVimDay = value("lblVimDay", 9, numbers + 2700, 360);
  lblDayDesc = value("lblDayDesc", 9, numbers + 3090, 930);
  // Right alignment sets each number against the word after it. Their font is fixed here, and
  // SetFontsAndCaptions leaves these three labels out, so it stands.
  for (QLabel* number : {lblVimYear, lblVimMonth, lblVimDay}) {
    number->setAlignment(Qt::AlignRight | Qt::AlignTop);
    number->setFont(QFont(QStringLiteral("Arial"), 10));
  }

  lblKPLagKun = AddLabel(QStringLiteral("lblKPLagKun"), QRect(kLeft, kChartTitleTop, kChartSize, 420));
  lblKPBhavChal = AddLabel(QStringLiteral("lblKPBhavChal"), QRect(kLeft + kChartSize + kChartGap, kChartTitleTop, kChartSize, 420));
  for (QLabel* title : {lblKPLagKun, lblKPBhavChal}) title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  kunKPLagna = AddChart(QStringLiteral("kunKPLagna"), QRect(kLeft, kChartTop, kChartSize, kChartSize));
  kunKPBhav = AddChart(QStringLiteral("kunKPBhav"), QRect(kLeft + kChartSize + kChartGap, kChartTop, kChartSize, kChartSize));
  // The lord of the weekday counts the day from sunrise.
  lblSunNote = AddLabel(QStringLiteral("lblSunNote"), QRect(kLeft, kChartTop + kChartSize + 120, kWidth, 600));
  lblSunNote->setWordWrap(true);
}

void frmKP4::FillCharts() {
  clsPlanets& chart = Chart();
  clsKPSystem& kp = KP();
  const int style = AppState::Current().Style().Kundali.ChartStyle;
  kunKPLagna->setChartStyle(style);
  // Both charts take their house number from the KP sign of body 0, the Lagna, so they start from
  // the same sign and can be compared house by house.
  kunKPLagna->setHouseNumber(static_cast<qint16>(kp.Sign(0)));
  // The Lagna keeps its short name here while the planets get their full names; the chalit below
  // uses the short name throughout.
  for (const KPTables::Placement& p : KPTables::LagnaChart(kp)) {
    kunKPLagna->PlanetPlace(p.sign, p.body == 0 ? chart.PlanetName(0) : chart.PlanetNameFull(p.body));
  }
  kunKPBhav->setChartStyle(style);
  kunKPBhav->setHouseNumber(static_cast<qint16>(kp.Sign(0)));
  for (const KPTables::Placement& p : KPTables::ChalitChart(kp)) kunKPBhav->PlanetPlace(p.sign, chart.PlanetName(p.body));
  kunKPBhav->MakeHouseInvisible();
}

// The ruling planets are worked out once, before the rows. A failure there is outside the row
// steps and leaves the whole value column unfilled, whereas a failure inside one row stays with
// that row.
void frmKP4::FillRulingPlanets() {
  clsPlanets& chart = Chart();
  clsKPSystem& kp = KP();
  // Each row on its own, so that one that fails leaves the others filled.
  const KPTables::RulingPlanets r = KPTables::RulingPlanetsOf(chart, kp);
  // The lambdas hold r, a local, by reference, so they must run before this method returns and
  // must not be kept for later.
  Step("day lord", [&] { lblRulWeek->setText(chart.PlanetNameFull(r.dayLord)); });
  Step("Lagna sign lord", [&] { lblAscSiLord->setText(chart.PlanetNameFull(r.lagnaSignLord)); });
  // This row passes a nakshatra number to NakLordName, while the Moon's star lord below is already
  // a planet number and goes to PlanetNameFull. The two kinds of number must not be exchanged.
  Step("Lagna star lord", [&] { lblAscNakLord->setText(chart.NakLordName(r.lagnaNakshatra)); });
  Step("Lagna sub lord", [&] { lblAscSubLord->setText(chart.PlanetNameFull(r.lagnaSubLord)); });
  Step("Moon sign lord", [&] { lblMoonSignLord->setText(chart.PlanetNameFull(r.moonSignLord)); });
  Step("Moon star lord", [&] { lblMoonNakLord->setText(chart.PlanetNameFull(r.moonStarLord)); });
  Step("Moon sub lord", [&] { lblMoonSubLord->setText(chart.PlanetNameFull(r.moonSubLord)); });
  Step("Pars Fortuna", [&] {
    // Read once, so both labels of the row describe the same longitude.
    const double parsFortuna = kp.ParsFortLongi();
    lblParsFort->setText(chart.ConvertToDegNoVal(parsFortuna));
    lblParsForVal->setText(chart.ConvertValNoDeg(parsFortuna));
  });
  Step("KP ayanamsa", [&] { lblKPAyan->setText(chart.ConvertValNoDeg(chart.KPAyanVal())); });
  Step("balance", [&] {
    // The lord and its balance from the one Moon the page's rows read, the KP one: by the
    // chart's own ayanamsa the Moon lies some minutes of arc back, and near a nakshatra's
    // end would name the lord before the one whose period is counted.
    const clsPlanets::VimBalance moon = chart.VimBalanceAt(kp.PlntLongi(7));
    lblVimbal->setText(chart.NakLordName(moon.nakshatra) + Symbol(1));
    // The balance comes as one figure in years and is split once, so the three numbers and their
    // words all rest on the same result.
    const KPTables::YearsMonthsDays balance = KPTables::SplitYears(moon.years);
    lblVimYear->setText(QString::number(balance.years));
    // The word is chosen from the same count as the number beside it, with singular and plural
    // both supplied, so the two agree.
    lblYearDesc->setText(Functions2::CountText(balance.years, QStringLiteral("Year"), QStringLiteral("Years"), chart));
    lblVimMonth->setText(QString::number(balance.months));
    lblVimMonthDesc->setText(
        Functions2::CountText(balance.months, QStringLiteral("Month"), QStringLiteral("Months"), chart));
    lblVimDay->setText(QString::number(balance.days));
    lblDayDesc->setText(Functions2::CountText(balance.days, QStringLiteral("Day"), QStringLiteral("Days"), chart));
  });
}

void frmKP4::SetFontsAndCaptions() {
  const PageStyle& style = Style();
  Functions2::SetSymbolFont(lblSymbol);
  for (QLabel* label : {lblPlanetHead, lblKPLagKun, lblKPBhavChal}) Functions2::SetHeadingFont(label, style);
  for (QLabel* label : lblSubLord) Functions2::SetNormalFont(label, style);
  for (QLabel* label : {lblRulWeek, lblAscSiLord, lblAscNakLord, lblAscSubLord, lblMoonSignLord, lblMoonNakLord,
                        lblMoonSubLord, lblVimbal, lblParsFort, lblYearDesc, lblVimMonthDesc, lblDayDesc}) {
    Functions2::SetNormalFont(label, style);
  }
  for (QLabel* label : {lblParsForVal, lblKPAyan}) Functions2::SetEnglishFont(label, style);
  Functions2::SetKundaliFont(*kunKPLagna, style);
  Functions2::SetKundaliFont(*kunKPBhav, style);

  clsPlanets& chart = Chart();
  // The order must match the rows given to the value labels in Layout: "DayLord" at 0 stands
  // beside lblRulWeek and "VimBalAtBirth" at 9 beside the balance. Raising kRows without adding a
  // key here would still compile and leave a null pointer for the last row.
  static const char* const kRowHeads[kRows] = {"DayLord",      "AscSignLord", "AscStarLord", "AscSubLord",
                                               "MoonSignLord", "MoonStarLord", "MoonSubLord", "ParsFortuna",
                                               "KPAyanam",     "VimBalAtBirth"};
  for (int row = 0; row < kRows; ++row) {
    lblSubLord[row]->setText(chart.GetHeadValue(1, kRowHeads[row], "Krishnamurthy").ToText());
  }
  SetCaptions({{lblPlanetHead, "RulPlanets"}, {lblKPLagKun, "LagKun"}, {lblKPBhavChal, "BhavChal"}});
}

// The table is drawn from separate shapes, not made with AddTable, so its band and its two grounds
// are coloured one by one, by their places in Shape2.
void frmKP4::SetColours() {
  const PageStyle& style = Style();
  SetHeadColors(style.Colors);
  Functions2::SetTableHeadTextColor(lblPlanetHead, style);
  Shape2[0]->SetFillColor(style.Colors.TableHeadCol);
  Shape2[1]->SetFillColor(style.Colors.TableBackCol);
  Shape2[2]->SetFillColor(style.Colors.TableBackCol);
}
