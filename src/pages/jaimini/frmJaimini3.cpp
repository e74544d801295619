// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/jaimini/frmJaimini3.h"

#include <QLabel>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "jaimini/JaiminiSystem.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageStyleSetters.h"
#include "texts/PageStyle.h"

namespace {

// Builds one page of three stacked tables: six sphuta rows, eight karaka rows and twelve sign
// rows. The constructor first creates the labels and tables, then runs a chain of steps that set
// fonts and captions, fill cells from the chart and its Jaimini calculator, and colour the result.
// Rows match their data by position: a body or sign numbered from 1 stands at list index number
// minus 1. The aspect table is settled late, because its row heights depend on both the finished
// texts and the fonts they are drawn in.
constexpr int kSphutaRows = 6;
constexpr int kKarakaRows = 8;
constexpr int kSigns = 12;
// Each band stands 480 below its title, for example 1860 and 2340. The aspect table is the lowest
// of the three, so its rows can grow without running into another table.
constexpr int kSphutaTitleTop = 1860;
constexpr int kSphutaBandTop = 2340;
constexpr int kKarakaTitleTop = 4860;
constexpr int kKarakaBandTop = 5340;
constexpr int kAspectTitleTop = 8460;
constexpr int kAspectBandTop = 8940;

// One sphuta row: the object name its three labels are built from, and the two numbers handed to
// SphutasLongi in the order variant, sphuta.
struct SphutaRow {
  const char* name;
  int variant, sphuta;
};
// The order here is the row order on the page. SetFontsAndHeadings pairs SphutaNames[0] to [5]
// with their captions by the same positions, so moving an entry means moving its caption too. Row
// 4, for example, asks for variant 2 of sphuta 2 and is captioned KshetraAux1.
constexpr std::array<SphutaRow, kSphutaRows> kSphutaRowList{{
    {"lblBeejaMain", 1, 1},
    {"lblBeejaAux1", 2, 1},
    {"lblBeejaAux2", 3, 1},
    {"lblKshetraMain", 1, 2},
    {"lblKshetraAux1", 2, 2},
    {"lblKshetraAux2", 3, 2},
}};

}  // namespace

// Layout runs first because the label pointers hold nothing usable until it has assigned them.
// LayOutAspectRows must follow both SetFontsAndHeadings and FillAspects: it measures the texts in
// the cells' own fonts, and would count the wrong number of lines if either came later.
frmJaimini3::frmJaimini3(QWidget* parent) : JaiminiPage("frmJaimini3", parent) {
  setWindowTitle(QStringLiteral("Jaimini-3"));
  Layout();
  Step("ShowPersonName", [this] { ShowPersonName(); });
  Step("SetFontsAndHeadings", [this] { SetFontsAndHeadings(); });
  Step("FillSphutas", [this] { FillSphutas(); });
  Step("FillKarakas", [this] { FillKarakas(); });
  Step("FillAspects", [this] { FillAspects(); });
  Step("LayOutAspectRows", [this] { LayOutAspectRows(); });
  Step("SetColours", [this] { SetColours(); });
}

// Creates the labels and tables and leaves the texts to the later steps. The column widths of each
// table add up to 10440, so all three share the same right side; widening one column means
// narrowing another.
void frmJaimini3::Layout() {
  lblJMSphuHead = AddTitle(QStringLiteral("lblJMSphuHead"), kSphutaTitleTop);
  sphutas = AddTable(QStringLiteral("Shape1"), QStringLiteral("Shape2"), Edges({4680, 2880, 2880}), kSphutaBandTop,
                     kSphutaRows);
  // The sign and its degrees read as one value.
  sphutas.rules[1]->hide();
  lblSphutaHead = AddHeading(sphutas, QStringLiteral("lblSphutaHead"), 0);
  // One heading covers both the sign column and the degrees column.
  lblSphuta = AddHeading(sphutas, QStringLiteral("lblSphuta"), 1, 2);
  SphutaNames = AddColumn(sphutas, "lblSphutaName", 0, kSphutaRows);
  // The sign is set to the right and the degrees beside it to the left, so the two meet where the
  // hidden rule would stand.
  SphutaSigns = AddColumn(sphutas, "lblSphutaSign", 1, kSphutaRows, Qt::AlignRight);
  SphutaValues = AddColumn(sphutas, "lblSphutaValue", 2, kSphutaRows);
  // The cells get names built from the row's own entry: row 0 becomes lblBeejaMainHead,
  // lblBeejaMain and lblBeejaMainVal.
  for (int row = 0; row < kSphutaRows; ++row) {
    const QString name = QLatin1String(kSphutaRowList.at(static_cast<std::size_t>(row)).name);
    SphutaNames[row]->setObjectName(name + QStringLiteral("Head"));
    SphutaSigns[row]->setObjectName(name);
    SphutaValues[row]->setObjectName(name + QStringLiteral("Val"));
  }

  lblJMKarakHead = AddTitle(QStringLiteral("lblJMKarakHead"), kKarakaTitleTop);
  // A planet that rules two of the first seven houses takes two Bhava texts on one line.
  karakas = AddTable(QStringLiteral("Shape3"), QStringLiteral("Shape4"), Edges({1380, 1980, 1980, 1980, 3120}),
                     kKarakaBandTop, kKarakaRows);
  lblPLName = AddHeading(karakas, QStringLiteral("lblPLName"), 0);
  lblAshtaChara = AddHeading(karakas, QStringLiteral("lblAshtaChara"), 1);
  lblSaptaCharaH = AddHeading(karakas, QStringLiteral("lblSaptaCharaH"), 2);
  lblSaptaSthiraH = AddHeading(karakas, QStringLiteral("lblSaptaSthiraH"), 3);
  lblSaptaBhavaH = AddHeading(karakas, QStringLiteral("lblSaptaBhavaH"), 4);
  lblPName = AddColumn(karakas, "lblPName", 0, kKarakaRows);
  lblAshtaKarak = AddColumn(karakas, "lblAshtaKarak", 1, kKarakaRows);
  lblSaptaChara = AddColumn(karakas, "lblSaptaChara", 2, kKarakaRows);
  lblSaptaSthira = AddColumn(karakas, "lblSaptaSthira", 3, kKarakaRows);
  lblSaptaBhava = AddColumn(karakas, "lblSaptaBhava", 4, kKarakaRows);

  lblJaimAspects = AddTitle(QStringLiteral("lblJaimAspects"), kAspectTitleTop);
  aspects = AddTable(QStringLiteral("Shape6"), QStringLiteral("Shape7"), Edges({4200, 3840, 2400}), kAspectBandTop, kSigns);
  lblPlName2 = AddHeading(aspects, QStringLiteral("lblPlName2"), 0);
  lblFronAspect = AddHeading(aspects, QStringLiteral("lblFronAspect"), 1);
  lblLatAspect = AddHeading(aspects, QStringLiteral("lblLatAspect"), 2);
  lblPName2 = AddColumn(aspects, "lblPName2", 0, kSigns);
  lblFront = AddColumn(aspects, "lblFront", 1, kSigns);
  lblLateral = AddColumn(aspects, "lblLateral", 2, kSigns);
}

// Sets the fonts of all three tables and the fixed captions, including the names of the six sphuta
// rows. The chart's own values are left to the Fill steps.
void frmJaimini3::SetFontsAndHeadings() {
  const PageStyle& style = Style();
  Functions2::SetSymbolFont(lblSymbol);
  for (QLabel* label : {lblJMSphuHead, lblJMKarakHead, lblJaimAspects}) Functions2::SetHeadingFont(label, style);
  for (QLabel* label : {lblSphutaHead, lblSphuta, lblPLName, lblAshtaChara, lblSaptaCharaH, lblSaptaSthiraH,
                        lblSaptaBhavaH, lblPlName2, lblFronAspect, lblLatAspect}) {
    Functions2::SetSubHeadingFont(label, style);
  }
  for (const QList<QLabel*>& column : {SphutaNames, SphutaSigns, lblPName, lblAshtaKarak, lblSaptaChara, lblSaptaSthira,
                                       lblSaptaBhava, lblPName2, lblFront, lblLateral}) {
    for (QLabel* label : column) Functions2::SetNormalFont(label, style);
  }
  // The degrees are figures, so they take the English font while the other columns take the normal
  // font of the page's style.
  for (QLabel* label : SphutaValues) Functions2::SetEnglishFont(label, style);
  SetCaptions({{lblJMSphuHead, "SphutaHead", "Jaimini"},
               {lblJMKarakHead, "Karakas", "Jaimini"},
               {lblJaimAspects, "JaimAspects", "Gen"},
               {lblSphutaHead, "SphutaName", "Jaimini"},
               {lblSphuta, "Sphuta", "Jaimini"},
               {lblPLName, "TPlanets", "Gen"},
               {lblAshtaChara, "AshtaChara", "Jaimini"},
               {lblSaptaCharaH, "SaptaChara", "Jaimini"},
               {lblSaptaSthiraH, "SaptaSthira", "Jaimini"},
               {lblSaptaBhavaH, "SaptaBhava", "Jaimini"},
               {lblPlName2, "TPlanets", "Gen"},
               {lblFronAspect, "FrontAspect", "Jaimini"},
               {lblLatAspect, "LatAspect", "Jaimini"},
               {SphutaNames[0], "BeejaSphutaMain", "Jaimini"},
               {SphutaNames[1], "BeejaAux1", "Jaimini"},
               {SphutaNames[2], "BeejaAux2", "Jaimini"},
               {SphutaNames[3], "KshetraMain", "Jaimini"},
               {SphutaNames[4], "KshetraAux1", "Jaimini"},
               {SphutaNames[5], "KshetraAux2", "Jaimini"}});
}

// Splits each longitude over two cells, the sign on one side and the degrees within it on the
// other.
void frmJaimini3::FillSphutas() {
  clsPlanets& chart = Chart();
  clsJaiminiSystem& j = Jaimini();
  for (int row = 0; row < kSphutaRows; ++row) {
    const SphutaRow& r = kSphutaRowList.at(static_cast<std::size_t>(row));
    const double longitude = j.SphutasLongi(r.variant, r.sphuta);
    // A sphuta of a full 360 is 0 Aries on the page; there is no thirteenth sign to name.
    SphutaSigns[row]->setText(chart.ConvertToDegNoVal(Functions::WrapLongitude(longitude)));
    SphutaValues[row]->setText(chart.ConvertValNoDeg(longitude));
  }
}

// The calculator answers which planet holds a rank, while the rows are ordered by planet, so the
// loops run over ranks and write to the row of the planet returned. If rank 1 falls to planet 5,
// its text goes to index 4. With seven ranks over eight rows, each seven-rank column has at least
// one row that gets no text.
void frmJaimini3::FillKarakas() {
  clsPlanets& chart = Chart();
  clsJaiminiSystem& j = Jaimini();
  for (int i = 0; i < kKarakaRows; ++i) lblPName[i]->setText(chart.PlanetNameFull(i + 1));
  const auto text = [&chart](int rank, const char* category) {
    return chart.GetHeadValue(1, QString::number(rank), category).ToText();
  };
  // Each text stands on the row of the planet holding the rank.
  const auto row = [](const QList<QLabel*>& column, int planet) { return column.at(planet - 1); };
  for (int rank = 1; rank <= 8; ++rank) row(lblAshtaKarak, j.AshtaCharaKaraka(rank))->setText(text(rank, "JaiminiAshtaKarak"));
  // The three seven-rank schemes share one set of names, so the text is fetched once for each
  // rank.
  for (int rank = 1; rank <= 7; ++rank) {
    const QString name = text(rank, "JaiminiSaptaKarak");
    row(lblSaptaChara, j.SaptaCharaKaraka(rank))->setText(name);
    row(lblSaptaSthira, clsJaiminiSystem::SaptaSthiraKaraka(rank))->setText(name);
    QLabel* bhava = row(lblSaptaBhava, j.SaptaBhavaKaraka(rank));
    // Appends instead of replacing, since two ranks may fall to one planet and the second would
    // wipe out the first. The text therefore starts with a space, and running this step twice
    // would list the names twice.
    bhava->setText(bhava->text() + u' ' + name);
  }
}

// Writes the sign names and aspect texts first, then adds the bodies to the sign cells. The order
// matters, because the first loop replaces a cell's whole text.
void frmJaimini3::FillAspects() {
  clsPlanets& chart = Chart();
  clsJaiminiSystem& j = Jaimini();
  const QString dash = Symbol(4);
  const clsJaiminiSystem::AspectTexts texts{[&chart](int sign) { return chart.ConvertRashi(sign); },
                                            [&chart](int body) { return chart.PlanetName(body); }, dash};
  for (int sign = 1; sign <= kSigns; ++sign) {
    lblPName2[sign - 1]->setText(chart.ConvertRashi(sign));
    lblFront[sign - 1]->setText(j.FrontalAspectName(sign, texts));
    lblLateral[sign - 1]->setText(j.LateralAspectName(sign, texts));
  }
  // Each body is added to the row of the sign it stands in, so sign 5 means index 4. The space,
  // dash and space before the name are what LayOutAspectRows later searches for as a place to
  // break.
  for (int body = 0; body <= 9; ++body) {
    QLabel* cell = lblPName2.at(chart.PlanetSign(body) - 1);
    cell->setText(cell->text() + u' ' + dash + u' ' + chart.PlanetNameSmall(body) + u' ');
  }
}

// BreakBefore does two things here: it rewrites a cell's text with line breaks and returns the
// line count, from which the row heights follow.
void frmJaimini3::LayOutAspectRows() {
  // A sign that holds many bodies, or faces one that does, lists them on as many lines as its
  // cell needs, each line starting at a dash, and its row grows to hold them; the rows below
  // move down and the table's ground and rules reach the last row.
  const QString separator = u' ' + Symbol(4) + u' ';
  // Rounded up so that several lines never need more height than they are given. One cell's font
  // serves for all three columns, as they were given the same normal font.
  const int lineStep = static_cast<int>(std::ceil(LineSpacing(lblPName2.front()->font())));
  int top = aspects.rowsTop;
  for (int row = 0; row < kSigns; ++row) {
    int lines = 1;
    for (const QList<QLabel*>* column : {&lblPName2, &lblFront, &lblLateral}) {
      lines = std::max(lines, BreakBefore(column->at(row), separator));
    }
    // The row step already holds the first line, so further lines alone add height. With a step of
    // 300 and a line step of 250, three lines take 800.
    const int height = aspects.rowStep + (lines - 1) * lineStep;
    for (const QList<QLabel*>* column : {&lblPName2, &lblFront, &lblLateral}) {
      QLabel* cell = column->at(row);
      const QRect box = TwipsOf(cell);
      Place(cell, QRect(box.left(), top, box.width(), height));
    }
    top += height;
  }
  // Keeps the margin that stood between the last row and the table's lower side. If the rows now
  // end at 13230 and the margin was 40, the new bottom is 13270.
  const int bottom = top + (aspects.bottom - (aspects.rowsTop + kSigns * aspects.rowStep));
  if (bottom == aspects.bottom) return;
  const QRect ground = TwipsOf(aspects.ground);
  Place(aspects.ground, QRect(ground.left(), ground.top(), ground.width(), bottom - ground.top()));
  // Rule i stands on edge i + 1, because edge 0 is the table's left side and has no rule.
  for (qsizetype i = 0; i < aspects.rules.size(); ++i) {
    const int x = aspects.edges[static_cast<size_t>(i) + 1];
    PlaceLine(aspects.rules[i], QPoint(x, aspects.bandTop), QPoint(x, bottom));
  }
  // Stored last, since the margin above is worked out from the old bottom.
  aspects.bottom = bottom;
}

void frmJaimini3::SetColours() {
  SetPageColours({&sphutas, &karakas, &aspects});
  for (QLabel* label : {lblSphutaHead, lblSphuta, lblPLName, lblAshtaChara, lblSaptaCharaH, lblSaptaSthiraH,
                        lblSaptaBhavaH, lblPlName2, lblFronAspect, lblLatAspect}) {
    Functions2::SetTableHeadTextColor(label, Style());
  }
}
