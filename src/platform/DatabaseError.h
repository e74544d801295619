// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// The database engine refused an open, a query or a change; the text is the engine's.
class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
