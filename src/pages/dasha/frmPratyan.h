// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <functional>
#include <memory>

#include "dashas/VimshottariDasha.h"
#include "pages/dasha/DashaBoxPage.h"

// Pratyantara dasha (Horoscope topic 26): the mahadasha running when the page is built,
// its nine antardashas in nine boxes with their dates, and in each box the dates on which
// its nine pratyantardashas begin.
class frmPratyan : public DashaBoxPage {
  Q_OBJECT

 public:
  // The present moment, local clock time.
  using Clock = std::function<QDateTime()>;

  explicit frmPratyan(QWidget* parent = nullptr);
  explicit frmPratyan(Clock clock, QWidget* parent = nullptr);

  void ChangeFont();
  void FindPratyantara();

  QLabel* Label30;

 private:
  void SetPratyanTexts();
  void SetPratyanColours();

  Clock clock_;
  std::shared_ptr<clsPlanets> chart_;
};
