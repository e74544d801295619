// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/dasha/frmYogini.h"

#include <QLabel>
#include <stdexcept>

#include "dashas/DashaCommon.h"
#include "engine/planets.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "pages/dasha/DashaBoxPage.h"
#include "state/AppState.h"

namespace {

// The two tables, in twips: the Yogini table on the left, the Shat Trimsha on the right.
constexpr int kYoginiLeft = 480;
constexpr int kYoginiWidth = 5700;
constexpr int kShatLeft = 6420;
constexpr int kShatWidth = 4500;
constexpr int kTitleTop = 1950;
constexpr int kHeadTop = 2460;
constexpr int kHeadHeight = 420;
constexpr int kBodyTop = kHeadTop + kHeadHeight;
constexpr int kRowHeight = 460;
constexpr int kCycleBand = 240;
constexpr int kBlockHeight = 8 * kRowHeight;
constexpr int kNotesTop = kBodyTop + 2 * kBlockHeight + kCycleBand + 360;

// Columns from a table's left edge: the name, the lord, the span's number and word, and
// the end date; the Shat Trimsha table has no name column.
struct Columns {
  int name;
  int lord;
  int years;
  int yearWord;
  int end;
  int width;
};
constexpr Columns kYoginiColumns{120, 1640, 2980, 3440, 4160, kYoginiWidth};
constexpr Columns kShatColumns{-1, 120, 1460, 1920, 2900, kShatWidth};

// The top of row i (0..15) of either table: the second cycle stands below the band.
int RowTop(int i) { return kBodyTop + i * kRowHeight + (i >= 8 ? kCycleBand : 0) + 80; }

PageStyle& Style() { return AppState::Current().Style(); }

}  // namespace

frmYogini::frmYogini(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmYogini"));
  setWindowTitle(QStringLiteral("Yogini Dasha"));
  Layout();
  // Every statement of the build stands on its own: one that fails is passed over and the
  // rest of the page still fills.
  PageSteps::Run("frmYogini", "Yogini name", [this] {
    chart_ = AppState::Current().CurrentChart;
    if (chart_) lblName->setText(chart_->Person().Name());
  });
  PageSteps::Run("frmYogini", "Yogini names", [this] { LoadYoginiNames(); });
  PageSteps::Run("frmYogini", "Yogini captions", [this] { SetYoginiCaptions(); });
  PageSteps::Run("frmYogini", "Yogini colours", [this] { SetYoginiColours(); });
  PageSteps::Run("frmYogini", "Yogini dasha", [this] { YoginiDashaJanm(); });
  PageSteps::Run("frmYogini", "Shat Trimsha dasha", [this] { ShatTrimshaDasha(); });
}

void frmYogini::Layout() {
  // The page head's circle goes by this page's own name.
  Shape11 = Shape5;
  Shape11->setObjectName(QStringLiteral("Shape11"));

  auto shape = [this](const char* name, const QRect& box) {
    return AddShape(QLatin1String(name), PageSurface::ShapeKind::Rectangle, box);
  };
  Shape1 = shape("Shape1", QRect(kYoginiLeft, kBodyTop, kYoginiWidth, kBlockHeight));
  Shape9 = shape("Shape9", QRect(kYoginiLeft, kBodyTop + kBlockHeight, kYoginiWidth, kCycleBand));
  Shape2 = shape("Shape2", QRect(kYoginiLeft, kBodyTop + kBlockHeight + kCycleBand, kYoginiWidth, kBlockHeight));
  Shape3 = shape("Shape3", QRect(kYoginiLeft, kHeadTop, kYoginiWidth, kHeadHeight));
  Shape8 = shape("Shape8", QRect(kShatLeft, kBodyTop, kShatWidth, kBlockHeight));
  Shape10 = shape("Shape10", QRect(kShatLeft, kBodyTop + kBlockHeight, kShatWidth, kCycleBand));
  Shape6 = shape("Shape6", QRect(kShatLeft, kBodyTop + kBlockHeight + kCycleBand, kShatWidth, kBlockHeight));
  Shape7 = shape("Shape7", QRect(kShatLeft, kHeadTop, kShatWidth, kHeadHeight));
  for (PageShape* s : {Shape1, Shape2, Shape3, Shape6, Shape7, Shape8, Shape9, Shape10}) {
    s->SetBorderColor(0x808080);
    s->SetFillColor(0xFFFFFF);
  }
  // The bands between the cycles are grey until the page colours are set.
  Shape9->SetFillColor(0xE0E0E0);
  Shape10->SetFillColor(0xE0E0E0);

  lblYogini = AddLabel(QStringLiteral("lblYogini"), QRect(kYoginiLeft, kTitleTop, kYoginiWidth, 450));
  lblShatTrimsha = AddLabel(QStringLiteral("lblShatTrimsha"), QRect(kShatLeft, kTitleTop, kShatWidth, 450));
  lblYogini->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblShatTrimsha->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  constexpr int headTop = kHeadTop + 70;
  auto head = [this](const char* name, int left, int width) {
    return AddLabel(QLatin1String(name), QRect(left, headTop, width, 320));
  };
  const Columns& y = kYoginiColumns;
  const Columns& s = kShatColumns;
  Label2 = head("Label2", kYoginiLeft + y.name, y.lord - y.name);
  Label3 = head("Label3", kYoginiLeft + y.lord, y.years - y.lord);
  Label4 = head("Label4", kYoginiLeft + y.years, y.end - y.years);
  Label5 = head("Label5", kYoginiLeft + y.end, y.width - y.end - 120);
  Label22 = head("Label22", kShatLeft + s.lord, s.years - s.lord);
  Label20 = head("Label20", kShatLeft + s.years, s.end - s.years);
  Label19 = head("Label19", kShatLeft + s.end, s.width - s.end - 120);

  Label17 = AddLabel(QStringLiteral("Label17"), QRect(480, kNotesTop, 10440, 330));
  Label18 = AddLabel(QStringLiteral("Label18"), QRect(480, kNotesTop + 400, 10440, 330));
  Label21 = AddLabel(QStringLiteral("Label21"), QRect(480, kNotesTop + 800, 10440, 330));

  auto indexed = [](const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
  };
  for (int index = 0; index < 32; ++index) {
    const bool yogini = index < 16;
    const int i = yogini ? index : 31 - index;
    const int left = yogini ? kYoginiLeft : kShatLeft;
    const Columns& c = yogini ? kYoginiColumns : kShatColumns;
    const int top = RowTop(i);
    const auto at = static_cast<size_t>(index);
    if (yogini) Label10[at] = AddLabel(indexed("Label10", index), QRect(left + c.name, top, c.lord - c.name, 320));
    Label11[at] = AddLabel(indexed("Label11", index), QRect(left + c.lord, top, c.years - c.lord, 320));
    Label12[at] = AddLabel(indexed("Label12", index), QRect(left + c.years, top, c.yearWord - c.years - 60, 320));
    Label12[at]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label12Val[at] = AddLabel(indexed("Label12Val", index), QRect(left + c.yearWord, top, c.end - c.yearWord, 320));
    Label13[at] = AddLabel(indexed("Label13", index), QRect(left + c.end, top, c.width - c.end - 120, 320));
  }
}

void frmYogini::LoadYoginiNames() {
  if (!chart_) throw std::logic_error("the report has no chart");
  for (int k = 0; k < 8; ++k) {
    names_[static_cast<size_t>(k)] = chart_->YogiCycleName(k);
    lords_[static_cast<size_t>(k)] = chart_->YogiCycleLordName(k);
  }
  yearWord_ = chart_->GetHeadValue(1, "YearSmall", "Gen").ToText();
  yearWordOne_ = chart_->GetHeadValue(1, "YearSmallOne", "Gen").ToText();
}

void frmYogini::SetYoginiCaptions() {
  const PageStyle& style = Style();
  Functions2::SetSymbolFont(lblSymbol);
  for (QLabel* title : {lblYogini, lblShatTrimsha}) Functions2::SetHeadingFont(title, style);
  for (QLabel* head : {Label2, Label3, Label22, Label4, Label20, Label5, Label19}) {
    Functions2::SetSubHeadingFont(head, style);
  }
  for (QLabel* note : {Label17, Label18, Label21}) Functions2::SetNormalFont(note, style);
  for (QLabel* label : Label10) Functions2::SetSubHeadingFont(label, style);
  for (QLabel* label : Label11) Functions2::SetNormalFont(label, style);
  for (QLabel* label : Label12) Functions2::SetEnglishFont(label, style);
  for (QLabel* label : Label12Val) Functions2::SetNormalFont(label, style);
  for (QLabel* label : Label13) Functions2::SetEnglishFont(label, style);
  if (!chart_) throw std::logic_error("the report has no chart");
  clsPlanets& chart = *chart_;
  auto text = [&chart](const char* head, const char* category) {
    return chart.GetHeadValue(1, head, category).ToText();
  };
  lblYogini->setText(text("Name", "YogText"));
  lblShatTrimsha->setText(text("Name", "ShatTrimsha"));
  Label2->setText(text("Dasha", "YogText"));
  const QString lord = text("Lord", "YogText");
  const QString span = text("Span", "YogText");
  const QString ends = text("Ends", "YogText");
  Label3->setText(lord);
  Label22->setText(lord);
  Label4->setText(span);
  Label20->setText(span);
  Label5->setText(ends);
  Label19->setText(ends);
  Label17->setText(text("Line1", "YogText"));
  Label18->setText(text("Line2", "YogText"));
  Label21->setText(text("Line3", "YogText"));
}

void frmYogini::SetYoginiColours() {
  const PageStyle& style = Style();
  const PageColors& colors = style.Colors;
  SetHeadColors(colors);
  // The Yogini band between the cycles has no page colour of its own; it takes the heading
  // bands' colour, as its Shat Trimsha twin does.
  for (PageShape* band : {Shape3, Shape7, Shape9, Shape10}) band->SetFillColor(colors.TableHeadCol);
  for (PageShape* body : {Shape1, Shape2, Shape8, Shape6}) body->SetFillColor(colors.TableBackCol);
  for (QLabel* head : {Label2, Label3, Label22, Label4, Label20, Label5, Label19}) {
    Functions2::SetTableHeadTextColor(head, style);
  }
}

void frmYogini::FillRow(int index, const Dashas::YoginiRow& row, bool withName) {
  const auto at = static_cast<size_t>(index);
  const auto k = static_cast<size_t>(row.Period);
  if (withName) PageSteps::Run("frmYogini", "Yogini period name", [&] { Label10[at]->setText(names_[k]); });
  PageSteps::Run("frmYogini", "Yogini lord", [&] { Label11[at]->setText(lords_[k]); });
  PageSteps::Run("frmYogini", "Yogini span", [&] { Label12[at]->setText(QString::number(row.Years)); });
  PageSteps::Run("frmYogini", "Yogini year word", [&] { Label12Val[at]->setText(YearsWord(row.Years)); });
  PageSteps::Run("frmYogini", "Yogini end", [&] { Label13[at]->setText(Dashas::DateText(row.End)); });
}

void frmYogini::YoginiDashaJanm() {
  if (!chart_) throw std::logic_error("the report has no chart");
  const Dashas::YoginiRows rows = Dashas::YoginiDashaJanm(chart_->LysPlnt(7), Dashas::BirthMoment(*chart_));
  for (int i = 0; i < 16; ++i) FillRow(i, rows[static_cast<size_t>(i)], true);
}

void frmYogini::ShatTrimshaDasha() {
  if (!chart_) throw std::logic_error("the report has no chart");
  const Dashas::YoginiRows rows = Dashas::ShatTrimshaDasha(chart_->LysPlnt(7), Dashas::BirthMoment(*chart_));
  for (int i = 0; i < 16; ++i) FillRow(31 - i, rows[static_cast<size_t>(i)], false);
  const PageStyle& style = Style();
  for (int index = 16; index < 32; ++index) Functions2::SetSubHeadingFont(Label11[static_cast<size_t>(index)], style);
}
