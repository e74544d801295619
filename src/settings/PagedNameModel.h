// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

#include "shell/PagedListModel.h"

class Atlas;

// Every place of the atlas, in the order stored, each shown with its country ("Delhi — India")
// and edited as its name alone, so that a list of the whole atlas opens at once and places of
// one name in several countries are told apart. The atlas answers; the list keeps the pages it
// has shown until the next Reset.
class PagedNameModel : public PagedListModel {
  Q_OBJECT

 public:
  // The atlas may go before the model (the model keeps it by QPointer): the list then stands
  // empty.
  explicit PagedNameModel(Atlas& atlas, QObject* parent = nullptr);

  // Counts the places afresh and forgets every page read; the list stands empty when the count
  // fails, and DatabaseError is thrown.
  void Reset();
  // The entry of a place, reading no page: -1 when no place has that key.
  int IndexOfKey(qint64 key) const;

  // A search for one key (Qt::UserRole, exact), and one for the first entry of a name, ask
  // the atlas; any other searches the pages. A name is sought as an entry shows it
  // (Qt::DisplayRole: "Delhi — India") or edits it (Qt::EditRole: "Delhi"), letter for letter
  // (Qt::MatchExactly) or by the atlas's rule for names.
  QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                        Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

 protected:
  Page ReadPage(int number, const Page* before, const Page* after) const override;

 private:
  // The first place, in the order stored, of that name (and of that country, when given).
  std::optional<qint64> FirstKeyOf(const QString& name, const std::optional<QString>& country, bool exact) const;

  QPointer<Atlas> atlas_;
};
