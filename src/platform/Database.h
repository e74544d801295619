// SPDX-License-Identifier: GPL-3.0-or-later
// An open SQLite data file. Every statement goes through bound parameters: no text a user
// typed is ever spliced into SQL.
#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

#include "Recordset.h"

class Database {
 public:
  // How long a statement waits for another program's hold on the file before it fails as busy
  // (DatabaseError, Busy), unless told not to wait (OpenWithoutWaiting, NoWaitForFile).
  static constexpr int kWaitMs = 5000;

  // Opens an existing file for shared reading and writing; throws DatabaseError when the
  // file is missing or is not a database.
  static Database Open(const QString& path);
  // Opens as Open does, without waiting for another program: a file another program holds
  // throws DatabaseError of kind Busy at once, where Open would wait for the hold to end. Every
  // statement of the connection fails so at once, too, until WaitForFile.
  static Database OpenWithoutWaiting(const QString& path);
  // Opens an existing file for reading only; throws as Open does. Nothing it runs can change
  // the file.
  static Database OpenReadOnly(const QString& path);
  // Opens an existing file for reading only, as its bytes stand on disk: a journal or
  // write-ahead log beside it is neither read nor rolled back, and nothing is locked. For a
  // file taken in from elsewhere, so that SQLite reads exactly the bytes a check of the file
  // read before. Throws as Open does.
  static Database OpenAsItStands(const QString& path);
  // Opens (creating when needed) a file for a tool that builds it.
  static Database Create(const QString& path);
  // A private in-memory database, for tests.
  static Database InMemory();

  Database(Database&& other) noexcept;
  Database& operator=(Database&& other) noexcept;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // From now on a statement that meets the file held by another program waits for the hold
  // to end, as on every connection Open makes: for one OpenWithoutWaiting made, once the steps
  // that must not wait are done.
  void WaitForFile() const;

  const QString& Path() const { return path_; }
  // The connection's own name, unique in the run: two opens of one file differ.
  const QString& ConnectionName() const { return connection_; }
  // Whether the file was opened for reading only (OpenReadOnly, OpenAsItStands).
  bool ReadOnly() const { return readOnly_; }

  // Runs a statement with positional parameters ("?"); throws DatabaseError on failure.
  QSqlQuery Execute(const QString& sql, const QVariantList& params = {}) const;

  // The first column of the first row a SELECT yields, or nothing when it yields no row.
  // The statement is prepared on its first use and kept with the connection, so a lookup
  // that runs again and again with other parameters is parsed once. Throws DatabaseError.
  std::optional<QVariant> FirstValue(const QString& sql, const QVariantList& params = {}) const;

  // A read-only cursor over a SELECT.
  Recordset OpenQuery(const QString& sql, const QVariantList& params = {}) const;
  // An updatable cursor over a whole table, in the order rows were stored.
  Recordset OpenTable(const QString& table) const;
  // An updatable cursor over a saved query (a view) that exposes its base table's rowid as
  // the column RowKey; changes go to baseTable.
  Recordset OpenSavedQuery(const QString& view, const QString& baseTable) const;

  bool HasTable(const QString& name) const;
  QStringList ColumnsOf(const QString& table) const;

  void BeginTransaction() const;
  void Commit() const;
  // Undoes what the open transaction wrote.
  void Rollback() const;
  // Whether a transaction or savepoint is open on the connection: once it has read, the
  // connection holds the file until it ends (every other program's commit waits for it).
  bool TransactionOpen() const;
  // Ends what a failed command left open, for the owner of the transaction or read that failed:
  // every statement of the connection still amid its rows is reset, and a transaction still open
  // is rolled back, undoing what it wrote. Nothing of the command then holds the file, and the
  // next command reads it afresh. Never throws: it runs where an error is already on its way.
  void EndAfterFailure() const noexcept;
  // Runs the step in one transaction, which holds the write lock from its start, so what the
  // step read is what it writes over: committed when the step returns true, undone when it
  // returns false (a refusal it found) or when it or the commit throws, the error passed on.
  // Gives what the step returned.
  bool InTransaction(const std::function<bool()>& step) const;

 private:
  Database(QString connection, QString path);
  enum class Access { ReadWrite, ReadOnly, AsItStands };
  static Database OpenConnection(const QString& path, bool mustExist, Access access = Access::ReadWrite,
                                 bool wait = true);
  QSqlDatabase Handle() const;
  void Close();

  struct Statements;

  QString connection_;
  QString path_;
  bool readOnly_ = false;
  mutable std::unique_ptr<Statements> statements_;  // prepared on first use, by SQL text
};

// While it lives, the connection does not wait for another program that holds the file: a
// statement that meets a held file fails at once (DatabaseError, Busy). The connection's own
// wait comes back when it goes, after an exception too. For steps that can as well be done
// later (mending and indexes at open, a look-up of what is being typed, a page of a list being
// scrolled), where waiting would keep the user waiting.
class NoWaitForFile {
 public:
  explicit NoWaitForFile(const Database& db);
  ~NoWaitForFile();
  NoWaitForFile(const NoWaitForFile&) = delete;
  NoWaitForFile& operator=(const NoWaitForFile&) = delete;

 private:
  const Database& db_;
  int patience_;
};
