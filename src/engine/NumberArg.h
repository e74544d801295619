// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "platform/Numeric.h"

// A value handed to a numeric field: a number, or a text that must hold one (a control
// passes its text). Reading a text that holds no number throws ConversionError.
class NumberArg {
 public:
  NumberArg(double value) : value_(value) {}
  NumberArg(int value) : value_(value) {}
  NumberArg(const QString& text) : value_(Numeric::NumberFromText(text)) {}
  NumberArg(const char* text) : NumberArg(QString::fromUtf8(text)) {}
  double Value() const { return value_; }

 private:
  double value_;
};
