// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FontRegistry.h"

#include <QFontDatabase>

bool QtFontRegistry::AddApplicationFont(const QString& file) { return QFontDatabase::addApplicationFont(file) >= 0; }

QStringList QtFontRegistry::Families() const { return QFontDatabase::families(); }
