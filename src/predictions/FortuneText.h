// SPDX-License-Identifier: GPL-3.0-or-later
// Keys of the prediction texts (table FORTUNE, by Head and Category) and their lookup. The
// readings of the General Predictions page choose keys from the chart; only the thin
// wrappers around them read the texts.
#pragma once

#include <QList>
#include <QString>

class clsPlanets;

struct FortuneKey {
  QString head;
  QString category;
  friend bool operator==(const FortuneKey&, const FortuneKey&) = default;
};

namespace FortuneText {

// The text of a key. A missing row shows "Item Not Found" and reads empty; a row whose text
// is missing reads empty too.
QString Lookup(clsPlanets& chart, const FortuneKey& key);

}  // namespace FortuneText
