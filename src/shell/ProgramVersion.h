// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's version, as set for the build.
class ProgramVersion {
 public:
  static int Major();
  static int Minor();
  static int Revision();
  // The version as the windows show it: major, ".", then minor and revision run together
  // (5.0.3 reads "5.03").
  static QString Text();
  static QString Text(int major, int minor, int revision);
};
