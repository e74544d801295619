// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <QRegion>

#include "controls/CellFit.h"

// Named, so that no name here meets a file-local one of another test built in one batch.
namespace cellfit_cases {

// The most a sign can hold: the Lagna and twelve bodies.
constexpr const char* kCrowd = "Asc Sun Moon Mar Mer Jup Ven Sat Rah Ket Ura Nep Plu";

// A device that tells no resolution, as a printer driver that has not been set up may.
class NoResolution : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return nullptr; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
      case PdmHeight:
        return 300;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 0;
    }
  }
};

QImage Sheet() {
  QImage image(300, 300, QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(96 / 0.0254));
  image.setDotsPerMeterY(qRound(96 / 0.0254));
  image.fill(Qt::white);
  return image;
}

// The pixels a drawing inked outside the region it was allowed.
int InkOutside(const QImage& image, const QRegion& allowed) {
  int outside = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255) && !allowed.contains(QPoint(x, y))) ++outside;
    }
  }
  return outside;
}

QRegion Around(const QRectF& room) { return QRegion(room.toAlignedRect().adjusted(-1, -1, 1, 1)); }

QStringList Words(const QString& text) { return text.simplified().split(u' ', Qt::SkipEmptyParts); }
QStringList Words(const QStringList& lines) { return Words(lines.join(u' ')); }

// Texts no shape can hold whole, or on a device that tells no resolution, still come back with
// every word on a line that has a room, and nothing of them is drawn outside its room: a name
// is cut where its room ends, never dropped. (How many sizes a large face tries is counted
// below.)
TEST(CellFit, DegenerateCellsLayEveryWordAndDrawNothingOutside) {
  const struct {
    const char* name;
    QString text;
    double points;
    QPolygonF shape;  // in pixels of a 96-dot inch
    bool noResolution;
  } cases[] = {
      {"empty text", QString(), 9, QPolygonF({{150, 20}, {250, 120}, {50, 120}}), false},
      {"blanks only", QStringLiteral("  \t "), 9, QPolygonF({{150, 20}, {250, 120}, {50, 120}}), false},
      {"words wider than the shape at the floor", QStringLiteral("Suryasiddhanta Brihatparashara Jaiminisutramritam"),
       9, QPolygonF({{150, 20}, {154, 24}, {146, 24}}), false},
      {"a crowd in a sliver", QString::fromLatin1(kCrowd), 9, QPolygonF({{150, 20}, {156, 26}, {144, 26}}), false},
      {"a zero-size cell", QString::fromLatin1(kCrowd), 9, QPolygonF({{150, 20}, {150, 20}, {150, 20}}), false},
      {"a 1,000-pt face", QString::fromLatin1(kCrowd), 1000, QPolygonF({{150, 20}, {250, 120}, {50, 120}}), false},
      {"a device of 0 dpi", QString::fromLatin1(kCrowd), 9, QPolygonF({{150, 20}, {250, 120}, {50, 120}}), true},
  };
  QImage screen = Sheet();
  const NoResolution none;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QPaintDevice* device = c.noResolution ? static_cast<const QPaintDevice*>(&none) : &screen;
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(c.points);
    const QRectF bounds = c.shape.boundingRect();

    // In the shape.
    const CellFit::Laid laid = CellFit::Fit(c.text, font, CellFit::Within(c.shape, {}, bounds.top()), device, 0.5);
    EXPECT_EQ(Words(laid.fitted.lines), Words(c.text));
    ASSERT_EQ(laid.rooms.size(), laid.fitted.lines.size());
    QRegion rooms;
    for (const QRectF& room : laid.rooms) {
      if (bounds.width() > 0) {
        EXPECT_GT(room.width(), 0) << room.top();
        EXPECT_TRUE(bounds.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(room)) << room.top();
      }
      rooms += Around(room);
    }
    QImage shapeDrawn = Sheet();
    {
      QPainter painter(&shapeDrawn);
      CellFit::Draw(painter, laid, Qt::AlignHCenter);
    }
    EXPECT_EQ(InkOutside(shapeDrawn, rooms), 0);

    // In the shape's bounding box.
    const CellFit::Fitted fitted = CellFit::Fit(c.text, font, bounds.size(), device, 0.5);
    EXPECT_EQ(Words(fitted.lines), Words(c.text));
    // No line stands below the box, where nothing of it would show.
    if (fitted.lines.size() > 1) {
      EXPECT_LE(static_cast<double>(fitted.lines.size()) * fitted.lineHeight, bounds.height() + 1e-6);
    }
    QImage boxDrawn = Sheet();
    {
      QPainter painter(&boxDrawn);
      CellFit::Draw(painter, bounds, fitted, Qt::AlignHCenter);
    }
    EXPECT_EQ(InkOutside(boxDrawn, Around(bounds)), 0);
  }
}

// The search over sizes finds the largest size on the step's grid at which the text stands
// whole, as trying every size down from the top would, in a few tries. Widths are counted in
// letters (half the point size a letter), lines 1.2 times the point size high.
TEST(CellFit, ALargeFaceComesDownToTheLargestSizeThatFitsInAFewTries) {
  int sizes = 0;
  const CellFit::Width width = [](const QString& text, const QFont& font) { return text.size() * font.pointSizeF() / 2; };
  const CellFit::LineHeight height = [&sizes](const QFont& font) {
    ++sizes;
    return font.pointSizeF() * 1.2;
  };
  const QString text = QString::fromLatin1(kCrowd);
  const QPolygonF triangle({{100, 0}, {200, 100}, {0, 100}});
  for (const double points : {1000.0, 9.0, 1.5}) {
    SCOPED_TRACE(points);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    sizes = 0;
    const CellFit::Laid laid = CellFit::Fit(text, font, CellFit::Within(triangle, {}, 0), width, height, 0.5);
    EXPECT_LE(sizes, 30);
    ASSERT_TRUE(laid.fitted.fits);
    const double found = laid.fitted.font.pointSizeF();
    EXPECT_LE(found, points);
    sizes = 0;
    const CellFit::Fitted boxed = CellFit::Fit(text, font, QSizeF(200, 100), width, height, 0.5);
    EXPECT_LE(sizes, 30);
    EXPECT_TRUE(boxed.fits);
    // Half a point more does not fit: a face of that size comes down to the same one.
    QFont larger(font);
    larger.setPointSizeF(found + 0.5);
    if (found + 0.5 <= points) {
      EXPECT_EQ(CellFit::Fit(text, larger, CellFit::Within(triangle, {}, 0), width, height, 0.5).fitted.font.pointSizeF(),
                found);
    }
  }
}

// A shape whose only room lies far below its preferred top, for a face of next to no height:
// the search for where the lines stand is counted, not stepped by the line's height, and
// still finds that room.
TEST(CellFit, ASearchForTheTopOfTheLinesEndsByCount) {
  int runs = 0;
  CellFit::Shape shape;
  shape.top = 0;
  shape.bottom = 1000;
  shape.preferredTop = 0;
  shape.across = [&runs](double top, double) {
    ++runs;
    return top > 990 ? CellFit::Run{0, 100} : CellFit::Run{};
  };
  const CellFit::Width width = [](const QString& text, const QFont& font) { return text.size() * font.pointSizeF() / 2; };
  const CellFit::LineHeight height = [](const QFont& font) { return font.pointSizeF() * 1e-9; };
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(10);
  const CellFit::Laid laid = CellFit::Fit(QStringLiteral("Sun Moon"), font, shape, width, height, 0.5);
  EXPECT_LE(runs, 5000);
  ASSERT_TRUE(laid.fitted.fits);
  EXPECT_EQ(laid.fitted.lines, QStringList{QStringLiteral("Sun Moon")});
  ASSERT_EQ(laid.rooms.size(), 1);
  EXPECT_GT(laid.rooms[0].top(), 990);
}

}  // namespace cellfit_cases
