// SPDX-License-Identifier: GPL-3.0-or-later
// The report's views as the user meets them after Generate: where each page opens, the text
// pages' one scroll bar, the title and topic list beside the transit view, the topic tree's
// width and F1.
#include <gtest/gtest.h>

#include <QLabel>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "controls/BottomBar.h"
#include "shell/Common.h"
#include "shell/TopicTable.h"
#include "shell/WindowTestSupport.h"
#include "support/ProgramWindow.h"

namespace {

// Fixture that starts the whole program and generates one report before each test. GoogleTest
// builds a new fixture object per test, so scroll positions, the chosen topic and recorded
// messages do not carry over. Tests drive the main window with Choose() and read the result from
// Shown() and Area().
class ReportViews : public ::testing::Test {
 protected:
  void SetUp() override {
    // F1WithoutABrowserTellsWhereTheManualIs expects a message that ends with the path of this
    // copy.
    program_.folder.Copy(QStringLiteral("vantrel.html"));
    program_.main->resize(1000, 640);
    program_.main->activateWindow();
    // Qt reports a focus widget only while one of the program's windows is active; the F1 test
    // sends its keys to that widget, so the set-up stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(program_.main.get()));
    program_.EnterBirth(QDateTime(QDate(1987, 8, 15), QTime(10, 0)));
    ASSERT_TRUE(program_.login->cmdGenerate_Click());
    QCoreApplication::processEvents();
  }

  // The topic's number in the Horoscope list, by the page that shows it.
  int TopicOf(const char* form) const {
    // The list depends on the Extended flag of the state, so a topic's number is looked up at run
    // time rather than written into the tests. If two topics share a form, the first one wins.
    const QList<Topic> topics = TopicTable::Listed(1, program_.state.Extended);
    for (int k = 0; k < topics.size(); ++k) {
      if (topics[k].form == QLatin1String(form)) return k;
    }
    // A form that is not listed gives -1; handed to Choose(), that would clear the combo box
    // instead of opening a page.
    return -1;
  }
  // Picks a topic as the user does, through the combo box, then runs the pending events so that
  // layout and scroll ranges are settled before a test measures them.
  void Choose(int topic) {
    program_.main->cmbTopic->setCurrentIndex(topic);
    QCoreApplication::processEvents();
  }
  QMdiArea* Area() const { return program_.main->mdiArea; }
  // Navigation knows the page and the work area holds it inside a sub-window, so the frame is
  // found as the page's parent. Null when no page is shown or the parent is no sub-window.
  QMdiSubWindow* Shown() const {
    QWidget* page = program_.navigation->Forms().Shown();
    return page ? qobject_cast<QMdiSubWindow*>(page->parentWidget()) : nullptr;
  }

  ProgramWindow program_;
};

// Scrolling the work area moves the sub-window itself, so a page left at the bottom has a negative
// y. Each round goes from a scrolled page to topic 0 and back, and both must stand at (0, 0).
TEST_F(ReportViews, EachPageOpensAtItsTopAfterAScrolledOne) {
  for (const char* form : {"frmPage1", "frmNakshatra"}) {
    SCOPED_TRACE(form);
    Choose(TopicOf(form));
    QScrollBar* down = Area()->verticalScrollBar();
    // Without a scroll range the setValue() below would move nothing and the later checks would
    // pass without proving anything.
    ASSERT_GT(down->maximum(), 0) << "the page is taller than the window";
    down->setValue(down->maximum());
    QCoreApplication::processEvents();
    ASSERT_LT(Shown()->y(), 0);
    Choose(0);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->pos(), QPoint(0, 0)) << "the Quick View opens at its top";
    EXPECT_EQ(down->value(), 0);
    SavePicture(program_.main.get(), QStringLiteral("views-quickview-after-%1").arg(QLatin1String(form)));
    Choose(TopicOf(form));
    EXPECT_EQ(Shown()->pos(), QPoint(0, 0)) << "and so does the page again";
  }
}

// The text box must grow to its whole document, leaving the work area as the one place that
// scrolls; two nested scroll bars would show up here as a box with a range of its own.
TEST_F(ReportViews, ATextPageHasOneScrollBar) {
  for (const char* form : {"frmNakshatra", "frmGrahaFala", "frmBhavaFal", "frmConjPredi"}) {
    SCOPED_TRACE(form);
    Choose(TopicOf(form));
    auto* text = Shown()->findChild<QTextEdit*>(QStringLiteral("rtfText"));
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->verticalScrollBar()->isVisible());
    EXPECT_EQ(text->verticalScrollBar()->maximum(), 0) << "the text box holds its whole text";
    // The laid-out height of the document, not the number of lines, is what the box has to reach.
    EXPECT_GE(text->height(), text->document()->size().height());
    // The page holds the box, and the work area scrolls the page.
    EXPECT_GE(Shown()->height(), text->geometry().bottom());
    EXPECT_GT(Area()->verticalScrollBar()->maximum(), 0);
    SavePicture(program_.main.get(), QStringLiteral("views-text-%1").arg(QLatin1String(form)));
  }
}

// The transit view is no topic, so the combo box, the tree and the bottom bar must all drop their
// selection while it is shown; a selection left behind would name a page that is not on screen.
TEST_F(ReportViews, TheTitleAndTopicListFollowTheTransitView) {
  mdiMother& main = *program_.main;
  Choose(2);
  const QString topic = main.cmbTopic->currentText();
  EXPECT_EQ(main.windowTitle(), QStringLiteral("Vantrel-") + topic);
  main.tbMain_ButtonClick(QStringLiteral("Transits"));
  QCoreApplication::processEvents();
  EXPECT_EQ(main.windowTitle(), QStringLiteral("Vantrel-Visual Transits"));
  EXPECT_EQ(main.cmbTopic->currentIndex(), -1);
  EXPECT_EQ(main.tvMap->currentItem(), nullptr);
  EXPECT_TRUE(main.tvMap->selectedItems().isEmpty());
  EXPECT_EQ(main.bBar->SelectedItem(), -1);
  SavePicture(&main, QStringLiteral("views-transits"));
  // The topic shown before comes back from the tree, and Next steps on from it.
  main.tvMap->setCurrentItem(main.tvMap->topLevelItem(2));
  QCoreApplication::processEvents();
  EXPECT_EQ(main.cmbTopic->currentIndex(), 2);
  EXPECT_EQ(main.windowTitle(), QStringLiteral("Vantrel-") + topic);
  // The combo box stands at -1 during transits, yet Next has to count from the last topic: from 2
  // to 3. Counting from -1 would land on 0.
  main.tbMain_ButtonClick(QStringLiteral("Transits"));
  main.tbMain_ButtonClick(QStringLiteral("Next"));
  EXPECT_EQ(main.cmbTopic->currentIndex(), 3);
}

TEST_F(ReportViews, TheTopicTreeOpensWideEnoughForEveryName) {
  mdiMother& main = *program_.main;
  // An open pane is closed first, so that the toggle after it always opens the pane and the width
  // measured is that of a fresh opening.
  if (main.PaneWidth() > TopicPane::kClosedWidth) main.ToggleSideList();
  main.ToggleSideList();
  QCoreApplication::processEvents();
  QTreeWidget* tree = main.tvMap;
  ASSERT_GT(tree->topLevelItemCount(), 30);
  SavePicture(&main, QStringLiteral("views-topic-tree"));
  const int icon = tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
  // Qt's common style puts the focus frame margin plus one pixel around each part of an item. A
  // row with an icon and a text has three such margins: before the icon, and on both sides of the
  // text.
  const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
  for (int k = 0; k < tree->topLevelItemCount(); ++k) {
    // Where the name starts in the row, its width and its margins: all inside the tree.
    const QRect row = tree->visualItemRect(tree->topLevelItem(k));
    const int needed = tree->fontMetrics().horizontalAdvance(tree->topLevelItem(k)->text(0));
    // For example, a row starting at 20 with a 16 pixel icon, margins of 3 and a 200 pixel name
    // ends at 20 + 16 + 9 + 200 = 245, which the viewport must hold.
    EXPECT_LE(row.left() + icon + 3 * margin + needed, tree->viewport()->width())
        << tree->topLevelItem(k)->text(0).toStdString();
  }
}

// A desktop of the test's making: its xdg-mime answers the query for web pages with the
// given text, and BROWSER is not set; both are put back afterwards.
class FakeDesktop {
 public:
  // The old PATH is saved before the change, and the script's folder goes in front of it, so this
  // xdg-mime is found before the system's own. An empty name makes the script print just a line
  // end, as a desktop with no browser for web pages.
  explicit FakeDesktop(const QByteArray& browserNamed) : path_(qgetenv("PATH")), browser_(qgetenv("BROWSER")) {
    QFile script(bin_.filePath(QStringLiteral("xdg-mime")));
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/sh\necho '" + browserNamed + "'\n");
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    script.close();
    qputenv("PATH", bin_.path().toLocal8Bit() + ':' + path_);
    qunsetenv("BROWSER");
  }
  ~FakeDesktop() {
    qputenv("PATH", path_);
    if (!browser_.isNull()) qputenv("BROWSER", browser_);
  }
  FakeDesktop(const FakeDesktop&) = delete;
  FakeDesktop& operator=(const FakeDesktop&) = delete;

 private:
  QTemporaryDir bin_;
  QByteArray path_, browser_;
};

TEST(DesktopBrowser, IsOneTheDesktopNamesOrTheUserSet) {
  {
    FakeDesktop none("");
    EXPECT_FALSE(Common::DesktopHasBrowser());
    // The script still names no browser here, so the variable alone must be enough.
    qputenv("BROWSER", "firefox");
    EXPECT_TRUE(Common::DesktopHasBrowser());
  }
  FakeDesktop firefox("firefox.desktop");
  EXPECT_TRUE(Common::DesktopHasBrowser());
}

TEST_F(ReportViews, F1WithoutABrowserTellsWhereTheManualIs) {
  mdiMother& main = *program_.main;
  const FakeDesktop noBrowser("");
  const QString manual = QDir::toNativeSeparators(program_.folder.Path(QStringLiteral("vantrel.html")));
  // In the report, with the topic tree in focus, and on the entry screen, in a field.
  main.tvMap->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  main.mnuEntry_Click();
  QCoreApplication::processEvents();
  program_.login->txtBDate->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  // One message for each of the two key presses: neither place may stay silent or tell it twice.
  ASSERT_EQ(program_.messages.shown.size(), 2);
  for (const MessageSink::Message& told : program_.messages.shown) {
    EXPECT_EQ(told.title, QStringLiteral("Manual"));
    EXPECT_TRUE(told.text.endsWith(manual)) << told.text.toStdString();
  }
}

}  // namespace

namespace {

TEST_F(ReportViews, ShownTextsAreSpelledRight) {
  mdiMother& main = *program_.main;
  QStringList shown;
  for (QAction* item : main.mnuNavigate->actions()) shown << item->text();
  for (int k = 0; k < main.cmbTopic->count(); ++k) shown << main.cmbTopic->itemText(k);
  EXPECT_TRUE(shown.contains(QStringLiteral("24. Jaimini Sphutas")));
  EXPECT_TRUE(shown.contains(QStringLiteral("Upagrahas & Minor Planets")));
  // The filter matches anywhere in a text, so a slip is found behind a topic number or inside a
  // menu entry too.
  for (const QString& slip : {QStringLiteral("Sohutas"), QStringLiteral("Upgarahas")}) {
    EXPECT_TRUE(shown.filter(slip).isEmpty()) << slip.toStdString();
  }
  // The time field's hint.
  main.mnuEntry_Click();
  QCoreApplication::processEvents();
  program_.login->txtBTime->setFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(program_.login->lblHints->text().endsWith(QStringLiteral("i.e. 13.30 is the same as 01.30 PM")))
      << program_.login->lblHints->text().toStdString();
}

}  // namespace
