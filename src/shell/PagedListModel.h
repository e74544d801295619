// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <functional>
#include <optional>
#include <utility>

#include "persons/EntryLookups.h"

// A list of stored names, each keyed by its row's rowid (the item data, Qt::UserRole), that is
// counted at once and read a page at a time as a list box shows it, so that a list of a
// hundred thousand rows opens at once. What a page holds, and how it is read, is the
// subclass's; a page once read is kept until the next count. A name with a text beside it
// (a page's `beside`) is shown with that text and edited without it.
class PagedListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using Page = EntryLookups::NamePage;
  static constexpr int kPage = 256;

  // How an entry shows a name with the text beside it: "Delhi — India".
  static QString ShownName(const QString& name, const QString& beside);
  // The name and the text beside it of a shown entry, or nothing when it has no text beside.
  static std::optional<std::pair<QString, QString>> SplitShownName(const QString& shown);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // How many pages have been read since the last count.
  int PagesRead() const { return static_cast<int>(pages_.size()); }

 protected:
  explicit PagedListModel(QObject* parent) : QAbstractListModel(parent) {}

  // Forgets every page and counts the rows afresh through `count`; a count that throws
  // DatabaseError leaves the list empty and passes the error on.
  void Recount(const std::function<qint64()>& count);
  int Count() const { return count_; }
  // Reads page `number`; `before` and `after` are the pages beside it where they have been
  // read, so that a walk down or up the list can read on from them.
  virtual Page ReadPage(int number, const Page* before, const Page* after) const = 0;

 private:
  const Page& PageOf(int row) const;

  int count_ = 0;
  mutable QHash<int, Page> pages_;
  // A page failed to read and the events queued since are not yet handled.
  mutable bool failing_ = false;
};
