// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own symbol font, which report pages show their emblem in, registered once per
// test program as the program does at start-up.
#pragma once

#include <QFontDatabase>
#include <QString>

// True when the shipped font file was taken.
inline bool RegisterSymbolFont() {
  static const int id =
      QFontDatabase::addApplicationFont(QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/FONTI/ZodedOdizi.ttf"));
  return id >= 0;
}
