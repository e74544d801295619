// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "dashas/VimshottariDasha.h"
#include "pages/common/ReportPage.h"

class QLabel;
class clsPlanets;
class PageLine;
class PageShape;
struct PageStyle;

// The page of the three dasha topics that show nine periods in nine boxes, three rows of
// three in reading order: in each box the period's lord, its From and To dates, and nine
// rows of sub-periods (a lord and a date each). The boxes' labels keep the names the pages
// have always had, so a box's lord is Label2 in the first box and Label27 in the last.
class DashaBoxPage : public ReportPage {
  Q_OBJECT

 public:
  // One box's labels; years and yearsText only on a page made with years.
  struct Box {
    QLabel* lord = nullptr;
    QLabel* years = nullptr;
    QLabel* yearsText = nullptr;
    QLabel* fromCaption = nullptr;
    QLabel* from = nullptr;
    QLabel* toCaption = nullptr;
    QLabel* to = nullptr;
    PageShape* frame = nullptr;
    PageShape* band = nullptr;
  };

  // Box k, 0..8.
  const Box& BoxAt(int k) const { return boxes_[static_cast<size_t>(k)]; }
  // Row i, 0..8, of box k: the sub-period's lord and its date.
  QLabel* RowLord(int k, int i) const { return Label4[static_cast<size_t>(9 * k + i)]; }
  QLabel* RowDate(int k, int i) const { return Label4Val[static_cast<size_t>(9 * k + i)]; }

  // The page title, centred under the head.
  QLabel* Title() const { return title_; }

  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label3Val;
  QLabel* Label5;
  QLabel* Label5Val;
  QLabel* Label8;
  QLabel* Label7;
  QLabel* Label7Val;
  QLabel* Label6;
  QLabel* Label6Val;
  QLabel* Label11;
  QLabel* Label10;
  QLabel* Label10Val;
  QLabel* Label9;
  QLabel* Label9Val;
  QLabel* Label14;
  QLabel* Label13;
  QLabel* Label13Val;
  QLabel* Label12;
  QLabel* Label12Val;
  QLabel* Label15;
  QLabel* Label16;
  QLabel* Label16Val;
  QLabel* Label17;
  QLabel* Label17Val;
  QLabel* Label18;
  QLabel* Label19;
  QLabel* Label19Val;
  QLabel* Label20;
  QLabel* Label20Val;
  QLabel* Label23;
  QLabel* Label22;
  QLabel* Label22Val;
  QLabel* Label21;
  QLabel* Label21Val;
  QLabel* Label24;
  QLabel* Label25;
  QLabel* Label25Val;
  QLabel* Label26;
  QLabel* Label26Val;
  QLabel* Label27;
  QLabel* Label28;
  QLabel* Label28Val;
  QLabel* Label29;
  QLabel* Label29Val;
  // Sub-period lords and dates, box k holding elements 9k to 9k + 8.
  std::array<QLabel*, 81> Label4{};
  std::array<QLabel*, 81> Label4Val{};

 protected:
  // `titleName` names the title label; a page with years shows the lord's years and the
  // years word at the right of each box's lord.
  DashaBoxPage(const QString& titleName, bool withYears, QWidget* parent = nullptr);

  static PageStyle& Style();
  // The language's "From" and "To" in every box.
  void SetFromToCaptions(clsPlanets& chart);
  // The fonts of the Vimshottari pages: the title a heading, each box's lord and captions
  // sub-headings, the rows' lords small, and the emblem.
  void SetVimshottariFonts(const PageStyle& style);
  // Box k shows period k of `boxes` by its lord's full name with its From and To dates, and
  // its rows the lords of the sub-periods with the dates they begin.
  void ShowVimshottariBoxes(clsPlanets& chart, const Dashas::DashaBoxes& boxes);

 private:
  void AddBox(int k, bool withYears);

  QLabel* title_;
  std::array<Box, 9> boxes_{};
};
