// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <array>
#include <memory>

#include "pages/common/ReportPage.h"
#include "strengths/MaitriChakra.h"

class PageLine;
class PageShape;
class QLabel;
class clsPlanets;

// Planet Maitri Chakra (Horoscope topic 12): the permanent, temporal and five-fold
// friendship of the nine grahas, three tables one above the other. In each table the row
// gives the planet whose view is shown and the column the planet it looks at, both in the
// order Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon, Rahu, Ketu.
class frmMaitri : public ReportPage {
  Q_OBJECT

 public:
  enum Block { Permanent = 0, Temporal = 1, Panchadha = 2 };

  explicit frmMaitri(QWidget* parent = nullptr);
  ~frmMaitri() override;

  // The cell of row body r and column body c (both 1..9) of a table.
  QLabel* Cell(Block block, int r, int c) const;
  // The heads of body b (1..9) of a table.
  QLabel* RowHead(Block block, int b) const;
  QLabel* ColumnHead(Block block, int b) const;

  QLabel* lblPermanent;
  QLabel* lblTemporal;
  QLabel* lblPanchadha;
  // Per table: the band behind the column heads and the ground behind the cells.
  std::array<PageShape*, 3> Bands{};
  std::array<PageShape*, 3> Grounds{};
  QList<PageLine*> Rules;

 private:
  using Grid = std::array<std::array<QLabel*, 9>, 9>;

  void Layout();
  void SetMaitriHeadings();
  void LoadMaitriTexts();
  void SetMaitriFonts();
  void FillPermanentTable();
  void TemporalFriendship();
  void NaturalFriendshipTable();
  void SetMaitriColours();
  // Fills a table's cells with the words of its values, the diagonal with the mark.
  void FillBlock(Block block, const MaitriChakra::Table& values, QString (*head)(int));
  QString Word(const QString& head) const { return words_.value(head); }
  clsPlanets& Chart() const;

  std::shared_ptr<clsPlanets> chart_;
  std::array<Grid, 3> cells_{};
  std::array<std::array<QLabel*, 9>, 3> rowHeads_{};
  std::array<std::array<QLabel*, 9>, 3> columnHeads_{};
  MaitriChakra::Table temporal_{};
  // The relation words by their heads, and the diagonal mark.
  QHash<QString, QString> words_;
  QString mark_;
};
