// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's fixed messages and hints, by number: messages up to 15, hint n as number
// 100 + n. Asking for a number the table lacks is a programming error and throws
// std::out_of_range.
class StringTable {
 public:
  static QString Text(int number);
  static bool Contains(int number);
};
