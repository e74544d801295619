// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen's look-ups of persons in the main database: the names its lists hold and
// the persons a typed name begins (countries and places are the Atlas's). Everything typed
// reaches SQL as a bound parameter and is compared as text, never as a pattern, so "O'Brien"
// or a pasted "50% [x]_y" matches only what it says.
//
// A prefix look-up prefers the name typed in full: the row of that exact name comes first,
// then the rows that begin with it, by name. Names compare as the one rule for names has them
// (NameRule::Folded, through PersonKeys): without regard to letter case, any letter, marks kept.
#pragma once

#include <QString>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "platform/Recordset.h"

class Database;

namespace EntryLookups {

// ---- Lists ----
// One page of the stored names in name order (the order stored among rows of one name), for
// a list that fills as it is scrolled: the names after the one at (name, key) (from the
// first when key is 0), at most `limit` of them, each with its row's key; all persons, the
// boys' (Sex 1) or the girls'. Only those rows are read.
enum class SexFilter { All, Boys, Girls };
struct NamePage {
  QStringList names;
  QList<qint64> keys;
  // What a list shows beside each name (a place's country), or nothing.
  QStringList beside;
};
NamePage PersonNamesAfter(const Database& db, SexFilter sex, const QString& name, qint64 key, int limit);
// The page that ends just before the name at (name, key), in name order: for a list scrolled
// upwards from a page it has.
NamePage PersonNamesBefore(const Database& db, SexFilter sex, const QString& name, qint64 key, int limit);
// How many names the list of persons, boys or girls holds.
qint64 CountPersonNames(const Database& db, SexFilter sex);
// The names from position `first` (0: the first by name) of a list of `count` names, at most
// `limit` of them. A page near the end is counted from the end, so End in a long list reads
// as few rows as Home does.
NamePage PersonNamesAt(const Database& db, SexFilter sex, qint64 first, int limit, qint64 count);
// The name of the first stored person by name, or nothing when none is stored.
std::optional<QString> FirstPersonName(const Database& db);

// ---- Look-ups ----
// The first `limit` Person rows whose folded name (NameRule::Folded) begins with the text's,
// the exact name first, then by folded name (and the order stored among rows of one name); the
// first rows by name for an empty text. However many persons are stored, only those rows are
// read.
Recordset PersonsBeginningWith(const Database& db, const QString& text, int limit = 1);
}  // namespace EntryLookups
