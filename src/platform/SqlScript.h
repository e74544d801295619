// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Splits an SQL script into its statements at the semicolons that stand outside quotes and
// comments, dropping the comments. Trigger bodies (BEGIN ... END) stay whole.
namespace SqlScript {
QStringList Split(const QString& script);
}
