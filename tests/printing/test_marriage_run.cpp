// SPDX-License-Identifier: GPL-3.0-or-later
// A Marriage run through the program's own four pages into a PDF file, as the print dialog's
// Generate makes it.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "pages/MarriagePageFixture.h"
#include "printing/PrintRunners.h"
#include "printing/ReportWriters.h"
#include "printing/clsPDFExporter.h"
#include "printing/frmPrint.h"
#include "shell/ReportForms.h"
#include "support/OutsideProgram.h"

namespace {

class QuietProgress : public RunProgress {
 public:
  void Open(int) override {}
  void Set(int percent) override { values << percent; }
  void Close() override {}
  QList<int> values;
};

int PdfPages(const QString& file) {
  const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                           .match(QString::fromUtf8(OutsideProgramOutput(QStringLiteral("pdfinfo"), {file})));
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

class MarriageRun : public MarriagePageFixture {};

TEST_F(MarriageRun, AnExportOutputsTheFourPagesOfTheReport) {
  frmPrint dialog{frmPrint::Hooks{}};
  dialog.Load();
  dialog.setMode(3);
  for (QTreeWidgetItemIterator it(dialog.tvwPrint); *it; ++it) (*it)->setCheckState(0, Qt::Checked);

  // Kept in the build tree for a person to look at.
  const QString folder = QStringLiteral(VANTREL_PROGRAM_DIR "/../window-pictures");
  QDir().mkpath(folder);
  const QString file = folder + QStringLiteral("/marriage-report.pdf");
  auto exporter = std::make_shared<clsPDFExporter>();
  state_.PDFExporter = exporter;
  exporter->setFilename(file);
  ASSERT_TRUE(exporter->StartExport());

  ReportForms forms;
  QStringList loaded;
  QuietProgress progress;
  {
    ReportWriters writers(nullptr);
    PrintRun run{forms, writers, progress, [] { return true; },
                 [&forms, &loaded] {
                   loaded = forms.Loaded();
                   forms.UnloadAll();
                 },
                 [](int) {}};
    EXPECT_TRUE(PrintRunners::PrintMarriageTopics(dialog, run));
  }
  EXPECT_TRUE(exporter->FinishFile());
  loaded.sort();
  EXPECT_EQ(loaded, QStringList({"frmMarCover", "frmMarFront", "frmMarScore", "frmMarText"}));
  EXPECT_EQ(progress.values, QList<int>({30, 50, 70, 100}));
  EXPECT_EQ(ItemsNotFound(), 0);
  EXPECT_TRUE(messages_.shown.isEmpty());
  // Three form pages, then the analysis on at least one page of its own.
  EXPECT_GE(PdfPages(file), 4);
}

}  // namespace
