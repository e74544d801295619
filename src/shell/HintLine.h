// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <QStringList>

// A window's line of hints and of what became of its data file. It keeps one size whatever it
// says: its height has room for a set number of lines, and it asks its layout for no width of
// its own, so that no control beside or above it moves and its window never grows when the
// words change (a control moving under the pointer between a press and a release loses the
// click). The words wrap at word boundaries; words that need more lines than it has are drawn
// in a smaller size, as far as one still easily read, so that more lines fit in its height, and
// only words that need more even then are cut after the last whole word that fits, with an
// ellipsis. Its text and its tooltip stay whole.
class HintLine : public QLabel {
  Q_OBJECT

 public:
  // A framed line is sunk into the window, with a margin inside the frame.
  HintLine(int lines, bool framed, QWidget* parent = nullptr);

  int Lines() const { return lines_; }
  // The lines as drawn in the line's width now.
  QStringList Shown() const;
  // Whether every word of the text is drawn.
  bool Whole() const;
  // The font the words are drawn in now: the line's own, or a smaller one for many words.
  QFont ShownFont() const;
  // The smallest the words are drawn, as a share of the line's own font size.
  static constexpr qreal kSmallest = 0.75;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The fixed height: the lines, the margin and the frame.
  void FitHeight();
  // The words laid out in a font: the lines drawn, and whether every word is among them.
  struct Fit {
    QFont font;
    QStringList lines;
    bool whole = true;
  };
  // In the line's font, else the largest smaller one down to kSmallest in which they are whole.
  Fit Fitted() const;
  Fit LaidIn(const QFont& font) const;

  int lines_;
};
