// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QWidget>

#include "controls/PageSurface.h"
#include "pages/common/TwipsMapper.h"

class Kundali;
class PageLine;
class PagePicture;
class PageShape;
class QFrame;
class QLabel;
class QTextEdit;

// A window laid out in twips (1/1440 inch) on a white sheet of a given size, in black Arial 9
// unless its controls say otherwise, made of a small set
// of controls: labels, lines, shapes, pictures, charts and rich text, in frames if need be.
// Each control keeps its twips geometry, so a printer can walk what the screen shows.
class TwipsForm : public QWidget {
  Q_OBJECT

 public:
  explicit TwipsForm(const QSize& twips, QWidget* parent = nullptr);

  const TwipsMapper& Mapper() const { return mapper_; }
  QSize PageTwips() const { return pageTwips_; }
  void SetPageTwips(const QSize& twips);

  // Controls, each named and placed in twips of its container (the form when none is
  // given). Labels start transparent, plain text, at the top left of their box.
  QLabel* AddLabel(const QString& name, const QRect& twips, const QString& text = QString(),
                   QWidget* container = nullptr);
  PageLine* AddLine(const QString& name, const QPoint& from, const QPoint& to, QWidget* container = nullptr);
  PageShape* AddShape(const QString& name, PageSurface::ShapeKind kind, const QRect& twips,
                      QWidget* container = nullptr);
  PagePicture* AddPicture(const QString& name, const QRect& twips, const QImage& picture = QImage(),
                          QWidget* container = nullptr);
  Kundali* AddChart(const QString& name, const QRect& twips, QWidget* container = nullptr);
  QTextEdit* AddRichText(const QString& name, const QRect& twips, QWidget* container = nullptr);
  // A frame holds other controls; their positions count from its corner.
  QFrame* AddFrame(const QString& name, const QRect& twips, QWidget* container = nullptr);

  // Moves or sizes a control, in twips of its container.
  void Place(QWidget* control, const QRect& twips);
  void PlaceLine(PageLine* line, const QPoint& from, const QPoint& to);
  // A control's box in twips of its container: as placed, or, for a control placed in
  // pixels, its geometry turned into twips.
  static QRect TwipsOf(const QWidget* control);

 private:
  QWidget* Container(QWidget* container) { return container ? container : this; }

  TwipsMapper mapper_;
  QSize pageTwips_;
};
