// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QWidget>

#include "controls/PageSurface.h"
#include "pages/common/TwipsMapper.h"
#include "texts/PageStyle.h"

class Kundali;
class PageLine;
class PagePicture;
class PageShape;
class QFrame;
class QLabel;
class QTextEdit;

// The base of every report page: a child window of the main window, laid out in twips on a
// sheet of 12240 by 15840 (8.5 by 11 inches), that fills itself when it is built and keeps
// its content while it stays loaded. It carries the page head every topic shares (the
// person's name, the page number, the symbol in its circle and the two rules beside it) and
// is made of a small set of controls: labels, lines, shapes, pictures, charts and rich text,
// in frames if need be. Each control keeps its twips geometry, so the page that is shown on
// screen is the one that the printer and the PDF writer walk control by control.
class ReportPage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPageWidth = 12240;
  static constexpr int kPageHeight = 15840;

  explicit ReportPage(QWidget* parent = nullptr);

  const TwipsMapper& Mapper() const { return mapper_; }
  QSize PageTwips() const { return pageTwips_; }
  void SetPageTwips(const QSize& twips);

  // Controls, each named and placed in twips of its container (the page when none is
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

  // Draws every visible control on the surface, from the bottom of the pile up, at its twips
  // position on the page moved by `offset`. A hidden control is left out, and so is
  // everything in a hidden frame.
  void Walk(PageSurface& surface, const QPointF& offset = QPointF()) const;

  // The page head's colours: the name, the symbol, the circle around it and the two rules.
  void SetHeadColors(const PageColors& colors);

  QLabel* lblName;
  QLabel* lblPageNo;
  QLabel* lblSymbol;
  PageShape* Shape5;
  PageLine* Line1;
  PageLine* Line9;

 private:
  QWidget* Container(QWidget* container) { return container ? container : this; }
  void WalkChildren(const QWidget* parent, const QPointF& offset, PageSurface& surface) const;

  TwipsMapper mapper_;
  QSize pageTwips_{kPageWidth, kPageHeight};
};
