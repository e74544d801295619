// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/PersonNameModel.h"

#include "platform/Database.h"

PersonNameModel::PersonNameModel(EntryLookups::SexFilter sex, QObject* parent) : PagedListModel(parent), sex_(sex) {}

void PersonNameModel::Reset(const Database* db) {
  db_ = db;
  Recount([this] { return db_ ? EntryLookups::CountPersonNames(*db_, sex_) : 0; });
}

PagedListModel::Page PersonNameModel::ReadPage(int number, const Page* before, const Page* after) const {
  // A list being scrolled never waits for another program's hold on the file: the page is
  // read again at the next look.
  const NoWaitForFile noWait(*db_);
  // A walk down or up the list reads on from the page beside, by name; a jump (End, a drag of
  // the scroll bar) counts its way from the nearer end.
  if (before) return EntryLookups::PersonNamesAfter(*db_, sex_, before->names.last(), before->keys.last(), kPage);
  if (after) return EntryLookups::PersonNamesBefore(*db_, sex_, after->names.first(), after->keys.first(), kPage);
  return EntryLookups::PersonNamesAt(*db_, sex_, qint64{number} * kPage, kPage, Count());
}
