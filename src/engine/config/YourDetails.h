// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The user's own name and address that the report prints (DispName and DispAdd in the
// application's section of GENDAT.INI). Until the user gives them, sample texts stand in,
// so a first report shows where they will appear.
namespace YourDetails {

QString SampleName();
QString SampleAddress();

// The stored texts, or the samples when a key is absent.
QString Name();
QString Address();

// The fixed line under the user's details on the report's front pages, naming the program.
QString ProductLine();

// Writes both keys at once.
void Save(const QString& name, const QString& address);

}  // namespace YourDetails
