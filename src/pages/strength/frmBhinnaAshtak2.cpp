// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/strength/frmBhinnaAshtak2.h"

// Passes the base page bodies 3, 2, 7, 0 with matching head names, then stores the base's
// TableHeads under its own names in that same order.
frmBhinnaAshtak2::frmBhinnaAshtak2(QWidget* parent)
    : BhinnaAshtakPage(QStringLiteral("frmBhinnaAshtak2"), QStringLiteral("Bhinnashtakvarga 2"), {3, 2, 7, 0},
                       {"lblPlVenHead", "lblPlMercHead", "lblPlMoonHead", "lblPlAscHead"}, parent),
      lblPlVenHead(TableHeads[0]),
      lblPlMercHead(TableHeads[1]),
      lblPlMoonHead(TableHeads[2]),
      lblPlAscHead(TableHeads[3]) {}
