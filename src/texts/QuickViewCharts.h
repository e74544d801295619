// SPDX-License-Identifier: GPL-3.0-or-later
// What the charts of the Quick View dashboard (and the Lagna chart of the positions page)
// show: for each entry of the chart pop-up menu, the heading, the sign of the first house
// and the texts to place, sign by sign, in the order they are placed. The window applies
// them to its chart controls.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class clsPlanets;

namespace QuickViewCharts {

// One text placed in the chart's cell of a sign 1..12.
struct Placement {
  int sign;
  QString text;
  bool operator==(const Placement&) const = default;
};

struct Fill {
  QString heading;
  int houseNumber = 0;  // the sign of house 1
  std::vector<Placement> texts;
};

// The pop-up menu's families of entries.
enum class Entry { Lagna, Chandra, Chalit, KP, Shodashvarga, Jaimini };

// Whether the entry can be drawn. Indexes outside an entry's range are never offered.
bool Offered(Entry entry, int index = -1);

// The names a chart writes for bodies 0..12.
using BodyName = std::function<QString(int body)>;

// A varga chart without a heading: house 1 the Lagna's sign in varga 1..17 of the chart's
// varga table, bodies 0..12 in their signs of that varga, in body order.
Fill VargaChart(const clsPlanets& chart, int varga, const BodyName& name);
// The rashi chart: house 1 the Lagna's sign, bodies 0..12 in their signs of varga 1.
Fill RashiChart(const clsPlanets& chart, const BodyName& name);
// The menu's charts, with the fixed English abbreviations.
Fill LagnaKundli(const clsPlanets& chart);
Fill ChandraKundli(const clsPlanets& chart);
// The KP Lagna chart: house 1 and "Asc" in the KP sign of the Lagna, then bodies 1..12 in
// theirs. The window hands in the KP calculator's signs of points 0..12.
Fill KPKundli(const clsPlanets& chart, const std::function<int(int point)>& kpSign);
// Shodashvarga entry 0..14: varga Index + 2 (D2 .. D60); nothing outside.
std::optional<Fill> Shodashvarga(const clsPlanets& chart, int index);
// The Jaimini calculator's signs that entries 2, 3, 5, 6 and 7 place; the window hands them
// in, since the calculator lies beyond this layer.
struct JaiminiSigns {
  std::function<int(int body, int kind)> drekkana;  // kind 2 cyclic, 3 Somanath
  std::function<int(int body)> krishnaMishra;       // the Krishna Mishra navamsha
  std::function<int()> arudha;                      // the Arudha lagna by plain counting
  std::function<int()> upapada;                     // the Upapada lagna by plain counting
};
// Jaimini entry 0..8; nothing for an entry not offered, or for one of the calculator's
// entries without its signs.
std::optional<Fill> Jaimini(const clsPlanets& chart, int index, const JaiminiSigns* signs = nullptr);

// The headings of the Shodashvarga and Jaimini entries, by Index.
const QStringList& ShodashvargaHeadings();
const QStringList& JaiminiHeadings();

}  // namespace QuickViewCharts
