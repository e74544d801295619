// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PagedListModel.h"

#include <algorithm>
#include <limits>

#include "platform/DatabaseError.h"

void PagedListModel::Recount(const std::function<qint64()>& count) {
  beginResetModel();
  pages_.clear();
  count_ = 0;
  try {
    // A list box counts its rows in an int.
    count_ = static_cast<int>(std::clamp<qint64>(count(), 0, std::numeric_limits<int>::max()));
  } catch (const DatabaseError&) {
    endResetModel();
    throw;
  }
  endResetModel();
}

namespace {
// No name of a place or country holds it, so a shown entry splits back without doubt.
const QString kBeside = QStringLiteral(" \u2014 ");
}  // namespace

QString PagedListModel::ShownName(const QString& name, const QString& beside) {
  return beside.isEmpty() ? name : name + kBeside + beside;
}

std::optional<std::pair<QString, QString>> PagedListModel::SplitShownName(const QString& shown) {
  const qsizetype at = shown.lastIndexOf(kBeside);
  if (at < 0) return std::nullopt;
  return std::pair{shown.left(at), shown.mid(at + kBeside.size())};
}

int PagedListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

const PagedListModel::Page& PagedListModel::PageOf(int row) const {
  const int number = row / kPage;
  if (auto found = pages_.constFind(number); found != pages_.constEnd()) return *found;
  const auto near = [this](int n) -> const Page* {
    const auto found = pages_.constFind(n);
    return found != pages_.constEnd() && !found->keys.isEmpty() ? &*found : nullptr;
  };
  static const Page kEmpty;
  // A view or a completer asks row by row, many rows of each page: after a page failed, the
  // others are not tried again until the events queued meanwhile have been handled.
  if (failing_) return kEmpty;
  Page page;
  try {
    page = ReadPage(number, near(number - 1), near(number + 1));
  } catch (const DatabaseError& error) {
    // The view asks as it scrolls, where no one could take the error: the entries stay empty
    // and the next look tries again.
    qWarning("stored names could not be read: %s", error.what());
    failing_ = true;
    QMetaObject::invokeMethod(
        const_cast<PagedListModel*>(this), [this] { failing_ = false; }, Qt::QueuedConnection);
    return kEmpty;
  }
  return *pages_.insert(number, std::move(page));
}

QVariant PagedListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count_) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::UserRole) return {};
  const Page& page = PageOf(index.row());
  const int at = index.row() % kPage;
  if (at >= page.keys.size()) return {};
  if (role == Qt::UserRole) return page.keys.at(at);
  if (role == Qt::DisplayRole && at < page.beside.size()) return ShownName(page.names.at(at), page.beside.at(at));
  return page.names.at(at);
}
