// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The fixed picture behind the transit view's dots, 420 by 419 pixels for a canvas of 6255
// twips square: a dark starfield, the zodiac's outer ring and an inner circle joined by
// twelve spokes 30 degrees apart (the first straight up), and the Earth at the centre. The
// wheel is centred on the canvas point (3160, 3167.5) twips, round which the dots turn.
QImage VisualTransitsWheel();
