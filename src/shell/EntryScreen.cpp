// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/EntryScreen.h"

#include <QLabel>
#include <QVBoxLayout>

QWidget* PlaceholderEntryScreen::Form() {
  if (!form_) {
    form_ = new QWidget;
    form_->setObjectName(QStringLiteral("frmLogin"));
    form_->setWindowTitle(QStringLiteral("Entry Screen"));
    auto* heading = new QLabel(QStringLiteral("Entry Screen"), form_);
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    heading->setFont(font);
    auto* text = new QLabel(
        QStringLiteral("The birth details of a person are entered here. This page is not part of this build yet."),
        form_);
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(form_);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addWidget(heading);
    layout->addWidget(text);
    layout->addStretch();
    form_->resize(560, 360);
  }
  return form_;
}
