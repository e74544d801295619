// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/OleColor.h"

#include <QGuiApplication>

std::optional<QPalette::ColorRole> OleColor::SystemRole(quint32 value) {
  if (!IsSystem(value)) return std::nullopt;
  switch (value & 0xFFu) {
    case 4: return QPalette::Window;            // menu background
    case 5: return QPalette::Base;              // window (edit) background
    case 6: return QPalette::WindowText;        // window frame
    case 7: return QPalette::WindowText;        // menu text
    case 8: return QPalette::Text;              // window text
    case 12: return QPalette::Dark;             // application workspace: the MDI area's grey
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;           // button face
    case 16: return QPalette::Dark;             // button shadow
    case 17: return QPalette::PlaceholderText;  // grey (disabled) text
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;            // button highlight
    case 21: return QPalette::Shadow;
    case 22: return QPalette::Midlight;
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return std::nullopt;
  }
}

QColor OleColor::ToQColor(quint32 value, const QPalette& palette) {
  if (IsSystem(value)) return palette.color(SystemRole(value).value_or(QPalette::Window));
  return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                static_cast<int>((value >> 16) & 0xFFu));
}

QColor OleColor::ToQColor(quint32 value) { return ToQColor(value, QGuiApplication::palette()); }

quint32 OleColor::FromQColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return static_cast<quint32>(rgb.red()) | (static_cast<quint32>(rgb.green()) << 8) |
         (static_cast<quint32>(rgb.blue()) << 16);
}
