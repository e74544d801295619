// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/varshaphala/frmVarFront.h"

#include <QFrame>
#include <QLabel>

#include "controls/Kundali.h"
#include "engine/Functions.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "pages/varshaphala/VarshaPageSupport.h"
#include "texts/PageTexts.h"

namespace {

// Builds the annual chart page and refills it in place when the year changes. Layout creates the
// controls, fonts and colours follow, and MakeVarsha then casts the year and hands over to
// ShowVarsha, which writes the results into the two charts, the Muntha line, the year-lord caption
// and the planet table. The chart data live outside the page, behind AppState::Current() and the
// VarshaPage accessors, so the page itself holds only widgets. ShowVarsha casts nothing and relies
// on a year having been cast before it runs.
constexpr int kLeft = 480;
constexpr int kWidth = 10440;
constexpr int kChartTitleTop = 1800;
constexpr int kChartTop = 2250;
constexpr int kChartWidth = 5000;
constexpr int kChartHeight = 4200;
// Each block's top is derived from the one above, so a change of chart height moves the rest: the
// Muntha line falls at 2250 + 4200 + 150 = 6600 and the table's frame at 7080.
constexpr int kMunthaTop = kChartTop + kChartHeight + 150;
constexpr int kTableTop = kMunthaTop + 480;
constexpr int kBandTop = 480;
constexpr int kBandHeight = 400;
// Counted from the top of the table's frame, not of the page: 480 + 400 + 60 = 940.
constexpr int kRowsTop = kBandTop + kBandHeight + 60;
constexpr int kRowStep = 360;
// Thirteen rows, the Lagna and bodies 1 to 12, give 940 + 13 * 360 + 60 = 5680. Another row needs
// this count, the row loops and the label arrays changed together.
constexpr int kTableHeight = kRowsTop + 13 * kRowStep + 60;
// Left edges of the eight columns in the table's frame: name, sign, degrees, nakshatra,
// its lord, pada, motion, dignity.
constexpr std::array<int, 8> kColumns = {120, 1100, 2350, 3550, 5500, 6980, 7640, 8900};

using VarshaPage::Style;

// A column runs to the next one's left edge less a gap of 80; the last has no neighbour and runs
// to the frame's width. Column 0 gets 1100 - 120 - 80 = 900 and column 7 gets 10440 - 8900 - 80 =
// 1460.
int ColumnWidth(size_t c) { return (c + 1 < kColumns.size() ? kColumns[c + 1] : kWidth) - kColumns[c] - 80; }

}  // namespace

// Layout comes first because the later steps dereference the labels, charts and shapes it creates.
// The MakeVarsha step drops the result, so a failed cast does not stop the name and colour steps
// after it.
frmVarFront::frmVarFront(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmVarFront"));
  setWindowTitle(QStringLiteral("Varsha Phala Chart"));
  Layout();
  PageSteps::Run("frmVarFront", "SetVarFrontCaptions", [this] { SetVarFrontCaptions(); });
  PageSteps::Run("frmVarFront", "SetVarFrontColours", [this] { SetVarFrontColours(); });
  PageSteps::Run("frmVarFront", "MakeVarsha", [this] { MakeVarsha(); });
  PageSteps::Run("frmVarFront", "lblName", [this] { lblName->setText(VarshaPage::Texts().Person().Name()); });
  PageSteps::Run("frmVarFront", "chart colours", [this] {
    // The colours and chart style in force again on the annual chart.
    Functions2::ApplyKundaliColors(*kunVarsha, Style().Kundali);
  });
}

void frmVarFront::Layout() {
  lblLagnaKunHead = AddLabel(QStringLiteral("lblLagnaKunHead"), QRect(kLeft, kChartTitleTop, kChartWidth, 420),
                             QStringLiteral("Varsha Phala Kundli"));
  // The birth chart and its title are set back from the right edge: 480 + 10440 - 5000 = 5920,
  // which leaves 440 between the two charts.
  lblBirthKun = AddLabel(QStringLiteral("lblBirthKun"), QRect(kLeft + kWidth - kChartWidth, kChartTitleTop, kChartWidth, 420),
                         QStringLiteral("Birth Lagna Chart"));
  for (QLabel* title : {lblLagnaKunHead, lblBirthKun}) title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  kunVarsha = AddChart(QStringLiteral("kunVarsha"), QRect(kLeft, kChartTop, kChartWidth, kChartHeight));
  kunBirth = AddChart(QStringLiteral("kunBirth"), QRect(kLeft + kWidth - kChartWidth, kChartTop, kChartWidth, kChartHeight));

  // The captions given on this line last only until ShowMuntha and ShowVarsheshwar replace them
  // with texts looked up through the annual chart.
  lblMuntha = AddLabel(QStringLiteral("lblMuntha"), QRect(kLeft, kMunthaTop, 2340, 360), QStringLiteral("Muntha is in Sign: "));
  lblMunSignVal = AddLabel(QStringLiteral("lblMunSignVal"), QRect(kLeft + 2360, kMunthaTop + 40, 480, 320));
  lblMunthaHouse = AddLabel(QStringLiteral("lblMunthaHouse"), QRect(kLeft + 3000, kMunthaTop, 2340, 360),
                            QStringLiteral("Muntha is in house: "));
  lblMunHouseVal = AddLabel(QStringLiteral("lblMunHouseVal"), QRect(kLeft + 5360, kMunthaTop + 40, 480, 320));
  lblVarsheshWar = AddLabel(QStringLiteral("lblVarsheshWar"), QRect(kLeft + 6000, kMunthaTop, kWidth - 6000, 360),
                            QStringLiteral("Varsheshwar:"));
  // The year and the return moment are right-aligned to one edge, 8400 + 1900 = 7300 + 3000 =
  // 10300. The moment starts where the year's box ends, at 840 + 375 = 1215.
  lblNowYear = AddLabel(QStringLiteral("lblNowYear"), QRect(8400, 840, 1900, 375));
  lblNowYear->setAlignment(Qt::AlignRight | Qt::AlignTop);
  lblNowYear->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
  lblReturnMoment = AddLabel(QStringLiteral("lblReturnMoment"), QRect(7300, 1215, 3000, 330));
  lblReturnMoment->setAlignment(Qt::AlignRight | Qt::AlignTop);

  frmPlanetPos = AddFrame(QStringLiteral("frmPlanetPos"), QRect(kLeft, kTableTop, kWidth, kTableHeight));
  // Shape1 spans the heading band and the rows, Shape2 only the band; they share a top edge and
  // are filled separately in SetVarFrontColours.
  Shape1 = AddShape(QStringLiteral("Shape1"), PageSurface::ShapeKind::Rectangle,
                    QRect(0, kBandTop, kWidth, kTableHeight - kBandTop), frmPlanetPos);
  Shape2 = AddShape(QStringLiteral("Shape2"), PageSurface::ShapeKind::Rectangle, QRect(0, kBandTop, kWidth, kBandHeight),
                    frmPlanetPos);
  for (PageShape* shape : {Shape1, Shape2}) {
    shape->SetBorderColor(0x808080);
    shape->SetFillColor(0xFFFFFF);
  }
  // Starts at 1 because a rule stands before each column except the first, seven for eight
  // columns. Each lies inside the gap of 80: column 0 ends at 1020, the rule is at 1040 and column
  // 1 starts at 1100.
  for (size_t c = 1; c < kColumns.size(); ++c) {
    const int x = kColumns[c] - 60;
    Line7[c - 1] = AddLine(QStringLiteral("Line7(%1)").arg(c - 1), QPoint(x, kBandTop), QPoint(x, kTableHeight), frmPlanetPos);
    Line7[c - 1]->SetBorderColor(0x808080);
  }
  lblPlanetHead = AddLabel(QStringLiteral("lblPlanetHead"), QRect(0, 0, kWidth, 420),
                           QStringLiteral("Planetary Positions at Birth Time"), frmPlanetPos);
  lblPlanetHead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  const char* headNames[] = {"lblPNameHead", "lblPRashiHead", "lblPDegHead", "lblPNakHead",
                             "lblPNakLHead", "lblPadaHead",   "lblDirHead",  "lblPStateHead"};
  const char* headTexts[] = {"Planet", "Rashi", "Degree", "Nakshatra", "Nak Lord", "Pad", "Dir", "Exalted"};
  // Addresses of the members, so that the loop can store each new label in its own field. Names,
  // texts and fields are matched to kColumns by position, so a reorder in one must be made in all
  // four.
  QLabel** heads[] = {&lblPNameHead, &lblPRashiHead, &lblPDegHead, &lblPNakHead,
                      &lblPNakLHead, &lblPadaHead,   &lblDirHead,  &lblPStateHead};
  for (size_t c = 0; c < 8; ++c) {
    *heads[c] = AddLabel(QLatin1String(headNames[c]), QRect(kColumns[c], kBandTop + 50, ColumnWidth(c), kBandHeight - 60),
                         QLatin1String(headTexts[c]), frmPlanetPos);
  }
  std::array<QLabel*, 13>* columns[] = {&lblPName, &lblPRashi, &lblDegrees, &lblNaksh,
                                        &lblNakL,  &lblPada,   &lblDir,     &lblState};
  const char* columnNames[] = {"lblPName", "lblPRashi", "lblDegrees", "lblNaksh", "lblNakL", "lblPada", "lblDir", "lblState"};
  for (size_t c = 0; c < 8; ++c) {
    // The row index also picks the body in FillVarshaPlanetTable. Row 4 starts at 940 + 4 * 360 =
    // 2380 and holds body 4.
    for (int i = 0; i < 13; ++i) {
      (*columns[c])[static_cast<size_t>(i)] =
          AddLabel(QStringLiteral("%1(%2)").arg(QLatin1String(columnNames[c])).arg(i),
                   QRect(kColumns[c], kRowsTop + i * kRowStep, ColumnWidth(c), kRowStep), QString(), frmPlanetPos);
    }
  }
}

// Copies the pointers in column order when called, so it is of use only after Layout has set them.
std::array<QLabel*, 8> frmVarFront::ColumnHeads() const {
  return {lblPNameHead, lblPRashiHead, lblPDegHead, lblPNakHead, lblPNakLHead, lblPadaHead, lblDirHead, lblPStateHead};
}

// Fonts go on the yearly labels while they are still empty. Clearing a label removes its text and
// not its font, so a change of year needs no second pass here.
void frmVarFront::SetVarFrontCaptions() {
  const PageStyle& style = Style();
  Functions2::SetSymbolFont(lblSymbol);
  Functions2::SetKundaliFont(*kunVarsha, style);
  Functions2::SetKundaliFont(*kunBirth, style);
  for (QLabel* label : {lblLagnaKunHead, lblPlanetHead, lblBirthKun}) Functions2::SetHeadingFont(label, style);
  for (QLabel* label : lblPName) Functions2::SetSubHeadingFont(label, style);
  for (QLabel* label : ColumnHeads()) Functions2::SetSubHeadingFont(label, style);
  for (QLabel* label : {lblMuntha, lblMunthaHouse, lblVarsheshWar}) Functions2::SetSubHeadingFont(label, style);
  for (const auto* column : {&lblPRashi, &lblNaksh, &lblNakL, &lblDir, &lblState}) {
    for (QLabel* label : *column) Functions2::SetNormalFont(label, style);
  }
  // Degrees and pada hold figures and take the English font, unlike the columns of words.
  for (const auto* column : {&lblDegrees, &lblPada}) {
    for (QLabel* label : *column) Functions2::SetEnglishFont(label, style);
  }
  for (QLabel* label : {lblMunSignVal, lblMunHouseVal, lblReturnMoment}) Functions2::SetEnglishFont(label, style);

  // Headings come from Texts() and not from the annual chart, as this step runs before the
  // constructor casts the year. Each is found by its key and category together.
  clsPlanets& chart = VarshaPage::Texts();
  const struct {
    QLabel* label;
    const char* head;
    const char* category;
  } captions[] = {
      {lblLagnaKunHead, "VarshaKundli", "Varsha"}, {lblPlanetHead, "PlPosTable", "Varsha"},
      {lblPNameHead, "TPlanets", "Gen"},           {lblPRashiHead, "Rashi", "Gen"},
      {lblPDegHead, "Degrees", "Gen"},             {lblPNakHead, "Nak", "Gen"},
      {lblPNakLHead, "Nakl", "Kundlis"},           {lblPadaHead, "Pada", "Kundlis"},
      {lblDirHead, "Direction", "Kundlis"},        {lblPStateHead, "State", "Gen"},
      {lblBirthKun, "BirthChart", "Gen"},
  };
  for (const auto& c : captions) c.label->setText(chart.GetHeadValue(1, c.head, c.category).ToText());
}

void frmVarFront::SetVarFrontColours() {
  const PageStyle& style = Style();
  SetHeadColors(style.Colors);
  Shape2->SetFillColor(style.Colors.TableHeadCol);
  Shape1->SetFillColor(style.Colors.TableBackCol);
  for (QLabel* head : ColumnHeads()) Functions2::SetTableHeadTextColor(head, style);
}

// Clears the page before looking at the result, so the charts and the table are emptied whether or
// not the cast succeeded. The return value tells the caller whether a year is on show.
bool frmVarFront::MakeVarsha() {
  const bool cast = AppState::Current().CastVarsha();
  ClearYear();
  // A year that could not be cast shows nothing of a chart; the cast has said why.
  if (!cast) return false;
  ShowVarsha();
  return true;
}

// Public, and so callable without MakeVarsha, which is why it clears for itself before filling
// from the current cast.
void frmVarFront::ShowVarsha() {
  ClearYear();
  PageSteps::Run("frmVarFront", "KundTextPutter", [this] { KundTextPutter(); });
  PageSteps::Run("frmVarFront", "ShowMuntha", [this] { ShowMuntha(); });
  PageSteps::Run("frmVarFront", "ShowVarsheshwar", [this] { ShowVarsheshwar(); });
  PageSteps::Run("frmVarFront", "FillVarshaPlanetTable", [this] { FillVarshaPlanetTable(); });
  // Taken from the annual chart's person, not the natal one, so it follows the chosen year.
  PageSteps::Run("frmVarFront", "lblNowYear", [this] {
    lblNowYear->setText(QString::number(VarshaPage::Annual().Person().GetBirthDate().Year()));
  });
  PageSteps::Run("frmVarFront", "lblReturnMoment", [this] { lblReturnMoment->setText(ReturnMomentText()); });
}

QString frmVarFront::ReturnMomentText() {
  clsPlanets& annual = VarshaPage::Annual();
  // Takes the moment with no test for a missing one, so a cast year is a precondition.
  const ChartMoment& at = annual.ZoneTime().value();
  SymbolCache& symbols = AppState::Current().Symbols;
  const QString colon = Functions2::GetSymbol(1, annual, symbols);
  const QString slash = Functions2::GetSymbol(3, annual, symbols);
  // Pads to two digits: 7 becomes "07" and 22 stays "22". The year is written unpadded.
  const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  return two(at.day) + slash + two(at.month) + slash + QString::number(at.year) + u' ' + two(at.hour) + colon +
         two(at.minutes) + colon + two(at.seconds);
}

// What the year before showed goes, so that a year that cannot be cast shows blanks.
void frmVarFront::ClearYear() {
  kunVarsha->Clear();
  kunBirth->Clear();
  for (QLabel* label : {lblMunSignVal, lblMunHouseVal, lblNowYear, lblReturnMoment}) label->clear();
  for (const auto* column : {&lblPName, &lblPRashi, &lblDegrees, &lblNaksh, &lblNakL, &lblPada, &lblDir, &lblState}) {
    for (QLabel* label : *column) label->clear();
  }
}

// Both charts are emptied and given the style in force, then numbered from their Lagna's sign, and
// only then filled by sign.
void frmVarFront::KundTextPutter() {
  AppState& state = AppState::Current();
  clsPlanets& annual = VarshaPage::Annual();
  clsPlanets& natal = VarshaPage::Natal();
  const int style = state.Style().Kundali.ChartStyle;
  for (Kundali* chart : {kunVarsha, kunBirth}) {
    chart->Clear();
    chart->setChartStyle(style);
  }
  // The annual Lagna is dereferenced untested, so it must have been cast. The natal sign falls
  // back to 0 when there is none.
  kunVarsha->setHouseNumber(static_cast<qint16>(Functions::SignOfLongitude(*state.VarshaLagnaLongi)));
  kunBirth->setHouseNumber(natal.PrediVarga(0, 1).value_or(0));
  kunVarsha->PlanetPlace(annual.Sign(0), annual.PlanetName(0));
  kunBirth->PlanetPlace(natal.Sign(0), natal.PlanetName(0));
  for (int i = 1; i <= 12; ++i) {
    // A body with no annual longitude is left out of the annual chart. The Lagna has a field of
    // its own and was placed above, so the loop starts at 1.
    if (const std::optional<double>& longitude = state.VarshaLongi[static_cast<size_t>(i)]) {
      kunVarsha->PlanetPlace(Functions::SignOfLongitude(*longitude), annual.PlanetName(i));
    }
    kunBirth->PlanetPlace(natal.PrediVarga(i, 1).value_or(0), natal.PlanetName(i));
  }
  // The Muntha belongs to the year, so it goes into the annual chart alone.
  kunVarsha->PlanetPlace(VarshaPage::Varsha().MunthaSign(), Functions2::GenText(QStringLiteral("Muntha"), annual));
}

void frmVarFront::ShowMuntha() {
  clsPlanets& annual = VarshaPage::Annual();
  SymbolCache& symbols = AppState::Current().Symbols;
  const int muntha = VarshaPage::Varsha().MunthaSign();
  lblMuntha->setText(annual.GetHeadValue(1, "Muntha", "Varsha").ToText() + Functions2::GetSymbol(1, annual, symbols));
  lblMunSignVal->setText(QString::number(muntha));
  lblMunthaHouse->setText(Functions2::GenText(QStringLiteral("MunthaHouse"), annual) +
                          Functions2::GetSymbol(1, annual, symbols));
  lblMunHouseVal->setText(QString::number(VarshaPage::Varsha().MunthaHouse()));
}

// Static, with the lord passed in as a body number, so the caption can be built without a page.
// The chart supplies the heading, the colon and the name.
QString frmVarFront::VarsheshwarText(clsPlanets& chart, int lord) {
  QString text = Functions2::GenText(QStringLiteral("Varsheshwar"), chart) +
                 Functions2::GetSymbol(1, chart, AppState::Current().Symbols);
  // A year with no lord names none; the Lagna is no year lord.
  if (lord != 0) text += u' ' + chart.PlanetNameFull(lord);
  return text;
}

void frmVarFront::ShowVarsheshwar() {
  lblVarsheshWar->setText(VarsheshwarText(VarshaPage::Annual(), VarshaPage::Varsha().Varsheswara()));
}

void frmVarFront::FillVarshaPlanetTable() {
  clsPlanets& annual = VarshaPage::Annual();
  for (int i = 0; i <= 12; ++i) {
    const auto k = static_cast<size_t>(i);
    PageSteps::Run("frmVarFront", "planet row", [&] {
      const double longitude = annual.LysPlnt(i);
      lblPName[k]->setText(annual.PlanetName(i));
      // One longitude feeds two cells: the sign here and the degrees in the next.
      lblPRashi[k]->setText(annual.ConvertToDegNoVal(longitude));
      lblDegrees[k]->setText(annual.ConvertValNoDeg(longitude));
      lblNaksh[k]->setText(annual.NakNamePlanet(i));
      lblNakL[k]->setText(annual.NakLordName(annual.NakOf(i)));
      // With no pada the cell is left blank instead of showing 0.
      const std::optional<int> pada = annual.NakPadaPlanet(i);
      lblPada[k]->setText(pada ? QString::number(*pada) : QString());
      // Row 0 is the Lagna, which has no motion, so its cell keeps the blank from ClearYear.
      if (i >= 1) lblDir[k]->setText(annual.Direction(i));
      lblState[k]->setText(annual.ExaltClass(i));
    });
  }
}
