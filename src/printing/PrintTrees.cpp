// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PrintTrees.h"

namespace PrintTrees {

namespace {

// Builds the topic tree of each report mode as a flat list of nodes and derives from it the keys a
// page set stores. The tree's shape lives in the parent field: a node names its parent by key, and
// a parent stands before its children. SetKeys walks the very list that Nodes returns, so adding,
// moving or removing a node there also changes what a set stores and in which order.
const QString kRoot = QStringLiteral("Main");

PrintNode Root() { return {kRoot, QStringLiteral("Topic List"), QString(), false}; }

// Hangs the node under the root unless a group's key is passed. Both texts are read as Latin-1, so
// a caption with characters outside it would come out garbled.
PrintNode Leaf(const char* key, const char* caption, const QString& parent = kRoot) {
  return {QString::fromLatin1(key), QString::fromLatin1(caption), parent, true};
}

PrintNode Group(const char* key, const char* caption) {
  return {QString::fromLatin1(key), QString::fromLatin1(caption), kRoot, false};
}

QList<PrintNode> Horoscope(bool extended) {
  // These strings must equal the keys given to Group below. Nothing checks the match, so a typo
  // would leave leaves naming a parent that is not in the list.
  const QString kundlis = QStringLiteral("Kundlis");
  const QString dashas = QStringLiteral("Dashas");
  const QString charts = QStringLiteral("Charts");
  const QString kp = QStringLiteral("KP");
  const QString jaimini = QStringLiteral("Jaimini");
  const QString predictions = QStringLiteral("Predictions");
  QList<PrintNode> nodes = {
      Root(),
      Leaf("FrontPage", "Front Page Details"),
      Group("Kundlis", "Kundlis"),
      Leaf("Janma", "Janma Kundli & Planetary Positions Chart", kundlis),
      Leaf("Page2", "Lagna, Hora, Drekkana & Chaturtamsha Kundlis", kundlis),
      Leaf("Page3", "Saptamsh, Navamsh, Dashamsh & Dwadashamsh Kundlis", kundlis),
      Leaf("Page4", "Shodashamsh, Vimshamsh, Chaturvimshamsh & Saptvimshamsh Kundlis", kundlis),
      Leaf("Page5", "Trimshamsh, Khavedamsh, Akshvedamsh & Shastiamsh Kundlis", kundlis),
      Group("Dashas", "Planetary Dashas"),
      Leaf("Vimsot", "Vimshottari Dasha", dashas),
      Leaf("Pratyantar", "Vimshottari Pratyantara Dasha", dashas),
      Leaf("Tribhagi", "Tribhagi Dasha", dashas),
      Leaf("Yogini", "Yogini & Shat-Trimsha Dashas", dashas),
      Group("Charts", "Other Charts"),
      Leaf("Upagraha", "Upagraha Position Table", charts),
      Leaf("Sudarshan", "Sudarshan Chakra", charts),
      Leaf("Bhav", "Bhav Table & Bhav Chalit Chakra", charts),
      Leaf("Conjunctions", "Planetary Conjunctions & Parashari Aspects", charts),
      Leaf("Maitri", "Planets Friendship(Maitri) Chart", charts),
      Leaf("Bhinna1", "Bhinna Ashtak Varga-1", charts),
      Leaf("Bhinna2", "Bhinna Ashtak Varga-2", charts),
      Leaf("Ashtak", "Ashtak Varga Charts", charts),
      Leaf("Karakas", "Planetary Karakas", charts),
      Leaf("Shani", "Shani Saade Saati", charts),
      Leaf("Shadbala", "Shadbala", charts),
      Group("KP", "Krishnamurthy System"),
      Leaf("KPLONG", "Krishnamurthy Longitudes", kp),
      Leaf("KPSIGN1", "Krishnamurthy Significators", kp),
      Leaf("KPSIGN2", "Krishnamurthy Significators Contd..", kp),
      Leaf("KPKUN", "Krishnamurthy Kundlis", kp),
      Group("Jaimini", "Jaimini System"),
      Leaf("JMLAGNA", "Jaimini Lagnas", jaimini),
      Leaf("JMKUNDLIS", "Jaimini Kundlis", jaimini),
      Leaf("JMSPHUTAS", "Jaimini Sphutas", jaimini),
      Group("Predictions", "Predictions"),
      Leaf("Conjunct", "Results For Planetary Conjunctions", predictions),
      Leaf("Gen", "Topic-Wise Predictions", predictions),
      Leaf("Yoga", "Results For Planetary Yogas in The Chart", predictions),
  };
  // Appended last so that they follow the other leaves of Predictions, the final group: 38 nodes
  // become 41.
  if (extended) {
    nodes << Leaf("Grahafala", "Result For Position of Planets in Signs", predictions)
          << Leaf("Bhavafala", "Results For House Positions", predictions)
          << Leaf("Nakshatrafala", "Results For Nakshatra", predictions);
  }
  return nodes;
}

}  // namespace

// Keys are unique only within one mode: FrontPage occurs in all four, so a key has to be read
// together with its mode. The flag matters to mode 1 alone.
QList<PrintNode> Nodes(int reportMode, bool extended) {
  switch (reportMode) {
    case 1:
      return Horoscope(extended);
    case 2:
      return {Root(), Leaf("FrontPage", "Front Page Details"), Leaf("Kundli", "Boy & Girl Kundlis & Planetary Data"),
              Leaf("KootTable", "Koot Milan Score & Manglik Consideration"), Leaf("MatchPredi", "Match Analysis")};
    case 3:
      return {Root(), Leaf("FrontPage", "Muhurtha Cover Page"), Leaf("MuhuText", "Muhurtha Analysis")};
    case 4:
      return {Root(),
              Leaf("FrontPage", "Varsha Kundali & Planetary Data"),
              Leaf("VarDasha", "Varshaphala Dashas"),
              Leaf("VarBala", "Pancha & Dwadashvargiya Balas"),
              Leaf("VarHarsh", "Harshabala, Upgrahas, etc."),
              Leaf("VarSaham", "Varshaphala Sahams"),
              Leaf("Tripat", "Tripataka Chakra."),
              Leaf("VarPredi", "Varsha Phala Predictions"),
              Leaf("VarChart", "Varshaphala Chart Predictions"),
              Leaf("VarPlHouse", "Results for Planetary Positions")};
    default:
      return {};
  }
}

QStringList SetKeys(int reportMode, bool extended) {
  QStringList keys;
  for (const PrintNode& node : Nodes(reportMode, extended)) {
    // A Muhurtha set keeps its two pages without the root.
    if (reportMode == 3 && node.parent.isEmpty()) continue;
    // Groups are stored along with the leaves, since the leaf flag is not looked at; in modes 1, 2
    // and 4 the root's key comes first.
    keys << node.key;
  }
  // The Jaimini Kundlis come before the Jaimini Lagnas in a stored set.
  const qsizetype lagna = keys.indexOf(QStringLiteral("JMLAGNA"));
  // Relies on JMKUNDLIS standing directly after JMLAGNA in Horoscope, where positions 31 and 32
  // trade places. A leaf put between them would be swapped instead, and with JMLAGNA last the
  // index would run past the end. In the other modes the search gives -1 and the order stays.
  if (lagna >= 0) keys.swapItemsAt(lagna, lagna + 1);
  return keys;
}

}  // namespace PrintTrees
