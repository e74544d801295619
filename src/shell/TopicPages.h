// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// What builds each report window by its name. A window whose page is not part of the program
// yet is built as an empty page with its topic's caption.
namespace TopicPages {

QWidget* Build(const QString& form);

}  // namespace TopicPages
