// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/chakras/frmUpagraha.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "state/AppState.h"
#include "texts/PageTexts.h"

namespace {

// Builds the page of three upagraha tables from the chart current when the page is made. Layout
// creates the frames, rules and empty labels, and the steps that follow only write fonts, texts
// and colours into them, so it has to run first. Column is the shared index: the column edges, the
// heads and the heading keys all follow its order. The two day-based tables read the same chart
// calls under different upagraha modes, a setting held in the chart itself, so the mode must be
// set before their rows are filled and is put back to 1 afterwards.
enum Column { Name, Lord, Sign, Degrees, Nakshatra, Pada };

// Left edges of the columns in twips of their frame, in Column order, and the frames.
constexpr std::array<int, 6> kSunColumns = {960, 2640, 4200, 5760, 7320, 9120};
// Not in ascending order: Lord, second in Column, has its edge at 5400, so in these tables it
// stands between Degrees (3840) and Nakshatra (6960). Code that needs a column's neighbour must
// search by position, not take the next index.
constexpr std::array<int, 6> kDayColumns = {600, 5400, 2280, 3840, 6960, 8760};
constexpr QRect kSunFrame(480, 1800, 10335, 4455);
constexpr QRect kParaFrame(840, 6240, 9975, 3975);
constexpr QRect kKaliFrame(840, 10320, 9975, 3975);
constexpr int kHeadTop = 600;
constexpr int kFirstRow = 1080;
constexpr int kRowStep = 360;
constexpr quint32 kGridColor = 0x808080;

PageStyle& Style() { return AppState::Current().Style(); }

// Whatever happens while the day-based tables fill, the stored rule ends as Kalidasa's,
// which the rest of the program reads.
class KalidasaRuleAtExit {
 public:
  explicit KalidasaRuleAtExit(clsPlanets& chart) : chart_(chart) {}
  // Nothing may escape from here: destructors are noexcept by default, so an exception leaving
  // this one would end the program, even while another is already unwinding.
  ~KalidasaRuleAtExit() {
    try {
      chart_.setUpagrahaMode(1);
    } catch (...) {
    }
  }
  KalidasaRuleAtExit(const KalidasaRuleAtExit&) = delete;
  KalidasaRuleAtExit& operator=(const KalidasaRuleAtExit&) = delete;

 private:
  clsPlanets& chart_;
};

}  // namespace

// The chart is taken before any step runs, since the steps reach it through Chart(). The page
// keeps its own shared pointer, so a chart made current later does not change this page.
frmUpagraha::frmUpagraha(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmUpagraha"));
  setWindowTitle(QStringLiteral("Upagrahas"));
  if (AppState::Exists()) chart_ = AppState::Current().CurrentChart;
  Layout();
  PageSteps::Run("frmUpagraha", "SetUpagrahaHeadings", [this] { SetUpagrahaHeadings(); });
  PageSteps::Run("frmUpagraha", "FillSunUpagrahas", [this] { FillSunUpagrahas(); });
  PageSteps::Run("frmUpagraha", "FillDayUpagrahas", [this] { FillDayUpagrahas(); });
  PageSteps::Run("frmUpagraha", "SetUpagrahaColours", [this] { SetUpagrahaColours(); });
}

frmUpagraha::~frmUpagraha() = default;

void frmUpagraha::Layout() {
  const QRect frames[] = {kSunFrame, kParaFrame, kKaliFrame};
  // Pointers to the page's own fields, in the same table order as the names around them, let one
  // loop build all three tables: t = 0 Sun, 1 Parashari, 2 Kalidasa.
  QFrame** frameFields[] = {&fraSun, &fraDayPara, &fraDayKali};
  QLabel** titles[] = {&lblSunUpaHead, &lblDayUpaParaHead, &lblDayUpaKaliHead};
  const char* titleNames[] = {"lblSunUpaHead", "lblDayUpaParaHead", "lblDayUpaKaliHead"};
  const char* bandNames[] = {"Shape2", "Shape4", "Shape6"};
  const char* groundNames[] = {"Shape1", "Shape3", "Shape7"};
  const char* headNames[] = {"lblUpaHead", "lblUpaLordHead", "lblUpaSignHead",
                             "lblUpaDegHead", "lblUpaNakHead", "lblUpaPadaHead"};
  const char* headSuffix[] = {"", "2", "3"};
  for (size_t t = 0; t < 3; ++t) {
    const QRect& f = frames[t];
    const bool sun = t == 0;
    const std::array<int, 6>& columns = sun ? kSunColumns : kDayColumns;
    const int rows = sun ? 9 : 8;
    QFrame* frame = AddFrame(QStringLiteral("fraUpagraha%1").arg(t), f);
    *frameFields[t] = frame;
    const int bandTop = kHeadTop - 60;
    // The ground stops 30 twips short of the frame if the rows would carry it further. Sun table:
    // 1080 + 9 × 360 + 60 = 4380, under the limit of 4425. Day tables: 1080 + 8 × 360 + 60 = 4020,
    // cut to 3945, which still clears the last row's end at 3600 + 330 = 3930.
    const int bottom = std::min(kFirstRow + rows * kRowStep + 60, f.height() - 30);
    Grounds[t] = AddShape(QLatin1String(groundNames[t]), PageSurface::ShapeKind::Rectangle,
                          QRect(0, bandTop, f.width(), bottom - bandTop), frame);
    Bands[t] = AddShape(QLatin1String(bandNames[t]), PageSurface::ShapeKind::Rectangle,
                        QRect(0, bandTop, f.width(), kFirstRow - bandTop - 60), frame);
    // Plain white until SetUpagrahaColours puts in the page style's colours.
    for (PageShape* shape : {Grounds[t], Bands[t]}) {
      shape->SetBorderColor(kGridColor);
      shape->SetFillColor(0xFFFFFF);
    }
    // Rules between the columns, left of every column but the leftmost.
    int leftmost = columns[0];
    for (int x : columns) leftmost = std::min(leftmost, x);
    for (int x : columns) {
      if (x == leftmost) continue;
      Rules << AddLine(QStringLiteral("Rule%1_%2").arg(t).arg(x), QPoint(x - 90, bandTop), QPoint(x - 90, bottom),
                       frame);
      Rules.last()->SetBorderColor(kGridColor);
    }
    *titles[t] = AddLabel(QLatin1String(titleNames[t]), QRect(0, sun ? 80 : 0, f.width(), 420), QString(), frame);
    (*titles[t])->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Each column runs to the next column's edge (the frame's right side for the last).
    auto width = [&columns, &f](size_t column) {
      int right = f.width();
      for (int x : columns) {
        if (x > columns[column]) right = std::min(right, x);
      }
      return right - columns[column] - 100;
    };
    for (size_t c = 0; c < 6; ++c) {
      ColumnHeads[t][c] = AddLabel(QLatin1String(headNames[c]) + QLatin1String(headSuffix[t]),
                                   QRect(columns[c], kHeadTop, width(c), 360), QString(), frame);
    }
    for (int k = 0; k < rows; ++k) {
      const int top = kFirstRow + k * kRowStep;
      auto cell = [&](const char* name, size_t column, int index) {
        return AddLabel(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index),
                        QRect(columns[column], top, width(column), 330), QString(), frame);
      };
      const auto i = static_cast<size_t>(k);
      if (sun) {
        lblUpaName[i] = cell("lblUpaName", Name, k);
        lblupaLord[i] = cell("lblupaLord", Lord, k);
        lblupaSign[i] = cell("lblupaSign", Sign, k);
        lblUpaDeg[i] = cell("lblUpaDeg", Degrees, k);
        lblUpaNak[i] = cell("lblUpaNak", Nakshatra, k);
        lblUpaPada[i] = cell("lblUpaPada", Pada, k);
      } else {
        // Both day tables share the 16-element arrays: the Parashari rows take 0 to 7, the
        // Kalidasa rows 8 to 15. FillDayUpagrahas relies on the same split.
        const int index = t == 1 ? k : 8 + k;
        const auto at = static_cast<size_t>(index);
        lblDUpaName[at] = cell("lblDUpaName", Name, index);
        lblDLord[at] = cell("lblDLord", Lord, index);
        lblDUpaSign[at] = cell("lblDUpaSign", Sign, index);
        lblDDegree[at] = cell("lblDDegree", Degrees, index);
        lblDUpaNak[at] = cell("lblDUpaNak", Nakshatra, index);
        lblDUpaPada[at] = cell("lblDUpaPada", Pada, index);
      }
    }
  }
  lblSunNote = AddLabel(QStringLiteral("lblSunNote"), QRect(kKaliFrame.left(), kKaliFrame.bottom() + 120,
                                                            kKaliFrame.width(), 600));
  lblSunNote->setWordWrap(true);
}

clsPlanets& frmUpagraha::Chart() const { return PageSteps::Chart(chart_); }

void frmUpagraha::SetUpagrahaHeadings() {
  const PageStyle& style = Style();
  Functions2::SetSymbolFont(lblSymbol);
  clsPlanets& chart = Chart();
  lblName->setText(chart.Person().Name());
  for (QLabel* title : {lblSunUpaHead, lblDayUpaParaHead, lblDayUpaKaliHead}) Functions2::SetHeadingFont(title, style);
  for (const auto& heads : ColumnHeads) {
    for (QLabel* head : heads) Functions2::SetSubHeadingFont(head, style);
  }
  // Words take the style's normal font, while degrees and pada numbers take its English font. The
  // day rows below are divided the same way.
  for (size_t k = 0; k < 9; ++k) {
    for (QLabel* cell : {lblUpaName[k], lblupaLord[k], lblupaSign[k], lblUpaNak[k]}) Functions2::SetNormalFont(cell, style);
    for (QLabel* cell : {lblUpaDeg[k], lblUpaPada[k]}) Functions2::SetEnglishFont(cell, style);
  }
  for (size_t k = 0; k < 16; ++k) {
    for (QLabel* cell : {lblDUpaName[k], lblDLord[k], lblDUpaSign[k], lblDUpaNak[k]}) Functions2::SetNormalFont(cell, style);
    for (QLabel* cell : {lblDDegree[k], lblDUpaPada[k]}) Functions2::SetEnglishFont(cell, style);
  }
  // In Column order, since each key's index picks the head it fills. One text serves all three
  // tables, so it is fetched once per column.
  const char* heads[] = {"Upagrahas", "Lord", "Rashi", "Degrees", "Nak", "Pada"};
  for (size_t c = 0; c < 6; ++c) {
    const QString text = chart.GetHeadValue(1, heads[c], "Gen").ToText();
    for (const auto& table : ColumnHeads) table[c]->setText(text);
  }
  lblSunUpaHead->setText(chart.GetHeadValue(1, "SunUpaTable", "Gen").ToText());
  lblDayUpaParaHead->setText(chart.GetHeadValue(1, "UpaDayParaHead", "Gen").ToText());
  lblDayUpaKaliHead->setText(chart.GetHeadValue(1, "UpaDayKaliHead", "Gen").ToText());
  // The day-based upagrahas count from sunrise and sunset.
  Functions2::SetSmallFont(lblSunNote, style);
  lblSunNote->setText(Functions2::SunHorizonNote(chart));
}

void frmUpagraha::FillSunUpagrahas() {
  clsPlanets& chart = Chart();
  for (int n = 1; n <= 9; ++n) {
    const auto k = static_cast<size_t>(n - 1);
    // Arcs from the Sun may end on 360, the start of Aries.
    const double longitude = Functions::WrapLongitude(chart.UpagrahaLongi(n));
    lblUpaName[k]->setText(chart.UpagrahaName(n));
    lblupaSign[k]->setText(chart.ConvertToDegNoVal(longitude));
    lblUpaDeg[k]->setText(chart.ConvertValNoDeg(longitude));
    lblUpaNak[k]->setText(chart.GetNakshatraName(chart.UpagrahaNak(n)));
    lblUpaPada[k]->setText(QString::number(chart.UpaNakPada(n)));
  }
  // Here the lord belongs to the upagraha itself, not to the sign it stands in as in the day
  // tables. A lord of 0 means none and leaves the cell blank.
  for (int n = 1; n <= 9; ++n) {
    const int lord = clsPlanets::UpagrahaLord(n);
    lblupaLord[static_cast<size_t>(n - 1)]->setText(lord ? chart.PlanetNameFull(lord) : QString());
  }
}

// Reads whatever the chart's current upagraha mode gives, so the caller must set the mode that
// matches the row. The name is not written here. The lord is that of the sign the upagraha stands
// in, and the cell is blank when SignLord returns no value.
void frmUpagraha::FillDayRow(int row, int n) {
  clsPlanets& chart = Chart();
  const auto k = static_cast<size_t>(row);
  const double longitude = chart.UpagrahaLongi(n);
  const int sign = chart.UpagrahaSign(n);
  lblDUpaSign[k]->setText(chart.ConvertRashi(sign));
  lblDDegree[k]->setText(chart.ConvertValNoDeg(longitude));
  const std::optional<int> lord = clsPlanets::SignLord(sign);
  lblDLord[k]->setText(lord ? chart.PlanetNameFull(*lord) : QString());
  lblDUpaNak[k]->setText(chart.GetNakshatraName(chart.UpagrahaNak(n)));
  lblDUpaPada[k]->setText(QString::number(chart.UpaNakPada(n)));
}

void frmUpagraha::FillDayUpagrahas() {
  clsPlanets& chart = Chart();
  // Declared before the mode is changed, so leaving by an exception at any later line still puts
  // mode 1 back.
  const KalidasaRuleAtExit kalidasa(chart);
  chart.setUpagrahaMode(2);
  for (int k = 0; k < 8; ++k) {
    // The name is read once, under mode 2, and written to both tables; only the other five columns
    // are read again under mode 1. With k = 3, upagraha 13 goes to rows 3 and 11.
    const QString name = chart.UpagrahaName(k + 10);
    lblDUpaName[static_cast<size_t>(k)]->setText(name);
    lblDUpaName[static_cast<size_t>(8 + k)]->setText(name);
    FillDayRow(k, k + 10);
  }
  chart.setUpagrahaMode(1);
  // Must follow the switch to mode 1; otherwise these rows would repeat the Parashari figures.
  for (int k = 0; k < 8; ++k) FillDayRow(8 + k, k + 10);
}

void frmUpagraha::SetUpagrahaColours() {
  const PageStyle& style = Style();
  SetHeadColors(style.Colors);
  for (PageShape* ground : Grounds) ground->SetFillColor(style.Colors.TableBackCol);
  for (PageShape* band : Bands) band->SetFillColor(style.Colors.TableHeadCol);
  for (const auto& heads : ColumnHeads) {
    for (QLabel* head : heads) Functions2::SetTableHeadTextColor(head, style);
  }
}
