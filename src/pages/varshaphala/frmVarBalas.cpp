// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/varshaphala/frmVarBalas.h"

#include <QFrame>
#include <QLabel>

#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "pages/varshaphala/VarshaPageSupport.h"
#include "texts/PageTexts.h"

namespace {

// Builds a page of two strength tables and fills it within the constructor. Layout makes the
// frames, shapes and empty labels at fixed places and must come first, because the later steps
// write through the pointers it sets. The steps after it put in the name, fonts and captions,
// figures and colours. The strengths come from the year's shared calculator; this code only
// formats and places them. Rows of the upper table and columns of the lower one both stand for
// planet number minus one, an order that the name lists and the fill loops have to share.
constexpr int kLeft = 480;
constexpr int kWidth = 10440;
constexpr int kTitleHeight = 420;
constexpr int kBandHeight = 380;
// Row height of the upper table and of the three summary rows in the lower one; the twelve tests
// use the slightly tighter kTestStep.
constexpr int kRowStep = 330;
constexpr int kTestStep = 320;
constexpr int kPanchTop = 1800;
// Title, head band, seven rows and a margin: 420 + 380 + 2310 + 100 = 3210. Another planet row
// must be counted here or it falls outside the frame.
constexpr int kPanchHeight = kTitleHeight + kBandHeight + 7 * kRowStep + 100;
// Follows from the upper table's height, so the lower table moves down when the upper one grows:
// 1800 + 3210 + 300 = 5310.
constexpr int kDwaTop = kPanchTop + kPanchHeight + 300;
// Twelve test rows and three summary rows under the title and band: 420 + 380 + 3840 + 990 + 160 =
// 5790.
constexpr int kDwaHeight = kTitleHeight + kBandHeight + 12 * kTestStep + 3 * kRowStep + 160;
// Panchavargiya columns: name, five balas, total, rating.
constexpr std::array<int, 8> kPanchColumns = {120, 1700, 2850, 4000, 5150, 6450, 7850, 9150};
// Dwadashavargiya: the row heads, then eight planet columns.
constexpr int kVargaWidth = 2600;
// (10440 - 2600 - 120) / 8 = 965, which leaves a margin of 120 at the right edge of the frame.
constexpr int kPlanetWidth = (kWidth - kVargaWidth - 120) / 8;

using VarshaPage::Style;

// A column reaches to the start of the next one less a gap of 60, and the last one to the frame's
// edge. Column 0 gets 1700 - 120 - 60 = 1520 and column 7 gets 10440 - 9150 - 60 = 1230.
int PanchWidth(size_t c) { return (c + 1 < kPanchColumns.size() ? kPanchColumns[c + 1] : kWidth) - kPanchColumns[c] - 60; }

}  // namespace

// Fifteen significant digits hide the tail of binary rounding: 0.1 + 0.2 is written 0.3, not
// 0.30000000000000004. A whole value such as 7 has no decimal sign at all.
QString frmVarBalas::BalaText(double value) { return QString::number(value, 'g', 15); }

frmVarBalas::frmVarBalas(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmVarBalas"));
  setWindowTitle(QStringLiteral("Planet Balas"));
  // Runs outside the named steps, since every step below relies on the labels it creates.
  Layout();
  // The name comes from the natal chart, so it does not depend on the annual chart having been
  // cast.
  PageSteps::Run("frmVarBalas", "lblName", [this] { lblName->setText(VarshaPage::Natal().Person().Name()); });
  PageSteps::Run("frmVarBalas", "fonts and captions", [this] { SetFontsAndCaptions(); });
  PageSteps::Run("frmVarBalas", "Panchavargiya", [this] { FillPanchavargiya(); });
  PageSteps::Run("frmVarBalas", "Dwadashavargiya", [this] { FillDwadashavargiya(); });
  PageSteps::Run("frmVarBalas", "colours", [this] { SetColours(); });
}

void frmVarBalas::Layout() {
  // Makes a table's frame with its two background shapes and hands the shapes back through the
  // reference parameters. The body begins below the title, and the band covers the top of the
  // body, where the column heads stand.
  auto frame = [this](const char* name, int top, int height, const char* bodyName, const char* bandName,
                      PageShape*& body, PageShape*& band) {
    QFrame* f = AddFrame(QLatin1String(name), QRect(kLeft, top, kWidth, height));
    body = AddShape(QLatin1String(bodyName), PageSurface::ShapeKind::Rectangle,
                    QRect(0, kTitleHeight, kWidth, height - kTitleHeight), f);
    band = AddShape(QLatin1String(bandName), PageSurface::ShapeKind::Rectangle, QRect(0, kTitleHeight, kWidth, kBandHeight), f);
    // Grey borders and white fills are the starting state; the colour step later replaces the
    // fills with those of the style.
    for (PageShape* shape : {body, band}) {
      shape->SetBorderColor(0x808080);
      shape->SetFillColor(0xFFFFFF);
    }
    return f;
  };
  fmPanchBala = frame("fmPanchBala", kPanchTop, kPanchHeight, "Shape1", "Shape2", Shape1, Shape2);
  fmDwaBala = frame("fmDwaBala", kDwaTop, kDwaHeight, "Shape3", "Shape4", Shape3, Shape4);
  lblPanchHead = AddLabel(QStringLiteral("lblPanchHead"), QRect(0, 0, kWidth, kTitleHeight), QString(), fmPanchBala);
  lblDwaHead = AddLabel(QStringLiteral("lblDwaHead"), QRect(0, 0, kWidth, kTitleHeight), QString(), fmDwaBala);
  for (QLabel* title : {lblPanchHead, lblDwaHead}) title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  // Measured inside the frame, heads start at 460 and rows at 850, and both tables use the same
  // two values.
  const int headTop = kTitleHeight + 40;
  const int rowsTop = kTitleHeight + kBandHeight + 50;
  // This list, the two pointer lists and the column names below run in the order of kPanchColumns.
  // Changing the order of one alone would put labels under the wrong head or name.
  const char* headNames[] = {"lblPNameHead",   "lblKshetraHead", "lblUchchaHead",   "lblHaddaHead",
                             "lblDrekkanaHead", "lblNavamshHead", "lblStrengthHead", "lblRatingHead"};
  QLabel** heads[] = {&lblPNameHead,    &lblKshetraHead, &lblUchchaHead,   &lblHaddaHead,
                      &lblDrekkanaHead, &lblNavamshHead, &lblStrengthHead, &lblRatingHead};
  // Pointers to the member arrays let one loop create the labels and store each in its own member.
  std::array<QLabel*, 7>* columns[] = {&lblPPName,    &lblPKshetra, &lblPUchacha,  &lblPHadda,
                                       &lblPDrekkana, &lblPNavamsh, &lblPStrength, &lblPRating};
  const char* columnNames[] = {"lblPPName",    "lblPKshetra", "lblPUchacha",  "lblPHadda",
                               "lblPDrekkana", "lblPNavamsh", "lblPStrength", "lblPRating"};
  for (size_t c = 0; c < 8; ++c) {
    *heads[c] = AddLabel(QLatin1String(headNames[c]), QRect(kPanchColumns[c], headTop, PanchWidth(c), kBandHeight - 50),
                         QString(), fmPanchBala);
    // Object names carry the row index in brackets, for example lblPKshetra(0) for the Sun's row.
    for (int i = 0; i < 7; ++i) {
      (*columns[c])[static_cast<size_t>(i)] =
          AddLabel(QStringLiteral("%1(%2)").arg(QLatin1String(columnNames[c])).arg(i),
                   QRect(kPanchColumns[c], rowsTop + i * kRowStep, PanchWidth(c), kRowStep), QString(), fmPanchBala);
    }
  }

  lblVargaHead = AddLabel(QStringLiteral("lblVargaHead"), QRect(120, headTop, kVargaWidth - 180, kBandHeight - 50),
                          QString(), fmDwaBala);
  // In planet order, Sun to Rahu. The name stems follow no common pattern, so they are written out
  // and not put together from a planet name.
  const char* arrays[] = {"lbldSun", "lblMerc", "lblVen", "lblMar", "lblJup", "lblSat", "lblMoon", "lblRahu"};
  const char* summaries[][3] = {{"lblSunBen", "lblSunMale", "lblSunNet"}, {"lblMerBen", "lblMerMale", "lblMerNet"},
                                {"lblVenBen", "lblVenMale", "lblVenNet"}, {"lblMarBen", "lblMarMale", "lblMarNet"},
                                {"lblJupBen", "lblJupMale", "lblJupNet"}, {"lblSatBen", "lblSatMale", "lblSatNet"},
                                {"lblMoonBen", "lblMoonMale", "lblMoonNet"}, {"lblRahBen", "lblRahMale", "lblRahNet"}};
  // Set off from the tests by 60: 850 + 3840 + 60 = 4750. Three rows of 330 then end at 5740, just
  // inside the frame's 5790.
  const int summaryTop = rowsTop + 12 * kTestStep + 60;
  for (int r = 0; r < 12; ++r) {
    lbldVarga[static_cast<size_t>(r)] = AddLabel(QStringLiteral("lbldVarga(%1)").arg(r),
                                                 QRect(120, rowsTop + r * kTestStep, kVargaWidth - 180, kTestStep),
                                                 QString(), fmDwaBala);
  }
  // The heads of the summary rows share the left column with the varga names, at the same height
  // as the figures they belong to.
  auto summaryHead = [&](const char* name, int row) {
    return AddLabel(QLatin1String(name), QRect(120, summaryTop + row * kRowStep, kVargaWidth - 180, kRowStep), QString(),
                    fmDwaBala);
  };
  lblGood = summaryHead("lblGood", 0);
  lblBad = summaryHead("lblBad", 1);
  lblNet = summaryHead("lblNet", 2);
  for (size_t p = 0; p < 8; ++p) {
    // Column p belongs to planet p + 1. The last one starts at 2600 + 7 * 965 = 9355.
    const int left = kVargaWidth + static_cast<int>(p) * kPlanetWidth;
    lbldPName[p] = AddLabel(QStringLiteral("lbldPName(%1)").arg(p), QRect(left, headTop, kPlanetWidth - 40, kBandHeight - 50),
                            QString(), fmDwaBala);
    lbldPName[p]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (size_t r = 0; r < 12; ++r) {
      Tests[p][r] = AddLabel(QStringLiteral("%1(%2)").arg(QLatin1String(arrays[p])).arg(r),
                             QRect(left, rowsTop + static_cast<int>(r) * kTestStep, kPlanetWidth - 40, kTestStep), QString(),
                             fmDwaBala);
    }
    // The order has to match the three names in each row of summaries; the names ending in Male
    // belong to the malefic counts.
    std::array<QLabel*, 8>* rows[] = {&Benefic, &Malefic, &Net};
    for (int s = 0; s < 3; ++s) {
      (*rows[s])[p] = AddLabel(QLatin1String(summaries[p][s]), QRect(left, summaryTop + s * kRowStep, kPlanetWidth - 40, kRowStep),
                               QString(), fmDwaBala);
    }
    for (QLabel* label : Tests[p]) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (QLabel* label : {Benefic[p], Malefic[p], Net[p]}) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
}

void frmVarBalas::SetFontsAndCaptions() {
  const PageStyle& style = Style();
  // lblSymbol is not created in Layout; it comes from the base page.
  Functions2::SetSymbolFont(lblSymbol);
  for (QLabel* title : {lblPanchHead, lblDwaHead}) Functions2::SetHeadingFont(title, style);
  for (QLabel* head : {lblPNameHead, lblKshetraHead, lblUchchaHead, lblHaddaHead, lblDrekkanaHead, lblNavamshHead,
                       lblStrengthHead, lblRatingHead, lblVargaHead, lblGood, lblBad, lblNet}) {
    Functions2::SetSubHeadingFont(head, style);
  }
  for (QLabel* head : lbldPName) Functions2::SetSubHeadingFont(head, style);
  for (QLabel* head : lbldVarga) Functions2::SetSubHeadingFont(head, style);
  for (QLabel* label : lblPPName) Functions2::SetNormalFont(label, style);
  // The strength columns hold plain digits with a point, so they take the English font, while the
  // planet names above take the normal one for the page's language.
  for (const auto* column : {&lblPKshetra, &lblPUchacha, &lblPHadda, &lblPDrekkana, &lblPNavamsh, &lblPStrength, &lblPRating}) {
    for (QLabel* label : *column) Functions2::SetEnglishFont(label, style);
  }

  // Captions come from Texts, which falls back on the natal chart, so the tables keep their heads
  // when the year was not cast.
  clsPlanets& chart = VarshaPage::Texts();
  auto text = [&chart](const char* head, const char* category) { return chart.GetHeadValue(1, head, category).ToText(); };
  lblPanchHead->setText(text("PanchVargiyaBala", "Gen"));
  lblDwaHead->setText(text("DwadashvargiyaBala", "Gen"));
  lblPNameHead->setText(text("TPlanets", "Gen"));
  lblKshetraHead->setText(text("Kshetra", "Panchbala"));
  lblUchchaHead->setText(text("Uchacha", "Panchbala"));
  lblHaddaHead->setText(text("Hadda", "Panchbala"));
  lblNavamshHead->setText(text("Navamsh", "Panchbala"));
  lblStrengthHead->setText(text("Strength", "Gen"));
  lblRatingHead->setText(text("Rating", "Panchbala"));
  lblDrekkanaHead->setText(text("Drekkana", "Panchbala"));
  lblVargaHead->setText(text("Varga", "Gen"));
  // The first row's caption is found in category Gen, unlike the eleven that follow, and is
  // therefore set apart from the loop.
  lbldVarga[0]->setText(text("Rashi", "Gen"));
  const char* vargas[] = {"Hora",       "Drekkana",    "Padamsh",    "Panchamamsh", "Shashtamsh",    "Saptamsha",
                          "Ashtamamsha", "Navamamsha", "Dashamamsha", "Ekadashamsha", "Dwadashamamsha"};
  // The list starts with the second row, hence the shift by one: row 1 takes Hora and row 11 takes
  // Dwadashamamsha.
  for (size_t r = 1; r < 12; ++r) lbldVarga[r]->setText(text(vargas[r - 1], "Shodashvarga"));
  lblGood->setText(text("Benefic", "Gen"));
  lblBad->setText(text("Malefic", "Gen"));
  lblNet->setText(text("NetResult", "Gen"));
}

void frmVarBalas::FillPanchavargiya() {
  clsPlanets& annual = VarshaPage::Annual();
  clsVarsha& varsha = VarshaPage::Varsha();
  // The order is that of the bala numbers 1 to 5 passed to PanchBala, so balas[b - 1] is the
  // column for bala b. Reordering this list would show right figures under wrong heads.
  std::array<QLabel*, 7>* balas[] = {&lblPKshetra, &lblPUchacha, &lblPHadda, &lblPDrekkana, &lblPNavamsh};
  for (int i = 0; i < 7; ++i) {
    const auto k = static_cast<size_t>(i);
    const int planet = i + 1;
    lblPPName[k]->setText(annual.PlanetNameFull(planet));
    // A bala without a value is written as 0, so the cell is not left blank.
    for (int b = 1; b <= 5; ++b) (*balas[b - 1])[k]->setText(BalaText(varsha.PanchBala(b, planet).value_or(0)));
    // The total is asked from the calculator, not added up from the cells, and the rating is taken
    // from the same unrounded number.
    const double total = varsha.PanchBalaTotal(planet);
    lblPStrength[k]->setText(BalaText(total));
    lblPRating[k]->setText(QString::number(clsVarsha::PanchaBalaStrength(total)));
  }
}

void frmVarBalas::FillDwadashavargiya() {
  clsPlanets& annual = VarshaPage::Annual();
  clsVarsha& varsha = VarshaPage::Varsha();
  for (size_t p = 0; p < 8; ++p) {
    const int planet = static_cast<int>(p) + 1;
    lbldPName[p]->setText(annual.PlanetName(planet));
    // Tests and planets are numbered from 1 in the calculator and from 0 in the label arrays, so
    // Tests[0][11] shows test 12 of planet 1.
    for (size_t r = 0; r < 12; ++r) Tests[p][r]->setText(QString::number(varsha.DwaDashaBala(static_cast<int>(r) + 1, planet)));
    // The counts and the net result also come from the calculator, so they do not depend on what
    // the cells above contain.
    Benefic[p]->setText(QString::number(varsha.SumPosiDwaDashBala(planet)));
    Malefic[p]->setText(QString::number(varsha.SumNegiDwaDashBala(planet)));
    Net[p]->setText(QString::number(varsha.DwaDashScore(planet)));
  }
}

void frmVarBalas::SetColours() {
  const PageStyle& style = Style();
  // The page's own head is coloured through the base class; the lines below deal with the two
  // tables.
  SetHeadColors(style.Colors);
  for (QLabel* head : {lblPNameHead, lblKshetraHead, lblUchchaHead, lblHaddaHead, lblDrekkanaHead, lblStrengthHead,
                       lblRatingHead, lblVargaHead}) {
    Functions2::SetTableHeadTextColor(head, style);
  }
  for (QLabel* head : lbldPName) Functions2::SetTableHeadTextColor(head, style);
  // Bands and bodies take different fills, which sets the row of heads apart from the rows beneath
  // it.
  for (PageShape* band : {Shape2, Shape4}) band->SetFillColor(style.Colors.TableHeadCol);
  for (PageShape* body : {Shape1, Shape3}) body->SetFillColor(style.Colors.TableBackCol);
}
