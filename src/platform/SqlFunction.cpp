// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SqlFunction.h"

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>
#include <string>

#include "platform/Database.h"
#include "platform/DatabaseError.h"

namespace SqlFunction {

namespace {

using Rule = QString (*)(const QString&);

void Forget(void* rule) { delete static_cast<Rule*>(rule); }

void ApplyRule(sqlite3_context* context, int, sqlite3_value** arguments) {
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  // The text in the program's own form, as the engine hands it: read before its length, which
  // it gives in bytes of that form.
  const auto* text = static_cast<const QChar*>(sqlite3_value_text16(arguments[0]));
  if (!text) {
    sqlite3_result_error_nomem(context);
    return;
  }
  const int bytes = sqlite3_value_bytes16(arguments[0]);
  const Rule rule = *static_cast<const Rule*>(sqlite3_user_data(context));
  const QString result = rule(QString::fromRawData(text, bytes / 2));
  sqlite3_result_text16(context, result.utf16(), static_cast<int>(result.size() * 2), SQLITE_TRANSIENT);
}

using Test = bool (*)(const char*, int);

void ForgetTest(void* test) { delete static_cast<Test*>(test); }

void ApplyTest(sqlite3_context* context, int, sqlite3_value** arguments) {
  if (sqlite3_value_type(arguments[0]) != SQLITE_TEXT) {
    sqlite3_result_int(context, 0);
    return;
  }
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
  if (!bytes) {
    sqlite3_result_error_nomem(context);
    return;
  }
  const Test test = *static_cast<const Test*>(sqlite3_user_data(context));
  sqlite3_result_int(context, test(bytes, sqlite3_value_bytes(arguments[0])) ? 1 : 0);
}

}  // namespace

sqlite3* Handle(const Database& db) {
  const QString driven =
      db.FirstValue(QStringLiteral("SELECT sqlite_version() || ' ' || sqlite_source_id()")).value_or(QVariant()).toString();
  const QString linked = QStringLiteral("%1 %2").arg(QLatin1String(sqlite3_libversion()), QLatin1String(sqlite3_sourceid()));
  if (driven != linked) {
    throw DatabaseError(QStringLiteral("The file cannot be read by this installation of the program: Qt's database "
                                       "driver runs SQLite %1, but the program was built with SQLite %2, and the "
                                       "file's fields are read through both. Nothing was read. Please install the "
                                       "program with a Qt whose SQLite driver uses the system's SQLite (or ask "
                                       "whoever looks after this computer).")
                            .arg(driven.section(u' ', 0, 0), QLatin1String(sqlite3_libversion()))
                            .toStdString());
  }
  const QVariant handle = QSqlDatabase::database(db.ConnectionName(), false).driver()->handle();
  if (qstrcmp(handle.typeName(), "sqlite3*") != 0) throw DatabaseError("the connection is no SQLite connection");
  sqlite3* const connection = *static_cast<sqlite3* const*>(handle.constData());
  if (!connection) throw DatabaseError("the connection is not open");
  return connection;
}

void InstallText(const Database& db, const char* name, QString (*rule)(const QString&)) {
  // The file's own views and triggers may not call it: only the statements the program writes.
  sqlite3* const handle = Handle(db);
  // The engine forgets the rule's copy when the function is made known again or the
  // connection closes, and when making it known fails.
  const int result = sqlite3_create_function_v2(handle, name, 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
                                                new Rule(rule), &ApplyRule, nullptr, nullptr, &Forget);
  if (result != SQLITE_OK) {
    throw DatabaseError(std::string("the function ") + name + " could not be made known: " + sqlite3_errstr(result));
  }
}

}  // namespace SqlFunction

namespace SqlFunction {

void InstallTest(const Database& db, const char* name, bool (*test)(const char* bytes, int size)) {
  sqlite3* const handle = Handle(db);
  const int result = sqlite3_create_function_v2(handle, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
                                                new Test(test), &ApplyTest, nullptr, nullptr, &ForgetTest);
  if (result != SQLITE_OK) {
    throw DatabaseError(std::string("the function ") + name + " could not be made known: " + sqlite3_errstr(result));
  }
}

}  // namespace SqlFunction
