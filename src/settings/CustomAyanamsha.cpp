// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CustomAyanamsha.h"

#include <QLineEdit>

namespace CustomAyanamsha {

QLineEdit* NewBox() {
  auto* box = new QLineEdit;
  box->setInputMask(QStringLiteral("99.99;_"));
  box->setFixedWidth(60);
  return box;
}

// Reads displayText() because text() leaves unfilled positions out, while displayText() shows each
// as the mask's blank: 23.5 typed without its last digit reads "23.5_" and counts as incomplete.
bool Complete(const QLineEdit& box) { return !box.displayText().contains(u'_'); }

MessageSink::Message Refusal() {
  return {QStringLiteral("Invalid Ayanamsh"),
          QStringLiteral("Please type the custom ayanamsh in degrees, with two decimals, such as 23.50."),
          MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok};
}

}  // namespace CustomAyanamsha
