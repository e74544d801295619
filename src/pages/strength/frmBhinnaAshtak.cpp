// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/strength/frmBhinnaAshtak.h"

// Passes the base page bodies 6, 5, 4, 1 with matching head names, then stores the base's
// TableHeads under its own names in that same order.
frmBhinnaAshtak::frmBhinnaAshtak(QWidget* parent)
    : BhinnaAshtakPage(QStringLiteral("frmBhinnaAshtak"), QStringLiteral("Bhinnashtakvarga 1"), {6, 5, 4, 1},
                       {"lblSaturnHead", "lblJupHead", "lblMarsHead", "lblSunHead"}, parent),
      lblSaturnHead(TableHeads[0]),
      lblJupHead(TableHeads[1]),
      lblMarsHead(TableHeads[2]),
      lblSunHead(TableHeads[3]) {}
