// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>
#include <stdexcept>
#include <string>

// The database engine refused an open, a query or a change; the text is the engine's.
class DatabaseError : public std::runtime_error {
 public:
  enum class Cause { Other, Busy };
  explicit DatabaseError(const std::string& what, Cause cause = Cause::Other)
      : std::runtime_error(what), cause_(cause) {}
  // Another connection, most often another copy of the program, held the file for writing
  // longer than the engine waits: the same step may well succeed a moment later.
  bool Busy() const { return cause_ == Cause::Busy; }

 private:
  Cause cause_;
};

// What a window says of a failed step: for a file another program holds, that and what to do,
// in plain words; for anything else, the engine's own text.
QString DatabaseErrorText(const std::exception& error);
