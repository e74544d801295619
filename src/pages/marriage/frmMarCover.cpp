// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/marriage/frmMarCover.h"

#include <QLabel>

#include "controls/Kundali.h"
#include "engine/planets.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "pages/marriage/MarriagePageHead.h"
#include "state/AppState.h"
#include "texts/QuickViewCharts.h"

namespace {

// Lays out and fills a report page that sets two birth charts side by side: a table with one row
// per body, and a drawn chart for each person underneath. The constructor copies the two shared
// chart pointers out of AppState, Layout creates the widgets, and Form_Load then runs the filling
// steps in turn. Those steps write through the label, shape and chart pointers that Layout
// assigns, so Layout has to finish first. Captions come from text lookups on the boy's chart,
// while each person's cells are computed from that person's own chart.
constexpr const char* kPage = "frmMarCover";
// The length of all seven column lists. The loops in ChangeFont and FillPlanetTable index every
// list from 0 to 12, so Layout must append exactly this many labels to each.
constexpr int kBodies = 13;
constexpr int kRowHeight = 330;

// Looks a caption up by key and category; a lookup that gives no text leaves the caption blank.
QString Heading(clsPlanets& chart, const char* head, const char* category) {
  const TextValue value = chart.GetHeadValue(1, QString::fromLatin1(head), category);
  return value.IsText() ? value.ToText() : QString();
}

}  // namespace

frmMarCover::frmMarCover(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmMarCover"));
  setWindowTitle(QStringLiteral("Planetary Positions & Lagna Kundali"));
  // Without an AppState both pointers stay null. PutNames copes with that, since CoupleName puts
  // an empty name in place of a missing chart.
  if (AppState::Exists()) {
    boy_ = AppState::Current().BoyChart;
    girl_ = AppState::Current().GirlChart;
  }
  // The widget pointers have no initial value of their own, so nothing may use them before this
  // call.
  Layout();
  Form_Load();
}

frmMarCover::~frmMarCover() = default;

void frmMarCover::Layout() {
  lblBoyDataHead = AddLabel(QStringLiteral("lblBoyDataHead"), QRect(480, 1800, 5415, 375));
  lblGalDataHead = AddLabel(QStringLiteral("lblGalDataHead"), QRect(6240, 1800, 4575, 375));
  // The table's ground, then the band behind the column heads.
  Shape1 = AddShape(QStringLiteral("Shape1"), PageSurface::ShapeKind::Rectangle, QRect(480, 2160, 10455, 5295));
  // Made after Shape1 and on the same top left corner, so that the 495 high band lies over the top
  // of the ground.
  Shape2 = AddShape(QStringLiteral("Shape2"), PageSurface::ShapeKind::Rectangle, QRect(480, 2160, 10455, 495));
  for (PageShape* shape : {Shape1, Shape2}) shape->SetBorderWidth(2);
  // Each entry carries the address of the member it fills, so the object name, the position and
  // the pointer are kept together in one line of the table.
  const struct {
    const char* name;
    int left, width;
    QLabel** label;
  } heads[] = {
      {"lblPlanetHead", 600, 1260, &lblPlanetHead},   {"lblPRashiHead", 1920, 1380, &lblPRashiHead},
      {"lblPDegHead", 3360, 1500, &lblPDegHead},      {"lblDirHead", 4920, 1380, &lblDirHead},
      {"lblPRashiHead2", 6360, 1620, &lblPRashiHead2}, {"lblPDegHead2", 8040, 1500, &lblPDegHead2},
      {"lblPDirHead2", 9600, 1320, &lblPDirHead2},
  };
  for (const auto& h : heads) *h.label = AddLabel(QString::fromLatin1(h.name), QRect(h.left, 2280, h.width, kRowHeight));
  const struct {
    const char* name;
    int left, width;
    QList<QLabel*>* column;
  } columns[] = {
      {"lblPName", 600, 1260, &lblPName},          {"lblBoyPRashi", 1920, 1380, &lblBoyPRashi},
      {"lblBoyDegrees", 3360, 1500, &lblBoyDegrees}, {"lblBoyDir", 4920, 1380, &lblBoyDir},
      {"lblGalPRashi", 6360, 1620, &lblGalPRashi},  {"lblGalDegrees", 8040, 1500, &lblGalDegrees},
      {"lblGalDir", 9600, 1320, &lblGalDir},
  };
  // Labels are appended in body order, which makes the list index the body number. Row tops are
  // 2760 + 360 * i: body 0 sits at 2760 and body 12 at 7080, ending at 7410, just inside the
  // ground's lower edge at 7455.
  for (const auto& c : columns) {
    for (int i = 0; i < kBodies; ++i) {
      *c.column << AddLabel(QStringLiteral("%1_%2").arg(QLatin1String(c.name)).arg(i),
                            QRect(c.left, 2760 + 360 * i, c.width, kRowHeight));
    }
  }
  lblBoyKunHead = AddLabel(QStringLiteral("lblBoyKunHead"), QRect(480, 8040, 5055, 375));
  lblGalKunHead = AddLabel(QStringLiteral("lblGalKunHead"), QRect(5880, 8040, 5055, 375));
  // The two charts line up with the table: the left one starts at its left edge, 480, and the
  // right one ends at 5880 + 5055 = 10935, which is also 480 + 10455.
  kunBoy = AddChart(QStringLiteral("kunBoy"), QRect(480, 8400, 5055, 5895));
  kunGal = AddChart(QStringLiteral("kunGal"), QRect(5880, 8400, 5055, 5895));
}

QList<QLabel*> frmMarCover::ColumnHeads() const {
  return {lblPlanetHead, lblPRashiHead, lblPDegHead, lblDirHead, lblPRashiHead2, lblPDegHead2, lblPDirHead2};
}

void frmMarCover::Form_Load() {
  PageSteps::Run(kPage, "PutNames", [this] { PutNames(); });
  PageSteps::Run(kPage, "SetCaptions", [this] { SetCaptions(); });
  PageSteps::Run(kPage, "ChangeFont", [this] { ChangeFont(); });
  PageSteps::Run(kPage, "ChangeColor", [this] { ChangeColor(); });
  PageSteps::Run(kPage, "FillPlanetTable", [this] { FillPlanetTable(); });
  PageSteps::Run(kPage, "FillKundalis", [this] { FillKundalis(); });
}

void frmMarCover::PutNames() { lblName->setText(MarriagePageHead::CoupleName(boy_, girl_)); }

void frmMarCover::SetCaptions() {
  // Every caption is looked up through the boy's chart, the girl's headings included, so this step
  // does not need the girl's chart.
  clsPlanets& boy = PageSteps::Chart(boy_);
  lblBoyDataHead->setText(Heading(boy, "BoyData", "Marriage"));
  lblGalDataHead->setText(Heading(boy, "GirlData", "Marriage"));
  lblBoyKunHead->setText(Heading(boy, "BoyKun", "Marriage"));
  lblGalKunHead->setText(Heading(boy, "GalKun", "Marriage"));
  lblPlanetHead->setText(Heading(boy, "TPlanets", "Gen"));
  lblPRashiHead->setText(Heading(boy, "Rashi", "Gen"));
  lblPDegHead->setText(Heading(boy, "Degrees", "Gen"));
  lblDirHead->setText(Heading(boy, "Direction", "Kundlis"));
  // The girl's columns repeat the boy's heads, looked up once.
  lblPRashiHead2->setText(lblPRashiHead->text());
  lblPDegHead2->setText(lblPDegHead->text());
  lblPDirHead2->setText(lblDirHead->text());
}

void frmMarCover::ChangeFont() {
  const PageStyle& style = AppState::Current().Style();
  Functions2::SetSymbolFont(lblSymbol);
  // The degree cells take the English face, and the names, signs and directions the normal one. A
  // new column has to be added to one of the two groups here as well as to Layout.
  for (int i = 0; i < kBodies; ++i) {
    for (QLabel* cell : {lblPName[i], lblBoyPRashi[i], lblBoyDir[i], lblGalPRashi[i], lblGalDir[i]}) {
      Functions2::SetNormalFont(cell, style);
    }
    Functions2::SetEnglishFont(lblBoyDegrees[i], style);
    Functions2::SetEnglishFont(lblGalDegrees[i], style);
  }
  for (QLabel* head : ColumnHeads()) Functions2::SetSubHeadingFont(head, style);
  for (QLabel* head : {lblBoyDataHead, lblGalDataHead, lblBoyKunHead, lblGalKunHead}) {
    Functions2::SetHeadingFont(head, style);
  }
  Functions2::SetKundaliFont(*kunBoy, style);
  Functions2::SetKundaliFont(*kunGal, style);
}

void frmMarCover::ChangeColor() {
  const PageStyle& style = AppState::Current().Style();
  SetHeadColors(style.Colors);
  // The band and the ground are separate shapes, so the heads can have a background of their own.
  Shape2->SetFillColor(style.Colors.TableHeadCol);
  Shape1->SetFillColor(style.Colors.TableBackCol);
  for (QLabel* head : ColumnHeads()) Functions2::SetTableHeadTextColor(head, style);
}

void frmMarCover::FillPlanetTable() {
  clsPlanets& boy = PageSteps::Chart(boy_);
  clsPlanets& girl = PageSteps::Chart(girl_);
  for (int i = 0; i < kBodies; ++i) {
    // Body i is the same body in both charts, so one name column, written from the boy's chart,
    // serves both halves of the table.
    lblPName[i]->setText(boy.PlanetNameFull(i));
    // An absent longitude is replaced by 0.0, and the sign cell and the degrees cell are then both
    // worked out from that number.
    const double boyAt = boy.PlanetLongi(i).value_or(0.0);
    const double girlAt = girl.PlanetLongi(i).value_or(0.0);
    // The two cells are two readings of one longitude, so they must be given the same value to
    // agree.
    lblBoyPRashi[i]->setText(boy.ConvertToDegNoVal(boyAt));
    lblBoyDegrees[i]->setText(boy.ConvertValNoDeg(boyAt));
    lblGalPRashi[i]->setText(girl.ConvertToDegNoVal(girlAt));
    lblGalDegrees[i]->setText(girl.ConvertValNoDeg(girlAt));
    // The Lagna has no motion of its own to speak of.
    if (i != 0) {
      // Row 0 is skipped for both people, so its two direction cells keep the text they were
      // created with.
      lblBoyDir[i]->setText(boy.Direction(i));
      lblGalDir[i]->setText(girl.Direction(i));
    }
  }
}

void frmMarCover::FillKundalis() {
  const qint32 style = AppState::Current().Style().Kundali.ChartStyle;
  kunBoy->setChartStyle(style);
  kunGal->setChartStyle(style);
  const struct {
    Kundali* chart;
    // A reference to the member, not another share in the chart; it is good only because the array
    // does not outlive this call.
    const std::shared_ptr<clsPlanets>& person;
  } charts[] = {{kunBoy, boy_}, {kunGal, girl_}};
  for (const auto& c : charts) {
    clsPlanets& person = PageSteps::Chart(c.person);
    // RashiChart works out the house number and the texts with their signs, and asks the callback
    // for each body's label. The callback gives PlanetName, where the table above uses
    // PlanetNameFull. It holds the chart by reference, so it must not be kept beyond this pass of
    // the loop.
    const QuickViewCharts::Fill fill =
        QuickViewCharts::RashiChart(person, [&person](int body) { return person.PlanetName(body); });
    c.chart->setHouseNumber(static_cast<qint16>(fill.houseNumber));
    for (const QuickViewCharts::Placement& p : fill.texts) c.chart->PlanetPlace(p.sign, p.text);
  }
}
