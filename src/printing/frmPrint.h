// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QHash>
#include <functional>
#include <optional>

#include "platform/MessageSink.h"
#include "printing/PageSets.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class clsPDFExporter;

// The print dialog: the user ticks the topics of the report in a tree, keeps named page sets
// of ticks, and starts a run to the printer (Mode 1) or into a PDF file (Mode 3). The run
// itself belongs to the runner of the report mode.
class frmPrint : public QDialog {
  Q_OBJECT

 public:
  // Where a finished print run went: the printer's name, or the file a printer writes into,
  // and the sheets it printed.
  struct Printed {
    QString printer;
    bool file = false;
    int pages = 0;
  };
  struct Hooks {
    // Outputs the ticked topics of the report mode; nothing when the mode has no runner.
    std::function<std::optional<bool>(int reportMode, frmPrint& dialog)> runner;
    // The main window's save dialog for the PDF file, over the dialog that asks: true when a
    // file was chosen.
    std::function<bool(QWidget* asking)> getPdfFile;
    // The main window's toolbar, off during a run.
    std::function<void(bool enabled)> toolbarEnabled;
    // The main window's printer setup.
    std::function<void()> printerSetup;
    // What stops a print now, in words for the user; empty (or no hook) when the printer can
    // print.
    std::function<QString()> printerTrouble;
    // Where the last print run went; without the hook a finished print says nothing.
    std::function<Printed()> printed;
  };

  explicit frmPrint(Hooks hooks, QWidget* parent = nullptr);

  // The caption of the run's button when the dialog is opened by Export PDF.
  static inline const QString kGenerateCaption = QStringLiteral("&Generate");

  // 1 printer, 3 PDF file; writing it sets the captions.
  int Mode() const { return mode_; }
  void setMode(int mode);
  // True once a run has finished whole (its output written), since the dialog was loaded.
  bool PrintSuccess() const { return printSuccess_; }

  // Builds the tree of the current report mode and lists its page sets.
  void Load();
  // The Varshaphala year of the run: the birth year plus the year chosen on the main window.
  void InitVarshaphalaYears();
  // The node of the key, or null; and whether it is ticked.
  QTreeWidgetItem* Node(const QString& key) const;
  bool Ticked(const QString& key) const;
  // The picture a node shows: "Open", "Close", "Page" or none.
  static QString PictureOf(const QTreeWidgetItem* node);

  // The commands.
  void cmdPrint_Click();
  void cmdSelSave_Click();
  void cmdSelDel_Click();
  // Loads the set named in the combo box.
  void cmbPageSel_Click();

  QTreeWidget* tvwPrint;
  QGroupBox* frmSelPages;
  QComboBox* cmbPageSel;
  QPushButton* cmdSelSave;
  QPushButton* cmdSelDel;
  QLabel* Label1;
  QLabel* imgPage;
  QPushButton* cmdPrint;
  QPushButton* cmdPrintSet;
  QPushButton* cmdCancel;
  QLineEdit* txtStartYear;
  QLineEdit* txtYearCount;

 protected:
  // Opening the dialog, and coming back to it from another window, load the first set.
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildTree(int reportMode);
  void SetPicture(QTreeWidgetItem* node, const QString& picture);
  void NodeChecked(QTreeWidgetItem* node);
  void FillPageSetList();
  void SelectFirstSet();
  PageSets::Ticks CurrentTicks() const;
  // Whether any topic of the tree, a page of the report, is ticked.
  bool AnyTopicTicked() const;
  // What stops a run before it starts (no topic, no printer, a print service that does not
  // answer), told to the user; true when the run may go.
  bool ReadyToRun();
  // The file of a finished PDF run, where it went and how long it is.
  void TellExported(const clsPDFExporter& exporter);
  // The sheets of a finished print run and the printer they went to.
  void TellPrinted();
  QStringList SetKeys() const;
  int ReportMode() const;
  // Shows a message box of the dialog's own; the activation its closing brings loads no set.
  void Tell(const QString& title, const QString& text, MessageSink::Icon icon = MessageSink::Icon::Exclamation);
  void KeepTicksAtNextActivation();

  Hooks hooks_;
  int mode_ = 1;
  int treeMode_ = 0;
  bool printSuccess_ = false;
  bool running_ = false;
  bool quietActivation_ = false;
  QHash<QString, QTreeWidgetItem*> nodes_;
};
