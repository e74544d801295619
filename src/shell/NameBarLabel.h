// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>

// The name in the report window's toolbar: the person's, or the couple's, whose report is
// shown. Its text and its tooltip stay the whole name; what is drawn is cut short with an
// ellipsis to the room the toolbar leaves it. It asks the toolbar for the room of a short name
// only, so that a long one never pushes the bar into the toolbar's overflow menu.
class NameBarLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The name as drawn in the label's width now.
  QString Shown() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
};
