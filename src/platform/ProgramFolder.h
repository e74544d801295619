// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder that holds the program and its EPHE data tree. The program sets it from the
// executable's location at start; tests point it at a folder of their own.
namespace ProgramFolder {
void Set(const QString& folder);
QString Get();
// A path below the program folder from parts such as {"EPHE", "COMMON", "RECOS.Dat"}.
QString PathOf(const QStringList& parts);
// An existing file whose name matches without regard to letter case, or the path as built.
QString FindFile(const QString& path);
}  // namespace ProgramFolder
