// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The user's own name and address that the report prints (DispName and DispAdd in the
// application's section of GENDAT.INI). Both are empty until the user gives them, and the
// report then prints no line of them: nobody else's name stands on a user's report.
namespace YourDetails {

// The stored texts; empty when a key is absent.
QString Name();
QString Address();

// The line the report's front pages print: the name and the address joined by " - ", the
// one given alone, or empty when neither is given.
QString NameLine();

// What the page designer's demo page shows in their place: the user's own texts, or words
// saying what will stand there.
QString PreviewName();
QString PreviewAddress();

// The fixed line under the user's details on the report's front pages, naming the program.
QString ProductLine();

// Writes both keys at once; false when either could not be written to GENDAT.INI.
bool Save(const QString& name, const QString& address);

}  // namespace YourDetails
