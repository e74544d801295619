// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "pages/common/TextReportPage.h"

class clsPlanets;

// Horoscope topic "Planetary Conjunction Results": the page title, then, for every pair of
// bodies in one of the seven aspects that have result texts, a heading that names the two
// bodies and the aspect and the text stored for them (table ASP). Built once from the chart
// when it is loaded; the text is then shown from its beginning. Every key it can ask for is
// ConjunctionAspects::AllResultKeys, built by the same function as its lookups.
class frmConjPredi : public TextReportPage {
  Q_OBJECT

 public:
  explicit frmConjPredi(QWidget* parent = nullptr);
  ~frmConjPredi() override;

  // The language's word for one of the seven aspects; empty, without a lookup, for any other
  // code.
  QString AspectFull(const QString& code);

 private:
  void Form_Load();
  void GetRelationText();

  std::shared_ptr<clsPlanets> chart_;
};
