// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF file read back page by page as a reader sees it: what is drawn where on each sheet
// (rendered with pdftoppm) and the lines of text on it (pdftotext), in millimetres from the
// sheet's top left corner. Either program missing or failing ends the test with its name.
#pragma once

#include <QDir>
#include <QImage>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>

#include "support/OutsideProgram.h"

// One sheet: its size, and the box around everything drawn on it (empty when nothing is).
struct SheetInk {
  QSizeF sheet;
  QRectF ink;
  double Left() const { return ink.left(); }
  double Right() const { return sheet.width() - ink.right(); }
  double Top() const { return ink.top(); }
  double Bottom() const { return sheet.height() - ink.bottom(); }
};

// Every page of the file rendered at `dpi` as pdftoppm draws it, in colour or in its shades of
// grey, first page first. The pages come as pdftoppm's plain pixel files (PPM, or PGM in grey),
// read at once and thrown away: compressing them to PNG took most of the slowest tests' time.
inline QList<QImage> SheetImages(const QString& pdf, int dpi = 100, bool grey = false) {
  QList<QImage> images;
  QTemporaryDir dir;
  QStringList arguments = {QStringLiteral("-r"), QString::number(dpi), pdf, dir.filePath(QStringLiteral("page"))};
  if (grey) arguments.insert(2, QStringLiteral("-gray"));
  OutsideProgramOutput(QStringLiteral("pdftoppm"), arguments);
  const QString pattern = grey ? QStringLiteral("page*.pgm") : QStringLiteral("page*.ppm");
  const QStringList files = QDir(dir.path()).entryList({pattern}, QDir::Files, QDir::Name);
  // pdftoppm pads the page numbers to one width, so the names sort in page order.
  for (const QString& file : files) {
    const QImage image =
        QImage(dir.filePath(file)).convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image.isNull()) throw OutsideProgramFailed("pdftoppm wrote a page that is no image: " + file.toStdString());
    images << image;
  }
  return images;
}

// Every page of the file rendered at `dpi`; a pixel darker than near-white counts as drawn.
inline QList<SheetInk> InkOfSheets(const QString& pdf, int dpi = 100) {
  QList<SheetInk> sheets;
  const double mm = 25.4 / dpi;
  for (const QImage& image : SheetImages(pdf, dpi, true)) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
      const uchar* row = image.constScanLine(y);
      for (int x = 0; x < image.width(); ++x) {
        if (row[x] >= 245) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    SheetInk sheet{QSizeF(image.width() * mm, image.height() * mm), QRectF()};
    if (right >= 0) sheet.ink = QRectF(left * mm, top * mm, (right + 1 - left) * mm, (bottom + 1 - top) * mm);
    sheets << sheet;
  }
  return sheets;
}

// One line of text as pdftotext finds it.
struct SheetLine {
  QRectF box;  // millimetres
  QString text;
};

// The lines of text of every page, top to bottom as pdftotext orders them, or, when asked,
// each word on its own with its box.
inline QList<QList<SheetLine>> LinesOfSheets(const QString& pdf, bool words = false) {
  QList<QList<SheetLine>> pages;
  QXmlStreamReader xml(
      OutsideProgramOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")}));
  const double mm = 25.4 / 72;
  const auto box = [mm](const QXmlStreamAttributes& a) {
    return QRectF(QPointF(a.value("xMin").toDouble() * mm, a.value("yMin").toDouble() * mm),
                  QPointF(a.value("xMax").toDouble() * mm, a.value("yMax").toDouble() * mm));
  };
  SheetLine line;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto a = xml.attributes();
      if (xml.name() == QLatin1String("page")) {
        pages.append(QList<SheetLine>());
      } else if (xml.name() == QLatin1String("line")) {
        line = SheetLine{box(a), QString()};
      } else if (xml.name() == QLatin1String("word")) {
        const QRectF wordBox = box(a);
        const QString word = xml.readElementText();
        if (words && !pages.isEmpty()) pages.last().append(SheetLine{wordBox, word});
        if (!line.text.isEmpty()) line.text += u' ';
        line.text += word;
      }
    } else if (!words && xml.isEndElement() && xml.name() == QLatin1String("line") && !pages.isEmpty()) {
      pages.last().append(line);
    }
  }
  return pages;
}

// A page of flowed text: most of its lines below the head start at one left edge, the text
// column's.
inline bool IsTextSheet(const QList<SheetLine>& lines) {
  std::map<int, int> starts;
  int body = 0;
  for (const SheetLine& line : lines) {
    if (line.box.top() < 35) continue;
    ++body;
    ++starts[qRound(line.box.left())];
  }
  int column = 0;
  for (const auto& [left, n] : starts) {
    const auto near = starts.find(left + 1);
    column = std::max(column, n + (near == starts.end() ? 0 : near->second));
  }
  return body > 0 && column * 10 >= body * 8;
}

// The body lines of a text page, the head left out, from the top down.
inline QList<SheetLine> BodyLines(const QList<SheetLine>& lines) {
  QList<SheetLine> body;
  for (const SheetLine& line : lines) {
    if (line.box.top() >= 35) body << line;
  }
  std::sort(body.begin(), body.end(), [](const SheetLine& a, const SheetLine& b) { return a.box.top() < b.box.top(); });
  return body;
}

// The height most lines of the page have: its body text's.
inline double CommonLineHeight(const QList<SheetLine>& lines) {
  std::map<int, int> count;
  for (const SheetLine& line : lines) ++count[qRound(line.box.height() * 10)];
  int best = 0;
  double height = 0;
  for (const auto& [tenths, n] : count) {
    if (n > best) {
      best = n;
      height = tenths / 10.0;
    }
  }
  return height;
}
