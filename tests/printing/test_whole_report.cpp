// SPDX-License-Identifier: GPL-3.0-or-later
// The whole Horoscope report exported to PDF through the program's own windows, with real
// pages, and the file read back.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>

#include "support/ProgramWindow.h"

namespace {

TEST(WholeReport, EveryTopicOfTheHoroscopeReachesThePdfOnItsOwnPageInOrder) {
  QTemporaryDir dir;
  ProgramWindow program;
  program.EnterBirth(QDateTime(QDate(1980, 8, 15), QTime(10, 30)));
  program.login->cmdGenerate->click();
  QCoreApplication::processEvents();
  ASSERT_TRUE(program.messages.shown.isEmpty()) << program.messages.shown.first().text.toStdString();
  ASSERT_TRUE(program.state.Extended);

  const QString file = dir.filePath(QStringLiteral("report.pdf"));
  ASSERT_TRUE(program.ExportWholeReport(file));
  const QString text = PdfText(file);
  ASSERT_FALSE(text.isEmpty());
  // The one message of the run says where the file went and how many pages it has.
  EXPECT_EQ(program.messages.Titled(), QStringList(QStringLiteral("Export PDF: The report was written to '%1': %2 pages.")
                                             .arg(file)
                                             .arg(text.count(u'\f'))));
  const QStringList missing = MissingHeadings(text, HoroscopeReportHeadings());
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral("; ")).toStdString();
  // Every page numbered in its corner, across the run.
  const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), HoroscopeReportHeadings().size());
  for (qsizetype k = 0; k < pages.size(); ++k) {
    EXPECT_TRUE(pages[k].section(u'\n', 0, 2).contains(QString::number(k + 1))) << "page " << k + 1;
  }
  // The run leaves the report on its first topic.
  EXPECT_EQ(program.main->cmbTopic->currentIndex(), 0);
  EXPECT_TRUE(program.main->tbMain->isEnabled());
}

TEST(WholeReport, AVarshaphalaRunOfTwoYearsPrintsEachYearsPagesWithItsOwnChart) {
  QTemporaryDir dir;
  ProgramWindow program;
  program.EnterBirth(QDateTime(QDate(1980, 8, 15), QTime(10, 30)));
  program.login->SelectMode(4);
  program.login->cmdGenerate->click();
  QCoreApplication::processEvents();
  ASSERT_TRUE(program.messages.shown.isEmpty()) << program.messages.shown.first().text.toStdString();
  const int offset = program.state.VarshaYearOffset;
  int startYear = 0;
  const QString file = dir.filePath(QStringLiteral("years.pdf"));
  ASSERT_TRUE(program.ExportWholeReport(file, [&startYear](frmPrint& dialog) {
    startYear = dialog.txtStartYear->text().toInt();
    dialog.txtYearCount->setText(QStringLiteral("2"));
  }));
  ASSERT_EQ(program.messages.shown.size(), 1);
  EXPECT_TRUE(program.messages.shown[0].text.startsWith(QStringLiteral("The report was written to")));
  EXPECT_EQ(startYear, 1980 + offset);
  const QStringList pages = PdfText(file).split(u'\f', Qt::SkipEmptyParts);
  // Nine topics a year, the first year's pages first.
  EXPECT_GE(pages.size(), 18);
  EXPECT_TRUE(std::any_of(pages.begin(), pages.begin() + pages.size() / 2,
                          [&](const QString& p) { return p.contains(QString::number(startYear)); }));
  EXPECT_TRUE(std::any_of(pages.begin() + pages.size() / 2, pages.end(),
                          [&](const QString& p) { return p.contains(QString::number(startYear + 1)); }));
  // Afterwards the report shows the year it showed before.
  EXPECT_EQ(program.state.VarshaYearOffset, offset);
}

}  // namespace
