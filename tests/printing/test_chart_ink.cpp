// SPDX-License-Identifier: GPL-3.0-or-later
// The chart pages of the Horoscope, Varshaphala and Marriage reports of crowded births,
// exported to PDF through the program's own windows in each chart style and read back as a
// reader reads them: pdftotext finds each name of a body and its box, and the same pages
// written without a letter of text show the ink each name stands on. No name may stand on a
// line, nor closer than a blank to a sign number on its line, nor be set below 5 points (no
// cell of these births holds more than eight names).
#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <limits>
#include <map>

#include "texts/PageStyle.h"
#include "engine/planets.h"
#include "printing/ReportWriters.h"
#include "printing/clsPDFExporter.h"
#include "support/PdfSheets.h"
#include "support/ProgramWindow.h"

namespace {

// The sheets are read at this resolution.
constexpr int kDpi = 200;
// Each name's box is shrunk by this much on every side, in millimetres, before the ink in it
// is looked for: a smoothed line's edge reaches about a pixel (0.13 mm) past the line, and
// the box pdftotext gives a word is the whole height of its font's line.
constexpr double kMargin = 0.2;
// A pixel of the page drawn without texts is ink when one of its colours stands this far
// from the colour most of the name's box has (its ground).
constexpr int kInkContrast = 64;
constexpr double kLeastPoints = 5.0;
// The most names a sign holds in these births.
constexpr int kMostInACell = 8;

// The names a chart gives a body (or the Lagna, or the Muntha): the abbreviations, the full
// names and the two-letter labels of the small charts.
const QSet<QString>& BodyNames() {
  static const QSet<QString> names = {
      "Asc", "Sun", "Mer", "Ven", "Mar", "Jup", "Sat", "Moon", "Rah", "Ket", "Ura", "Nep", "Plu",
      "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Rahu", "Ketu", "Uranus", "Neptune", "Pluto", "Muntha",
      "As", "Su", "Me", "Ve", "Ma", "Ju", "Sa", "Mo", "Ra", "Ke", "Ur", "Ne", "Pl"};
  return names;
}

struct CrowdedBirth {
  const char* why;
  QDateTime moment;  // at Delhi
};
const CrowdedBirth kBirths[] = {
    {"the Lagna and six bodies in Sagittarius, the Sun in Capricorn", {QDate(1990, 1, 24), QTime(6, 0)}},
    {"the six bodies of Sagittarius in the eighth house, from a Taurus Lagna", {QDate(1990, 1, 24), QTime(13, 30)}},
    {"the Moon past its nakshatra's end by the KP ayanamsa, short of it by Lahiri's", {QDate(1995, 2, 15), QTime(13, 1)}},
};

struct Report {
  int mode;  // as the entry screen counts
  const char* name;
  QStringList topics;  // the print dialog's topics that hold charts
};
const Report kReports[] = {
    {1, "Horoscope", {"Janma", "Page2", "Page3", "Page4", "Page5", "Sudarshan", "Bhav", "KPKUN", "JMKUNDLIS"}},
    {4, "Varshaphala", {"FrontPage", "Tripat"}},
    {2, "Marriage", {"Kundli"}},
};

const char* const kStyles[] = {"North", "East", "South"};  // as the settings number them

// The height pdftotext gives a word per point of its font's size: the same word written at
// 10 points in the charts' face and read back.
double BoxHeightPerPoint() {
  static const double perPoint = [] {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ten-points.pdf"));
    {
      QPdfWriter writer(file);
      writer.setResolution(254);
      QPainter painter(&writer);
      QFont font(QStringLiteral("Arial"));
      font.setPointSize(10);
      painter.setFont(font);
      painter.drawText(QPointF(500, 500), QStringLiteral("Jup"));
    }
    const QList<QList<SheetLine>> pages = LinesOfSheets(file, true);
    return pages.size() == 1 && pages[0].size() == 1 ? pages[0][0].box.height() / 10 : 0.0;
  }();
  return perPoint;
}

// The width of a blank per point of its font's size, in millimetres: a reader takes two words
// closer than that for one.
double BlankPerPoint() {
  static const double perPoint = [] {
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("blank.pdf")));
    writer.setResolution(254);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(100);
    return QFontMetricsF(QFont(font, &writer), &writer).horizontalAdvance(u' ') / 100 * 25.4 / 254;
  }();
  return perPoint;
}

// A sign number as a chart writes it.
bool IsSignNumber(const QString& text) {
  bool digits = false;
  const int n = text.toInt(&digits);
  return digits && n >= 1 && n <= 12 && text.size() <= 2;
}

// How far across a word stands from another that shares its height; infinite where the two
// share none, negative where they overlap.
double GapOnItsLine(const QRectF& word, const QRectF& other) {
  if (word.bottom() <= other.top() || word.top() >= other.bottom()) return std::numeric_limits<double>::infinity();
  return std::max(other.left() - word.right(), word.left() - other.right());
}

// The pixels of the box (millimetres) whose colour stands off the box's own ground.
int InkIn(const QImage& sheet, const QRectF& box) {
  const double perMm = kDpi / 25.4;
  const QRect pixels = QRect(QPoint(int(std::ceil(box.left() * perMm)), int(std::ceil(box.top() * perMm))),
                             QPoint(int(std::floor(box.right() * perMm)) - 1, int(std::floor(box.bottom() * perMm)) - 1))
                           .intersected(sheet.rect());
  if (pixels.isEmpty()) return 0;
  std::map<QRgb, int> count;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y)
    for (int x = pixels.left(); x <= pixels.right(); ++x) ++count[sheet.pixel(x, y)];
  const QRgb ground = std::max_element(count.begin(), count.end(), [](const auto& a, const auto& b) {
                        return a.second < b.second;
                      })->first;
  int ink = 0;
  for (const auto& [colour, n] : count) {
    const int off = std::max({std::abs(qRed(colour) - qRed(ground)), std::abs(qGreen(colour) - qGreen(ground)),
                              std::abs(qBlue(colour) - qBlue(ground))});
    if (off >= kInkContrast) ink += n;
  }
  return ink;
}

// What a reader finds wrong with the names of bodies in the file: each one set below the
// least size, and each one standing on ink of the same pages drawn without their texts.
QStringList NameFaults(const QString& withTexts, const QString& withoutTexts, int& names) {
  const QList<QList<SheetLine>> pages = LinesOfSheets(withTexts, true);
  const QList<QImage> bare = SheetImages(withoutTexts, kDpi);
  if (pages.size() != bare.size()) {
    return {QStringLiteral("%1 pages with texts, %2 without").arg(pages.size()).arg(bare.size())};
  }
  QStringList faults;
  // A name and a number set too close together are read as one word: "Rah5", "12Sat".
  static const QRegularExpression runTogether(QStringLiteral("^(\\d{1,2})?([A-Za-z]+)(\\d{1,2})?$"));
  for (qsizetype p = 0; p < pages.size(); ++p) {
    QList<QRectF> signNumbers;
    for (const SheetLine& word : pages[p]) {
      if (IsSignNumber(word.text)) signNumbers << word.box;
      const QRegularExpressionMatch joined = runTogether.match(word.text);
      if (joined.hasMatch() && (joined.hasCaptured(1) || joined.hasCaptured(3)) && BodyNames().contains(joined.captured(2)))
        faults << QStringLiteral("page %1: \"%2\" reads as one word").arg(p + 1).arg(word.text);
    }
    for (const SheetLine& word : pages[p]) {
      if (!BodyNames().contains(word.text)) continue;
      ++names;
      const QString where = QStringLiteral("page %1, \"%2\" at %3, %4 mm")
                                .arg(p + 1)
                                .arg(word.text)
                                .arg(word.box.left(), 0, 'f', 1)
                                .arg(word.box.top(), 0, 'f', 1);
      const double points = word.box.height() / BoxHeightPerPoint();
      if (points < kLeastPoints - 0.05) faults << where + QStringLiteral(": set at %1 points").arg(points, 0, 'f', 1);
      const int ink = InkIn(bare[p], word.box.adjusted(kMargin, kMargin, -kMargin, -kMargin));
      if (ink > 0) faults << where + QStringLiteral(": stands on %1 pixels of line ink").arg(ink);
      const double blank = points * BlankPerPoint();
      for (const QRectF& number : signNumbers) {
        const double gap = GapOnItsLine(word.box, number);
        if (gap < blank - 0.02)
          faults << where + QStringLiteral(": %1 mm from the number at %2, %3 mm, less than a blank (%4 mm)")
                                .arg(gap, 0, 'f', 2)
                                .arg(number.left(), 0, 'f', 1)
                                .arg(number.top(), 0, 'f', 1)
                                .arg(blank, 0, 'f', 2);
      }
    }
  }
  return faults;
}

class ChartInk : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ChartInk, EveryNameOfABodyStandsClearOfTheLinesAtFivePointsOrMore) {
  const int style = std::get<0>(GetParam());
  const Report& report = kReports[std::get<1>(GetParam())];
  ASSERT_GT(BoxHeightPerPoint(), 0);
  QTemporaryDir dir;
  ProgramWindow program;
  // As the chart designer saves it.
  Functions2::SetKundStyle(program.settings, program.state.Style().Kundali, style);
  ReportWriters::Exporter().setTextsDrawn(true);
  const auto onlyCharts = [&report](frmPrint& dialog) {
    for (QTreeWidgetItemIterator it(dialog.tvwPrint); *it; ++it) (*it)->setCheckState(0, Qt::Unchecked);
    for (const QString& topic : report.topics) dialog.Node(topic)->setCheckState(0, Qt::Checked);
  };

  // Each birth alone, or the first two as a couple.
  const int runs = report.mode == 2 ? 1 : int(std::size(kBirths));
  for (int b = 0; b < runs; ++b) {
    const QString row = QStringLiteral("%1 style, %2 report, %3")
                            .arg(QLatin1String(kStyles[style]), QLatin1String(report.name),
                                 report.mode == 2 ? QStringLiteral("the first two births as a couple")
                                                  : QLatin1String(kBirths[b].why));
    SCOPED_TRACE(row.toStdString());
    program.login->SelectMode(report.mode);
    if (report.mode == 2) {
      program.EnterCouple(kBirths[0].moment, kBirths[1].moment);
    } else {
      program.EnterBirth(kBirths[b].moment);
    }
    ASSERT_TRUE(program.login->cmdGenerate_Click());
    // No sign of the births holds more names than the least size is promised for.
    for (const auto& chart : {program.state.CurrentChart, program.state.BoyChart, program.state.GirlChart}) {
      if (!chart) continue;
      std::map<int, int> inSign;
      for (int body = 0; body <= 12; ++body) ++inSign[chart->PlanetSign(body)];
      for (const auto& [sign, n] : inSign) ASSERT_LE(n, kMostInACell) << "sign " << sign;
    }

    const QString drawn = dir.filePath(QStringLiteral("%1-%2.pdf").arg(report.name).arg(b));
    const QString bare = dir.filePath(QStringLiteral("%1-%2-bare.pdf").arg(report.name).arg(b));
    ASSERT_TRUE(program.ExportWholeReport(drawn, onlyCharts));
    ReportWriters::Exporter().setTextsDrawn(false);
    const bool bareWritten = program.ExportWholeReport(bare, onlyCharts);
    ReportWriters::Exporter().setTextsDrawn(true);
    ASSERT_TRUE(bareWritten);
    program.main->mnuEntry_Click();

    int names = 0;
    const QStringList faults = NameFaults(drawn, bare, names);
    // Every chart page has its names: at least the Lagna's and nine bodies' on each.
    EXPECT_GE(names, 10 * report.topics.size());
    EXPECT_TRUE(faults.isEmpty()) << row.toStdString() << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
  }
  EXPECT_TRUE(std::all_of(program.messages.shown.begin(), program.messages.shown.end(), [](const auto& m) {
    return m.text.startsWith(QStringLiteral("The report was written to"));
  }));
}

INSTANTIATE_TEST_SUITE_P(StylesAndReports, ChartInk, testing::Combine(testing::Range(0, 3), testing::Range(0, 3)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                           return std::string(kStyles[std::get<0>(info.param)]) +
                                  kReports[std::get<1>(info.param)].name;
                         });

}  // namespace
