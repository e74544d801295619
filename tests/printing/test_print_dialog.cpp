// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog: captions, topic trees, page sets and the run around a runner, in a
// throw-away program folder with the built main database.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QTemporaryDir>
#include <stdexcept>

#include "engine/config/clsIni.h"
#include "platform/Database.h"
#include "platform/UserDataFolder.h"
#include "printing/PageSets.h"
#include "printing/PrintTrees.h"
#include "printing/PrintingFixture.h"
#include "printing/ProgramPrintServices.h"
#include "printing/ReportWriters.h"
#include "printing/clsPDFExporter.h"
#include "shell/WindowTestSupport.h"
#include "shell/frmMessage.h"
#include "support/FileSizeLimit.h"
#include "support/ReadFailure.h"

namespace {

// These are the 38 keys a saved mode 1 set holds, in the order they stand in its file. The group
// keys are stored beside their pages, and the three topics that only the extended tree adds are
// absent.
const QStringList kHoroscopeSetKeys = {
    "Main",     "FrontPage", "Kundlis",   "Janma",     "Page2",        "Page3",    "Page4",   "Page5",
    "Dashas",   "Vimsot",    "Pratyantar", "Tribhagi", "Yogini",       "Charts",   "Upagraha", "Sudarshan",
    "Bhav",     "Conjunctions", "Maitri", "Bhinna1",   "Bhinna2",      "Ashtak",   "Karakas", "Shani",
    "Shadbala", "KP",        "KPLONG",    "KPSIGN1",   "KPSIGN2",      "KPKUN",    "Jaimini", "JMKUNDLIS",
    "JMLAGNA",  "JMSPHUTAS", "Predictions", "Conjunct", "Gen",         "Yoga"};

// Two kinds of dialog live here side by side. OpenPdf() goes through services_, which keeps its
// own dialog, while Dialog() builds one directly into dialog_. Opening one kind therefore leaves a
// reference to the other valid, and several tests rely on that.
class PrintDialog : public PrintingFixture {
 protected:
  PrintDialog() {
    // The copy has to exist before the next line opens it. The tests write their page sets into
    // this copy in the program folder.
    program_.Copy(QStringLiteral("EPHE/COMMON/RECOS.Dat"));
    state_.SetMainDatabase(std::make_unique<Database>(Database::Open(program_.Path("EPHE/COMMON/RECOS.Dat"))));
    // The Varshaphala test builds on this year: 1980 plus an offset of 25 gives the start year
    // 2005.
    state_.CurrentChart->Person().setYear(1980);
    // This runner stands in for real report drawing. It records what a runner finds on entry, then
    // lets a test look around through duringRun_, and only then answers. The fields are read at
    // the time of the run, so a test may change runnerAnswer_ or duringRun_ after the dialog was
    // built.
    hooks_.runner = [this](int reportMode, frmPrint& dialog) -> std::optional<bool> {
      log_ << QStringLiteral("runner %1, toolbar %2, aborted %3, page %4")
                  .arg(reportMode)
                  .arg(toolbar_ ? "on" : "off")
                  .arg(state_.PrintAborted)
                  .arg(state_.CurrentPageNo);
      if (dialog.Ticked(QStringLiteral("FrontPage"))) log_ << QStringLiteral("front page ticked");
      if (duringRun_) duringRun_();
      return runnerAnswer_;
    };
    // An empty pdfFile_ plays the cancelled file dialog: the answer is false. Otherwise the name
    // goes into the shared exporter, and true lets the run go on.
    hooks_.getPdfFile = [this](QWidget*) {
      log_ << QStringLiteral("file dialog");
      ReportWriters::Exporter().setFilename(pdfFile_);
      return !pdfFile_.isEmpty();
    };
    hooks_.toolbarEnabled = [this](bool on) { toolbar_ = on; };
    services_.SetHooks(hooks_);
  }
  // A dialog opened through the service can outlive its test when nothing closed it. Deleting it
  // here, before the members are destroyed, means that whatever it still calls finds log_, closed_
  // and the hooks alive.
  ~PrintDialog() override {
    if (services_.Dialog()) delete services_.Dialog();
  }

  // Opens the dialog for a PDF file (not modal) in the report mode.
  frmPrint& OpenPdf(int reportMode = 1) {
    // The mode has to be set first, because the dialog is not handed it: it picks its topic tree
    // by the mode in the shared state.
    state_.ReportMode = reportMode;
    // Each close adds one entry to closed_, true for a finished run and false otherwise. The list
    // thus shows both the outcome and how often the opener was told.
    services_.OpenPrintDialog(nullptr, PrintServices::Mode::Pdf, false, [this](bool finished) {
      closed_ << finished;
    });
    return *services_.Dialog();
  }
  // Each call replaces the dialog of the call before, so a reference from an earlier call is dead
  // afterwards. The dialog is loaded but not shown: its page sets are listed, yet none is ticked
  // until a test loads one.
  frmPrint& Dialog(int reportMode) {
    state_.ReportMode = reportMode;
    dialog_ = std::make_unique<frmPrint>(hooks_);
    dialog_->Load();
    return *dialog_;
  }
  // The change goes through the item itself, so the tree's signal fires and the dialog's own
  // cascade follows. The key must exist in the tree of the mode in use, since Node() answers null
  // for an unknown one.
  static void Tick(frmPrint& dialog, const char* key, bool ticked) {
    dialog.Node(QString::fromLatin1(key))->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
  }
  // The iterator walks the tree from the top, each parent before its children, so the result is in
  // tree order and not in the order of ticking. Expected lists have to be written in that order.
  static QStringList TickedKeys(const frmPrint& dialog) {
    QStringList keys;
    for (QTreeWidgetItemIterator it(dialog.tvwPrint); *it; ++it) {
      if ((*it)->checkState(0) == Qt::Checked) keys << (*it)->data(0, Qt::UserRole).toString();
    }
    return keys;
  }
  static QStringList Names(const frmPrint& dialog) {
    QStringList names;
    for (int i = 0; i < dialog.cmbPageSel->count(); ++i) names << dialog.cmbPageSel->itemText(i);
    return names;
  }
  // Typing the name into the field leaves the ticks alone, so what gets saved is what the test
  // ticked just before.
  static void SaveAs(frmPrint& dialog, const QString& name) {
    dialog.cmbPageSel->setEditText(name);
    dialog.cmdSelSave->click();
  }
  // The event is sent straight to the dialog and handled before the call returns, so no window
  // system has to give the dialog the focus.
  static void Activate(frmPrint& dialog) {
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&dialog, &activate);
  }
  QString IniFolder() const { return program_.Path(QStringLiteral("EPHE/INIFILES")); }
  // Sorting by name makes the lists comparable. GENDAT.INI belongs to the folder from the start,
  // so it stays in the expected lists even when no set is left.
  QStringList IniFiles() const {
    return QDir(IniFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  }
  // The keys of the set's section, as written, with their values.
  QStringList SectionOf(const QString& file, const QString& section) const {
    QFile ini(IniFolder() + u'/' + file);
    if (!ini.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(ini.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (QString& line : lines) line = line.trimmed();
    // The header has to match a whole trimmed line, such as "[Full]". Everything after it up to
    // the end of the file is returned, so this suits files that hold a single section. A missing
    // file or header gives an empty list.
    const qsizetype start = lines.indexOf(u'[' + section + u']');
    return start < 0 ? QStringList() : lines.mid(start + 1);
  }

  frmPrint::Hooks hooks_;
  ProgramPrintServices services_;
  std::unique_ptr<frmPrint> dialog_;
  QStringList log_;
  QList<bool> closed_;
  // The toolbar starts out on. A run should switch it off before the runner logs it and on again
  // however the run ends.
  bool toolbar_ = true;
  std::optional<bool> runnerAnswer_ = true;
  std::function<void()> duringRun_;
  QString pdfFile_;
};

TEST_F(PrintDialog, CaptionsFollowTheOutput) {
  frmPrint& pdf = OpenPdf();
  EXPECT_EQ(pdf.windowTitle(), QStringLiteral("Select Topics To Export PDF"));
  EXPECT_EQ(pdf.frmSelPages->title(), QStringLiteral("Select Page Set To Export PDF"));
  EXPECT_EQ(pdf.cmdPrint->text(), QStringLiteral("&Generate"));
  EXPECT_TRUE(pdf.cmdPrintSet->isHidden());
  EXPECT_FALSE(pdf.isModal());
  pdf.setMode(3);
  EXPECT_EQ(pdf.cmdPrint->text(), QStringLiteral("&Export"));
  // A second opening brings the open dialog forward and nothing more.
  services_.OpenPrintDialog(nullptr, PrintServices::Mode::Printer, true, [this](bool) { closed_ << true; });
  // This second request differs in everything, printer output and modal, yet the mode stays 3 and
  // the call returns at once. Its callback is dropped too: it would have added true, but closed_
  // later holds a single false.
  EXPECT_EQ(services_.Dialog(), &pdf);
  EXPECT_EQ(pdf.Mode(), 3);
  pdf.cmdCancel->click();
  // A deferred delete waits for the event loop, which does not run here. Sending these events by
  // hand destroys the closed dialog, so that the service can be seen to have let go of it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(closed_, QList<bool>{false});
  EXPECT_EQ(services_.Dialog(), nullptr);

  // The check has to be arranged beforehand, because opening a modal dialog does not return until
  // it is closed. The Esc key at the end of the lambda is what lets the call below come back.
  WhenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<frmPrint*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select Topics To Print"));
    EXPECT_EQ(dialog->frmSelPages->title(), QStringLiteral("Select Page Set To Print"));
    EXPECT_EQ(dialog->cmdPrint->text(), QStringLiteral("&Print"));
    EXPECT_FALSE(dialog->cmdPrintSet->isHidden());
    // Esc closes it from anywhere, the set name's field included.
    QTest::keyClick(dialog->cmbPageSel->lineEdit(), Qt::Key_Escape);
  });
  services_.OpenPrintDialog(nullptr, PrintServices::Mode::Printer, true, [this](bool finished) { closed_ << finished; });
  // The first false is from Cancel and the second from Esc. Closing the window, as the next line
  // does, adds a third: none of these ways out counts as a finished run.
  EXPECT_EQ(closed_, QList<bool>({false, false}));
  OpenPdf().close();
  EXPECT_EQ(closed_, QList<bool>({false, false, false}));
}

TEST_F(PrintDialog, TreesOfTheReportModes) {
  struct Case {
    int mode;
    bool extended;
    int nodes;
  };
  // The counts include the root. In mode 1 the extended tree has 41 nodes and the plain one 38;
  // the difference is the three topics Grahafala, Bhavafala and Nakshatrafala.
  for (const Case& c : {Case{1, true, 41}, Case{1, false, 38}, Case{2, false, 5}, Case{4, false, 10},
                        Case{3, false, 3}}) {
    state_.Extended = c.extended;
    frmPrint& dialog = Dialog(c.mode);
    int nodes = 0;
    for (QTreeWidgetItemIterator it(dialog.tvwPrint); *it; ++it, ++nodes) {
      QTreeWidgetItem* node = *it;
      EXPECT_EQ(node->checkState(0), Qt::Unchecked) << c.mode;
      const QString picture = frmPrint::PictureOf(node);
      // Pictures are compared in mode 1 only, where the groups start expanded: a node with
      // children shows "Open", a leaf "Page". The collapsed look is tried further down on the
      // marriage tree.
      if (c.mode == 1) {
        EXPECT_EQ(picture, node->childCount() > 0 ? QStringLiteral("Open") : QStringLiteral("Page"))
            << node->text(0).toStdString();
        EXPECT_TRUE(node->childCount() == 0 || node->isExpanded());
      }
    }
    EXPECT_EQ(nodes, c.nodes) << c.mode;
    QTreeWidgetItem* root = dialog.Node(QStringLiteral("Main"));
    EXPECT_EQ(root->text(0), QStringLiteral("Topic List"));
    EXPECT_EQ(root->isExpanded(), c.mode == 1) << c.mode;
    // A caption is never edited.
    dialog.tvwPrint->editItem(root, 0);
    // An item being edited would get a line edit as a child of the tree, so finding none shows
    // that the request just made was refused.
    EXPECT_TRUE(dialog.tvwPrint->findChildren<QLineEdit*>().isEmpty());
  }
  state_.Extended = false;
  frmPrint& horoscope = Dialog(1);
  EXPECT_EQ(horoscope.Node(QStringLiteral("KPSIGN2"))->text(0), QStringLiteral("Krishnamurthy Significators Contd.."));
  EXPECT_EQ(horoscope.Node(QStringLiteral("Janma"))->parent(), horoscope.Node(QStringLiteral("Kundlis")));
  EXPECT_EQ(horoscope.Node(QStringLiteral("Grahafala")), nullptr);
  horoscope.setMode(1);
  horoscope.show();
  SavePicture(&horoscope, QStringLiteral("frmPrint-horoscope"));
  frmPrint& marriage = Dialog(2);
  marriage.setMode(3);
  marriage.show();
  SavePicture(&marriage, QStringLiteral("frmPrint-marriage-pdf"));
  EXPECT_EQ(marriage.Node(QStringLiteral("KootTable"))->text(0), QStringLiteral("Koot Milan Score & Manglik Consideration"));
  // The marriage tree starts collapsed, so it has to be expanded first. The root then shows both
  // pictures in turn, "Open" and afterwards "Close".
  marriage.tvwPrint->expandItem(marriage.Node(QStringLiteral("Main")));
  EXPECT_EQ(frmPrint::PictureOf(marriage.Node(QStringLiteral("Main"))), QStringLiteral("Open"));
  marriage.tvwPrint->collapseItem(marriage.Node(QStringLiteral("Main")));
  EXPECT_EQ(frmPrint::PictureOf(marriage.Node(QStringLiteral("Main"))), QStringLiteral("Close"));
}

TEST_F(PrintDialog, ATickGoesDownOneLevelAndNeverUp) {
  frmPrint& dialog = Dialog(1);
  Tick(dialog, "Main", true);
  // Ticking the root reaches all 38 nodes of the plain tree, also pages such as Janma that sit
  // below a group. Clearing it empties them all again.
  EXPECT_EQ(TickedKeys(dialog).size(), 38);
  Tick(dialog, "Main", false);
  EXPECT_TRUE(TickedKeys(dialog).isEmpty());
  // The group takes its five pages with it, but the root above stays clear. Clearing Janma next
  // leaves the group ticked, so a ticked group does not mean that all its pages are.
  Tick(dialog, "Kundlis", true);
  EXPECT_EQ(TickedKeys(dialog), QStringList({"Kundlis", "Janma", "Page2", "Page3", "Page4", "Page5"}));
  Tick(dialog, "Janma", false);
  EXPECT_EQ(TickedKeys(dialog), QStringList({"Kundlis", "Page2", "Page3", "Page4", "Page5"}));
  Tick(dialog, "Shadbala", true);
  EXPECT_EQ(TickedKeys(dialog), QStringList({"Kundlis", "Page2", "Page3", "Page4", "Page5", "Shadbala"}));
}

TEST_F(PrintDialog, PageSetsKeepTheTicksOfAMode) {
  frmPrint& dialog = Dialog(1);
  // A ticked group with one page clear is the telling case for a page set: if loading cascaded,
  // Kundlis=True would tick Janma again.
  Tick(dialog, "Kundlis", true);
  Tick(dialog, "Janma", false);
  SaveAs(dialog, QStringLiteral("Full"));
  ASSERT_EQ(PageSets(*state_.MainDatabase()).Names(1), QStringList{QStringLiteral("Full")});
  // The file's name is put together from the mode, the set's name and the ending: 1, Full and .ini
  // give 1Full.ini. The mode in front keeps sets of the same name in different modes apart.
  EXPECT_EQ(state_.MainDatabase()->FirstValue(QStringLiteral("SELECT file FROM PrintMods WHERE Name = 'Full' AND HoroMode = 1"))
                ->toString(),
            QStringLiteral("1Full.ini"));
  const QStringList section = SectionOf(QStringLiteral("1Full.ini"), QStringLiteral("Full"));
  QStringList keys;
  // Only the part before the equals sign is kept, so the comparison below covers which keys are
  // written and in what order, whatever their values are.
  for (const QString& line : section) keys << line.section(u'=', 0, 0);
  EXPECT_EQ(keys, kHoroscopeSetKeys);
  EXPECT_TRUE(section.contains(QStringLiteral("Kundlis=True")));
  EXPECT_TRUE(section.contains(QStringLiteral("Janma=False")));
  EXPECT_EQ(dialog.cmbPageSel->currentText(), QStringLiteral("Full"));

  // Saved again, and in another mode.
  SaveAs(dialog, QStringLiteral("Full"));
  EXPECT_EQ(Names(dialog), QStringList{QStringLiteral("Full")});
  frmPrint& varsha = Dialog(4);
  // Mode 4 gets a "Full" of its own. Both lists still hold one entry each, and the folder now has
  // 1Full.ini and 4Full.ini.
  SaveAs(varsha, QStringLiteral("Full"));
  EXPECT_EQ(Names(varsha), QStringList{QStringLiteral("Full")});
  EXPECT_EQ(PageSets(*state_.MainDatabase()).Names(1), QStringList{QStringLiteral("Full")});
  EXPECT_EQ(IniFiles(), QStringList({"1Full.ini", "4Full.ini", "GENDAT.INI"}));

  // Loading sets each node as stored, without a cascade; keys a set lacks read as ticked.
  state_.Extended = true;
  frmPrint& extended = Dialog(1);
  // Choosing the entry is followed by a direct call of its handler, so the load takes place at a
  // known point. The stored five ticks come back, and the three extended topics missing from the
  // file are added, which makes eight.
  extended.cmbPageSel->setCurrentIndex(0);
  extended.cmbPageSel_Click();
  EXPECT_EQ(TickedKeys(extended),
            QStringList({"Kundlis", "Page2", "Page3", "Page4", "Page5", "Grahafala", "Bhavafala", "Nakshatrafala"}));
  QFile::remove(IniFolder() + QStringLiteral("/1Full.ini"));
  extended.cmbPageSel_Click();
  // Without its file the set has none of its keys, so by the same rule all 41 nodes end up ticked.
  EXPECT_EQ(TickedKeys(extended).size(), 41);

  // A Muhurtha set keeps its two pages, not the root.
  frmPrint& muhurtha = Dialog(3);
  Tick(muhurtha, "FrontPage", true);
  SaveAs(muhurtha, QStringLiteral("Wedding"));
  // Of the three nodes in this tree two are stored. Main is left out here, unlike in a horoscope
  // set.
  EXPECT_EQ(SectionOf(QStringLiteral("3Wedding.ini"), QStringLiteral("Wedding")),
            QStringList({"FrontPage=True", "MuhuText=False"}));
}

// A deleted set leaves nothing of itself on screen, and the dialog says what happened.
TEST_F(PrintDialog, DeletingASetLoadsTheFirstOneLeft) {
  frmPrint& dialog = Dialog(2);
  Tick(dialog, "FrontPage", true);
  SaveAs(dialog, QStringLiteral("beta"));
  Tick(dialog, "FrontPage", false);
  Tick(dialog, "Kundli", true);
  SaveAs(dialog, QStringLiteral("Alpha"));
  SaveAs(dialog, QStringLiteral("gamma"));
  // The sets were saved as beta, Alpha, gamma but are listed by name. That order decides which set
  // is "the first one left" after a deletion.
  EXPECT_EQ(Names(dialog), QStringList({"Alpha", "beta", "gamma"}));

  messages_.shown.clear();
  dialog.cmbPageSel->setEditText(QStringLiteral("Alpha"));
  dialog.cmdSelDel->click();
  EXPECT_EQ(Names(dialog), QStringList({"beta", "gamma"}));
  // Alpha was saved with Kundli ticked and beta with FrontPage, so a lone FrontPage shows that
  // Alpha's tick went and beta's came in.
  EXPECT_EQ(TickedKeys(dialog), QStringList{QStringLiteral("FrontPage")});  // beta's
  EXPECT_EQ(dialog.cmbPageSel->currentText(), QStringLiteral("beta"));
  EXPECT_FALSE(QFile::exists(IniFolder() + QStringLiteral("/2Alpha.ini")));
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("Delete Set: The page set 'Alpha' was deleted.")});

  messages_.shown.clear();
  // This tick belongs to no saved set. Deleting an unknown name still loads the first set of the
  // list, so Kundli is gone again afterwards.
  Tick(dialog, "Kundli", true);
  dialog.cmbPageSel->setEditText(QStringLiteral("nobody"));
  dialog.cmdSelDel->click();
  EXPECT_EQ(Names(dialog), QStringList({"beta", "gamma"}));
  EXPECT_EQ(TickedKeys(dialog), QStringList{QStringLiteral("FrontPage")});
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("Page Set Not Deleted: There is no page set named 'nobody' to delete.")});

  // A set whose file is gone still leaves the list.
  QFile::remove(IniFolder() + QStringLiteral("/2gamma.ini"));
  dialog.cmbPageSel->setEditText(QStringLiteral("gamma"));
  dialog.cmdSelDel->click();
  // The last set: its name and its ticks go, the user's own tick with them.
  Tick(dialog, "MatchPredi", true);
  messages_.shown.clear();
  dialog.cmbPageSel->setEditText(QStringLiteral("beta"));
  dialog.cmdSelDel->click();
  EXPECT_TRUE(Names(dialog).isEmpty());
  EXPECT_TRUE(dialog.cmbPageSel->currentText().isEmpty());
  EXPECT_TRUE(TickedKeys(dialog).isEmpty());
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("Delete Set: The page set 'beta' was deleted.")});
  EXPECT_EQ(IniFiles(), QStringList{QStringLiteral("GENDAT.INI")});
}

// With the list of page sets only to be read, a set is neither half deleted nor half saved:
// each refusal is titled by its action, says what happened, and the set keeps its own ticks.
TEST_F(PrintDialog, APageSetGoesWholeOrNotAtAllWhenItsListCannotBeWritten) {
  frmPrint& dialog = Dialog(1);
  Tick(dialog, "Vimsot", true);
  SaveAs(dialog, QStringLiteral("Dashas"));
  // The same file is opened again for reading only. The rows of PrintMods can still be listed but
  // not changed, while the folder of the set files stays writable, so the two halves of a set can
  // be told apart.
  state_.SetMainDatabase(
      std::make_unique<Database>(Database::OpenReadOnly(program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat")))));
  // Loading replaces the ticks on screen. Code that goes on to save has to set its own ticks again
  // after calling this.
  const auto loaded = [](frmPrint& shown, const QString& name) {
    shown.cmbPageSel->setEditText(name);
    shown.cmbPageSel_Click();
    return TickedKeys(shown);
  };
  // The messages are emptied at the end so that each refusal is counted from zero. The ASSERT
  // inside leaves only this lambda, not the test.
  const auto refusal = [this](const QString& title, const QString& opening) {
    ASSERT_EQ(messages_.shown.size(), 1) << Shown().join(u'\n').toStdString();
    EXPECT_EQ(messages_.shown[0].title, title);
    EXPECT_TRUE(messages_.shown[0].text.startsWith(opening)) << messages_.shown[0].text.toStdString();
    EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("so nothing was changed")))
        << messages_.shown[0].text.toStdString();
    messages_.shown.clear();
  };

  frmPrint& shown = Dialog(1);
  messages_.shown.clear();
  shown.cmbPageSel->setEditText(QStringLiteral("Dashas"));
  shown.cmdSelDel->click();
  refusal(QStringLiteral("Page Set Not Deleted"),
          QStringLiteral("The page set 'Dashas' could not be deleted: it is kept as it was, with its ticks.\n"));
  EXPECT_EQ(Names(shown), QStringList{QStringLiteral("Dashas")});
  EXPECT_EQ(shown.cmbPageSel->currentText(), QStringLiteral("Dashas"));
  EXPECT_EQ(IniFiles(), QStringList({"1Dashas.ini", "GENDAT.INI"}));
  EXPECT_EQ(loaded(shown, QStringLiteral("Dashas")), QStringList{QStringLiteral("Vimsot")});

  // A new set, and the set renamed by its letter case, leave neither a file nor a row.
  Tick(shown, "Vimsot", false);
  // The screen now differs from the stored set, Gen against Vimsot. If a refused save had touched
  // the file, the load after it would give Gen.
  Tick(shown, "Gen", true);
  for (const QString& name : {QStringLiteral("Predictions"), QStringLiteral("dashas")}) {
    SCOPED_TRACE(name.toStdString());
    SaveAs(shown, name);
    refusal(QStringLiteral("Page Set Not Saved"), QStringLiteral("The page set '%1' could not be saved.\n").arg(name));
    EXPECT_EQ(Names(shown), QStringList{QStringLiteral("Dashas")});
    EXPECT_EQ(IniFiles(), QStringList({"1Dashas.ini", "GENDAT.INI"}));
    EXPECT_EQ(loaded(shown, QStringLiteral("Dashas")), QStringList{QStringLiteral("Vimsot")});
    // The load just above put Vimsot back, so the differing ticks are set again for the next name
    // and for the save after the loop.
    Tick(shown, "Vimsot", false);
    Tick(shown, "Gen", true);
  }
  // Saved again under its own name, the set changes only its file, which can be written.
  SaveAs(shown, QStringLiteral("Dashas"));
  EXPECT_TRUE(messages_.shown.isEmpty()) << Shown().join(u'\n').toStdString();
  EXPECT_EQ(loaded(shown, QStringLiteral("Dashas")), QStringList{QStringLiteral("Gen")});
}

TEST_F(PrintDialog, NamesStayNamesAndFilesStayInTheirFolder) {
  frmPrint& dialog = Dialog(1);
  Tick(dialog, "Vimsot", true);
  // These names are awkward in different ways: a quote ends a text in SQL, slash and backslash
  // divide paths, and two dots mean the parent folder.
  const QStringList names = {QStringLiteral("O'Brien"), QStringLiteral("a/b"), QStringLiteral(".."),
                             QStringLiteral("x\\y")};
  for (const QString& name : names) SaveAs(dialog, name);
  // Such characters are written as a percent sign and their hex code, so ".." becomes %2E%2E and
  // "a/b" becomes a%2Fb. No separator is left in the file's name, and the list shows the typed
  // name unchanged.
  EXPECT_EQ(IniFiles(), QStringList({"1%2E%2E.ini", "1O%27Brien.ini", "1a%2Fb.ini", "1x%5Cy.ini", "GENDAT.INI"}));
  // Letters outside ASCII are escaped byte by byte from their UTF-8 form: ü becomes %C3%BC and ß
  // becomes %C3%9F. Space, hyphen and underscore stay as they are.
  EXPECT_EQ(PageSets::FileName(2, QStringLiteral("Grüße 1-2_3")), QStringLiteral("2Gr%C3%BC%C3%9Fe 1-2_3.ini"));
  for (const QString& name : names) {
    EXPECT_TRUE(Names(dialog).contains(name)) << name.toStdString();
    // All four sets hold the same tick, and the deletion at the end of each round loads another of
    // them. Clearing Vimsot first makes sure that the tick comes from the set under test.
    Tick(dialog, "Vimsot", false);
    dialog.cmbPageSel->setEditText(name);
    dialog.cmbPageSel_Click();
    EXPECT_EQ(TickedKeys(dialog), QStringList{QStringLiteral("Vimsot")}) << name.toStdString();
    dialog.cmdSelDel->click();
  }
  EXPECT_TRUE(Names(dialog).isEmpty());
  EXPECT_EQ(IniFiles(), QStringList{QStringLiteral("GENDAT.INI")});
  // Deleting the set named ".." must not have climbed out of the folder, so the database is looked
  // for as well.
  EXPECT_TRUE(QFile::exists(program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat"))));

  // Another letter case renames the set.
  SaveAs(dialog, QStringLiteral("Full"));
  SaveAs(dialog, QStringLiteral("full"));
  EXPECT_EQ(Names(dialog), QStringList{QStringLiteral("full")});
  EXPECT_EQ(IniFiles(), QStringList({"1full.ini", "GENDAT.INI"}));

  // No name, or one the file cannot take, saves nothing.
  for (const QString& name : {QString(), QStringLiteral("   ")}) {
    // The empty name and the one of blanks are each to give exactly one message, so the messages
    // are cleared in every round.
    messages_.shown.clear();
    SaveAs(dialog, name);
    EXPECT_EQ(messages_.shown.size(), 1);
  }
  // A folder that already bears the file's name stops the write whatever rights the user has.
  // IniFiles() lists files only and would not show it.
  ASSERT_TRUE(QDir().mkpath(IniFolder() + QStringLiteral("/1Blocked.ini")));
  messages_.shown.clear();
  SaveAs(dialog, QStringLiteral("Blocked"));
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("1Blocked.ini")));
  EXPECT_EQ(Names(dialog), QStringList{QStringLiteral("full")});

  // The name stops at 100 characters.
  dialog.cmbPageSel->setEditText(QString());
  QTest::keyClicks(dialog.cmbPageSel->lineEdit(), QString(105, u'n'));
  EXPECT_EQ(dialog.cmbPageSel->currentText().size(), 100);
}

TEST_F(PrintDialog, ASetIsReplacedOnlyByAWholeNewFileAndItsNameIsKeptExactlyOrRefused) {
  frmPrint& dialog = Dialog(1);
  Tick(dialog, "Vimsot", true);
  SaveAs(dialog, QStringLiteral("Full"));
  // With the disk full, neither saving again nor renaming by letter case loses the set.
  Tick(dialog, "Vimsot", false);
  Tick(dialog, "Shadbala", true);
  for (const QString& name : {QStringLiteral("Full"), QStringLiteral("full")}) {
    SCOPED_TRACE(name.toStdString());
    messages_.shown.clear();
    {
      // The limit holds while this object lives. The braces end it before the checks, so loading
      // and the next round work without it.
      const FileSizeLimit full(16);
      SaveAs(dialog, name);
    }
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("could not be written")));
    EXPECT_EQ(Names(dialog), QStringList{QStringLiteral("Full")});
    // The old file is still there under its old spelling, with neither a half-written helper file
    // nor a 1full.ini beside it.
    EXPECT_EQ(IniFiles(), QStringList({"1Full.ini", "GENDAT.INI"}));
    dialog.cmbPageSel->setEditText(QStringLiteral("Full"));
    dialog.cmbPageSel_Click();
    EXPECT_EQ(TickedKeys(dialog), QStringList{QStringLiteral("Vimsot")});
    Tick(dialog, "Vimsot", false);
    Tick(dialog, "Shadbala", true);
  }

  // A name that would not come back as typed is refused; any other is kept to the letter.
  const QString refused[] = {QStringLiteral("a") + QChar(0xFFFF), QStringLiteral("b") + QChar(0xD800),
                             QStringLiteral("c") + QChar(0xDC00) + QStringLiteral("d"), QStringLiteral("e]f"),
                             QStringLiteral("tab\there"), QStringLiteral("two\nlines")};
  for (const QString& name : refused) {
    messages_.shown.clear();
    SaveAs(dialog, name);
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("cannot keep")));
  }
  EXPECT_EQ(Names(dialog), QStringList{QStringLiteral("Full")});
  EXPECT_EQ(IniFiles(), QStringList({"1Full.ini", "GENDAT.INI"}));
  // These names look risky but do come back unchanged: a character beyond 16 bits as a full
  // surrogate pair, an opening bracket, and U+FFFD, which is a proper character when typed and not
  // a sign of damage.
  const QString kept[] = {QString::fromUtf8("Grüße"), QString::fromUtf8("日本の星"),
                          QString::fromUtf8("Star \U0001F31F"), QStringLiteral("[bracket"), QChar(0xFFFD) + QStringLiteral("x")};
  for (const QString& name : kept) {
    SCOPED_TRACE(name.toStdString());
    Tick(dialog, "Shadbala", true);
    SaveAs(dialog, name);
    EXPECT_TRUE(Names(dialog).contains(name));
    Tick(dialog, "Shadbala", false);
    dialog.cmbPageSel->setCurrentIndex(static_cast<int>(Names(dialog).indexOf(name)));
    dialog.cmbPageSel_Click();
    EXPECT_EQ(TickedKeys(dialog), QStringList{QStringLiteral("Shadbala")});
  }
  // The five kept names and "Full" make six; none of the refused ones slipped in.
  EXPECT_EQ(Names(dialog).size(), 6);
}

// The program folder apart from the user's and nobody's to write, as a real install has it.
// A list of page sets whose read the engine fails midway is told in plain words and left
// empty: the sets read before the failure would pass for all there are.
TEST_F(PrintDialog, PageSetsReadPartwayAreToldAndNoneListed) {
  // The recursive query makes 5000 rows in one statement, numbered from 1, so the list is long
  // enough to fail midway. The rows name files that do not exist, which does not matter because
  // only the list is read.
  state_.MainDatabase()->Execute(
      QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 5000) "
                     "INSERT INTO PrintMods (Name, HoroMode, file) SELECT 'Set ' || i, 1, '1Set' || i || '.ini' FROM n"));
  messages_.shown.clear();
  // The failure has to be in place before the dialog is built, since loading the dialog reads the
  // list.
  const ReadFailure failure(*state_.MainDatabase(), 2000);
  frmPrint& dialog = Dialog(1);
  // Without this check an empty list would prove little: it could come from a failure that never
  // happened.
  EXPECT_TRUE(failure.Struck());
  EXPECT_TRUE(Names(dialog).isEmpty()) << Names(dialog).size();
  ASSERT_EQ(messages_.shown.size(), 1) << Shown().join(u'\n').toStdString();
  EXPECT_TRUE(messages_.shown[0].text.startsWith(QStringLiteral("The page sets could not be read.\nThe data file ") +
                                                  QDir::toNativeSeparators(state_.MainDatabase()->Path()) +
                                                  QStringLiteral(" stopped being readable partway")))
      << messages_.shown[0].text.toStdString();
}

TEST_F(PrintDialog, PageSetsAreWrittenReadAndDeletedInTheUsersFolderOnly) {
  QTemporaryDir user;
  UserDataFolder::Set(user.path());
  const QString ownIni = user.filePath(QStringLiteral("EPHE/INIFILES"));
  ASSERT_TRUE(QDir().mkpath(ownIni));
  ASSERT_TRUE(QDir().mkpath(user.filePath(QStringLiteral("EPHE/COMMON"))));
  ASSERT_TRUE(QFile::copy(program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat")),
                          user.filePath(QStringLiteral("EPHE/COMMON/RECOS.Dat"))));
  // Copying a file in Qt carries its permissions along. The owner's right to write is set here so
  // that the database can be opened for writing whatever the source allowed.
  QFile::setPermissions(user.filePath(QStringLiteral("EPHE/COMMON/RECOS.Dat")), QFile::ReadOwner | QFile::WriteOwner);
  state_.SetMainDatabase(std::make_unique<Database>(Database::Open(user.filePath(QStringLiteral("EPHE/COMMON/RECOS.Dat")))));
  const QStringList programFiles = QDir(IniFolder()).entryList(QDir::Files);
  // The rights are read when the object is made, so it has to exist before the folder is locked.
  // Its destructor gives them back on every way out, a failed ASSERT included, and the folder's
  // files can be removed again.
  struct ReadOnly {
    QString folder;
    QFile::Permissions rights = QFileInfo(folder).permissions();
    ~ReadOnly() { QFile::setPermissions(folder, rights); }
  } readOnly{IniFolder()};
  QFile::setPermissions(IniFolder(), QFile::ReadOwner | QFile::ExeOwner);
  const auto ownFiles = [&ownIni] { return QDir(ownIni).entryList(QDir::Files, QDir::Name); };
  // Each call goes through Dialog(1) and so destroys the dialog used before it. That is why the
  // test takes a new reference after every load.
  const auto loaded = [this](const QString& name) {
    frmPrint& dialog = Dialog(1);
    dialog.cmbPageSel->setCurrentIndex(dialog.cmbPageSel->findText(name));
    dialog.cmbPageSel_Click();
    return TickedKeys(dialog);
  };

  frmPrint& dialog = Dialog(1);
  Tick(dialog, "Janma", true);
  SaveAs(dialog, QStringLiteral("Short"));
  EXPECT_TRUE(messages_.shown.isEmpty()) << Shown().join(u'\n').toStdString();
  EXPECT_EQ(ownFiles(), QStringList{QStringLiteral("1Short.ini")});
  // Loaded in the same run, the set ticks what was saved, not every page.
  EXPECT_EQ(loaded(QStringLiteral("Short")), QStringList{QStringLiteral("Janma")});

  // Saved again with other ticks, the set loads with them.
  frmPrint& again = Dialog(1);
  // The new dialog lists "Short" but has not loaded it, so Janma is clear. Saving now stores Gen
  // and Yoga alone.
  Tick(again, "Gen", true);
  Tick(again, "Yoga", true);
  SaveAs(again, QStringLiteral("Short"));
  EXPECT_TRUE(messages_.shown.isEmpty()) << Shown().join(u'\n').toStdString();
  EXPECT_EQ(loaded(QStringLiteral("Short")), QStringList({"Gen", "Yoga"}));

  // Deleted, it leaves no file behind.
  frmPrint& remove = Dialog(1);
  remove.cmbPageSel->setEditText(QStringLiteral("Short"));
  remove.cmdSelDel->click();
  EXPECT_TRUE(Names(remove).isEmpty());
  EXPECT_TRUE(ownFiles().isEmpty());

  // Saved once more, a new start of the program finds it with its ticks.
  frmPrint& last = Dialog(1);
  Tick(last, "Vimsot", true);
  SaveAs(last, QStringLiteral("Dashas only"));
  // Opening the database anew stands for the new start: the set can now come only from what was
  // written to the user's folder.
  state_.SetMainDatabase(std::make_unique<Database>(Database::Open(user.filePath(QStringLiteral("EPHE/COMMON/RECOS.Dat")))));
  EXPECT_EQ(loaded(QStringLiteral("Dashas only")), QStringList{QStringLiteral("Vimsot")});

  // Names are compared as well, because a user with full rights can write in a locked folder: a
  // stray file would show up here even then.
  EXPECT_EQ(QDir(IniFolder()).entryList(QDir::Files), programFiles);
}

TEST_F(PrintDialog, ComingBackToTheDialogLoadsTheFirstSetAgain) {
  frmPrint& opened = Dialog(1);
  // "Front" is saved with nothing ticked and "All" with FrontPage. By name "All" comes first
  // although it was saved second, so a lone FrontPage in the dialog opened next shows which set it
  // loaded.
  SaveAs(opened, QStringLiteral("Front"));
  Tick(opened, "FrontPage", true);
  SaveAs(opened, QStringLiteral("All"));
  EXPECT_EQ(TickedKeys(OpenPdf()), QStringList{QStringLiteral("FrontPage")});
  for (const char* name : {"All", "Front"}) {
    // This dialog is still alive, because the one opened in between belongs to the service. Both
    // sets are deleted so that the next part starts with an empty list.
    opened.cmbPageSel->setEditText(QString::fromLatin1(name));
    opened.cmdSelDel->click();
  }
  frmPrint& dialog = Dialog(1);
  Tick(dialog, "Gen", true);
  Activate(dialog);  // no sets: nothing loads
  EXPECT_EQ(TickedKeys(dialog), QStringList{QStringLiteral("Gen")});
  SaveAs(dialog, QStringLiteral("Texts"));
  // Yoga is ticked after the save and so is not part of "Texts". Coming back to the dialog reloads
  // that set and drops the tick.
  Tick(dialog, "Yoga", true);
  Activate(dialog);
  EXPECT_EQ(TickedKeys(dialog), QStringList{QStringLiteral("Gen")});
  // The dialog's own message box going away loads nothing.
  Tick(dialog, "Yoga", true);
  // Saving without a name brings up a message. The first activation after it counts as that
  // message going away and is skipped, so Yoga survives; the second one loads the set again and
  // Yoga is lost.
  SaveAs(dialog, QString());
  Activate(dialog);
  EXPECT_EQ(TickedKeys(dialog), QStringList({"Gen", "Yoga"}));
  Activate(dialog);
  EXPECT_EQ(TickedKeys(dialog), QStringList{QStringLiteral("Gen")});
}

TEST_F(PrintDialog, APrintRunAroundItsRunner) {
  frmPrint& dialog = Dialog(1);
  Tick(dialog, "FrontPage", true);
  // Leftovers of an earlier run are planted here. The runner's log shows 0 and page 1, so both
  // values are reset before the runner is called.
  state_.PrintAborted = -1;
  state_.CurrentPageNo = 9;
  dialog.cmdPrint->click();
  EXPECT_EQ(log_, QStringList({"runner 1, toolbar off, aborted 0, page 1", "front page ticked"}));
  EXPECT_TRUE(toolbar_);
  EXPECT_TRUE(dialog.PrintSuccess());

  // A failed run keeps the dialog and its ticks; a mode without a runner runs none.
  log_.clear();
  runnerAnswer_ = false;
  frmPrint& again = Dialog(1);
  Tick(again, "FrontPage", true);
  again.show();
  again.cmdPrint->click();
  EXPECT_FALSE(again.PrintSuccess());
  EXPECT_TRUE(again.isVisible());
  EXPECT_TRUE(again.Ticked(QStringLiteral("FrontPage")));
  log_.clear();
  runnerAnswer_ = true;
  frmPrint& muhurtha = Dialog(3);
  muhurtha.cmdPrint->click();
  EXPECT_TRUE(log_.isEmpty());
  EXPECT_FALSE(muhurtha.PrintSuccess());

  // The Varshaphala run takes the year shown when the dialog was loaded.
  state_.VarshaYearOffset = 25;
  frmPrint& varsha = Dialog(4);
  EXPECT_EQ(varsha.txtStartYear->text(), QStringLiteral("2005"));
  EXPECT_EQ(varsha.txtYearCount->text(), QStringLiteral("1"));
}

TEST_F(PrintDialog, AFinishedPrintSaysHowManyPagesWentToWhichPrinter) {
  const struct {
    frmPrint::Printed printed;
    bool answer;
    // The cases cover a named printer, an empty name for the default one, and a printer that
    // writes into a file. A single page is told as "1 page", more as "pages".
    QStringList said;
  } cases[] = {
      {{QStringLiteral("Office_Laser"), false, 41}, true, {"Print: The report went to the printer 'Office_Laser': 41 pages."}},
      {{QString(), false, 1}, true, {"Print: The report went to the default printer: 1 page."}},
      {{QStringLiteral("/tmp/out.pdf"), true, 3}, true, {"Print: The printer wrote the report into the file '/tmp/out.pdf': 3 pages."}},
      // A run that did not finish says nothing of where it went; its runner told what stopped it.
      {{QStringLiteral("Office_Laser"), false, 2}, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printed.printer.toStdString());
    messages_.shown.clear();
    // The hook is set before Dialog(1), as a dialog gets its hooks when it is built. The reference
    // stays valid after the round, since it leads to an element of the array.
    hooks_.printed = [&c] { return c.printed; };
    runnerAnswer_ = c.answer;
    frmPrint& dialog = Dialog(1);
    Tick(dialog, "FrontPage", true);
    dialog.cmdPrint->click();
    EXPECT_EQ(Shown(), c.said);
  }
}

TEST_F(PrintDialog, NothingRunsWithoutAPrinterOrATickedTopic) {
  bool printer = false;
  // An empty text means that there is no trouble. The flag is taken by reference, so each case can
  // switch the printer on or off.
  hooks_.printerTrouble = [&printer] {
    return printer ? QString()
                   : QStringLiteral("No printer is set up on this computer, so the report cannot be printed. Export "
                                    "PDF, in the File menu, makes the same pages as a PDF file.");
  };
  const struct {
    int mode;
    bool printer;
    // A null key leaves every topic clear. The first case ticks FrontPage, so that the printer is
    // the sole reason for its refusal. The last one has no printer either but exports a PDF, where
    // just the missing topic is told.
    const char* key;
    QString said;
  } cases[] = {
      {1, false, "FrontPage",
       "Print: No printer is set up on this computer, so the report cannot be printed. Export PDF, in the File menu, "
       "makes the same pages as a PDF file."},
      {1, true, nullptr, "Print: No topic is ticked: tick at least one topic to print."},
      // The group alone, its pages clear, is no topic.
      {1, true, "Dashas", "Print: No topic is ticked: tick at least one topic to print."},
      {3, true, nullptr, "Export PDF: No topic is ticked: tick at least one topic to export."},
      {3, false, nullptr, "Export PDF: No topic is ticked: tick at least one topic to export."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said.toStdString());
    printer = c.printer;
    log_.clear();
    messages_.shown.clear();
    frmPrint& dialog = Dialog(1);
    dialog.setMode(c.mode);
    dialog.show();
    if (c.key) {
      // With the tree's signals blocked the cascade does not run, so Dashas is ticked while its
      // pages stay clear. The blocker ends with the braces, before the click.
      const QSignalBlocker quiet(dialog.tvwPrint);
      Tick(dialog, c.key, true);
    }
    dialog.cmdPrint->click();
    EXPECT_EQ(Shown(), QStringList{c.said});
    EXPECT_TRUE(log_.isEmpty());  // no file asked for, no runner
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.PrintSuccess());
    EXPECT_TRUE(toolbar_);
  }
}

TEST_F(PrintDialog, APdfRunSucceedsOnlyWithItsFileWritten) {
  QTemporaryDir dir;
  // Folders are listed along with files, so anything a run leaves behind in the directory shows
  // up.
  const auto files = [&dir] { return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); };
  const auto content = [](const QString& file) {
    QFile read(file);
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
  };
  // The file dialog cancelled: nothing runs and the dialog stays.
  frmPrint& dialog = OpenPdf();
  // The ticks have to be set just once: each failed run below leaves this dialog open with its
  // topic ticked, until the last run finishes.
  Tick(dialog, "FrontPage", true);
  dialog.cmdPrint->click();
  EXPECT_EQ(log_, QStringList{QStringLiteral("file dialog")});
  EXPECT_FALSE(dialog.PrintSuccess());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(toolbar_);
  EXPECT_TRUE(messages_.shown.isEmpty());

  // A file that cannot be started: its folder is missing, or nobody may write in it.
  for (const QString& file : {dir.filePath(QStringLiteral("no/such/folder/report.pdf")),
                              QStringLiteral("/proc/vantrel-report.pdf")}) {
    SCOPED_TRACE(file.toStdString());
    log_.clear();
    messages_.shown.clear();
    pdfFile_ = file;
    dialog.cmdPrint->click();
    // The runner is missing from the log: a file that cannot be started is noticed before any page
    // is drawn. The second path lies in /proc, where no user can create a file.
    EXPECT_EQ(log_, QStringList{QStringLiteral("file dialog")});
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_TRUE(messages_.shown[0].text.startsWith(QStringLiteral("The PDF file '%1' could not be written: ").arg(file)))
        << messages_.shown[0].text.toStdString();
    EXPECT_TRUE(dialog.isVisible());
  }

  // While the run writes, the chosen name keeps the older file, and the new pages stand under
  // no name of their own; when the disk fills, the older file stays as it was.
  pdfFile_ = dir.filePath(QStringLiteral("report.pdf"));
  {
    // The inner block closes the file, which brings its text to the disk before the run starts.
    QFile older(pdfFile_);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older report");
  }
  QStringList during;
  // This is called from inside the runner, so it catches the folder and the old file's content
  // halfway through the run. It refers to local variables and is cleared again further down,
  // before the next runs.
  duringRun_ = [&] { during = files() << QString::fromLatin1(content(pdfFile_)); };
  messages_.shown.clear();
  {
    // The limit lets the file be started but not completed, so this failure comes later than the
    // two before it: the runner has already been called, and duringRun_ has filled its list.
    const FileSizeLimit full(200);
    dialog.cmdPrint->click();
  }
  EXPECT_EQ(during, QStringList({"report.pdf", "older report"}));
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Export PDF"));
  EXPECT_TRUE(messages_.shown[0].text.startsWith(QStringLiteral("The PDF file '%1' could not be written: ").arg(pdfFile_)));
  EXPECT_TRUE(messages_.shown[0].text.endsWith(QStringLiteral(" Nothing was written under that name.")));
  EXPECT_EQ(content(pdfFile_), QByteArray("older report"));
  EXPECT_EQ(files(), QStringList{QStringLiteral("report.pdf")});
  EXPECT_FALSE(dialog.PrintSuccess());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(toolbar_);
  EXPECT_TRUE(closed_.isEmpty());
  duringRun_ = {};

  // A run that fails outside its runner's care leaves no file behind either.
  hooks_.runner = [](int, frmPrint&) -> std::optional<bool> { throw std::runtime_error("page"); };
  // The new runner reaches dialogs made from now on. The PDF dialog opened at the start keeps the
  // earlier one, which is how its last click below can still succeed.
  services_.SetHooks(hooks_);
  frmPrint& throwing = Dialog(1);
  // A dialog from Dialog() does not get its output from the service, so the PDF mode is chosen by
  // hand. The file dialog then hands over pdfFile_, which still names the older report.
  throwing.setMode(3);
  Tick(throwing, "FrontPage", true);
  {
    ModalGuard guard;
    throwing.cmdPrint->click();
    EXPECT_EQ(guard.titles, QStringList{QStringLiteral("Error Printing!")});
  }
  EXPECT_EQ(frmMessage::OfRun().MessageNo(), 12);
  EXPECT_FALSE(throwing.PrintSuccess());
  EXPECT_TRUE(toolbar_);
  EXPECT_EQ(files(), QStringList{QStringLiteral("report.pdf")});
  EXPECT_EQ(content(pdfFile_), QByteArray("older report"));

  // A finished file takes the name, says where it went and closes the dialog, whose opener
  // hears of it once.
  messages_.shown.clear();
  // The open dialog still has its tick and its file name, and the size limit is gone, so the same
  // click that failed before now runs through and replaces the older report.
  dialog.cmdPrint->click();
  EXPECT_TRUE(content(pdfFile_).startsWith("%PDF-"));
  EXPECT_EQ(files(), QStringList{QStringLiteral("report.pdf")});
  EXPECT_EQ(Shown(), QStringList(QStringLiteral("Export PDF: The report was written to '%1': 1 page.").arg(pdfFile_)));
  EXPECT_EQ(messages_.shown[0].icon, MessageSink::Icon::Information);
  EXPECT_FALSE(dialog.isVisible());
  // The failed and cancelled runs added nothing to this list, so the opener hears a single true,
  // at the close.
  EXPECT_EQ(closed_, QList<bool>{true});
}

}  // namespace
