// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/PageStyle.h"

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

qint64 ReadWhole(const QString& section, const QString& key, qint64 fallback, qint64 low, qint64 high) {
  const QString text = AppIni().GetIniString(key, QString::number(fallback), section);
  const std::optional<qint64> value = WholeNumber(text);
  if (!value || *value < low || *value > high) return fallback;
  return *value;
}

// Colours are stored as signed 32-bit numbers; the bits are the colour.
quint32 ReadColor(const QString& section, const QString& key, quint32 fallback) {
  const qint64 value = ReadWhole(section, key, static_cast<qint32>(fallback), std::numeric_limits<qint32>::min(),
                                 std::numeric_limits<qint32>::max());
  return static_cast<quint32>(static_cast<qint32>(value));
}

// Widths reach the chart as 16-bit numbers.
qint32 ReadWidth(const QString& key) {
  return static_cast<qint32>(ReadWhole(QStringLiteral("KUNCOLOR"), key, 1, std::numeric_limits<qint16>::min(),
                                       std::numeric_limits<qint16>::max()));
}

}  // namespace

namespace Functions2 {

qint32 GetKundStyle(SettingsStore& settings) { return UserSettings(settings).KundStyle(); }

KundaliColors LoadKundaliColors(SettingsStore& settings) {
  const QString section = QStringLiteral("KUNCOLOR");
  KundaliColors colors;
  colors.BackColor = ReadColor(section, QStringLiteral("KunBackColor"), 0xFFFFFF);
  colors.BorderColor = ReadColor(section, QStringLiteral("KunBorderColor"), 0);
  colors.LineColor = ReadColor(section, QStringLiteral("KunLineColor"), 0);
  colors.NumberColor = ReadColor(section, QStringLiteral("KunNumColor"), 0);
  colors.TextColor = ReadColor(section, QStringLiteral("KunTxtColor"), 0);
  colors.LineWidth = ReadWidth(QStringLiteral("KunLineWidth"));
  colors.BorderWidth = ReadWidth(QStringLiteral("KunBorderWidth"));
  colors.ChartStyle = GetKundStyle(settings);
  return colors;
}

PageColors LoadPageColorsOnly() {
  const QString section = QStringLiteral("PAGECOLORS");
  const PageColors defaults;
  PageColors colors;
  const struct {
    const char* key;
    quint32 PageColors::*field;
  } keys[] = {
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
  for (const auto& k : keys) {
    colors.*k.field = ReadColor(section, QString::fromLatin1(k.key), defaults.*k.field);
  }
  return colors;
}

void LoadPageColors(PageStyle& style, SettingsStore& settings) {
  style.Kundali = LoadKundaliColors(settings);
  style.Colors = LoadPageColorsOnly();
}

QString ColorText(quint32 color) { return QString::number(static_cast<qint32>(color)); }

}  // namespace Functions2
