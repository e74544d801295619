// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/PageStyle.h"

#include <QFile>
#include <limits>
#include <optional>

#include "engine/config/UserSettings.h"
#include "engine/config/clsIni.h"

namespace {

// A whole number in decimal as the INI files hold it; nothing for anything else, so that a
// value edited by hand into "12px" or "1.5" does not pass for a colour or width.
std::optional<qint64> WholeNumber(const QString& text) {
  bool ok = false;
  const qint64 value = text.trimmed().toLongLong(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}

qint64 ReadWhole(const QString& section, const QString& key, qint64 fallback, qint64 low, qint64 high,
                 const QString& fileName = QString()) {
  const QString text = AppIni().GetIniString(key, QString::number(fallback), section, fileName);
  const std::optional<qint64> value = WholeNumber(text);
  if (!value || *value < low || *value > high) return fallback;
  return *value;
}

// Colours are stored as signed 32-bit numbers; the bits are the colour.
quint32 ReadColor(const QString& section, const QString& key, quint32 fallback, const QString& fileName = QString()) {
  const qint64 value = ReadWhole(section, key, static_cast<qint32>(fallback), std::numeric_limits<qint32>::min(),
                                 std::numeric_limits<qint32>::max(), fileName);
  return static_cast<quint32>(static_cast<qint32>(value));
}

// Widths reach the chart as 16-bit numbers.
qint32 ReadWidth(const QString& section, const QString& key, qint32 fallback, const QString& fileName = QString()) {
  return static_cast<qint32>(ReadWhole(section, key, fallback, std::numeric_limits<qint16>::min(),
                                       std::numeric_limits<qint16>::max(), fileName));
}

// The fifteen page colours by key, in the order the theme files hold them.
struct PageKey {
  const char* key;
  quint32 PageColors::*field;
};
constexpr PageKey kPageKeys[] = {
    {"TopLineCol", &PageColors::TopLineCol},
    {"TopLogoBackCol", &PageColors::TopLogoBackCol},
    {"TopLogoCol", &PageColors::TopLogoCol},
    {"PerNameCol", &PageColors::PerNameCol},
    {"FrontLogoCol", &PageColors::FrontLogoCol},
    {"FrontLogoBackCol", &PageColors::FrontLogoBackCol},
    {"HeadingCol", &PageColors::HeadingCol},
    {"SubHeadCol", &PageColors::SubHeadCol},
    {"NormTextCol", &PageColors::NormTextCol},
    {"TableBackCol", &PageColors::TableBackCol},
    {"TableHeadCol", &PageColors::TableHeadCol},
    {"CompanyNameCol", &PageColors::CompanyNameCol},
    {"CompanyAddressCol", &PageColors::CompanyAddressCol},
    {"CircleBorderCol", &PageColors::CircleBorderCol},
    {"TableHeadText", &PageColors::TableHeadText},
};

PageColors ReadPageColors(const QString& section, const QString& fileName) {
  const PageColors defaults;
  PageColors colors;
  for (const PageKey& k : kPageKeys) {
    colors.*k.field = ReadColor(section, QString::fromLatin1(k.key), defaults.*k.field, fileName);
  }
  return colors;
}

// The chart's colours and widths by key; a theme file holds them in this order after the
// page colours.
struct ChartKey {
  const char* key;
  quint32 KundaliColors::*color;  // null for a width
  qint32 KundaliColors::*width;
};
constexpr ChartKey kChartKeys[] = {
    {"KunLineWidth", nullptr, &KundaliColors::LineWidth},
    {"KunBorderWidth", nullptr, &KundaliColors::BorderWidth},
    {"KunBackColor", &KundaliColors::BackColor, nullptr},
    {"KunLineColor", &KundaliColors::LineColor, nullptr},
    {"KunBorderColor", &KundaliColors::BorderColor, nullptr},
    {"KunTxtColor", &KundaliColors::TextColor, nullptr},
    {"KunNumColor", &KundaliColors::NumberColor, nullptr},
};

QString ChartValue(const KundaliColors& colors, const ChartKey& k) {
  return k.color ? Functions2::ColorText(colors.*k.color) : QString::number(colors.*k.width);
}

}  // namespace

namespace Functions2 {

qint32 GetKundStyle(SettingsStore& settings) { return UserSettings(settings).KundStyle(); }

void SetKundStyle(SettingsStore& settings, KundaliColors& inForce, qint32 style) {
  UserSettings(settings).WriteText(UserSettings::InitSection(), QStringLiteral("Kundstyle"), QString::number(style));
  inForce.ChartStyle = style;
}

KundaliColors LoadKundaliColors(SettingsStore& settings) {
  const QString section = QStringLiteral("KUNCOLOR");
  KundaliColors colors;
  colors.BackColor = ReadColor(section, QStringLiteral("KunBackColor"), 0xFFFFFF);
  colors.BorderColor = ReadColor(section, QStringLiteral("KunBorderColor"), 0);
  colors.LineColor = ReadColor(section, QStringLiteral("KunLineColor"), 0);
  colors.NumberColor = ReadColor(section, QStringLiteral("KunNumColor"), 0);
  colors.TextColor = ReadColor(section, QStringLiteral("KunTxtColor"), 0);
  colors.LineWidth = ReadWidth(section, QStringLiteral("KunLineWidth"), 1);
  colors.BorderWidth = ReadWidth(section, QStringLiteral("KunBorderWidth"), 1);
  colors.ChartStyle = GetKundStyle(settings);
  return colors;
}

PageColors LoadPageColorsOnly() { return ReadPageColors(QStringLiteral("PAGECOLORS"), QString()); }

void LoadPageColors(PageStyle& style, SettingsStore& settings) {
  style.Kundali = LoadKundaliColors(settings);
  style.Colors = LoadPageColorsOnly();
}

QString ColorText(quint32 color) { return QString::number(static_cast<qint32>(color)); }

void SavePageColors(const PageColors& colors) {
  const clsIni ini = AppIni();
  for (const PageKey& k : kPageKeys) {
    ini.WriteIniString(QString::fromLatin1(k.key), ColorText(colors.*k.field), QStringLiteral("PAGECOLORS"));
  }
}

void SaveKundaliColors(const KundaliColors& colors) {
  const clsIni ini = AppIni();
  for (const ChartKey& k : kChartKeys) {
    ini.WriteIniString(QString::fromLatin1(k.key), ChartValue(colors, k), QStringLiteral("KUNCOLOR"));
  }
}

PageColors LoadThemePageColors(const QString& fileName) { return ReadPageColors(ThemeSection(), fileName); }

void LoadThemeChartColors(KundaliColors& colors, const QString& fileName) {
  const QString section = ThemeSection();
  colors.BackColor = ReadColor(section, QStringLiteral("KunBackColor"), 0xFFFFFF, fileName);
  colors.BorderColor = ReadColor(section, QStringLiteral("KunBorderColor"), 0, fileName);
  colors.LineColor = ReadColor(section, QStringLiteral("KunLineColor"), 0, fileName);
  colors.NumberColor = ReadColor(section, QStringLiteral("KunNumColor"), 0, fileName);
  colors.TextColor = ReadColor(section, QStringLiteral("KunTxtColor"), 0, fileName);
  colors.LineWidth = ReadWidth(section, QStringLiteral("KunLineWidth"), 2, fileName);
  colors.BorderWidth = ReadWidth(section, QStringLiteral("KunBorderWidth"), 2, fileName);
}

void WriteThemeColors(const QString& fileName, const PageColors& page, const KundaliColors& chart) {
  // Written afresh, so the keys stand in their order even in a file edited by hand.
  QFile::remove(clsIni::FilePath(fileName));
  const clsIni ini = AppIni();
  for (const PageKey& k : kPageKeys) {
    ini.WriteIniString(QString::fromLatin1(k.key), ColorText(page.*k.field), ThemeSection(), fileName);
  }
  for (const ChartKey& k : kChartKeys) {
    ini.WriteIniString(QString::fromLatin1(k.key), ChartValue(chart, k), ThemeSection(), fileName);
  }
}

}  // namespace Functions2
