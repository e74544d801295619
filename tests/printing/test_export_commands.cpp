// SPDX-License-Identifier: GPL-3.0-or-later
// The print and export commands as a user meets them through the program's own windows: what
// the dialog says before a run that cannot go, where the save dialog opens, what a finished
// export says, and what a file that cannot be written leaves behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "printing/SystemPrinters.h"
#include "shell/WindowTestSupport.h"
#include "support/FileSizeLimit.h"
#include "support/ProgramWindow.h"

namespace {

// A program with a Horoscope report on screen.
class ExportCommands : public ::testing::Test {
 protected:
  ExportCommands() {
    program_.EnterBirth(QDateTime(QDate(1980, 8, 15), QTime(10, 30)));
    program_.login->cmdGenerate->click();
    QCoreApplication::processEvents();
  }

  static void TickOnly(frmPrint& dialog, const QString& key) {
    for (QTreeWidgetItemIterator it(dialog.tvwPrint); *it; ++it) (*it)->setCheckState(0, Qt::Unchecked);
    if (!key.isEmpty()) dialog.Node(key)->setCheckState(0, Qt::Checked);
  }
  QStringList FilesIn(const QString& folder) const {
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  }

  QTemporaryDir dir_;
  ProgramWindow program_;
};

TEST_F(ExportCommands, PrintWithoutAPrinterOrWithoutATopicSaysSoBeforeTheRunAndKeepsTheDialog) {
  ASSERT_TRUE(program_.messages.shown.isEmpty());
  // No printer set up on the machine.
  SystemPrinters::SetSource([] { return QList<PrinterOffer>(); });
  const QString printed = dir_.filePath(QStringLiteral("printed.pdf"));
  QStringList said;
  bool closedAfterPrinting = false;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<frmPrint*>(modal);
    ASSERT_NE(dialog, nullptr);
    program_.state.CurrentPageNo = 77;
    TickOnly(*dialog, QStringLiteral("FrontPage"));
    dialog->cmdPrint->click();
    said << program_.messages.Titled();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(program_.state.CurrentPageNo, 77);  // no run began
    // A printer now (one that writes a file), and no topic.
    SystemPrinters::SetSource({});
    program_.print.SetPrintFile(printed);
    program_.messages.shown.clear();
    TickOnly(*dialog, QString());
    dialog->cmdPrint->click();
    said << program_.messages.Titled();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(QFile::exists(printed));
    // Both in place: the run prints and closes the dialog.
    program_.messages.shown.clear();
    TickOnly(*dialog, QStringLiteral("FrontPage"));
    QPointer<frmPrint> watched(dialog);
    dialog->cmdPrint->click();
    closedAfterPrinting = !watched || !watched->isVisible();
    if (watched && watched->isVisible()) watched->close();
  });
  program_.main->mnuFilePrintHoro_Click();
  SystemPrinters::SetSource({});
  EXPECT_EQ(said, QStringList({"Print: No printer is set up on this computer, so the report cannot be printed. "
                               "Export PDF, in the File menu, makes the same pages as a PDF file.",
                               "Print: No topic is ticked: tick at least one topic to print."}));
  EXPECT_TRUE(closedAfterPrinting);
  // The finished print says where its pages went.
  EXPECT_EQ(program_.messages.Titled(),
            QStringList{QStringLiteral("Print: The printer wrote the report into the file '%1': 1 page.")
                            .arg(printed)});
  program_.messages.shown.clear();
  EXPECT_TRUE(PdfText(printed).contains(QStringLiteral("Date of Birth:")));

  // Export with no topic ticked asks for no file.
  int asked = 0;
  program_.main->SetFileChooser([&](QWidget*, const QString&, const QString&, const QString&) -> std::optional<QString> {
    ++asked;
    return dir_.filePath(QStringLiteral("never.pdf"));
  });
  program_.main->ExportPDF();
  QPointer<frmPrint> dialog = program_.print.Dialog();
  ASSERT_TRUE(dialog);
  TickOnly(*dialog, QString());
  dialog->cmdPrint->click();
  EXPECT_EQ(program_.messages.Titled(),
            QStringList{QStringLiteral("Export PDF: No topic is ticked: tick at least one topic to export.")});
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(dialog->isVisible());
  dialog->close();
}

// The save dialog of Export PDF stands over "Select Topics To Export PDF", the window it was
// asked from; once it is cancelled the keyboard is back there, ticks kept, and Esc closes it.
TEST_F(ExportCommands, EscClosesThePdfTopicDialogAfterItsSaveDialogIsCancelled) {
  program_.main->show();
  program_.main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(program_.main.get()));
  QPointer<QWidget> owner;
  bool asked = false;
  program_.main->SetFileChooser([&](QWidget* parent, const QString&, const QString&, const QString&) -> std::optional<QString> {
    asked = true;
    owner = parent;
    // A save dialog over the window it was given, taking the keyboard, then cancelled.
    QDialog save(parent);
    QTimer::singleShot(0, &save, &QDialog::reject);
    save.exec();
    return std::nullopt;
  });
  program_.main->ExportPDF();
  QPointer<frmPrint> dialog = program_.print.Dialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select Topics To Export PDF"));
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.data()));
  TickOnly(*dialog, QStringLiteral("FrontPage"));
  QTest::mouseClick(dialog->cmdPrint, Qt::LeftButton);
  ASSERT_TRUE(asked);
  EXPECT_EQ(owner, dialog.data());
  ASSERT_TRUE(dialog && dialog->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&dialog] { return dialog && dialog->isActiveWindow(); }));
  EXPECT_TRUE(dialog->Ticked(QStringLiteral("FrontPage")));
  QWidget* keys = QApplication::focusWidget();
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(keys->window(), dialog.data());
  QTest::keyClick(keys, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog || !dialog->isVisible(); }));
  EXPECT_TRUE(program_.messages.shown.isEmpty());
}

TEST_F(ExportCommands, TheSaveDialogOpensInTheDocumentsFolderThenInTheLastFolderUsed) {
  // A user whose desktop names a documents folder that does not exist yet.
  const QByteArray oldHome = qgetenv("HOME");
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", dir_.filePath(QStringLiteral("home")).toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("home/.config")).toLocal8Bit());
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  ASSERT_TRUE(documents.startsWith(dir_.filePath(QStringLiteral("home"))));
  ASSERT_FALSE(QFileInfo::exists(documents));

  QStringList proposed;
  QString answer;
  program_.main->SetFileChooser([&](QWidget*, const QString&, const QString& path, const QString&) -> std::optional<QString> {
    proposed << QFileInfo(path).absolutePath();
    return answer;
  });
  const auto exportFrontPage = [&] {
    program_.messages.shown.clear();
    program_.main->ExportPDF();
    QPointer<frmPrint> dialog = program_.print.Dialog();
    ASSERT_TRUE(dialog);
    TickOnly(*dialog, QStringLiteral("FrontPage"));
    dialog->cmdPrint->click();
    if (dialog) dialog->close();
    // The closed dialog goes, as it does once the user is back in the main window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  const QString elsewhere = dir_.filePath(QStringLiteral("reports"));
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  answer = QDir(elsewhere).filePath(QStringLiteral("first.pdf"));
  exportFrontPage();
  EXPECT_EQ(program_.messages.Titled(),
            QStringList(QStringLiteral("Export PDF: The report was written to '%1': 1 page.").arg(answer)));
  answer = QDir(elsewhere).filePath(QStringLiteral("second.pdf"));
  exportFrontPage();
  // The next session starts where the last one saved.
  program_.main->dlgMain.FileName.clear();
  exportFrontPage();
  // A folder since removed gives way to the documents folder.
  program_.main->dlgMain.FileName.clear();
  ASSERT_TRUE(QDir(elsewhere).removeRecursively());
  answer.clear();
  exportFrontPage();
  EXPECT_EQ(proposed, QStringList({documents, elsewhere, elsewhere, documents}));
  EXPECT_TRUE(QFileInfo(documents).isDir());
  qputenv("HOME", oldHome);
  qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST_F(ExportCommands, AnExportThatCannotBeWrittenNamesTheFileAndKeepsTheOlderOne) {
  const QString file = dir_.filePath(QStringLiteral("report.pdf"));
  ASSERT_TRUE(program_.ExportWholeReport(file));
  QFile complete(file);
  ASSERT_TRUE(complete.open(QIODevice::ReadOnly));
  const QByteArray older = complete.readAll();
  complete.close();
  ASSERT_GT(older.size(), 64 * 1024);

  // The disk fills part-way through the next export of the same name.
  program_.messages.shown.clear();
  {
    const FileSizeLimit full(64 * 1024);
    EXPECT_FALSE(program_.ExportWholeReport(file));
  }
  ASSERT_EQ(program_.messages.shown.size(), 1);
  EXPECT_TRUE(program_.messages.shown[0].text.startsWith(QStringLiteral("The PDF file '%1' could not be written: ").arg(file)))
      << program_.messages.shown[0].text.toStdString();
  ASSERT_TRUE(complete.open(QIODevice::ReadOnly));
  EXPECT_EQ(complete.readAll(), older);
  EXPECT_EQ(FilesIn(dir_.path()), QStringList{QStringLiteral("report.pdf")});
}

}  // namespace
