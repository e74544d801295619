// SPDX-License-Identifier: GPL-3.0-or-later
// What a side of the globe is, wherever a place's latitude or longitude carries one: N or S, E or
// W. The chart's calculation, every window, store and file check asks here, so that a letter one
// of them takes is taken by all, shown by all in the same case, and a text one refuses ("x", "",
// "East") is no side to any of them.
#pragma once

#include <QString>
#include <optional>

namespace SideLetter {

// Which pair of sides: of the equator (N or S) or of Greenwich (E or W).
enum class Axis { NorthSouth, EastWest };

// The box's name, as the words of a refusal give it: "N/S" or "E/W".
QString BoxName(Axis axis);
// How to give a side, as a refusal ends: "N for a place north of the equator, or S for one south
// of it".
QString Choices(Axis axis);

// The side a stored or shown text names: one letter of the axis, in either case, with blanks
// around it; as a capital. Nothing for any other text, an empty one among them.
std::optional<QString> Read(const QString& text, Axis axis);
// A text the program puts in a box or a list: its side as a capital, else the text as it stands,
// so that a refusal can quote what was there.
QString Shown(const QString& text, Axis axis);
// Whether two stored or shown texts name one side of the axis; two that name none are not one.
bool Same(const QString& a, const QString& b, Axis axis);
// The sign the side a stored text names gives its angle: -1 south of the equator and west of
// Greenwich, +1 north and east; nothing where Read finds no side.
std::optional<int> Sign(const QString& text, Axis axis);

// What a text typed or pasted into a side box gives: the side named by its first character that
// is not a blank ("s" S, "North" N, " W " W), as a capital. Nothing when that character names no
// side of the axis, or the text holds only blanks: the box keeps the letter it showed.
std::optional<QString> Typed(const QString& text, Axis axis);

}  // namespace SideLetter
