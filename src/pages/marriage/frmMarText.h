// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "pages/common/TextReportPage.h"

class clsPlanets;

// Marriage topic "Match Score Analysis": the match explained in words. For each of the eight
// kootas a heading and the narration of the boy's and the girl's attribute, looked up in
// table MarMatch by the pair's narration code. Written once, when the page is loaded, on the
// report's match (made here when the score page has not made one yet, and run again).
class frmMarText : public TextReportPage {
  Q_OBJECT

 public:
  explicit frmMarText(QWidget* parent = nullptr);
  ~frmMarText() override;

 private:
  void Form_Load();
  void PutTitle();
  // The heading of the koota in the heading style, then one line end.
  void PutKootaHead(const char* headingKey);
  // The narration of a code in the body style, then two line ends.
  void PutNarration(const QString& code);
  // In place of the narration, for a koota whose point table could not be read.
  void PutIncomplete();
  // The boy's or the girl's value of koota k (1..8), as the narration code reads it.
  int KootaValue(int koota, clsPlanets& chart, int person) const;

  std::shared_ptr<clsPlanets> boy_;
  std::shared_ptr<clsPlanets> girl_;
};
