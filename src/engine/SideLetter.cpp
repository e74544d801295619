// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SideLetter.h"

namespace SideLetter {

namespace {

// The side one character names, as a capital. QChar::toUpper maps by Unicode alone, so the
// answer is the same in every locale (a Turkish one too).
std::optional<QString> SideOf(QChar c, Axis axis) {
  const QChar capital = c.toUpper();
  const bool side = axis == Axis::NorthSouth ? capital == u'N' || capital == u'S' : capital == u'E' || capital == u'W';
  if (!side) return std::nullopt;
  return QString(capital);
}

}  // namespace

QString BoxName(Axis axis) { return axis == Axis::NorthSouth ? QStringLiteral("N/S") : QStringLiteral("E/W"); }

QString Choices(Axis axis) {
  return axis == Axis::NorthSouth ? QStringLiteral("N for a place north of the equator, or S for one south of it")
                                  : QStringLiteral("E for a place east of Greenwich, or W for one west of it");
}

std::optional<QString> Read(const QString& text, Axis axis) {
  const QString trimmed = text.trimmed();
  if (trimmed.size() != 1) return std::nullopt;
  return SideOf(trimmed.front(), axis);
}

QString Shown(const QString& text, Axis axis) { return Read(text, axis).value_or(text); }

bool Same(const QString& a, const QString& b, Axis axis) {
  const std::optional<QString> side = Read(a, axis);
  return side && side == Read(b, axis);
}

std::optional<int> Sign(const QString& text, Axis axis) {
  const std::optional<QString> side = Read(text, axis);
  if (!side) return std::nullopt;
  return *side == QLatin1String("S") || *side == QLatin1String("W") ? -1 : 1;
}

std::optional<QString> Typed(const QString& text, Axis axis) {
  for (const QChar c : text) {
    if (c.isSpace()) continue;
    return SideOf(c, axis);
  }
  return std::nullopt;
}

}  // namespace SideLetter
