// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/PageSurface.h"

// Hands every call on to another surface. A writer derives from it to change the few calls
// its own rules treat differently and leaves the rest to the surface below.
class ForwardingPageSurface : public PageSurface {
 public:
  // Passes drawing, measuring and paging calls unchanged to the surface below, which is held by
  // reference and not owned, so it must outlive this object. Calls that the lower surface makes on
  // itself do not come back through a derived class's overrides.
  explicit ForwardingPageSurface(PageSurface& below) : below_(below) {}

  void Fill(const QRectF& box, const QColor& color) override { below_.Fill(box, color); }
  void Text(const QRectF& box, const QString& text, const QFont& font, const QColor& color, Qt::Alignment alignment,
            bool wordWrap) override {
    below_.Text(box, text, font, color, alignment, wordWrap);
  }
  void TextAt(const QPointF& at, const QString& text, const QFont& font, const QColor& color) override {
    below_.TextAt(at, text, font, color);
  }
  // Measurements come from the surface that draws, so a layout worked out here fits what is drawn;
  // an override that changes the font of a text call needs the same change here and in LineHeight.
  double TextWidth(const QString& text, const QFont& font) const override { return below_.TextWidth(text, font); }
  double LineHeight(const QFont& font) const override { return below_.LineHeight(font); }
  void Line(const QPointF& from, const QPointF& to, const QColor& color, double width) override {
    below_.Line(from, to, color, width);
  }
  void Shape(ShapeKind kind, const QRectF& box, const QColor& border, double borderWidth,
             const std::optional<QColor>& fill) override {
    below_.Shape(kind, box, border, borderWidth, fill);
  }
  void Picture(const QRectF& box, const QImage& picture) override { below_.Picture(box, picture); }
  void Chart(const QRectF& box, const Kundali& chart) override { below_.Chart(box, chart); }
  void RichText(const QRectF& box, const QTextDocument& document, int page) override {
    below_.RichText(box, document, page);
  }
  // The result below is handed back, so the caller learns of it as if it called that surface
  // directly.
  bool NewPage() override { return below_.NewPage(); }

 protected:
  // Lets a derived class draw on the lower surface without passing through its own overrides.
  PageSurface& Below() { return below_; }

 private:
  PageSurface& below_;
};
