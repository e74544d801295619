// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include "pages/common/TextReportPage.h"

class clsPlanets;
class ReadingFactors;

// Horoscope topic "General Predictions": the page title and nine sections of prediction
// text (character, mind and looks by the Moon's sign, health, education and profession,
// wealth, marriage, travel, gemstone). Built once from the chart when it is loaded; a
// section whose reading fails loses only that text.
class frmForText : public TextReportPage {
  Q_OBJECT

 public:
  // Makes the findings the page reads over a chart.
  using ReadingsMaker = std::function<std::unique_ptr<ReadingFactors>(clsPlanets&)>;

  explicit frmForText(QWidget* parent = nullptr);
  // With findings of the caller's choosing, as tests put fixed ones in place.
  explicit frmForText(ReadingsMaker readings, QWidget* parent = nullptr);
  ~frmForText() override;

 private:
  void Form_Load();
  // One section: its heading, then each block in its own step.
  void PutSection(const char* headingKey, std::initializer_list<std::function<QString()>> blocks);

  std::shared_ptr<clsPlanets> chart_;
  ReadingsMaker makeReadings_;
  std::unique_ptr<ReadingFactors> readings_;
};
