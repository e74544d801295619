// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/varshaphala/frmVarshaDasha.h"

#include <QFrame>
#include <QLabel>
#include <stdexcept>
#include <vector>

#include "dashas/DashaCommon.h"
#include "engine/Functions.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "pages/varshaphala/VarshaPageSupport.h"
#include "texts/PageTexts.h"
#include "varshaphala/VarshaDashas.h"

namespace {

constexpr int kLeft = 480;
constexpr int kWidth = 10440;
constexpr int kTitleHeight = 420;
constexpr int kBandHeight = 380;
// The step is also the height of a cell label, so rows touch without overlapping.
constexpr int kRowStep = 330;
constexpr int kGap = 300;

// Columns: name, lord (Yogini only), days, the "Days" word, From, To, dignity.
struct Columns {
  // Values are left edges in twips within the frame. A column ends where the next one begins, or
  // at kWidth for the last, and -1 marks a column the table does not have.
  int name, lord, days, word, from, to, dignity;
};
constexpr Columns kPlanetColumns{120, -1, 2200, 3000, 4200, 6200, 8200};
constexpr Columns kYoginiColumns{120, 2000, 3700, 4500, 5700, 7900, -1};

// Title, head band, rows and 100 twips of foot: 8 rows give 420 + 380 + 2640 + 100 = 3540, and 9
// rows give 3870.
int FrameHeight(int rows) { return kTitleHeight + kBandHeight + rows * kRowStep + 100; }

using VarshaPage::Style;

QString DaysText(int days) { return QString::number(days); }

}  // namespace

// Both words are loaded by SetFontsAndTitles, so they are empty until that step has run. A count
// of 0 takes the many-days word.
QString frmVarshaDasha::DaysWord(int days) const { return days == 1 ? dayWord_ : daysWord_; }

// Shared by the three tables, so a row's count, word and dates come from one Period and cannot
// drift apart. The caller picks the labels, including the mirrored index of the word.
void frmVarshaDasha::ShowPeriod(const VarshaDashas::Period& period, QLabel* days, QLabel* word, QLabel* from,
                                QLabel* to) const {
  days->setText(DaysText(period.days));
  word->setText(DaysWord(period.days));
  from->setText(Dashas::DateText(period.from));
  to->setText(Dashas::DateText(period.to));
}

// The order matters: Layout makes the labels, and the fonts and titles step also loads the day
// words that the three fill steps use through ShowPeriod. The colours step replaces the plain
// fills that Layout gives the shapes.
frmVarshaDasha::frmVarshaDasha(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmVarshaDasha"));
  setWindowTitle(QStringLiteral("Varshaphala Dashas"));
  Layout();
  PageSteps::Run("frmVarshaDasha", "fonts and titles", [this] { SetFontsAndTitles(); });
  PageSteps::Run("frmVarshaDasha", "lblName", [this] { lblName->setText(VarshaPage::Natal().Person().Name()); });
  PageSteps::Run("frmVarshaDasha", "Patyayini", [this] { FillPatyayini(); });
  PageSteps::Run("frmVarshaDasha", "Mudda Yogini", [this] { FillYogini(); });
  PageSteps::Run("frmVarshaDasha", "Mudda Vimshottari", [this] { FillVimshottari(); });
  PageSteps::Run("frmVarshaDasha", "colours", [this] { SetColours(); });
}

void frmVarshaDasha::Layout() {
  int top = 1800;
  // The entries hold the addresses of the page's own members, so one loop can build the three
  // frames and store the results where the other methods look for them.
  struct Table {
    QFrame** frame;
    const char* frameName;
    QLabel** title;
    const char* titleName;
    PageShape** band;
    const char* bandName;
    PageShape** body;
    const char* bodyName;
    int rows;
  };
  // The last value is the row count, which sets the frame's height. It must agree with the row
  // loops further down: 8, 8 and 9.
  const Table tables[] = {
      {&fmPatyayni, "fmPatyayni", &lblPatHead, "lblPatHead", &Shape2, "Shape2", &Shape1, "Shape1", 8},
      {&fmYogini, "fmYogini", &lblYogHead, "lblYogHead", &Shape4, "Shape4", &Shape3, "Shape3", 8},
      {&fmVimshottari, "fmVimshottari", &lblVimHead, "lblVimHead", &Shape7, "Shape7", &Shape6, "Shape6", 9},
  };
  for (const Table& t : tables) {
    const int height = FrameHeight(t.rows);
    QFrame* frame = AddFrame(QLatin1String(t.frameName), QRect(kLeft, top, kWidth, height));
    *t.frame = frame;
    *t.body = AddShape(QLatin1String(t.bodyName), PageSurface::ShapeKind::Rectangle,
                       QRect(0, kTitleHeight, kWidth, height - kTitleHeight), frame);
    *t.band = AddShape(QLatin1String(t.bandName), PageSurface::ShapeKind::Rectangle,
                       QRect(0, kTitleHeight, kWidth, kBandHeight), frame);
    // The white fill is a starting value that SetColours replaces from the page style, while the
    // grey border is set just here.
    for (PageShape* shape : {*t.body, *t.band}) {
      shape->SetBorderColor(0x808080);
      shape->SetFillColor(0xFFFFFF);
    }
    *t.title = AddLabel(QLatin1String(t.titleName), QRect(0, 0, kWidth, kTitleHeight), QString(), frame);
    (*t.title)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Tables are stacked by their own heights: the first starts at 1800, the second at 1800 + 3540
    // + 300 = 5640 and the third at 9480, ending at 13350.
    top += height + kGap;
  }

  // From here positions are measured inside a frame, not on the page, so the same two heights
  // serve the three tables. Rows start at 420 + 380 + 50 = 850, and the ninth ends at 850 + 9 *
  // 330 = 3820 in a frame 3870 high.
  constexpr int headTop = kTitleHeight + 40;
  constexpr int rowsTop = kTitleHeight + kBandHeight + 50;
  // The 60 twips taken off the width keep neighbouring columns apart: the name head runs from 120
  // to 2140, before the days column at 2200.
  auto head = [this](const char* name, QFrame* frame, int left, int right) {
    return AddLabel(QLatin1String(name), QRect(left, headTop, right - left - 60, kBandHeight - 50), QString(), frame);
  };
  // The index goes into the object name while the row sets the height on the page. They are
  // separate because a day word has a mirrored index: lblPatDuration(15) stands in row 0.
  auto cell = [this](const char* name, int index, int row, QFrame* frame, int left, int right) {
    return AddLabel(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index),
                    QRect(left, rowsTop + row * kRowStep, right - left - 60, kRowStep), QString(), frame);
  };
  const Columns& p = kPlanetColumns;
  const Columns& y = kYoginiColumns;
  lblPatPnameHead = head("lblPatPnameHead", fmPatyayni, p.name, p.days);
  // The head spans the days column and the word column together, from p.days to p.from, as neither
  // has a head of its own.
  lblPatDurHead = head("lblPatDurHead", fmPatyayni, p.days, p.from);
  lblPatFromHead = head("lblPatFromHead", fmPatyayni, p.from, p.to);
  lblPatToHead = head("lblPatToHead", fmPatyayni, p.to, p.dignity);
  lblPatDigHead = head("lblPatDigHead", fmPatyayni, p.dignity, kWidth);
  lblYogDashaHead = head("lblYogDashaHead", fmYogini, y.name, y.lord);
  lblYogLordHead = head("lblYogLordHead", fmYogini, y.lord, y.days);
  lblYogDuraHead = head("lblYogDuraHead", fmYogini, y.days, y.from);
  lblYogFromHead = head("lblYogFromHead", fmYogini, y.from, y.to);
  lblYogToHead = head("lblYogToHead", fmYogini, y.to, kWidth);
  lblVimPlHead = head("lblVimPlHead", fmVimshottari, p.name, p.days);
  lblVimDurHead = head("lblVimDurHead", fmVimshottari, p.days, p.from);
  lblVimFromHead = head("lblVimFromHead", fmVimshottari, p.from, p.to);
  lblVimToHead = head("lblVimToHead", fmVimshottari, p.to, p.dignity);
  lblVimPLDigHead = head("lblVimPLDigHead", fmVimshottari, p.dignity, kWidth);

  // The Patyayini and Yogini tables both have eight rows, so one loop builds them. The frames must
  // already exist, as the cells are made inside them.
  for (int i = 0; i < 8; ++i) {
    const auto k = static_cast<size_t>(i);
    lblPatPName[k] = cell("lblPatPName", i, i, fmPatyayni, p.name, p.days);
    lblPatDuration[k] = cell("lblPatDuration", i, i, fmPatyayni, p.days, p.word);
    // Words fill the upper half of the array backwards: row 0 uses index 15 and row 7 index 8.
    // Indices 0 to 7 are left for the day counts.
    lblPatDuration[15 - k] = cell("lblPatDuration", 15 - i, i, fmPatyayni, p.word, p.from);
    lblPatFrom[k] = cell("lblPatFrom", i, i, fmPatyayni, p.from, p.to);
    lblPatTo[k] = cell("lblPatTo", i, i, fmPatyayni, p.to, p.dignity);
    lblPatDig[k] = cell("lblPatDig", i, i, fmPatyayni, p.dignity, kWidth);
    lblYogDasha[k] = cell("lblYogDasha", i, i, fmYogini, y.name, y.lord);
    lblPYogPName[k] = cell("lblPYogPName", i, i, fmYogini, y.lord, y.days);
    lblYogDuration[k] = cell("lblYogDuration", i, i, fmYogini, y.days, y.word);
    lblYogDuration[15 - k] = cell("lblYogDuration", 15 - i, i, fmYogini, y.word, y.from);
    lblYogFrom[k] = cell("lblYogFrom", i, i, fmYogini, y.from, y.to);
    lblYogTo[k] = cell("lblYogTo", i, i, fmYogini, y.to, kWidth);
  }
  // Nine rows here, so the word of row i is at 17 - i: row 0 uses index 17 and row 8 index 9, just
  // above the last count at 8.
  for (int i = 0; i < 9; ++i) {
    const auto k = static_cast<size_t>(i);
    lblVimDasha[k] = cell("lblVimDasha", i, i, fmVimshottari, p.name, p.days);
    lblVimDur[k] = cell("lblVimDur", i, i, fmVimshottari, p.days, p.word);
    lblVimDur[17 - k] = cell("lblVimDur", 17 - i, i, fmVimshottari, p.word, p.from);
    lblVimFrom[k] = cell("lblVimFrom", i, i, fmVimshottari, p.from, p.to);
    lblVimTo[k] = cell("lblVimTo", i, i, fmVimshottari, p.to, p.dignity);
    lblVimDig[k] = cell("lblVimDig", i, i, fmVimshottari, p.dignity, kWidth);
  }
  // Whole days stand right against their word.
  for (int i = 0; i < 8; ++i) {
    // The lower half of the arrays, which holds the counts, is aligned right. The words from index
    // 8 on keep the alignment they were made with.
    lblPatDuration[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblYogDuration[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignTop);
  }
  for (int i = 0; i < 9; ++i) lblVimDur[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

// Must run after Layout, whose labels it styles, and before the fill steps, which need the two
// words it stores.
void frmVarshaDasha::SetFontsAndTitles() {
  const PageStyle& style = Style();
  Functions2::SetSymbolFont(lblSymbol);
  for (QLabel* title : {lblPatHead, lblYogHead, lblVimHead}) Functions2::SetHeadingFont(title, style);
  for (QLabel* head : {lblPatPnameHead, lblPatDurHead, lblPatFromHead, lblPatToHead, lblPatDigHead, lblYogDashaHead,
                       lblYogLordHead, lblYogDuraHead, lblYogFromHead, lblYogToHead, lblVimPlHead, lblVimDurHead,
                       lblVimFromHead, lblVimToHead, lblVimPLDigHead}) {
    Functions2::SetSubHeadingFont(head, style);
  }
  // Arrays of eight and of nine labels are different types, and a braced list in a range loop
  // needs one type. That is why the Vimshottari columns have loops of their own.
  for (const auto* column : {&lblPatPName, &lblPatDig, &lblYogDasha, &lblPYogPName}) {
    for (QLabel* label : *column) Functions2::SetNormalFont(label, style);
  }
  for (const auto* column : {&lblVimDasha, &lblVimDig}) {
    for (QLabel* label : *column) Functions2::SetNormalFont(label, style);
  }
  // Date columns take the English font, while the names and dignities above take the normal font
  // of the page style.
  for (const auto* column : {&lblPatFrom, &lblPatTo, &lblYogFrom, &lblYogTo}) {
    for (QLabel* label : *column) Functions2::SetEnglishFont(label, style);
  }
  for (const auto* column : {&lblVimFrom, &lblVimTo}) {
    for (QLabel* label : *column) Functions2::SetEnglishFont(label, style);
  }
  // Counts below index 8 end with the English font and words from 8 on with the normal one,
  // because the second call comes later for the upper half. Swap the two calls and the words would
  // be left in the English font.
  for (size_t i = 0; i < 16; ++i) {
    Functions2::SetEnglishFont(lblPatDuration[i], style);
    Functions2::SetEnglishFont(lblYogDuration[i], style);
    if (i >= 8) {
      Functions2::SetNormalFont(lblPatDuration[i], style);
      Functions2::SetNormalFont(lblYogDuration[i], style);
    }
  }
  // The split falls at 9 here, as the first nine labels hold counts and the other nine hold words.
  for (size_t i = 0; i < 18; ++i) {
    if (i < 9) {
      Functions2::SetEnglishFont(lblVimDur[i], style);
    } else {
      Functions2::SetNormalFont(lblVimDur[i], style);
    }
  }

  clsPlanets& chart = VarshaPage::Texts();
  // The lambda holds a reference to chart, so it may be used just within this method.
  auto text = [&chart](const char* head, const char* category) { return chart.GetHeadValue(1, head, category).ToText(); };
  lblPatHead->setText(text("Patyayini", "Gen"));
  lblYogHead->setText(text("MuddaYogini", "Gen"));
  lblVimHead->setText(text("MuddaVimshottari", "Gen"));
  const QString planet = text("TPlanets", "Gen");
  for (QLabel* head : {lblPatPnameHead, lblYogLordHead, lblVimPlHead}) head->setText(planet);
  lblYogDashaHead->setText(text("Dasha", "Gen"));
  const QString span = text("Span", "YogText");
  for (QLabel* head : {lblPatDurHead, lblYogDuraHead, lblVimDurHead}) head->setText(span);
  const QString from = text("From", "Varsha");
  for (QLabel* head : {lblPatFromHead, lblYogFromHead, lblVimFromHead}) head->setText(from);
  // Each row's word follows its own count ("1 Day"); the two words are read once for all rows.
  dayWord_ = text("Day", "Gen");
  daysWord_ = text("Days", "Gen");
  const QString to = text("To", "Varsha");
  for (QLabel* head : {lblPatToHead, lblYogToHead, lblVimToHead}) head->setText(to);
  // Two heads share this text, as the Yogini table has no dignity column.
  const QString state = text("State", "Gen");
  for (QLabel* head : {lblPatDigHead, lblVimPLDigHead}) head->setText(state);
}

namespace {

// Every table runs through the year the calculator lays its periods in.
std::vector<VarshaDashas::Period> Periods(const std::vector<int>& days) {
  std::vector<VarshaDashas::Period> periods = VarshaPage::Varsha().YearPeriods(days);
  // Callers index the result by row, so a list of another length would be read past its end or
  // leave rows out of step. Throwing here stops the fill before its first label is written.
  if (periods.size() != days.size()) throw std::runtime_error("the annual chart is not cast");
  return periods;
}

}  // namespace

// The eight day counts are gathered before a label is written, because YearPeriods lays out the
// whole list at once. Row r reads its count and its planet with the same r, which keeps them
// paired.
void frmVarshaDasha::FillPatyayini() {
  clsPlanets& annual = VarshaPage::Annual();
  clsVarsha& varsha = VarshaPage::Varsha();
  std::vector<int> days;
  for (int r = 0; r < 8; ++r) days.push_back(VarshaDashas::WholeDays(varsha.PatPatyamsh(r)));
  const std::vector<VarshaDashas::Period> periods = Periods(days);
  for (int r = 0; r < 8; ++r) {
    const auto k = static_cast<size_t>(r);
    // The row number is a place in the Patyayini order, not a planet number, so the name and the
    // dignity must go through PatPlanet.
    const int planet = varsha.PatPlanet(r);
    lblPatPName[k]->setText(annual.PlanetNameFull(planet));
    ShowPeriod(periods[k], lblPatDuration[k], lblPatDuration[15 - k], lblPatFrom[k], lblPatTo[k]);
    lblPatDig[k]->setText(annual.ExaltClass(planet));
  }
}

void frmVarshaDasha::FillYogini() {
  clsPlanets& annual = VarshaPage::Annual();
  // The order starts from the natal nakshatra and the year offset held in the application state,
  // although the names below are read through the annual chart.
  const std::array<int, 8> order =
      VarshaDashas::YoginiOrder(VarshaDashas::YoginiStart(VarshaPage::Natal().Nakshatra(), AppState::Current().VarshaYearOffset));
  std::vector<int> days;
  // The days are collected in the turned order, so periods[r] belongs to order[r]. Looping over 0
  // to 7 here instead would give rows the lengths of other dashas.
  for (int k : order) days.push_back(VarshaDashas::YoginiDays(k));
  const std::vector<VarshaDashas::Period> periods = Periods(days);
  for (size_t r = 0; r < 8; ++r) {
    lblYogDasha[r]->setText(annual.YogiCycleName(order[r]));
    lblPYogPName[r]->setText(annual.YogiCycleLordName(order[r]));
    ShowPeriod(periods[r], lblYogDuration[r], lblYogDuration[15 - r], lblYogFrom[r], lblYogTo[r]);
  }
}

// MuddaVimshottari returns its periods with their dates, so this table does not go through Periods
// and makes its own length check.
void frmVarshaDasha::FillVimshottari() {
  clsPlanets& annual = VarshaPage::Annual();
  const std::vector<VarshaDashas::MuddaPeriod> mudda = VarshaPage::Varsha().MuddaVimshottari();
  // Exactly nine entries are needed, as the loop reads mudda[0] to mudda[8] without a further
  // check.
  if (mudda.size() != 9) throw std::runtime_error("the annual chart is not cast");
  for (size_t r = 0; r < 9; ++r) {
    // This is a place in the Vimshottari order. VimName takes it as it is, but ExaltClass is given
    // a planet number, so it is converted first.
    const int position = mudda[r].position;
    lblVimDasha[r]->setText(annual.VimName(position));
    ShowPeriod(mudda[r].period, lblVimDur[r], lblVimDur[17 - r], lblVimFrom[r], lblVimTo[r]);
    // If the position has no planet, value_or passes 0 and the row is still filled, where value()
    // would throw.
    lblVimDig[r]->setText(annual.ExaltClass(Functions::VimOrderPlanet(position).value_or(0)));
  }
}

// Needs the shapes and labels from Layout. The fills set here take the place of the white given
// there.
void frmVarshaDasha::SetColours() {
  const PageStyle& style = Style();
  SetHeadColors(style.Colors);
  // Shapes 2, 4 and 7 are the head bands and 1, 3 and 6 the table bodies, in the order Patyayini,
  // Yogini, Vimshottari. Mixing up the two lists would give a whole table the colour of its head.
  for (PageShape* band : {Shape2, Shape4, Shape7}) band->SetFillColor(style.Colors.TableHeadCol);
  for (PageShape* body : {Shape1, Shape3, Shape6}) body->SetFillColor(style.Colors.TableBackCol);
  for (QLabel* head : {lblPatPnameHead, lblPatDurHead, lblPatFromHead, lblPatToHead, lblPatDigHead, lblYogDashaHead,
                       lblYogLordHead, lblYogDuraHead, lblYogFromHead, lblYogToHead}) {
    Functions2::SetTableHeadTextColor(head, style);
  }
}
