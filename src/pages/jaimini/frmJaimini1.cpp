// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/jaimini/frmJaimini1.h"

#include <QLabel>
#include <array>
#include <functional>

#include "engine/planets.h"
#include "jaimini/JaiminiSystem.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageStyleSetters.h"
#include "texts/PageStyle.h"
#include "texts/PageTexts.h"

namespace {

constexpr int kTitleTop = 1860;
constexpr int kBandTop = 2380;

struct Row {
  const char* name;  // the labels are name + "H" and name + "V"
  const char* key;
};

constexpr std::array<Row, frmJaimini1::kRows> kRowList{{
    {"lblJanma", "Janm"},        {"lblDrekkTrad", "DrekkTrad"}, {"lblDrekkPrav", "DrekkPrav"},
    {"lblDrekkSom", "DrekkSom"}, {"lblNavTrad", "NavTrad"},     {"lblNavKri", "NavKri"},
    {"lblArudTrad", "ArudTrad"}, {"lblArudCond", "ArudCond"},   {"lblUpaTrad", "UpaTrad"},
    {"lblUpaCond", "UpaCond"},   {"lblSwam", "Swamsha"},        {"lblKarak", "Karak"},
    {"lblPaka", "Pak"},          {"lblHoraTrad", "HoraTrad"},   {"lblHoraVri", "HoraVri"},
    {"lblHoraSav", "HoraSav"},   {"lblBhava", "Bhav"},          {"lblGhat", "Ghatika"},
    {"lblSapGhat", "SapGhat"},   {"lblAyur", "Ayur"},           {"lblVarna", "Varnada"},
    {"lblShree", "Shree"},       {"lblIndu", "Indu"},           {"lblTara", "Tara"},
    {"lblNak", "Nak"},           {"lblDivya", "Divya"},         {"lblTri", "Tripavana"},
    {"lblSphu", "Sphuta"},
}};

}  // namespace

const char* frmJaimini1::RowKey(int row) { return kRowList.at(static_cast<std::size_t>(row)).key; }

frmJaimini1::frmJaimini1(QWidget* parent) : JaiminiPage("frmJaimini1", parent) {
  setWindowTitle(QStringLiteral("Jaimini-1"));
  Layout();
  Step("ShowPersonName", [this] { ShowPersonName(); });
  Step("SetFontsAndHeadings", [this] { SetFontsAndHeadings(); });
  Step("SetColours", [this] { SetColours(); });
  Step("FillCaptions", [this] { FillCaptions(); });
  Step("FillValues", [this] { FillValues(); });
  Step("ShowSunNote", [this] { ShowSunNote(); });
}

void frmJaimini1::Layout() {
  lblJaiminiHead = AddTitle(QStringLiteral("lblJaiminiHead"), kTitleTop);
  lblJaiminiHead->setText(QStringLiteral("Jaimini Lagnas and Sphutas"));
  table = AddTable(QStringLiteral("Shape1"), QStringLiteral("Shape2"), Edges({5400, 360, 4680}), kBandTop, kRows);
  // The separators stand in a column of their own; no rule parts them from the values.
  table.rules[1]->hide();
  lblPNameHead = AddHeading(table, QStringLiteral("lblPNameHead"), 0);
  lblCol << AddHeading(table, QStringLiteral("lblCol(0)"), 1);
  lblRashiHead = AddHeading(table, QStringLiteral("lblRashiHead"), 2);
  lblPNameHead->setText(QStringLiteral("Lagna"));
  lblRashiHead->setText(QStringLiteral("Rashi"));
  const QList<QLabel*> colons = AddColumn(table, "lblColRow", 1, kRows, Qt::AlignHCenter);
  for (int row = 0; row < kRows; ++row) {
    colons[row]->setObjectName(QStringLiteral("lblCol(%1)").arg(row + 1));
    lblCol << colons[row];
  }
  Captions = AddColumn(table, "lblCaption", 0, kRows);
  Values = AddColumn(table, "lblValue", 2, kRows);
  for (int row = 0; row < kRows; ++row) {
    const QString name = QLatin1String(kRowList.at(static_cast<std::size_t>(row)).name);
    Captions[row]->setObjectName(name + u'H');
    Values[row]->setObjectName(name + u'V');
    Values[row]->setText(QStringLiteral("Aries"));
  }
  lblSunNote = AddLabel(QStringLiteral("lblSunNote"), QRect(kLeft, table.bottom + 120, kWidth, 600));
  lblSunNote->setWordWrap(true);
}

void frmJaimini1::SetFontsAndHeadings() {
  const PageStyle& style = Style();
  Functions2::SetSymbolFont(lblSymbol);
  Functions2::SetHeadingFont(lblJaiminiHead, style);
  for (QLabel* label : {lblPNameHead, lblRashiHead}) Functions2::SetSubHeadingFont(label, style);
  for (QLabel* label : Captions) Functions2::SetSubHeadingFont(label, style);
  for (QLabel* label : lblCol) Functions2::SetSubHeadingFont(label, style);
  for (QLabel* label : Values) Functions2::SetNormalFont(label, style);
  const QString colon = Symbol(1);
  for (QLabel* label : lblCol) label->setText(colon);
  SetCaptions({{lblJaiminiHead, "LagnaSphutaHead", "Jaimini"}, {lblRashiHead, "Rashi", "Gen"}, {lblPNameHead, "Lagna", "Gen"}});
}

void frmJaimini1::SetColours() {
  SetPageColours({&table});
  for (QLabel* label : {lblPNameHead, lblRashiHead}) Functions2::SetTableHeadTextColor(label, Style());
}

void frmJaimini1::FillCaptions() {
  clsPlanets& chart = Chart();
  for (int row = 0; row < kRows; ++row) {
    Captions[row]->setText(chart.GetHeadValue(1, RowKey(row), "JaiminiLagnas").ToText());
  }
}

void frmJaimini1::FillValues() {
  clsPlanets& chart = Chart();
  clsJaiminiSystem& j = Jaimini();
  // The sign of each row, in row order; the first that fails ends the step.
  const std::array<std::function<int()>, kRows> signs{
      [&] { return chart.Sign(0); },
      [&] { return static_cast<int>(chart.PrediVarga(0, 3).value_or(0)); },
      [&] { return j.DrekkanaLagna(2); },
      [&] { return j.DrekkanaLagna(3); },
      [&] { return chart.NavamshSign(0); },
      [&] { return j.NavamshLagna(2); },
      [&] { return j.ArudhaLagna(1); },
      [&] { return j.ArudhaLagna(2); },
      [&] { return j.UpaPadaLagna(1); },
      [&] { return j.UpaPadaLagna(2); },
      [&] { return j.Swamsha(); },
      [&] { return chart.KarakamsaLagna(); },
      [&] { return j.PakaLagna(); },
      [&] { return j.HoraLagna(1); },
      [&] { return j.HoraLagna(2); },
      [&] { return j.HoraLagna(3); },
      [&] { return j.BhavaLagna(); },
      [&] { return j.GhatikaLagnaSign(); },
      [&] { return j.SapadaGhatikaLagna(); },
      [&] { return j.AyurLagna(); },
      [&] { return j.VarnadaLagnaSign(1); },
      [&] { return j.ShreeLagna(); },
      [&] { return j.InduLagna(); },
      [&] { return j.TaraLagna(); },
      [&] { return j.NakshatraLagna(); },
      [&] { return j.DivyaLagnaSign(); },
      [&] { return j.TripravanaLagna(); },
      [&] { return j.SphutaYogaLagnaSign(); },
  };
  for (int row = 0; row < kRows; ++row) Values[row]->setText(chart.ConvertRashi(signs.at(static_cast<std::size_t>(row))()));
}

// The hora and ghatika lagnas count the time from sunrise.
void frmJaimini1::ShowSunNote() {
  Functions2::SetSmallFont(lblSunNote, Style());
  lblSunNote->setText(Functions2::SunHorizonNote(Chart()));
}
