// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "platform/Numeric.h"

// The answer of a text lookup: a text, empty (nothing found), or null (a row whose text is
// missing). A null cannot become text: asking for it throws, as that is a fault in the data.
class TextValue {
 public:
  static TextValue Text(const QString& text) { return TextValue(State::Text, text); }
  static TextValue Empty() { return TextValue(State::Empty, QString()); }
  static TextValue Null() { return TextValue(State::Null, QString()); }

  bool IsText() const { return state_ == State::Text; }
  bool IsEmpty() const { return state_ == State::Empty; }
  bool IsNull() const { return state_ == State::Null; }

  // The text; the empty text when empty. Throws ConversionError for null.
  QString ToText() const {
    if (state_ == State::Null) throw ConversionError("text lookup gave a null value");
    return text_;
  }

  friend bool operator==(const TextValue&, const TextValue&) = default;

 private:
  enum class State { Text, Empty, Null };
  TextValue(State state, QString text) : state_(state), text_(std::move(text)) {}
  State state_;
  QString text_;
};
