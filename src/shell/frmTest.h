// SPDX-License-Identifier: GPL-3.0-or-later
// The developer's window for the text databases: compares, lists, repairs and cleans copies
// of them, and dumps a few Tajik figures. Only the main window's hidden Test button opens it.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "texts/TextDbTools.h"

class QAction;
class QMenu;
class QMenuBar;
class QPagedPaintDevice;
class QTextEdit;

class frmTest : public QWidget {
  Q_OBJECT

 public:
  // What the form asks of the user; the tests answer in its place.
  struct Hooks {
    // The open dialog with its title: the chosen file, or nothing when cancelled.
    std::function<std::optional<QString>(QWidget*, const QString& title)> chooseFile;
    // A table of a database, chosen from its own list; nothing when cancelled.
    std::function<std::optional<QString>(QWidget*, const QStringList& tables)> chooseTable;
    std::function<bool(QWidget*, const QString& question)> confirm;
    // A box with a text and an OK button ("Done", a number, a failure).
    std::function<void(QWidget*, const QString& text)> tell;
  };

  // Prints the pages `draw` draws, titled, on the printer of the user's prints, as Misc prints
  // its test line; what stopped it, in words for the user, or empty when the pages went.
  using Printing =
      std::function<QString(const QString& title, const std::function<bool(QPagedPaintDevice& pages)>& draw)>;

  explicit frmTest(Printing printing, QWidget* parent = nullptr);
  frmTest(Printing printing, Hooks hooks, QWidget* parent = nullptr);

  // ---- The Actions menu ----
  void mnuDoit_Click();
  void mnuCompareCNVT_Click();
  void mnuExportTable_Click();
  void mnuRemoveSpaces_Click();
  void mnuGetText_Click();
  void mnuCompareTable_Click();
  void mnuDetectBadNakCodes_Click();
  void mnuShowEmptyRecords_Click();
  void mnuCleanText_Click();
  void mnuMisc_Click();

  // ---- Calculation checks, called by hand while working on the Tajik code ----
  void TestSahamResults();
  void TestVarsheswara();
  // Replaces the view's whole text with the Tajik yoga report of the birth chart.
  void TestTajakYogas();
  void TestDwaDashBala();

  // The line Misc prints: 17 characters.
  static QString MiscLine();

  QMenuBar* menuBar;
  QMenu* mnuActions;
  QAction* mnuDoit;
  QAction* mnuCompareCNVT;
  QAction* mnuExportTable;
  QAction* mnuRemoveSpaces;
  QAction* mnuGetText;
  QAction* mnuCompareTable;
  QAction* mnuDetectBadNakCodes;
  QAction* mnuShowEmptyRecords;
  QAction* mnuCleanText;
  QAction* mnuMisc;
  QTextEdit* rtf;

 private:
  // Runs a command; a failure of its files or tables is told, and the form goes on.
  void Run(const std::function<void()>& command);
  std::optional<QString> ChooseTwo(QString& second);
  TextDbTools::Confirm Confirmer();

  Printing printing_;
  Hooks hooks_;
};
