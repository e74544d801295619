// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>

// The program's emblem: a chart wheel of twelve houses with the Sun at its centre, drawn in
// white and gold for a dark band. `size` is in device-independent pixels.
QPixmap Emblem(int size, qreal scale);

// The blue of the band the emblem stands on in the start-up and about windows.
inline QColor EmblemBand() { return QColor(46, 82, 150); }
