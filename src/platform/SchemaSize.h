// SPDX-License-Identifier: GPL-3.0-or-later
// How large the schema of an SQLite file is, read from the file's bytes without SQLite.
// SQLite parses every table, index, view and trigger definition of a file when it first
// touches the file, and that load takes time growing with the square of their number, before
// any statement of ours can run or be stopped. A file taken in from elsewhere is measured
// here first, by walking the b-tree of its schema from page 1 and reading no more of it than
// the bounds allow, so that a file past them is refused without SQLite ever loading it.
#pragma once

#include <QString>
#include <QtGlobal>

namespace SchemaSize {

// What the walk found. Beyond a bound, definitions and bytes count what was read when the
// walk stopped, so they may be short of the file's own figures.
struct Measure {
  enum class Kind {
    Within,         // the whole schema was read and is within the bounds
    Beyond,         // the schema passes a bound; the walk stopped there
    NoDatabase,     // no SQLite file: no header, or one SQLite itself would not open
    Damaged,        // the header is sound but the schema's pages are not
  };
  Kind kind = Kind::NoDatabase;
  qint64 definitions = 0;  // rows of the schema table: tables, indexes, views, triggers
  qint64 bytes = 0;        // the size of those rows, definitions' text included
};

// Bounds on the schema of a file.
struct Bounds {
  qint64 definitions = 0;
  qint64 bytes = 0;
};

// Walks the schema of the file at path. An empty file is an empty database (Within, nothing
// defined). The walk reads at most four times bounds.bytes of the schema's own b-tree pages
// (interior and leaf pages; overflow pages are counted from their rows' sizes and never read),
// so it ends quickly whatever the file holds; a page out of the file, read twice, or of the
// wrong kind is damage.
Measure Read(const QString& path, const Bounds& bounds);

}  // namespace SchemaSize
