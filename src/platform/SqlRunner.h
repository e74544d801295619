// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// Prepares, binds and runs one statement on a named connection, turning failure into a
// DatabaseError that carries the engine's text. Shared by the database and its cursors.
namespace SqlRunner {
QSqlQuery Run(const QString& connection, const QString& sql, const QVariantList& params);
}
