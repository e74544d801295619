// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "pages/common/TextReportPage.h"

class clsPlanets;

// Horoscope topic "Yogas & Results": the page title, then every yoga that holds for the
// report's chart, as its heading and its result text, in the order the checks find them.
// Built once from the chart when it is loaded.
class frmPrediYogas : public TextReportPage {
  Q_OBJECT

 public:
  explicit frmPrediYogas(QWidget* parent = nullptr);
  ~frmPrediYogas() override;

  // A yoga's heading, already looked up, in the heading style and followed by one line end.
  void PutYogaHead(const QString& title);
  // Looks the result text up (table YOGAS) and writes it in the body style, followed by two
  // line ends. The style is set before the lookup.
  void PutYogaText(const QString& textKey);

 private:
  void Form_Load();

  std::shared_ptr<clsPlanets> chart_;
};
