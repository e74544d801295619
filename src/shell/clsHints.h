// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;
class QLabel;

// Puts hint n of the string table (text 100 + n) into a caption. A hint the table lacks is a
// programming error: std::out_of_range reaches the caller and the caption stays as it was.
class clsHints {
 public:
  void PostHints(int HintNo, QLabel* Label) const;
  void PostHints(int HintNo, QAbstractButton* Label) const;
};
