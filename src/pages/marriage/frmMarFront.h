// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <memory>

#include "pages/common/ReportPage.h"

class QLabel;
class clsPlanets;

// Marriage topic "General Details": the birth data, panchanga and Moon attributes of the boy
// and of the girl in two columns, their names heading the columns, and a footer with the
// user's establishment. Built once from the two charts when it is loaded. The page head's
// name label is not used: the two names stand above their columns.
class frmMarFront : public ReportPage {
  Q_OBJECT

 public:
  explicit frmMarFront(QWidget* parent = nullptr);
  ~frmMarFront() override;

  // One row of the page: its heading and the boy's and the girl's value (and, for the
  // latitude and longitude, the side of each).
  struct Row {
    QLabel* head = nullptr;
    QLabel* boy = nullptr;
    QLabel* girl = nullptr;
    QLabel* boySide = nullptr;
    QLabel* girlSide = nullptr;
  };
  // The rows in the page's order from the top, by their heading keys.
  Row RowOf(const QString& key) const;

  QLabel* lblBoyName;
  QLabel* lblGalName;
  QLabel* lblNameHead;
  QLabel* lblBoyData;
  QLabel* lblGalData;
  PageLine* Line2;
  QLabel* lblDispName;
  QLabel* lblDispAddress;

 private:
  void Layout();
  void Form_Load();
  void ChangeFont();
  void ChangeColor();
  void SetHeadings();
  void FillValues();

  QList<QPair<QString, Row>> rows_;
  std::shared_ptr<clsPlanets> boy_;
  std::shared_ptr<clsPlanets> girl_;
};
