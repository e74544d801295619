// SPDX-License-Identifier: GPL-3.0-or-later
// The topic trees of the print dialog, one per report mode, by the node keys that page sets
// store and the print runs read.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct PrintNode {
  QString key;
  QString caption;
  QString parent;  // empty for the root
  bool leaf;
};

namespace PrintTrees {

// The nodes of the mode's tree in their order, the root first: 1 Horoscope (with three more
// result pages when the language is extended), 2 Marriage, 3 Muhurtha, 4 Varshaphala. Any
// other mode has none.
QList<PrintNode> Nodes(int reportMode, bool extended);

// The keys a page set of the mode stores, in the order they are written.
QStringList SetKeys(int reportMode, bool extended);

}  // namespace PrintTrees
