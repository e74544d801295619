// SPDX-License-Identifier: GPL-3.0-or-later
// The program's colour numbers: 0x00BBGGRR for a colour given by its red, green and blue
// parts (red in the low byte), or 0x80000000 plus n for the system's colour of index n.
// INI and theme files hold them as signed decimal text, so a system colour reads negative
// there ("-2147483643" is 0x80000005); cast such an int32 to quint32 before use.
#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>
#include <optional>

class OleColor {
 public:
  // The system colours the program uses, by index.
  static constexpr quint32 kWindowBackground = 0x80000005;  // edit and list backgrounds
  static constexpr quint32 kWindowText = 0x80000008;
  static constexpr quint32 kAppWorkspace = 0x8000000C;
  static constexpr quint32 kHighlight = 0x8000000D;
  static constexpr quint32 kHighlightText = 0x8000000E;
  static constexpr quint32 kButtonFace = 0x8000000F;
  static constexpr quint32 kButtonText = 0x80000012;

  static bool IsSystem(quint32 value) { return (value & 0xFF000000u) == 0x80000000u; }

  // The palette role that stands for a system colour; nothing for a colour given by its
  // parts or for an index the palette has no counterpart of.
  static std::optional<QPalette::ColorRole> SystemRole(quint32 value);

  // The colour to paint: a system colour from the palette (the application's when none is
  // given; an unknown index takes the window colour), any other value from its low three
  // bytes.
  static QColor ToQColor(quint32 value, const QPalette& palette);
  static QColor ToQColor(quint32 value);

  // The number of an opaque colour given by its parts.
  static quint32 FromQColor(const QColor& color);
};
