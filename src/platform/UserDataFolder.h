// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The user's own data folder: where the program keeps everything it writes between runs, so
// that the program folder is only ever read and each user of a machine has persons and
// settings of their own. Below it the files stand where they stand below the program folder
// (EPHE/COMMON/RECOS.Dat, EPHE/INIFILES/GENDAT.INI), copied from the shipped ones.
namespace UserDataFolder {
// Tests point it at a folder of their own; empty goes back to the platform's folder.
void Set(const QString& folder);
// The folder set, or the platform's data folder of the application (on Linux
// ~/.local/share/Vantrel).
QString Get();
// A path below the user's data folder from parts such as {"EPHE", "COMMON", "RECOS.Dat"}.
QString PathOf(const QStringList& parts);

// The user's main database, language list and INI folder.
QStringList MainDatabaseParts();
QStringList LanguageListParts();
QStringList IniFolderParts();

// Copies the shipped file at `parts` below the program folder to the same place below the
// user's folder when the user has no copy yet. A user's copy is never replaced, and a
// shipped file that is missing is no failure here (the start-up's file check names it).
// False when the copy could not be made.
bool CopyWhenMissing(const QStringList& parts);
// Copies every shipped file of the INI folder the user has no copy of, page sets aside.
bool CopyMissingIniFiles();
// Whether a file of the INI folder is a page set of the print dialog: its name starts with the
// number of its report mode, which no shipped file's name does.
bool IsPageSetFile(const QString& name);
// True when the two names lead to one existing file: a test, or a portable install, may use
// one folder for the program and the user's data.
bool SameFile(const QString& a, const QString& b);
// Puts the shipped file at `parts` in place of the user's copy, written whole before it
// replaces the old one. False when it could not be written.
bool Replace(const QStringList& parts);
}  // namespace UserDataFolder
