// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MessageSink.h"

class QLineEdit;

// The user's own ayanamsha, offered alike by the setup wizard and the Options window: a box
// of degrees with two decimals ("23.50"), stored as typed in Init/CustAyan with AyanType 13.
namespace CustomAyanamsha {

// The stored AyanType of the choice.
constexpr int kAyanType = 13;

// A new box with the mask of the value.
QLineEdit* NewBox();
// Whether every position of the box is filled: a gap would be stored as its prompt.
bool Complete(const QLineEdit& box);
// What a box with a gap is refused with.
MessageSink::Message Refusal();

}  // namespace CustomAyanamsha
