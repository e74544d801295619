// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/varshaphala/frmVarSaham.h"

#include <QLabel>

#include "engine/Functions.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "pages/varshaphala/VarshaPageSupport.h"
#include "texts/PageTexts.h"

namespace {

// Lists 36 sahams of the annual chart, one to a row, each with its signification, sign and
// degrees, and the lord of that sign with the lord's dignity. The constructor lays out the labels,
// FillSahams writes the values, and the last two steps set fonts, headings and colours. Three
// label arrays serve six columns, so Layout, FillSahams and SetFontsAndTitles must agree on which
// index belongs to which column.
constexpr int kLeft = 480;
constexpr int kWidth = 10440;
constexpr int kTitleTop = 1750;
constexpr int kBandTop = 2150;
constexpr int kBandHeight = 360;
constexpr int kRowsTop = kBandTop + kBandHeight + 40;
constexpr int kRowStep = 325;
// Columns: name, signification, sign, degrees, lord, dignity.
constexpr std::array<int, 6> kColumns = {120, 1620, 4900, 6200, 7400, 8800};

// The gap between columns is 60, and the last column runs to the table's width: 10440 - 8800 - 60
// = 1580.
int ColumnWidth(size_t c) { return (c + 1 < kColumns.size() ? kColumns[c + 1] : kWidth) - kColumns[c] - 60; }

}  // namespace

frmVarSaham::frmVarSaham(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmVarSaham"));
  setWindowTitle(QStringLiteral("Varshaphala Saham"));
  Layout();
  PageSteps::Run("frmVarSaham", "values", [this] { FillSahams(); });
  PageSteps::Run("frmVarSaham", "fonts and titles", [this] { SetFontsAndTitles(); });
  PageSteps::Run("frmVarSaham", "colours", [this] { SetColours(); });
}

void frmVarSaham::Layout() {
  // The table's foot: rows start at 2150 + 360 + 40 = 2550, so it lies at 2550 + 36 * 325 + 40 =
  // 14290. The note on the sun hangs 120 below it.
  const int bottom = kRowsTop + 36 * kRowStep + 40;
  Shape1 = AddShape(QStringLiteral("Shape1"), PageSurface::ShapeKind::Rectangle,
                    QRect(kLeft, kBandTop, kWidth, bottom - kBandTop));
  Shape2 = AddShape(QStringLiteral("Shape2"), PageSurface::ShapeKind::Rectangle, QRect(kLeft, kBandTop, kWidth, kBandHeight));
  for (PageShape* shape : {Shape1, Shape2}) {
    shape->SetBorderColor(0x808080);
    shape->SetFillColor(0xFFFFFF);
  }
  lblSunNote = AddLabel(QStringLiteral("lblSunNote"), QRect(kLeft, bottom + 120, kWidth, 600));
  lblSunNote->setWordWrap(true);
  lblSahamTabHead = AddLabel(QStringLiteral("lblSahamTabHead"), QRect(kLeft, kTitleTop, kWidth, 400));
  lblSahamTabHead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  auto head = [this](const char* name, int left, int width) {
    return AddLabel(QLatin1String(name), QRect(kLeft + left, kBandTop + 40, width, kBandHeight - 40));
  };
  lblSahamHead = head("lblSahamHead", kColumns[0], ColumnWidth(0));
  lblSahamSigHead = head("lblSahamSigHead", kColumns[1], ColumnWidth(1));
  // One heading serves both the sign and the degrees, so it runs from column 2 up to column 4:
  // 7400 - 4900 - 60 = 2440.
  lblDegHead = head("lblDegHead", kColumns[2], kColumns[4] - kColumns[2] - 60);
  lblLordHead = head("lblLordHead", kColumns[4], ColumnWidth(4));
  lblDigHead = head("lblDigHead", kColumns[5], ColumnWidth(5));
  // Here n, counted from 1, sets only the height on the page, while index is the array slot and
  // goes into the object name. The two need not rise together.
  auto cell = [this](const char* name, size_t index, size_t column, int n) {
    return AddLabel(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index),
                    QRect(kLeft + kColumns[column], kRowsTop + (n - 1) * kRowStep, ColumnWidth(column), kRowStep));
  };
  // Significations and degrees are stored bottom row first, the other columns top row first. Row 1
  // uses name 0, signification 35, sign 36, degrees 35, lord 36 and dignity 72; row 36 uses 35, 0,
  // 71, 0, 71 and 107. No slot is used twice.
  for (int n = 1; n <= 36; ++n) {
    const auto k = static_cast<size_t>(n);
    lblSahamName[k - 1] = cell("lblSahamName", k - 1, 0, n);
    lblSahamSig[36 - k] = cell("lblSahamSig", 36 - k, 1, n);
    lblSahamDeg[k + 35] = cell("lblSahamDeg", k + 35, 2, n);
    lblSahamDeg[36 - k] = cell("lblSahamDeg", 36 - k, 3, n);
    lblSahamName[k + 35] = cell("lblSahamName", k + 35, 4, n);
    lblSahamName[k + 71] = cell("lblSahamName", k + 71, 5, n);
  }
}

// Repeats the index arithmetic of Layout, so a change in one without the other puts values in the
// wrong cells.
void frmVarSaham::FillSahams() {
  clsPlanets& annual = VarshaPage::Annual();
  clsSaham& sahams = VarshaPage::Varsha().Saham();
  for (int n = 1; n <= 36; ++n) {
    const auto k = static_cast<size_t>(n);
    PageSteps::Run("frmVarSaham", "saham row", [&] {
      lblSahamName[k - 1]->setText(annual.GetHeadValue(1, QString::number(n), "Saham").ToText());
      lblSahamSig[36 - k]->setText(annual.GetHeadValue(1, QString::number(n), "SahamMean").ToText());
      // A saham of a full circle stands at the start of Aries.
      const double longitude = Functions::WrapLongitude(sahams.SahamLongi(n));
      lblSahamDeg[k + 35]->setText(annual.ConvertToDegNoVal(longitude));
      lblSahamDeg[36 - k]->setText(annual.ConvertValNoDeg(longitude));
      // The lord follows from the saham's sign, and the dignity shown is that lord's in the annual
      // chart, not the saham's own.
      const int lord = clsSaham::SahamLord(sahams.SahamSign(n));
      lblSahamName[k + 35]->setText(annual.PlanetNameFull(lord));
      lblSahamName[k + 71]->setText(annual.ExaltClass(lord));
    });
  }
}

void frmVarSaham::SetFontsAndTitles() {
  const PageStyle& style = VarshaPage::Style();
  Functions2::SetSymbolFont(lblSymbol);
  lblName->setText(VarshaPage::Natal().Person().Name());
  for (QLabel* label : lblSahamName) Functions2::SetNormalFont(label, style);
  for (QLabel* label : lblSahamSig) Functions2::SetNormalFont(label, style);
  // Slots 0 to 35 hold the degrees, in figures, and 36 to 71 the sign names, so the array changes
  // font halfway.
  for (size_t i = 0; i < 72; ++i) {
    if (i >= 36) {
      Functions2::SetNormalFont(lblSahamDeg[i], style);
    } else {
      Functions2::SetEnglishFont(lblSahamDeg[i], style);
    }
  }
  Functions2::SetHeadingFont(lblSahamTabHead, style);
  for (QLabel* head : {lblSahamHead, lblSahamSigHead, lblDegHead, lblLordHead, lblDigHead}) {
    Functions2::SetSubHeadingFont(head, style);
  }
  clsPlanets& chart = VarshaPage::Texts();
  auto gen = [&chart](const char* head) { return chart.GetHeadValue(1, head, "Gen").ToText(); };
  lblSahamTabHead->setText(gen("VarSahamHead"));
  lblSahamHead->setText(gen("Saham"));
  lblSahamSigHead->setText(gen("SahamSigHead"));
  lblDegHead->setText(gen("Degrees"));
  lblLordHead->setText(gen("Lord"));
  lblDigHead->setText(gen("Dignity"));
  // Several sahams turn on a day or night return, which counts from sunrise and sunset.
  Functions2::SetSmallFont(lblSunNote, style);
  lblSunNote->setText(Functions2::SunHorizonNote(VarshaPage::Annual()));
}

// Replaces the white fills from Layout: Shape2 is the heading band, Shape1 the whole table behind
// the rows.
void frmVarSaham::SetColours() {
  const PageStyle& style = VarshaPage::Style();
  SetHeadColors(style.Colors);
  for (QLabel* head : {lblSahamHead, lblDegHead, lblLordHead, lblDigHead}) Functions2::SetTableHeadTextColor(head, style);
  Shape2->SetFillColor(style.Colors.TableHeadCol);
  Shape1->SetFillColor(style.Colors.TableBackCol);
}
