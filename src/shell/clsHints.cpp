// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/clsHints.h"

#include <QAbstractButton>
#include <QLabel>

#include "engine/config/StringTable.h"

void clsHints::PostHints(int HintNo, QLabel* Label) const { Label->setText(StringTable::Text(HintNo + 100)); }

void clsHints::PostHints(int HintNo, QAbstractButton* Label) const {
  Label->setText(StringTable::Text(HintNo + 100));
}
