// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HintLine.h"

#include <QEvent>
#include <QHelpEvent>
#include <QList>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>

namespace {

const QString kEllipsis = QString(QChar(0x2026));

// The words from `rest` that fit in `width` with the ellipsis after them, cut after a whole
// word; a first word too long for the line is cut within it.
QString CutAfterWord(const QString& rest, const QFontMetrics& metrics, int width) {
  QString shown = rest.simplified();
  while (metrics.horizontalAdvance(shown + kEllipsis) > width) {
    const qsizetype space = shown.lastIndexOf(u' ');
    if (space <= 0) return metrics.elidedText(rest.simplified(), Qt::ElideRight, width);
    shown = shown.left(space).trimmed();
  }
  return shown + kEllipsis;
}

}  // namespace

HintLine::HintLine(int lines, bool framed, QWidget* parent) : QLabel(parent), lines_(std::max(1, lines)) {
  // Hints quote names as stored: none is markup.
  setTextFormat(Qt::PlainText);
  if (framed) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMargin(4);
  }
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  Fit();
}

void HintLine::Fit() {
  const QMargins around = contentsMargins();
  setFixedHeight(lines_ * fontMetrics().lineSpacing() + 2 * margin() + 2 * frameWidth() + around.top() +
                 around.bottom());
}

QSize HintLine::sizeHint() const {
  // A few words' width: the layout gives the line the room its neighbours leave it.
  const QMargins around = contentsMargins();
  return {fontMetrics().averageCharWidth() * 12 + 2 * margin() + 2 * frameWidth() + around.left() + around.right(),
          height()};
}

QSize HintLine::minimumSizeHint() const { return sizeHint(); }

QStringList HintLine::Shown() const { return Laid(nullptr); }

bool HintLine::Whole() const {
  bool whole = true;
  Laid(&whole);
  return whole;
}

QStringList HintLine::Laid(bool* whole) const {
  if (whole) *whole = true;
  if (text().isEmpty()) return {};
  const int width = std::max(1, contentsRect().width() - 2 * margin());
  QString flowed = text();
  flowed.replace(u'\n', QChar::LineSeparator);
  QTextLayout layout(flowed, font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  struct Span {
    int start;
    int length;
  };
  QList<Span> spans;
  layout.beginLayout();
  while (spans.size() <= lines_) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    spans.append({line.textStart(), line.textLength()});
  }
  layout.endLayout();
  QStringList shown;
  for (qsizetype i = 0; i < std::min<qsizetype>(spans.size(), lines_); ++i) {
    QString line = flowed.mid(spans[i].start, spans[i].length);
    line.remove(QChar::LineSeparator);
    shown << line.trimmed();
  }
  if (spans.size() > lines_) {
    if (whole) *whole = false;
    QString rest = flowed.mid(spans[lines_ - 1].start);
    rest.replace(QChar::LineSeparator, u' ');
    shown.last() = CutAfterWord(rest, fontMetrics(), width);
  }
  return shown;
}

void HintLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const QStringList lines = Shown();
  const int spacing = fontMetrics().lineSpacing();
  int top = room.top() + (room.height() - static_cast<int>(lines.size()) * spacing) / 2;
  for (const QString& line : lines) {
    style()->drawItemText(&painter, QRect(room.left(), top, room.width(), spacing),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, palette(), isEnabled(), line,
                          foregroundRole());
    top += spacing;
  }
}

bool HintLine::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    // The whole words, where the line cuts them.
    if (Whole()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    }
    return true;
  }
  return QLabel::event(event);
}

void HintLine::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Fit();
}
