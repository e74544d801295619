// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "pages/common/AnnualChartPage.h"
#include "pages/common/ReportPage.h"
#include "pages/common/SharedTopicPage.h"

class QLabel;

// The page of a topic whose own page is not part of the program yet: the page head with the
// person's name and the topic's caption, nothing else. It stands in for every kind of report
// window, so it also takes the shodasha window's page numbers (its caption follows them) and
// the Varshaphala charts page's casting (which it leaves to that page).
class PlaceholderPage : public ReportPage, public SharedTopicPage, public AnnualChartPage {
  Q_OBJECT

 public:
  // `pageCaptions` are the captions of the topics a shared window serves, page 1 first.
  PlaceholderPage(const QString& caption, const QString& personName, const QStringList& pageCaptions = {},
                  QWidget* parent = nullptr);

  void MakePage(int page) override;
  bool MakeVarsha() override { return true; }
  void ShowVarsha() override {}

  QLabel* lblTopic;

 private:
  QStringList pageCaptions_;
};
