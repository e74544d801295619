// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "controls/CellFit.h"
#include "controls/Kundali.h"
#include "controls/KundaliMapping.h"
#include "controls/OleColor.h"
#include "support/CellReading.h"
#include "support/PdfSheets.h"

namespace {

constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kRed = 0x0000FF;   // red in the low byte
constexpr quint32 kBlue = 0xFF0000;
// The most a sign can hold: the Lagna and twelve bodies.
constexpr const char* kCrowd = "Asc Sun Moon Mar Mer Jup Ven Sat Rah Ket Ura Nep Plu";

QImage Screen(const Kundali& k) {
  QImage image(k.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  k.paint(painter, QRectF(image.rect()), Kundali::Target::Screen);
  return image;
}

QImage Blank(QSize size, int dpi) {
  QImage image(size, QImage::Format_ARGB32);
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.fill(Qt::transparent);
  return image;
}

// Runs of pixels along a row (or column) that differ from the background: colour, length.
std::vector<std::pair<QRgb, int>> Runs(const QImage& image, int index, bool row, QRgb background) {
  std::vector<std::pair<QRgb, int>> runs;
  const int n = row ? image.width() : image.height();
  for (int i = 0; i < n; ++i) {
    const QRgb c = row ? image.pixel(i, index) : image.pixel(index, i);
    if (c == background) continue;
    if (!runs.empty() && runs.back().first == c && (row ? image.pixel(i - 1, index) : image.pixel(index, i - 1)) == c)
      ++runs.back().second;
    else
      runs.push_back({c, 1});
  }
  return runs;
}

void Style(Kundali& k, int style) {
  k.setBackColor(kWhite);
  k.setChartStyle(style);
}

// The sidereal (Lahiri) chart of 15 August 1947, 0:00 at Delhi: Lagna in Taurus.
void FillRealChart(Kundali& k) {
  k.Clear();
  k.setHouseNumber(2);
  const std::pair<int, const char*> bodies[] = {
      {2, "Asc"}, {4, "Sun"}, {4, "Mer"}, {4, "Ven"}, {3, "Mar"}, {7, "Jup"}, {4, "Sat"},
      {4, "Moon"}, {2, "Rah"}, {8, "Ket"}, {3, "Ura"}, {6, "Nep"}, {4, "Plu"}};
  for (const auto& [sign, name] : bodies) k.PlanetPlace(sign, QString::fromLatin1(name));
}

void LookOfAPage(Kundali& k, int style) {
  k.resize(320, 320);
  k.setPlanetFont(QFont(QStringLiteral("Arial"), 9));
  k.setHouseFont(QFont(QStringLiteral("Arial"), 8));
  k.setBackColor(0xF0FFFF);    // ivory
  k.setLineColor(0x000080);    // maroon
  k.setBorderColor(0x000080);
  k.setNumberColor(0x8B0000);  // dark blue
  k.setTextColor(0);
  k.setLineWidth(1);
  k.setBorderWidth(2);
  k.setChartStyle(style);
  FillRealChart(k);
}

QString RenderDir() {
  const QString dir = QStringLiteral(VANTREL_RENDER_DIR);
  QDir().mkpath(dir);
  return dir;
}

TEST(KundaliRendering, LinesAndFrameCarryTheirColourAndWidth) {
  Kundali k;
  k.resize(400, 400);
  Style(k, 2);
  k.MakeHouseInvisible();
  k.setLineColor(kRed);
  k.setLineWidth(3);
  k.setBorderColor(kBlue);
  k.setBorderWidth(2);
  const QImage image = Screen(k);
  const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
  using Runs_ = std::vector<std::pair<QRgb, int>>;
  // Row 60 crosses the frame, the lines at 250 and 750 and the short line at 500.
  EXPECT_EQ(Runs(image, 60, true, white), (Runs_{{blue, 2}, {red, 3}, {red, 3}, {red, 3}, {blue, 2}}));
  // Column 60 crosses the frame and the lines at 250, 500 (left part) and 750.
  EXPECT_EQ(Runs(image, 60, false, white), (Runs_{{blue, 2}, {red, 3}, {red, 3}, {red, 3}, {blue, 2}}));
  // The frame's right and bottom edges end on the chart's own.
  EXPECT_EQ(image.pixel(399, 60), blue);
  EXPECT_EQ(image.pixel(60, 399), blue);
  EXPECT_EQ(image.pixel(397, 60), white);
}

TEST(KundaliRendering, EmptyCellsDrawNoText) {
  Kundali k;
  k.resize(300, 300);
  Style(k, 0);
  k.MakeHouseInvisible();
  const auto onlyChartColours = [](const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255) && image.pixel(x, y) != qRgb(0, 0, 0)) return false;
    return true;
  };
  EXPECT_TRUE(onlyChartColours(Screen(k)));
  k.setTextColor(kRed);
  k.PlanetPlace(5, QStringLiteral("Su"));
  EXPECT_FALSE(onlyChartColours(Screen(k)));
}

TEST(KundaliRendering, LongTextsWrapAtBlanksAndStayInTheirCells) {
  Kundali k;
  k.resize(400, 400);
  Style(k, 2);
  k.MakeHouseInvisible();
  k.setLineColor(kWhite);
  k.setBorderColor(kWhite);
  k.setPlanetFont(QFont(QStringLiteral("Arial"), 10));
  QString many;
  for (int i = 0; i < 30; ++i) many += QStringLiteral("Moon ");
  k.PlanetPlace(1, many);                                       // the square 100, 0 to 200, 100
  k.PlanetPlace(3, QStringLiteral("Suryasiddhantasiddhanta"));  // 300, 0 to 400, 100: one word wider than its box
  const QImage image = Screen(k);
  // The squares less the pixels of their lines and of the frame.
  const QRect cell0(101, 1, 98, 98), cell2(301, 1, 98, 98);
  std::map<int, bool> inkRows;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
      ASSERT_TRUE(cell0.contains(x, y) || cell2.contains(x, y)) << x << ", " << y;
      if (cell0.contains(x, y)) inkRows[y] = true;
    }
  // Several lines of text, with gaps between them, filling the cell down to its last line.
  int bands = 0;
  for (auto it = inkRows.begin(); it != inkRows.end(); ++it)
    if (it == inkRows.begin() || !inkRows.count(it->first - 1)) ++bands;
  EXPECT_GE(bands, 3);
  EXPECT_GT(inkRows.rbegin()->first, 100 - 20);
}

TEST(KundaliRendering, EveryBodyOfACrowdedCellIsSetInsideItsBox) {
  struct Case {
    int style;
    int side;  // pixels
    int cell;
    const char* text;
  };
  // The Quick View's charts are 240 pixels wide; a page's are larger.
  const Case cases[] = {{0, 240, 10, "Sun Ven Jup Ket "},
                        {0, 240, 1, "Sun Mer Ven Sat Rah "},
                        {0, 240, 0, "Asc Sun Moon Mar Mer Jup Ven Sat Rah "},
                        {1, 240, 2, "Mar Jup Sat Ura Nep Plu "},
                        {2, 240, 5, "Sun Mer Ven Sat Moon Rah "},
                        {2, 320, 5, "Sun "},
                        {0, 220, 1, kCrowd},
                        {1, 220, 4, kCrowd},
                        {2, 220, 7, kCrowd}};
  QImage device = Blank(QSize(10, 10), 96);
  const QFont font(QStringLiteral("Arial"), 9);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << ", cell " << c.cell << ": " << c.text);
    Kundali k;
    k.resize(c.side, c.side);
    k.setChartStyle(c.style);
    const KundaliMapping map(QRectF(0, 0, c.side, c.side), 96, 96, KundaliMapping::Rounding::HalfEven);
    const QRect box = map.Box(k.Model().Layout().cells[c.cell]);
    const QString text = QString::fromLatin1(c.text);
    const CellFit::Fitted fit = CellFit::Fit(text, font, box.size(), &device, 0.5);
    const CellRead read = ReadCell(fit, box.size(), [&device](const QString& line, const QFont& f) {
      return QFontMetricsF(f, &device).horizontalAdvance(line);
    });
    EXPECT_EQ(read.names, text.split(u' ', Qt::SkipEmptyParts));
    EXPECT_EQ(read.faults, QStringList());
    EXPECT_TRUE(fit.fits);
    EXPECT_LE(fit.font.pointSizeF(), 9.0);
  }
  // A text that fits keeps the chart's size; one too wide for its box is set smaller, its
  // words whole, rather than broken or run out of the box.
  EXPECT_EQ(CellFit::Fit(QStringLiteral("Sun "), font, QSizeF(70, 40), &device, 0.5).font.pointSizeF(), 9.0);
  const CellFit::Fitted word = CellFit::Fit(QStringLiteral("Suryasiddhanta"), font, QSizeF(40, 40), &device, 0.5);
  EXPECT_TRUE(word.fits);
  EXPECT_EQ(word.lines, QStringList{QStringLiteral("Suryasiddhanta")});
  EXPECT_LE(QFontMetricsF(word.font, &device).horizontalAdvance(word.lines[0]), 40.0);
}

// A convex polygon holds a point (on its sides included).
bool Holds(const QPolygonF& polygon, const QPointF& point) {
  int sides = 0;
  for (qsizetype i = 0; i < polygon.size(); ++i) {
    const QLineF side(polygon[i], polygon[(i + 1) % polygon.size()]);
    const double cross = (side.dx() * (point.y() - side.y1()) - side.dy() * (point.x() - side.x1())) / side.length();
    if (cross > 1e-9) sides |= 1;
    if (cross < -1e-9) sides |= 2;
  }
  return polygon.size() >= 3 && sides != 3;
}

// Names fitted to a triangle stand in lines whose room narrows toward the apex, whichever way
// it points, and keep out of a box kept clear; each line is no wider than its room and every
// room lies inside the triangle. Widths are counted in letters (half the point size a
// letter), lines 1.2 times the point size high.
TEST(CellFit, ATriangleGivesALineNearItsApexLessRoomThanOneAtItsBase) {
  const CellFit::Width width = [](const QString& text, const QFont& font) { return text.size() * font.pointSizeF() / 2; };
  const CellFit::LineHeight height = [](const QFont& font) { return font.pointSizeF() * 1.2; };
  const QString text = QStringLiteral("Asc Sun Moon Mar Mer Jup Ven Sat");
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(16);  // too large for one line across the base
  const struct {
    const char* name;
    QPolygonF triangle;
    QRectF keptClear;
    bool widening;  // down the triangle
  } cases[] = {
      {"apex up", QPolygonF({{100, 0}, {200, 100}, {0, 100}}), QRectF(), true},
      {"apex down", QPolygonF({{0, 0}, {200, 0}, {100, 100}}), QRectF(), false},
      {"apex up, a number in the base's left corner", QPolygonF({{100, 0}, {200, 100}, {0, 100}}),
       QRectF(10, 85, 20, 15), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QList<QRectF> keptClear;
    if (!c.keptClear.isNull()) keptClear << c.keptClear;
    const CellFit::Laid laid = CellFit::Fit(text, font, CellFit::Within(c.triangle, keptClear, 0), width, height, 0.5);
    ASSERT_TRUE(laid.fitted.fits);
    ASSERT_EQ(laid.rooms.size(), laid.fitted.lines.size());
    EXPECT_EQ(laid.fitted.lines.join(u' '), text);
    EXPECT_GE(laid.fitted.lines.size(), 2);
    for (qsizetype i = 0; i < laid.rooms.size(); ++i) {
      const QRectF& room = laid.rooms[i];
      EXPECT_LE(width(laid.fitted.lines[i], laid.fitted.font), room.width() + 1e-9) << laid.fitted.lines[i].toStdString();
      for (const QPointF& corner : {room.topLeft(), room.topRight(), room.bottomLeft(), room.bottomRight()})
        EXPECT_TRUE(Holds(c.triangle, corner)) << corner.x() << ", " << corner.y();
      EXPECT_FALSE(room.intersects(c.keptClear)) << i;
      if (i > 0 && c.keptClear.isNull()) {
        if (c.widening) {
          EXPECT_GT(room.width(), laid.rooms[i - 1].width());
        } else {
          EXPECT_LT(room.width(), laid.rooms[i - 1].width());
        }
      }
    }
  }
}

// Crowds a cell may hold: three names whose line is as wide as a North triangle's box, six to
// eight bodies, and the Lagna with all twelve.
const std::vector<const char*> kCrowds = {"Mar Jup Plu", "Rah Ket Plu", "Asc Mer Ven", "Sun Mer Ven Sat Moon Rah",
                                          "Asc Sun Moon Mar Mer Jup Ven", "Asc Sun Moon Mar Mer Jup Ven Sat",
                                          "Asc Sun Moon Mar Mer Jup Ven Sat Rah Ket", kCrowd};
const std::vector<const char*> kFewCrowds = {"Mar Jup Plu", "Asc Sun Moon Mar Mer Jup Ven Sat", kCrowd};
constexpr int kMostSetAtFivePoints = 8;

// A chart of the report's look (Arial 9 names and numbers, one-pixel lines, a two-pixel frame)
// whose cell i holds crowd (i + turn) of the list, taken round, so that over as many turns as
// the list is long every cell holds each.
void FillCrowds(Kundali& k, int style, int side, int turn, const std::vector<const char*>& crowds) {
  k.resize(side, side);
  k.setPlanetFont(QFont(QStringLiteral("Arial"), 9));
  k.setHouseFont(QFont(QStringLiteral("Arial"), 9));
  k.setLineWidth(1);
  k.setBorderWidth(2);
  k.setChartStyle(style);
  k.setHouseNumber(12);  // "12" and "10" in the North triangles of houses 1 and 11
  k.Clear();
  for (int sign = 1; sign <= 12; ++sign) {
    const int cell = style == 0 ? KundaliLayout::Expunger12(sign - 12) : sign - 1;
    k.PlanetPlace(sign, QString::fromLatin1(crowds[size_t(cell + turn) % crowds.size()]));
  }
}

// Draws the chart on screen in the given colours (the background white).
QImage ScreenIn(Kundali& k, quint32 text, quint32 numbers, quint32 lines) {
  k.setBackColor(kWhite);
  k.setTextColor(text);
  k.setNumberColor(numbers);
  k.setLineColor(lines);
  k.setBorderColor(lines);
  // At the screen's 96 pixels an inch, as a window shows it.
  QImage image(k.size(), QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(96 / 0.0254));
  image.setDotsPerMeterY(qRound(96 / 0.0254));
  QPainter painter(&image);
  k.paint(painter, QRectF(image.rect()), Kundali::Target::Screen);
  return image;
}

// The box a fitted line's words take, centred in the line's room.
QRectF WordsBox(const CellFit::Laid& laid, qsizetype line, const QPaintDevice* device) {
  const QRectF& room = laid.rooms[line];
  const double wide = QFontMetricsF(laid.fitted.font, device).horizontalAdvance(laid.fitted.lines[line]);
  return QRectF(room.center().x() - wide / 2, room.top(), wide, room.height());
}

// How far across a line of names stands from a sign number that shares its height; infinite
// where the two share none. Negative where they overlap.
double GapOnItsLine(const QRectF& words, const QRectF& number) {
  if (number.isEmpty() || words.bottom() <= number.top() || words.top() >= number.bottom())
    return std::numeric_limits<double>::infinity();
  return std::max(number.left() - words.right(), words.left() - number.right());
}

// The pixels of an image, white left out, whose middles lie inside a box.
int InkIn(const QImage& image, const QRectF& box) {
  int ink = 0;
  for (int y = std::max(0, int(std::floor(box.top()))); y < std::min(image.height(), int(std::ceil(box.bottom()))); ++y)
    for (int x = std::max(0, int(std::floor(box.left()))); x < std::min(image.width(), int(std::ceil(box.right()))); ++x)
      if (box.contains(x + 0.5, y + 0.5) && image.pixel(x, y) != qRgb(255, 255, 255)) ++ink;
  return ink;
}

// The chart as a window shows it: every name of every cell is set whole, clear of every line
// and a blank clear of its sign number, at 5 points or more for up to eight bodies' names
// (`bodies`); every sign number stands clear of the lines; and the names' ink lies in the
// boxes the fitting gave them.
void ExpectNamesClearOnScreen(Kundali& k, const QString& picture = QString(), bool bodies = true) {
  constexpr quint32 kBlack = 0;
  const QImage lines = ScreenIn(k, kWhite, kWhite, kBlack);
  const QImage names = ScreenIn(k, kBlack, kWhite, kWhite);
  if (!picture.isEmpty()) ScreenIn(k, kBlack, kBlue, kRed).save(RenderDir() + u'/' + picture);
  const Kundali::Placement placed = k.Place(names, QRectF(names.rect()), Kundali::Target::Screen);
  QList<QRectF> boxes;
  for (size_t cell = 0; cell < 12; ++cell) {
    const CellFit::Laid& laid = placed.names[cell];
    const QStringList crowd = k.Model().CellText(int(cell)).split(u' ', Qt::SkipEmptyParts);
    QStringList read;
    for (qsizetype line = 0; line < laid.fitted.lines.size(); ++line) {
      read << laid.fitted.lines[line].split(u' ', Qt::SkipEmptyParts);
      const QRectF box = WordsBox(laid, line, &names);
      EXPECT_LE(box.width(), laid.rooms[line].width() + 1e-6) << laid.fitted.lines[line].toStdString();
      EXPECT_EQ(InkIn(lines, box), 0) << "cell " << cell << ": \"" << laid.fitted.lines[line].toStdString()
                                      << "\" at " << box.left() << ", " << box.top() << " holds line ink";
      EXPECT_FALSE(box.intersects(placed.numbers[cell])) << "cell " << cell;
      // A name closer than a blank to its number reads as one word with it ("Rah5").
      const double blank = QFontMetricsF(laid.fitted.font, &names).horizontalAdvance(u' ');
      EXPECT_GE(GapOnItsLine(box, placed.numbers[cell]), blank)
          << "cell " << cell << ": \"" << laid.fitted.lines[line].toStdString() << "\" runs into its number";
      boxes << box.adjusted(-1, -1, 1, 1);
    }
    EXPECT_EQ(read, crowd) << "cell " << cell;
    EXPECT_TRUE(laid.fitted.fits) << "cell " << cell;
    if (bodies && crowd.size() <= kMostSetAtFivePoints) {
      EXPECT_GE(laid.fitted.font.pointSizeF(), 5.0) << "cell " << cell << ": " << crowd.size() << " names";
    }
    if (!placed.numbers[cell].isEmpty()) {
      EXPECT_EQ(InkIn(lines, placed.numbers[cell]), 0) << "the number of cell " << cell << " holds line ink";
    }
  }
  // What the drawing inks as names lies in their boxes.
  for (int y = 0; y < names.height(); ++y)
    for (int x = 0; x < names.width(); ++x) {
      if (names.pixel(x, y) == qRgb(255, 255, 255)) continue;
      const bool boxed = std::any_of(boxes.begin(), boxes.end(), [x, y](const QRectF& b) { return b.contains(x + 0.5, y + 0.5); });
      ASSERT_TRUE(boxed) << "name ink at " << x << ", " << y;
    }
}

// On screen, in the three styles at the report's chart sizes (the Jaimini page's nine are
// the smallest), with crowds of three to thirteen names taken round every cell: in North
// style each of the four diamonds and the eight triangles holds each crowd once.
TEST(KundaliRendering, NamesAndNumbersStandClearOfEveryLineOnScreen) {
  for (int style = 0; style < 3; ++style) {
    for (int side : {220, 240, 336}) {
      for (int turn = 0; turn < int(kCrowds.size()); ++turn) {
        SCOPED_TRACE(testing::Message() << "style " << style << ", " << side << " pixels, turn " << turn);
        Kundali k;
        FillCrowds(k, style, side, turn, kCrowds);
        ExpectNamesClearOnScreen(k, turn == 0 ? QStringLiteral("kundali_crowds_%1_%2.png").arg(style).arg(side) : QString());
      }
    }
  }
}

// A name of a hundred characters in eight words, alone and after a crowd, in every cell of
// every style at a page's chart size: every word of it laid whole, none split, clear of the
// lines and a blank clear of the number.
TEST(KundaliRendering, ANameOfAHundredCharactersStaysWholeInEveryCell) {
  const QByteArray name =
      "Ramachandran Venkatanarayana Subrahmanya Sastrigal Chidambaram Padmanabhan Krishnamoorthy Srinivasan";
  ASSERT_EQ(name.size(), 100);
  const QByteArray crowded = "Sun Moon Mar " + name;
  const std::vector<const char*> crowds = {name.constData(), crowded.constData()};
  for (int style = 0; style < 3; ++style) {
    for (int side : {336}) {
      for (int turn = 0; turn < int(crowds.size()); ++turn) {
        SCOPED_TRACE(testing::Message() << "style " << style << ", " << side << " pixels, turn " << turn);
        Kundali k;
        FillCrowds(k, style, side, turn, crowds);
        ExpectNamesClearOnScreen(k, turn == 1 ? QStringLiteral("kundali_long_name_%1_%2.png").arg(style).arg(side) : QString(),
                                 false);
      }
    }
  }
}

// Dark pixels of a grey sheet whose middles lie inside a box given in millimetres.
int InkIn(const QImage& sheet, const QRectF& mm, int dpi) {
  const QRectF box(mm.topLeft() * dpi / 25.4, mm.bottomRight() * dpi / 25.4);
  int ink = 0;
  for (int y = std::max(0, int(std::floor(box.top()))); y < std::min(sheet.height(), int(std::ceil(box.bottom()))); ++y)
    for (int x = std::max(0, int(std::floor(box.left()))); x < std::min(sheet.width(), int(std::ceil(box.right()))); ++x)
      if (box.contains(x + 0.5, y + 0.5) && sheet.constScanLine(y)[x] < 245) ++ink;
  return ink;
}

// The crowds drawn into PDF files as the paper and the PDF writer draw them, on A4 and Letter,
// each page holding one chart size three times (every cell holding each crowd once), then
// read back: every name of every cell is there, in its cell's part of the drawing, its box as
// pdftotext gives it free of the ink of the same page drawn with its names and numbers in
// white, at 5 points or more for up to eight names; every sign number's box is free of it too.
TEST(KundaliRendering, CrowdsAreReadWholeAndClearOfTheLinesInAPdf) {
  QTemporaryDir dir;
  constexpr int kInkDpi = 150;
  const int sides[] = {220, 240, 336};
  struct Chart {
    int page;
    std::array<QPolygonF, 12> rooms;  // millimetres
    std::array<QStringList, 12> crowds;
  };
  for (int style = 0; style < 3; ++style) {
    for (const Kundali::Target target : {Kundali::Target::Paper, Kundali::Target::Pdf}) {
      for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        const bool pdf = target == Kundali::Target::Pdf;
        SCOPED_TRACE(testing::Message() << "style " << style << ", " << (pdf ? "PDF" : "paper") << ", "
                                        << QPageSize::name(paper).toStdString());
        const int dpi = pdf ? 254 : 600;
        const double mm = 25.4 / dpi;
        QList<Chart> charts;
        double fivePoints = 0;  // the height of a line of 5-point names, in millimetres
        double blankPerHeight = 0;  // a blank's width in the names' face, per height of its line
        const auto draw = [&](const QString& file, bool texts) {
          QPdfWriter writer(file);
          writer.setResolution(dpi);
          writer.setPageSize(QPageSize(paper));
          writer.setPageMargins(QMarginsF(0, 0, 0, 0));
          QPainter p(&writer);
          for (int page = 0; page < 3; ++page) {
            if (page > 0) writer.newPage();
            const int side = sides[page];
            for (int turn = 0; turn < 3; ++turn) {
              Kundali k;
              FillCrowds(k, style, side, turn, kFewCrowds);
              k.setBackColor(kWhite);
              k.setTextColor(texts ? 0 : kWhite);
              k.setNumberColor(texts ? 0 : kWhite);
              k.setLineColor(0);
              k.setBorderColor(0);
              // 10 mm from the sheet's left edge, 4 mm from its top and 1 mm between charts:
              // tenths of a millimetre, or twips.
              const QPointF at(100, 40 + turn * (side * 254.0 / 96 + 10));
              const double perInch = pdf ? 254 : 1440;
              const QPointF place = pdf ? at : at * 1440 / 254;
              if (pdf)
                k.DrawPDFKundli(place.x(), place.y(), p);
              else
                k.PrintKundli(p, place.x(), place.y());
              if (!texts) continue;
              const QRectF rect = KundaliMapping::Placed(writer, place, perInch, QSizeF(side, side));
              const Kundali::Placement placed = k.Place(writer, rect, target);
              Chart chart{page, {}, {}};
              for (size_t cell = 0; cell < 12; ++cell) {
                for (const QPointF& corner : placed.rooms[cell]) chart.rooms[cell] << corner * mm;
                chart.crowds[cell] = k.Model().CellText(int(cell)).split(u' ', Qt::SkipEmptyParts);
                chart.crowds[cell].sort();
              }
              charts << chart;
              QFont five = pdf ? Kundali::PdfFont(k.PlanetFont()) : k.PlanetFont();
              five.setPointSize(5);
              fivePoints = QFontMetricsF(QFont(five, &writer), &writer).height() * mm;
              five.setPointSize(100);
              const QFontMetricsF large(QFont(five, &writer), &writer);
              blankPerHeight = large.horizontalAdvance(u' ') / large.height();
            }
          }
        };
        const QString stem = dir.filePath(QStringLiteral("crowds-%1-%2-%3").arg(style).arg(int(target)).arg(int(paper)));
        draw(stem + QStringLiteral(".pdf"), true);
        draw(stem + QStringLiteral("-lines.pdf"), false);
        const QList<QList<SheetLine>> pages = LinesOfSheets(stem + QStringLiteral(".pdf"), true);
        const QList<QImage> lines = SheetImages(stem + QStringLiteral("-lines.pdf"), kInkDpi, true);
        ASSERT_EQ(pages.size(), 3);
        ASSERT_EQ(lines.size(), 3);
        std::map<std::pair<qsizetype, size_t>, QStringList> found;
        int numbers = 0;
        for (int page = 0; page < 3; ++page) {
          QList<QRectF> signNumbers;
          for (const SheetLine& word : pages[page]) {
            bool digits = false;
            word.text.toInt(&digits);
            if (digits) signNumbers << word.box;
          }
          for (const SheetLine& word : pages[page]) {
            const std::string what = word.text.toStdString() + " at " + std::to_string(word.box.left()) + ", " +
                                     std::to_string(word.box.top()) + " on the page of " + std::to_string(sides[page]);
            EXPECT_EQ(InkIn(lines[page], word.box, kInkDpi), 0) << what << " holds line ink";
            bool digits = false;
            word.text.toInt(&digits);
            if (digits) {
              ++numbers;
              continue;
            }
            // The reader's measure of a blank in the name's own size: its box is a line high.
            const double blank = word.box.height() * blankPerHeight;
            for (const QRectF& number : signNumbers) {
              EXPECT_GE(GapOnItsLine(word.box, number), blank - 0.02) << what << " runs into the number at "
                                                                       << number.left() << ", " << number.top();
            }
            bool inside = false;
            for (qsizetype c = 0; c < charts.size() && !inside; ++c) {
              if (charts[c].page != page) continue;
              for (size_t cell = 0; cell < 12 && !inside; ++cell) {
                if (!Holds(charts[c].rooms[cell], word.box.center())) continue;
                inside = true;
                found[{c, cell}] << word.text;
                if (charts[c].crowds[cell].size() <= kMostSetAtFivePoints) {
                  EXPECT_GE(word.box.height(), fivePoints - 0.02) << what << " is set below 5 points";
                }
              }
            }
            EXPECT_TRUE(inside) << what << " stands in no cell";
          }
        }
        EXPECT_EQ(numbers, 3 * 3 * (style == 1 ? 4 : 12));
        for (qsizetype c = 0; c < charts.size(); ++c)
          for (size_t cell = 0; cell < 12; ++cell) {
            QStringList names = found[{c, cell}];
            names.sort();
            EXPECT_EQ(names, charts[c].crowds[cell]) << "chart " << c << ", cell " << cell;
          }
      }
    }
  }
}

// DrawKundli places the cells again and draws them as every other drawing does, through the
// one placement: in each style the chart looks as it did, no cell's names drawn a second time.
TEST(KundaliRendering, DrawKundliDrawsThroughTheOnePlacement) {
  for (int style = 0; style < 3; ++style) {
    SCOPED_TRACE(testing::Message() << "style " << style);
    Kundali k;
    FillCrowds(k, style, 400, 0, kCrowds);
    const QImage before = Screen(k);
    k.DrawKundli();
    EXPECT_EQ(Screen(k), before);
    ExpectNamesClearOnScreen(k);
  }
}

TEST(KundaliRendering, ZeroSizeAndUnfittingTextsPaintWithoutHarm) {
  Kundali k;
  k.resize(0, 0);
  k.PlanetPlace(1, QString(5000, u'x'));
  EXPECT_NO_FATAL_FAILURE(k.grab());
  QImage image = Blank(QSize(10, 10), 600);
  {
    QPainter p(&image);
    k.PrintKundli(p, 0, 0);
    k.DrawPDFKundli(0, 0, p);
    k.paint(p, QRectF(), Kundali::Target::Screen);
  }
  k.resize(3, 3);
  k.setPlanetFont(QFont(QStringLiteral("Arial"), 72));
  k.PlanetPlace(1, QString());
  EXPECT_FALSE(k.grab().isNull());
}

TEST(KundaliRendering, PaperAndPdfLeaveOutBackgroundsAndThePicture) {
  Kundali k;
  k.resize(96, 96);
  k.setChartStyle(1);  // East: opaque number grounds
  k.setBackColor(kRed);
  k.setLineColor(kBlue);
  QPixmap picture(20, 20);
  picture.fill(Qt::green);
  k.setCentrePic(picture);
  const auto colours = [](const QImage& image) {
    std::map<QRgb, int> seen;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) ++seen[image.pixel(x, y)];
    return seen;
  };
  for (auto target : {Kundali::Target::Paper, Kundali::Target::Pdf}) {
    QImage image = Blank(QSize(600, 600), 600);
    {
      QPainter p(&image);
      k.paint(p, QRectF(0, 0, 600, 600), target);
    }
    const auto seen = colours(image);
    EXPECT_EQ(seen.count(qRgb(255, 0, 0)), 0u);
    EXPECT_EQ(seen.count(qRgb(0, 255, 0)), 0u);
    EXPECT_GT(seen.count(qRgb(0, 0, 255)), 0u);
  }
  const auto screen = colours(Screen(k));
  EXPECT_GT(screen.count(qRgb(255, 0, 0)), 0u);
  EXPECT_GT(screen.count(qRgb(0, 255, 0)), 0u);
}

TEST(KundaliRendering, PaperUsesTheDevicesResolutionForEveryItem) {
  // A chart of 96 pixels is an inch on paper; at 600 dots an inch and placed at 1440, 2000
  // twips it spans 600 to 1200 across and 833 to 1433 down.
  Kundali k;
  k.resize(96, 96);
  k.setChartStyle(2);
  k.MakeHouseInvisible();
  k.setLineColor(kRed);
  k.setBorderColor(kBlue);
  QImage image = Blank(QSize(1300, 1500), 600);
  {
    QPainter p(&image);
    k.PrintKundli(p, 1440, 2000);
  }
  const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
  const int row = 833 + 60;  // inside the top row of squares
  const auto runs = Runs(image, row, true, qRgba(0, 0, 0, 0));
  using Runs_ = std::vector<std::pair<QRgb, int>>;
  // One pixel is 6.25 dots: lines and frame 6 dots wide.
  EXPECT_EQ(runs, (Runs_{{blue, 6}, {red, 6}, {red, 6}, {red, 6}, {blue, 6}}));
  EXPECT_EQ(image.pixel(1199, row), blue);
  EXPECT_EQ(image.pixel(1200, row), qRgba(0, 0, 0, 0));
  int firstRed = 0;
  while (image.pixel(firstRed, row) != red) ++firstRed;
  EXPECT_NEAR(firstRed + 3, 750, 1);  // the line at 250 units, centred on 750 dots
}

TEST(KundaliRendering, PdfFontsAreWholePointsAndNeverMsSansSerif) {
  const struct { double size; int points; } sizes[] = {{8.25, 8}, {9.75, 10}, {10.5, 10}, {11.5, 12}, {0.3, 1}};
  for (const auto& s : sizes) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(s.size);
    EXPECT_EQ(Kundali::PdfFont(f).pointSize(), s.points) << s.size;
  }
  QFont old(QStringLiteral("MS Sans Serif"), 8);
  old.setBold(true);
  old.setItalic(true);
  const QFont pdf = Kundali::PdfFont(old);
  EXPECT_EQ(pdf.family(), QStringLiteral("Arial"));
  EXPECT_TRUE(pdf.bold());
  EXPECT_TRUE(pdf.italic());
  EXPECT_EQ(Kundali::PdfFont(QFont(QStringLiteral("Liberation Serif"))).family(), QStringLiteral("Liberation Serif"));
  // Arial itself is served by its metric twin on this system.
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
}

TEST(KundaliRendering, PlainPaperTextStandsUnwrappedAtTheCellsCorner) {
  Kundali k;
  k.resize(400, 400);
  k.setChartStyle(2);
  k.MakeHouseInvisible();
  k.setTextColor(kRed);
  k.setLineColor(kBlue);
  k.setBorderColor(kBlue);
  k.PlanetPlace(1, QStringLiteral("Sun Mer Ven Sat Moon Plu Jup"));  // cell 0: 104, 28 to 192, 96
  QImage image = Blank(QSize(400, 400), 96);
  {
    QPainter p(&image);
    k.PrintKundaliNonApi(p, 0, 0);
  }
  int left = 400, right = -1, top = 400, bottom = -1;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 400; ++x) {
      const QRgb c = image.pixel(x, y);
      if (qAlpha(c) == 0 || qRed(c) == 0 || qBlue(c) != 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  EXPECT_GE(left, 104);
  EXPECT_LE(left, 108);
  EXPECT_GE(top, 28);
  EXPECT_GT(right, 192);           // runs on past its cell
  EXPECT_LT(bottom - top, 20);     // on one line
}

// The three styles on screen, on paper and in a PDF, filled with a real chart, for a look.
TEST(KundaliRendering, ThreeStylesOnScreenPaperAndPdf) {
  const QString dir = RenderDir();
  const char* names[] = {"north", "east", "south"};
  Kundali charts[3];
  for (int style = 0; style < 3; ++style) {
    LookOfAPage(charts[style], style);
    const QImage grabbed = charts[style].grab().toImage();
    EXPECT_EQ(grabbed.size(), QSize(320, 320));
    EXPECT_TRUE(grabbed.save(dir + QStringLiteral("/kundali_%1.png").arg(QLatin1String(names[style]))));
  }

  const QString paperFile = dir + QStringLiteral("/kundali_paper.pdf");
  QFile::remove(paperFile);
  {
    QPdfWriter printer(paperFile);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&printer);
    // Two charts side by side, the third below; 320 pixels are 4800 twips.
    for (int style = 0; style < 3; ++style) charts[style].PrintKundli(p, 720 + (style % 2) * 5040.0, 720 + (style / 2) * 5040.0);
  }
  const QString pdfFile = dir + QStringLiteral("/kundali_pdf.pdf");
  QFile::remove(pdfFile);
  {
    QPdfWriter writer(pdfFile);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(254);
    QPainter p(&writer);
    // The same places in tenths of a millimetre (twips / 5.67).
    for (int style = 0; style < 3; ++style)
      charts[style].DrawPDFKundli((720 + (style % 2) * 5040.0) / 5.67, (720 + (style / 2) * 5040.0) / 5.67, p);
  }
  for (const QString& file : {paperFile, pdfFile}) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF")) << file.toStdString();
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1)
        << file.toStdString();
  }
}

TEST(OleColor, PartsAndSystemColours) {
  EXPECT_EQ(OleColor::ToQColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(OleColor::ToQColor(0x123456), QColor(0x56, 0x34, 0x12));
  EXPECT_EQ(OleColor::FromQColor(QColor(0x56, 0x34, 0x12)), 0x123456u);
  EXPECT_EQ(OleColor::FromQColor(Qt::white), 16777215u);
  QPalette palette;
  const struct { quint32 value; QPalette::ColorRole role; } system[] = {
      {0x80000005, QPalette::Base},      {0x80000008, QPalette::Text},
      {0x8000000C, QPalette::Dark},      {0x8000000D, QPalette::Highlight},
      {0x8000000E, QPalette::HighlightedText}, {0x8000000F, QPalette::Button},
      {0x80000012, QPalette::ButtonText}};
  for (int i = 0; i < 7; ++i) palette.setColor(system[i].role, QColor::fromHsv(i * 40, 200, 200));
  for (const auto& s : system) {
    EXPECT_EQ(OleColor::SystemRole(s.value), s.role) << std::hex << s.value;
    EXPECT_EQ(OleColor::ToQColor(s.value, palette), palette.color(s.role)) << std::hex << s.value;
  }
  // As INI files hold it: signed decimal text.
  const quint32 fromIni = static_cast<quint32>(QStringLiteral("-2147483643").toInt());
  EXPECT_EQ(fromIni, 0x80000005u);
  EXPECT_EQ(OleColor::ToQColor(fromIni, palette), palette.color(QPalette::Base));
  EXPECT_FALSE(OleColor::SystemRole(0x00FFFFFF).has_value());
  EXPECT_EQ(OleColor::ToQColor(0x800000FF, palette), palette.color(QPalette::Window));
}

}  // namespace
