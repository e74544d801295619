// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged text database, before the start of a report or while it runs: the user is told
// once a report run which file and table failed, and the pages fill what they can.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/ProgramWindow.h"

namespace {

// Boxes shown so far whose title or text holds a word.
int Boxes(const RecordingMessageSink& sink, const QString& word) {
  int n = 0;
  for (const auto& m : sink.shown) n += m.text.contains(word) || m.title.contains(word);
  return n;
}

QString AllTexts(const RecordingMessageSink& sink) { return sink.Titled().join(u'\n'); }

class DamagedTexts : public ::testing::Test {
 protected:
  // Changes the program folder's ENGLISH.Dat through a connection of its own.
  void Damage(const QString& sql) {
    Database::Open(program_.folder.Path(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat"))).Execute(sql);
  }
  // A Horoscope report cast and exported whole, every page laid out.
  void RunReport() {
    program_.EnterBirth(QDateTime(QDate(1980, 8, 15), QTime(10, 30)));
    program_.login->cmdGenerate->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(program_.ExportWholeReport(dir_.filePath(QStringLiteral("report.pdf"))));
  }

  QTemporaryDir dir_;
  ProgramWindow program_;
};

TEST_F(DamagedTexts, AnEmptiedTableIsReportedOnceARunNamingFileAndTable) {
  Damage(QStringLiteral("DELETE FROM YOGAS"));
  RunReport();
  const RecordingMessageSink& sink = program_.messages;
  EXPECT_EQ(Boxes(sink, QStringLiteral("Item Not Found")), 1) << AllTexts(sink).toStdString();
  EXPECT_EQ(Boxes(sink, QStringLiteral("Table YOGAS of the text database ENGLISH.Dat")), 1)
      << AllTexts(sink).toStdString();

  // The next report is a run of its own.
  RunReport();
  EXPECT_EQ(Boxes(sink, QStringLiteral("Item Not Found")), 2) << AllTexts(sink).toStdString();
}

TEST_F(DamagedTexts, ATableOfRowsWithoutTextIsReportedOnceARunNamingFileAndTable) {
  const struct {
    const char* table;
    int mode;  // the report that reads it; 0: the Horoscope report the entry screen starts in
  } cases[] = {{"YOGAS", 0}, {"VPHALA", 4}};
  const RecordingMessageSink& sink = program_.messages;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    Damage(QStringLiteral("UPDATE %1 SET Val = NULL").arg(QLatin1String(c.table)));
    if (c.mode) program_.login->SelectMode(c.mode);
    RunReport();
    EXPECT_EQ(Boxes(sink, QStringLiteral("Table %1 of the text database ENGLISH.Dat holds a row without text")
                              .arg(QLatin1String(c.table))),
              1)
        << AllTexts(sink).toStdString();
  }
  EXPECT_EQ(Boxes(sink, QStringLiteral("without text")), 2) << AllTexts(sink).toStdString();
  EXPECT_EQ(Boxes(sink, QStringLiteral("Item Not Found")), 0) << AllTexts(sink).toStdString();
}

TEST_F(DamagedTexts, NullPlanetAbbreviationsRaiseOneBoxAndTheProgramGoesOn) {
  Damage(QStringLiteral("UPDATE CNVT SET Val = NULL WHERE Category = 'PLNTABB'"));
  RunReport();
  const RecordingMessageSink& sink = program_.messages;
  EXPECT_EQ(Boxes(sink, QStringLiteral("Invalid Data File")), 1) << AllTexts(sink).toStdString();
  EXPECT_EQ(Boxes(sink, QStringLiteral("Table CNVT of ENGLISH.Dat")), 1) << AllTexts(sink).toStdString();
  EXPECT_EQ(Boxes(sink, QStringLiteral("Terminate")), 0);
}

TEST_F(DamagedTexts, ATableLostWhileTheProgramRunsIsReportedOnce) {
  RunReport();
  // Nothing but the export's own word on where the file went.
  ASSERT_EQ(program_.messages.shown.size(), 1) << AllTexts(program_.messages).toStdString();
  program_.messages.shown.clear();
  Damage(QStringLiteral("DROP TABLE VPHALA"));
  program_.login->SelectMode(4);
  RunReport();
  const RecordingMessageSink& sink = program_.messages;
  EXPECT_EQ(Boxes(sink, QStringLiteral("could not be read (table VPHALA)")), 1) << AllTexts(sink).toStdString();
  for (const auto& m : sink.shown) {
    if (m.title != QStringLiteral("Export PDF")) {
      EXPECT_TRUE(m.text.contains(QStringLiteral("ENGLISH.Dat"))) << m.text.toStdString();
    }
  }
}

}  // namespace
