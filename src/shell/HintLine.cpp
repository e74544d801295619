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
  FitHeight();
}

void HintLine::FitHeight() {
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

QStringList HintLine::Shown() const { return Fitted().lines; }

bool HintLine::Whole() const { return Fitted().whole; }

QFont HintLine::ShownFont() const { return Fitted().font; }

HintLine::Fit HintLine::Fitted() const {
  // Words that need more lines than the line has at the window's size are drawn smaller, down
  // to a floor still easily read, so that more lines of them fit in the same height: they are
  // read whole, and nothing around the line moves. Only below that floor are they cut.
  Fit fit = LaidIn(font());
  if (fit.whole) return fit;
  const QFont base = font();
  const bool points = base.pointSizeF() > 0;
  const qreal size = points ? base.pointSizeF() : base.pixelSize();
  for (qreal step = 0.95; step >= kSmallest - 1e-9; step -= 0.05) {
    QFont smaller = base;
    if (points) {
      smaller.setPointSizeF(size * step);
    } else {
      smaller.setPixelSize(std::max(1, static_cast<int>(size * step)));
    }
    fit = LaidIn(smaller);
    if (fit.whole) break;
  }
  return fit;
}

HintLine::Fit HintLine::LaidIn(const QFont& font) const {
  Fit fit;
  fit.font = font;
  if (text().isEmpty()) return fit;
  const QFontMetrics metrics(font, this);
  const int width = std::max(1, contentsRect().width() - 2 * margin());
  const int height = std::max(1, contentsRect().height() - 2 * margin());
  const int lines = std::max(lines_, height / std::max(1, metrics.lineSpacing()));
  QString flowed = text();
  flowed.replace(u'\n', QChar::LineSeparator);
  QTextLayout layout(flowed, font, this);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  struct Span {
    int start;
    int length;
  };
  QList<Span> spans;
  layout.beginLayout();
  while (spans.size() <= lines) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    spans.append({line.textStart(), line.textLength()});
  }
  layout.endLayout();
  for (qsizetype i = 0; i < std::min<qsizetype>(spans.size(), lines); ++i) {
    QString line = flowed.mid(spans[i].start, spans[i].length);
    line.remove(QChar::LineSeparator);
    fit.lines << line.trimmed();
  }
  if (spans.size() > lines) {
    fit.whole = false;
    QString rest = flowed.mid(spans[lines - 1].start);
    rest.replace(QChar::LineSeparator, u' ');
    fit.lines.last() = CutAfterWord(rest, metrics, width);
  }
  return fit;
}

void HintLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const Fit fit = Fitted();
  painter.setFont(fit.font);
  const int spacing = QFontMetrics(fit.font, this).lineSpacing();
  int top = room.top() + (room.height() - static_cast<int>(fit.lines.size()) * spacing) / 2;
  for (const QString& line : fit.lines) {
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
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FitHeight();
}
