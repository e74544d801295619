// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

class clsPlanets;

// The language's separators that formatted values use: its texts for ":", "/", ".", "-" and
// "+", filed in CNVT under category "Symbols". Each is read at its first use and kept until
// Clear, which the return to the entry screen calls so that the next report reads the
// separators of the language then chosen. A missing row is kept as the empty text, which
// counts as not yet read: it is asked for (and reported) again at every use.
class SymbolCache {
 public:
  // The text for one of the five symbols, read through the chart's text lookup when not yet
  // known; the empty text for any other symbol, without a lookup.
  QString Symbol(const QString& symbol, clsPlanets& chart);
  void Clear();

 private:
  static constexpr std::array<const char16_t*, 5> kSymbols = {u":", u"/", u".", u"-", u"+"};
  std::array<QString, 5> texts_;
};
