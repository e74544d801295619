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

// Writes both keys at once.
void Save(const QString& name, const QString& address);

}  // namespace YourDetails
