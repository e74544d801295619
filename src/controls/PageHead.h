// SPDX-License-Identifier: GPL-3.0-or-later
// Where the head every report page shares stands on its sheet, in twips: the person's name,
// the symbol in its circle, the page number and the two rules beside the circle. Printed text
// pages draw their own head in the same places, so that it stands at one height on every
// sheet of a report.
#pragma once

#include <QRect>

struct PageHead {
  // The name's box ends short of the circle; a name wider than the box is fitted to it as a
  // chart cell's names are, here and wherever a page moves the box.
  static constexpr QRect kName{480, 840, 4455, 375};
  // The circle's box; the circle is the largest that fits it, centred.
  static constexpr QRect kCircle{4440, 480, 2535, 1215};
  static constexpr QRect kSymbol{5280, 600, 855, 855};
  static constexpr QRect kPageNo{10560, 960, 375, 255};
  static constexpr int kRuleY = 1200;
  static constexpr int kLeftRuleFrom = 480;
  static constexpr int kLeftRuleTo = 5040;
  static constexpr int kRightRuleFrom = 6360;
  static constexpr int kRightRuleTo = 10920;
  // How far a name's lines keep above the rule under them, clear of its ink.
  static constexpr int kRuleClearance = 30;

  // The room a name's lines take in a box: the box, less what reaches down to the rule when
  // the rule runs under it, so that a name set on two lines never meets the rule.
  static QRect NameRoom(const QRect& box, bool ruleBelow = true) {
    const int foot = kRuleY - kRuleClearance;
    if (!ruleBelow || box.top() >= foot || box.bottom() < foot) return box;
    return QRect(box.left(), box.top(), box.width(), foot - box.top());
  }
};
