// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/PlaceholderPage.h"

#include <QLabel>

#include "pages/common/PageStyleSetters.h"

PlaceholderPage::PlaceholderPage(const QString& caption, const QString& personName, const QStringList& pageCaptions,
                                 QWidget* parent)
    : ReportPage(parent), pageCaptions_(pageCaptions) {
  setObjectName(QStringLiteral("PlaceholderPage"));
  const PageStyle style;
  SetHeadColors(style.Colors);
  lblName->setText(personName);
  lblTopic = AddLabel(QStringLiteral("lblTopic"), QRect(480, 1920, 10440, 480), caption);
  Functions2::SetHeadingFont(lblTopic, style);
  lblTopic->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setWindowTitle(caption);
}

void PlaceholderPage::MakePage(int page) {
  if (page < 1 || page > pageCaptions_.size()) return;
  lblTopic->setText(pageCaptions_[page - 1]);
  setWindowTitle(pageCaptions_[page - 1]);
}
