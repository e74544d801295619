// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/PageStyleSetters.h"

#include <QLabel>
#include <QTextCharFormat>
#include <QTextEdit>
#include <algorithm>
#include <limits>
#include <optional>

#include "controls/Kundali.h"
#include "controls/OleColor.h"

namespace {

// A language row may hold sizes that leave nothing to draw (EngSize 1 for the small
// English font); the smallest size Qt accepts stands in.
int PointSize(int points) { return std::max(points, 1); }

// Family, size and (when given) weight, in that order, keeping the rest of the label's font.
void StyleLabel(QLabel* label, const QString& family, int points, std::optional<bool> bold, quint32 color) {
  QFont font = label->font();
  font.setFamily(family);
  font.setPointSize(PointSize(points));
  if (bold) font.setBold(*bold);
  label->setFont(font);
  Functions2::SetForeColor(label, color);
}

void StyleNextText(QTextEdit* edit, const QString& family, int points, bool bold, quint32 color) {
  QTextCharFormat format;
  format.setFontFamilies({family});
  format.setFontPointSize(PointSize(points));
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  format.setForeground(OleColor::ToQColor(color, edit->palette()));
  edit->mergeCurrentCharFormat(format);
}

qint16 Width(qint32 width) {
  return static_cast<qint16>(std::clamp<qint32>(width, std::numeric_limits<qint16>::min(),
                                                 std::numeric_limits<qint16>::max()));
}

}  // namespace

namespace Functions2 {

void SetForeColor(QLabel* label, quint32 color) {
  if (!label) return;
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, OleColor::ToQColor(color, palette));
  label->setPalette(palette);
}

void SetHeadingFont(QLabel* label, const PageStyle& style) {
  if (!label) return;
  const PageFonts& f = style.Fonts;
  StyleLabel(label, f.HeadFontName, f.HeaderSize, f.HeadBold, style.Colors.HeadingCol);
}

void SetSubHeadingFont(QLabel* label, const PageStyle& style) {
  if (!label) return;
  const PageFonts& f = style.Fonts;
  StyleLabel(label, f.SubHeadFontName, f.SubHeadSize, f.SubHeadBold, style.Colors.SubHeadCol);
}

void SetNormalFont(QLabel* label, const PageStyle& style) {
  if (!label) return;
  StyleLabel(label, style.Fonts.NormalFontName, style.Fonts.NormalSize, std::nullopt, style.Colors.NormTextCol);
}

void SetEnglishFont(QLabel* label, const PageStyle& style) {
  if (!label) return;
  StyleLabel(label, style.Fonts.EngFontName, style.Fonts.EngSize, std::nullopt, style.Colors.NormTextCol);
}

void SetSmallEnglishFont(QLabel* label, const PageStyle& style) {
  if (!label) return;
  StyleLabel(label, style.Fonts.EngFontName, style.Fonts.EngSize - 2, std::nullopt, style.Colors.NormTextCol);
}

void SetSmallFont(QLabel* label, const PageStyle& style) {
  if (!label) return;
  StyleLabel(label, style.Fonts.SmallFontName, style.Fonts.SmallSize, std::nullopt, style.Colors.NormTextCol);
}

void SetSmallBoldFont(QLabel* label, const PageStyle& style) {
  if (!label) return;
  StyleLabel(label, style.Fonts.SmallFontName, style.Fonts.SmallSize, true, style.Colors.SubHeadCol);
}

void SetTableHeadTextColor(QLabel* label, const PageStyle& style) {
  if (!label) return;
  SetForeColor(label, style.Colors.TableHeadText);
}

void SetSymbolFont(QLabel* label) {
  if (!label) return;
  QFont font = label->font();
  font.setFamily(SymbolFontName());
  label->setFont(font);
}

void SetTextTitleFont(QTextEdit* edit, const PageStyle& style) { SetTextTitleFont(edit, style, true); }

void SetTextTitleFont(QTextEdit* edit, const PageStyle& style, bool bold) {
  if (!edit) return;
  StyleNextText(edit, style.Fonts.HeadFontName, style.Fonts.HeaderSize, bold, style.Colors.HeadingCol);
}

void SetTextHeadingFont(QTextEdit* edit, const PageStyle& style) {
  if (!edit) return;
  const PageFonts& f = style.Fonts;
  StyleNextText(edit, f.SubHeadFontName, f.TextHeadSize, f.SubHeadBold, style.Colors.SubHeadCol);
}

void SetTextBodyFont(QTextEdit* edit, const PageStyle& style) {
  if (!edit) return;
  StyleNextText(edit, style.Fonts.NormalFontName, style.Fonts.TextSize, false, style.Colors.NormTextCol);
}

void SetKundaliFont(Kundali& chart, const PageStyle& style) {
  QFont font = chart.PlanetFont();
  font.setFamily(style.Fonts.KundliFontName);
  font.setPointSize(PointSize(style.Fonts.KundliSize));
  chart.setPlanetFont(font);
  ApplyKundaliColors(chart, style.Kundali);
}

void ApplyKundaliColors(Kundali& chart, const KundaliColors& colors) {
  chart.setBorderColor(colors.BorderColor);
  chart.setBackColor(colors.BackColor);
  chart.setLineColor(colors.LineColor);
  chart.setNumberColor(colors.NumberColor);
  chart.setTextColor(colors.TextColor);
  chart.setLineWidth(Width(colors.LineWidth));
  chart.setBorderWidth(Width(colors.BorderWidth));
  chart.setChartStyle(colors.ChartStyle);
}

}  // namespace Functions2
