// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "platform/Numeric.h"

// A Head or Category of a text lookup. Keys are texts; a number stands for its decimal
// text with "." (7 -> "7", 7.5 -> "7.5") and a truth value for "True" or "False".
class LookupKey {
 public:
  LookupKey(const QString& text) : text_(text) {}
  LookupKey(const char* text) : text_(QString::fromUtf8(text)) {}
  LookupKey(int number) : text_(QString::number(number)) {}
  LookupKey(double number) : text_(Numeric::NumberToText(number)) {}
  LookupKey(bool value) : text_(value ? QStringLiteral("True") : QStringLiteral("False")) {}
  const QString& Text() const { return text_; }

 private:
  QString text_;
};
