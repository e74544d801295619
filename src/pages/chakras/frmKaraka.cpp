// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/chakras/frmKaraka.h"

#include <QLabel>
#include <vector>

#include "engine/planets.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "state/AppState.h"
#include "strengths/Avasthas.h"
#include "strengths/Karakas.h"
#include "texts/PageTexts.h"

namespace {

// The three tables share the left margin and the width, so the right border of each lies at 480 +
// 10440 = 10920. A table runs downward as title, band and rows, and BandTop and RowTop derive
// those positions from the section's top. A changed title, band or row height therefore moves the
// parts of a table together, but not the section after it.
constexpr int kLeft = 480;
constexpr int kWidth = 10440;
constexpr int kTitleHeight = 420;
constexpr int kBandHeight = 400;
constexpr int kRowHeight = 330;
constexpr int kInset = 90;
constexpr quint32 kGridColor = 0x808080;

// Each section: its title's top, then the band below it and the rows below the band.
constexpr int kKarakaTop = 1860;
// The section tops are fixed numbers and must clear the table above. The karaka table ends at 2340
// + 400 + 40 + 9 * 330 + 40 = 5790, which leaves 210 before this title; the avastha table ends at
// 9930, again 210 before the next title. Taller or additional rows need these tops moved as well.
constexpr int kAvasthaTop = 6000;
constexpr int kNavTaraTop = 10140;
constexpr int kNavRowHeight = 360;

// Column edges from the page's left margin: the row heads, then the value columns.
const std::vector<int> kKarakaColumns = {0, 1080, 4200, 7320, kWidth};
// Column c lies between edges c and c + 1, so eight edges make seven columns. The last edge has to
// be kWidth for the last column to meet the table's border.
const std::vector<int> kAvasthaColumns = {0, 1080, 2640, 4200, 5760, 7320, 8880, kWidth};
std::vector<int> NavTaraColumns() {
  std::vector<int> edges;
  // Multiplying before dividing makes the last edge exactly kWidth: t = 9 gives 9 * 10440 / 9 =
  // 10440, and each column is 1160 wide.
  for (int t = 0; t <= 9; ++t) edges.push_back(t * kWidth / 9);
  return edges;
}

int BandTop(int sectionTop) { return sectionTop + kTitleHeight + 60; }
// Rows count from 0. A row equal to the number of rows gives the lower edge of the last one, which
// Layout uses to close the table. In the karaka table row 2 starts at 2340 + 400 + 40 + 2 * 330 =
// 3440.
int RowTop(int sectionTop, int row, int rowHeight = kRowHeight) {
  return BandTop(sectionTop) + kBandHeight + 40 + row * rowHeight;
}

PageStyle& Style() { return AppState::Current().Style(); }

// The number in the name is the array index from 0, so body 3 of a graha column has the name
// ending in (2).
QString Indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

}  // namespace

// Layout has to come first, because the label pointers have no value until it creates the labels
// and every later step writes to them. Among the steps, FillKarakas must precede FillAvasthas,
// which reads the noneText_ it stores. Each step runs under its own name, so the tables are filled
// independently of one another.
frmKaraka::frmKaraka(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmKaraka"));
  setWindowTitle(QStringLiteral("Planet Karakas/Planetary Avasrhas"));
  if (AppState::Exists()) chart_ = AppState::Current().CurrentChart;
  Layout();
  PageSteps::Run("frmKaraka", "SetKarakaHeadings", [this] { SetKarakaHeadings(); });
  PageSteps::Run("frmKaraka", "SetKarakaColours", [this] { SetKarakaColours(); });
  PageSteps::Run("frmKaraka", "FillKarakas", [this] { FillKarakas(); });
  PageSteps::Run("frmKaraka", "FillNavTara", [this] { FillNavTara(); });
  PageSteps::Run("frmKaraka", "FillAvasthas", [this] { FillAvasthas(); });
  PageSteps::Run("frmKaraka", "ShowSunNote", [this] { ShowSunNote(); });
}

frmKaraka::~frmKaraka() = default;

void frmKaraka::Layout() {
  // One table: the ground, the band over it, the rules between the columns, then the texts.
  auto table = [this](int section, int sectionTop, const std::vector<int>& edges, int rows, int rowHeight) {
    const int bandTop = BandTop(sectionTop);
    const int bottom = RowTop(sectionTop, rows, rowHeight) + 40;
    const auto at = static_cast<size_t>(section);
    Grounds[at] = AddShape(Indexed("Ground", section), PageSurface::ShapeKind::Rectangle,
                           QRect(kLeft, bandTop, kWidth, bottom - bandTop));
    Bands[at] = AddShape(Indexed("Band", section), PageSurface::ShapeKind::Rectangle,
                         QRect(kLeft, bandTop, kWidth, kBandHeight));
    // White only holds the place until SetKarakaColours applies the style's colours; the grey
    // border is not changed there.
    for (PageShape* shape : {Grounds[at], Bands[at]}) {
      shape->SetBorderColor(kGridColor);
      shape->SetFillColor(0xFFFFFF);
    }
    // The outer edges are skipped, since the ground's border already draws them: five edges give
    // three rules. Writing the test as i + 1 < size avoids subtracting from an unsigned size.
    for (size_t i = 1; i + 1 < edges.size(); ++i) {
      Rules << AddLine(QStringLiteral("Rule%1_%2").arg(section).arg(i), QPoint(kLeft + edges[i], bandTop),
                       QPoint(kLeft + edges[i], bottom));
      Rules.last()->SetBorderColor(kGridColor);
    }
  };
  table(0, kKarakaTop, kKarakaColumns, 9, kRowHeight);
  table(1, kAvasthaTop, kAvasthaColumns, 9, kRowHeight);
  const std::vector<int> navColumns = NavTaraColumns();
  table(2, kNavTaraTop, navColumns, 3, kNavRowHeight);

  auto title = [this](const char* name, int sectionTop) {
    QLabel* label = AddLabel(QLatin1String(name), QRect(kLeft, sectionTop, kWidth, kTitleHeight));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
  };
  lblKaraka = title("lblKaraka", kKarakaTop);
  lblPlAvasthaHead = title("lblPlAvasthaHead", kAvasthaTop);
  lblNavTaraHead = title("lblNavTaraHead", kNavTaraTop);

  // A cell of column `column` between the given edges, inset from the rules; centred texts
  // may use the whole width.
  auto cell = [this](const QString& name, const std::vector<int>& edges, size_t column, int top, int height,
                     Qt::Alignment alignment) {
    // The test compares the horizontal flag alone, because the vertical centring is added only
    // when the label is aligned. A left-aligned avastha cell is 1560 - 2 * 90 = 1380 wide, a
    // centred Nav Tara cell 1160 - 2 * 20 = 1120.
    const int inset = alignment == Qt::AlignHCenter ? 20 : kInset;
    const QRect box(kLeft + edges[column] + inset, top, edges[column + 1] - edges[column] - 2 * inset, height);
    QLabel* label = AddLabel(name, box);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
  };
  auto head = [&](const char* name, const std::vector<int>& edges, size_t column, int sectionTop) {
    return cell(QLatin1String(name), edges, column, BandTop(sectionTop), kBandHeight, Qt::AlignHCenter);
  };
  lblSthiraHead = head("lblSthiraHead", kKarakaColumns, 1, kKarakaTop);
  lblSaptaHead = head("lblSaptaHead", kKarakaColumns, 2, kKarakaTop);
  lblAshtaHead = head("lblAshtaHead", kKarakaColumns, 3, kKarakaTop);
  lblAva3Head = head("lblAva3Head", kAvasthaColumns, 1, kAvasthaTop);
  lblAva5Head = head("lblAva5Head", kAvasthaColumns, 2, kAvasthaTop);
  lblAva6Head = head("lblAva6Head", kAvasthaColumns, 3, kAvasthaTop);
  lblAva9Head = head("lblAva9Head", kAvasthaColumns, 4, kAvasthaTop);
  lblAva10Head = head("lblAva10Head", kAvasthaColumns, 5, kAvasthaTop);
  lblAva12Head = head("lblAva12Head", kAvasthaColumns, 6, kAvasthaTop);
  for (int t = 0; t < 9; ++t) {
    lblTaraHead[static_cast<size_t>(t)] = cell(Indexed("lblTaraHead", t), navColumns, static_cast<size_t>(t),
                                               BandTop(kNavTaraTop), kBandHeight, Qt::AlignHCenter);
  }

  // One entry describes a whole column of nine labels, so a single loop can create the cells of
  // both graha tables. The column number indexes the edges, where 0 is the column of row heads.
  // For lblAva9 in column 4, body 3 gets its cell at x = 480 + 5760 + 90 = 6330 and y = 6920 + 2 *
  // 330 = 7580.
  struct Column {
    std::array<QLabel*, 9>* labels;
    const char* name;
    const std::vector<int>* edges;
    size_t column;
    int sectionTop;
  };
  const Column columns[] = {
      {&lblPlanets, "lblPlanets", &kKarakaColumns, 0, kKarakaTop},
      {&lblSthira, "lblSthira", &kKarakaColumns, 1, kKarakaTop},
      {&lblSapta, "lblSapta", &kKarakaColumns, 2, kKarakaTop},
      {&lblAshta, "lblAshta", &kKarakaColumns, 3, kKarakaTop},
      {&lblPlanetAva, "lblPlanetAva", &kAvasthaColumns, 0, kAvasthaTop},
      {&lblAva3, "lblAva3", &kAvasthaColumns, 1, kAvasthaTop},
      {&lblAva5, "lblAva5", &kAvasthaColumns, 2, kAvasthaTop},
      {&lblAva6, "lblAva6", &kAvasthaColumns, 3, kAvasthaTop},
      {&lblAva9, "lblAva9", &kAvasthaColumns, 4, kAvasthaTop},
      {&lblAva10, "lblAva10", &kAvasthaColumns, 5, kAvasthaTop},
      {&lblAva12, "lblAva12", &kAvasthaColumns, 6, kAvasthaTop},
  };
  for (const Column& c : columns) {
    for (int i = 0; i < 9; ++i) {
      (*c.labels)[static_cast<size_t>(i)] =
          cell(Indexed(c.name, i), *c.edges, c.column, RowTop(c.sectionTop, i), kRowHeight, Qt::AlignLeft);
    }
  }
  // The index is split into tara and cycle: cell 13 goes to column 13 % 9 = 4 and row 13 / 9 = 1.
  // FillNavTara writes its values by the same index, so both must keep this order.
  for (int i = 0; i < 27; ++i) {
    lblNav[static_cast<size_t>(i)] = cell(Indexed("lblNav", i), navColumns, static_cast<size_t>(i % 9),
                                          RowTop(kNavTaraTop, i / 9, kNavRowHeight), kNavRowHeight, Qt::AlignHCenter);
  }
  // Row 3 is the lower edge of the three-row table, 12140, so the note starts at 12300, below the
  // border at 12180.
  lblSunNote = AddLabel(QStringLiteral("lblSunNote"),
                        QRect(kLeft, RowTop(kNavTaraTop, 3, kNavRowHeight) + 160, kWidth, 600));
  lblSunNote->setWordWrap(true);
}

// The heads that share the sub-heading font and the table head text colour. The tara heads are
// left out because they take a smaller font, and are coloured in a loop of their own.
QList<QLabel*> frmKaraka::ColumnHeads() const {
  return {lblSthiraHead, lblSaptaHead, lblAshtaHead, lblAva3Head, lblAva5Head,
          lblAva6Head,   lblAva9Head,  lblAva10Head, lblAva12Head};
}

clsPlanets& frmKaraka::Chart() const { return PageSteps::Chart(chart_); }

// The key may be a word or a number: the headings are looked up by name, the karakas and states by
// their numbers within a category.
QString frmKaraka::Text(const LookupKey& head, const char* category) const {
  return Chart().GetHeadValue(1, head, category).ToText();
}

void frmKaraka::SetKarakaHeadings() {
  const PageStyle& style = Style();
  Functions2::SetSymbolFont(lblSymbol);
  clsPlanets& chart = Chart();
  lblName->setText(chart.Person().Name());
  // Bodies are numbered from 1 and the arrays from 0, hence the + 1. The same pass serves the nine
  // tara heads, which happen to match the bodies in number only.
  for (size_t i = 0; i < 9; ++i) {
    const QString name = chart.PlanetName(static_cast<int>(i) + 1);
    lblPlanets[i]->setText(name);
    lblPlanetAva[i]->setText(name);
    for (QLabel* head : {lblPlanets[i], lblPlanetAva[i]}) Functions2::SetSubHeadingFont(head, style);
    for (const auto* column : {&lblSthira, &lblSapta, &lblAshta, &lblAva3, &lblAva5, &lblAva6, &lblAva9, &lblAva10,
                               &lblAva12}) {
      Functions2::SetNormalFont((*column)[i], style);
    }
    Functions2::SetSmallBoldFont(lblTaraHead[i], style);
    // This is a copy of the label's font, so the bold weight reaches the label only through
    // setFont.
    QFont bold = lblTaraHead[i]->font();
    bold.setBold(true);
    lblTaraHead[i]->setFont(bold);
  }
  for (QLabel* nav : lblNav) Functions2::SetEnglishFont(nav, style);
  for (QLabel* title : {lblKaraka, lblPlAvasthaHead, lblNavTaraHead}) Functions2::SetHeadingFont(title, style);
  for (QLabel* head : ColumnHeads()) Functions2::SetSubHeadingFont(head, style);

  lblKaraka->setText(Text("Head", "Karak"));
  lblSthiraHead->setText(Text("Sthira", "Karaka"));
  lblSaptaHead->setText(Text("Sapt", "Karaka"));
  lblAshtaHead->setText(Text("Ashta", "Karaka"));
  lblPlAvasthaHead->setText(Text("Head", "Avastha"));
  // Each scheme's heading is stored under its number of states, so the number beside the label is
  // the lookup key and not a position in the table.
  const std::pair<QLabel*, int> avasthaHeads[] = {{lblAva3Head, 3}, {lblAva5Head, 5},   {lblAva6Head, 6},
                                                  {lblAva9Head, 9}, {lblAva10Head, 10}, {lblAva12Head, 12}};
  for (const auto& [label, states] : avasthaHeads) label->setText(Text(states, "Avastha"));
}

void frmKaraka::SetKarakaColours() {
  const PageStyle& style = Style();
  SetHeadColors(style.Colors);
  for (PageShape* band : Bands) band->SetFillColor(style.Colors.TableHeadCol);
  for (PageShape* ground : Grounds) ground->SetFillColor(style.Colors.TableBackCol);
  for (QLabel* head : ColumnHeads()) Functions2::SetTableHeadTextColor(head, style);
  for (QLabel* tara : lblTaraHead) Functions2::SetTableHeadTextColor(tara, style);
}

void frmKaraka::FillKarakas() {
  // Stored before the chart is ranked, so that FillAvasthas has the mark even when one of the
  // rankings below fails.
  noneText_ = Text("---", "Symbols");
  for (int body = 1; body <= 9; ++body) lblSthira[static_cast<size_t>(body - 1)]->setText(Text(body, "SthiraKarak"));

  // A column that fails leaves the ones after it as they are.
  const Karakas::Ranks sapta = Karakas::SaptaKarakas(Chart());
  // The rank becomes the lookup key and the body chooses the row: a rank of 1 at index 2 puts the
  // text for 1 in the row of body 3. The first seven entries must hold a value, as they are
  // dereferenced.
  for (size_t i = 0; i < 7; ++i) lblSapta[i]->setText(Text(*sapta[i], "SaptaKarak"));
  // The seven-karaka scheme covers bodies 1 to 7, so the rows of bodies 8 and 9 show the mark.
  lblSapta[7]->setText(Text("---", "Symbols"));
  lblSapta[8]->setText(lblSapta[7]->text());

  const Karakas::Ranks ashta = Karakas::AshtaKarakas(Chart());
  for (size_t i = 0; i < 8; ++i) lblAshta[i]->setText(Text(*ashta[i], "AshtaKarak"));
  // Eight bodies are ranked here, which leaves only body 9 with the mark. It is read back from the
  // label filled above, so the sapta column has to be written first.
  lblAshta[8]->setText(lblSapta[7]->text());
}

void frmKaraka::FillNavTara() {
  lblNavTaraHead->setText(Text("NAVTARA", "GEN"));
  // Body 7 is the Moon in the program's order of planets, so its nakshatra is the birth nakshatra
  // from which the chakra is built.
  const std::array<int, 27> cells = Karakas::NavTara(Chart().NakOf(7));
  for (size_t t = 0; t < 9; ++t) lblTaraHead[t]->setText(Text(static_cast<int>(t) + 1, "NAV"));
  // Numbers are padded to two digits, 5 as 05, so that they line up in the columns.
  for (size_t i = 0; i < 27; ++i) lblNav[i]->setText(QStringLiteral("%1").arg(cells[i], 2, 10, QLatin1Char('0')));
}

void frmKaraka::FillAvasthas() {
  // The schemes run in this order; one that fails leaves the later ones empty.
  clsPlanets& chart = Chart();
  using Scheme = std::optional<int> (*)(const clsPlanets&, int);
  // Each entry ties a scheme's function to its column and its category of texts. The order here is
  // the order of running and differs from the columns on the page, where the six-state scheme
  // stands third.
  const struct {
    Scheme state;
    std::array<QLabel*, 9>* cells;
    const char* category;
  } schemes[] = {
      {&Avasthas::Avastha3, &lblAva3, "Ava3"},   {&Avasthas::Avastha5, &lblAva5, "Ava5"},
      {&Avasthas::Avastha9, &lblAva9, "Ava9"},   {&Avasthas::Avastha10, &lblAva10, "Ava10"},
      {&Avasthas::Avastha6, &lblAva6, "Ava6"},
  };
  for (const auto& scheme : schemes) {
    for (int body = 1; body <= 9; ++body) {
      const std::optional<int> state = scheme.state(chart, body);
      // A body without a state and a state without a text both end up as the mark, so a finished
      // column has no blank cells unless the mark itself is empty.
      const QString text = state ? Text(*state, scheme.category) : QString();
      (*scheme.cells)[static_cast<size_t>(body - 1)]->setText(text.isEmpty() ? noneText_ : text);
    }
  }
  // This scheme is computed for all nine bodies in one call and gives a plain number for each, so
  // it stays outside the loop and has no case for the mark.
  const std::array<int, 9> states = Avasthas::Avastha12(chart);
  for (size_t i = 0; i < 9; ++i) lblAva12[i]->setText(Text(states[i], "Ava12"));
}

// The avasthas counted in ghatis take the day from sunrise.
void frmKaraka::ShowSunNote() {
  Functions2::SetSmallFont(lblSunNote, Style());
  lblSunNote->setText(Functions2::SunHorizonNote(Chart()));
}
