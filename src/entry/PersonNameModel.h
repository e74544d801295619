// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "persons/EntryLookups.h"
#include "shell/PagedListModel.h"

class Database;

// The stored names of a person list, in name order. End reaches the last name as quickly as
// Home the first: a jump is read from the nearer end of the list. A name list of the entry
// screen.
class PersonNameModel : public PagedListModel {
  Q_OBJECT

 public:
  explicit PersonNameModel(EntryLookups::SexFilter sex, QObject* parent = nullptr);

  // Counts the names afresh and forgets every page read; none without a database. Throws
  // DatabaseError, leaving the list empty.
  void Reset(const Database* db);

 protected:
  Page ReadPage(int number, const Page* before, const Page* after) const override;

 private:
  EntryLookups::SexFilter sex_;
  const Database* db_ = nullptr;
};
