// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/NameBarLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

namespace {

// The room asked for: that of a name of this many average letters, however long the name is.
constexpr int kAskedLetters = 24;
// The least room: a letter or two and the ellipsis.
constexpr int kLeastLetters = 3;

}  // namespace

QSize NameBarLabel::sizeHint() const {
  QSize size = QLabel::sizeHint();
  const QMargins margins = contentsMargins();
  const int asked = fontMetrics().averageCharWidth() * kAskedLetters + margins.left() + margins.right();
  size.setWidth(std::min(size.width(), asked));
  return size;
}

QSize NameBarLabel::minimumSizeHint() const {
  QSize size = QLabel::minimumSizeHint();
  const QMargins margins = contentsMargins();
  size.setWidth(fontMetrics().averageCharWidth() * kLeastLetters + margins.left() + margins.right());
  return size;
}

QString NameBarLabel::Shown() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void NameBarLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, palette(),
                        isEnabled(), Shown(), foregroundRole());
}

bool NameBarLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    // The whole name, however it is cut on the bar.
    const auto* help = static_cast<QHelpEvent*>(event);
    if (text().isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), text(), this);
    }
    return true;
  }
  return QLabel::event(event);
}
