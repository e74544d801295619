// SPDX-License-Identifier: GPL-3.0-or-later
// The developer's Testing Form: how it is reached, its menu, its listings in the view, the
// printer line and the Tajik dumps.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextEdit>

#include "platform/Database.h"
#include "shell/ReturnToEntry.h"
#include "shell/frmTest.h"
#include "support/ProgramWindow.h"
#include "varshaphala/TajikYogas.h"

namespace {

// Runs the Testing Form with no dialog on the screen: the hooks built here answer its requests
// from prepared values and keep the titles, questions and messages it passes them. The hooks hold
// a pointer to their Answers, so that object must stay in place for as long as a form uses them.
// The tests trigger menu actions or call the dump methods directly, then compare the text view and
// the recorded strings. The Tajik dumps need more: a ProgramWindow in which a birth was entered
// and generated before they are called.
struct Answers {
  QList<std::optional<QString>> files;
  QStringList titles, told, questions;
  bool confirm = false;

  frmTest::Hooks Hooks() {
    frmTest::Hooks hooks;
    // Prepared files are handed out front first, one for each request. Once none is left the
    // answer is nullopt, which the form takes as a cancelled dialog.
    hooks.chooseFile = [this](QWidget*, const QString& title) -> std::optional<QString> {
      titles << title;
      return files.isEmpty() ? std::nullopt : files.takeFirst();
    };
    // With no tables at all, value(0) gives an empty string, which is still an answer and not a
    // cancel.
    hooks.chooseTable = [](QWidget*, const QStringList& tables) -> std::optional<QString> { return tables.value(0); };
    hooks.confirm = [this](QWidget*, const QString& question) {
      questions << question;
      return confirm;
    };
    hooks.tell = [this](QWidget*, const QString& text) { told << text; };
    return hooks;
  }
};

// Returns the path it was given, so the result can go straight into the prepared answers. The two
// rows differ in category, which gives each its own heading in the export.
QString MakeCnvt(const QString& path) {
  const Database db = Database::Create(path);
  db.Execute(QStringLiteral("CREATE TABLE CNVT (Head TEXT, Category TEXT, Val TEXT)"));
  db.Execute(QStringLiteral("INSERT INTO CNVT VALUES ('Sun', 'PLANET', 'The giver of life')"));
  db.Execute(QStringLiteral("INSERT INTO CNVT VALUES ('Aries', 'SIGN', 'The first sign')"));
  return path;
}

TEST(TestingForm, MenuListingsAndThePrinterLine) {
  QTemporaryDir dir;
  Answers answers;
  const QString pdf = dir.filePath(QStringLiteral("misc.pdf"));
  QStringList titles;
  // The first argument stands in for the printer. It receives a title and a draw function, and
  // answers with an empty string on success or with the reason for failure.
  frmTest form(
      [&](const QString& title, const std::function<bool(QPagedPaintDevice&)>& draw) {
        titles << title;
        QPdfWriter sheet(pdf);
        return draw(sheet) ? QString() : QStringLiteral("not drawn");
      },
      answers.Hooks());
  EXPECT_EQ(form.windowTitle(), "Testing Form");
  EXPECT_EQ(form.mnuActions->title(), "&Actions");
  QStringList captions;
  for (const QAction* action : form.mnuActions->actions()) captions << action->text();
  EXPECT_EQ(captions, QStringList({"Do it", "Compare CNVT", "Export Table", "Remove Spaces", "Get Text",
                                   "Compare Table", "Detect Bad Nak Codes", "Show Empty Records", "Clean Text",
                                   "&Misc"}));

  // A cancelled dialog ends the command with nothing appended.
  form.mnuExportTable->trigger();
  // No file was prepared, so the chooser was asked once and answered as cancelled.
  EXPECT_EQ(answers.titles, QStringList{"Select Database"});
  EXPECT_TRUE(form.rtf->toPlainText().isEmpty());

  // Each run appends; the category line is bold.
  const QString file = MakeCnvt(dir.filePath(QStringLiteral("texts.dat")));
  answers.files = {file, file};
  form.mnuExportTable->trigger();
  form.mnuExportTable->trigger();
  // A row becomes "Category : Head", then its value, then a blank line.
  const QString once = "PLANET : Sun\nThe giver of life\n\nSIGN : Aries\nThe first sign\n\n";
  EXPECT_EQ(form.rtf->toPlainText(), once + once);
  QTextCursor cursor(form.rtf->document());
  // charFormat() describes the character before the cursor. Position 2 therefore reads the "L" of
  // "PLANET", and the +1 below reads the "g" of "giver".
  cursor.setPosition(2);
  EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
  cursor.setPosition(once.indexOf(QStringLiteral("giver")) + 1);
  EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Normal);

  // A developer file that is not there is named, and not made.
  form.mnuDetectBadNakCodes->trigger();
  ASSERT_EQ(answers.told.size(), 1);
  EXPECT_TRUE(answers.told[0].contains(QStringLiteral("Lag1.dat"))) << answers.told[0].toStdString();

  form.mnuMisc->trigger();
  EXPECT_EQ(titles, QStringList{"Printer test line"});
  EXPECT_EQ(frmTest::MiscLine().size(), 17);
  EXPECT_EQ(PdfText(pdf).count(u'\f'), 1);
  EXPECT_TRUE(PdfText(pdf).contains(frmTest::MiscLine()));
  // What stopped the print is told.
  frmTest refused([](const QString&, const std::function<bool(QPagedPaintDevice&)>&) { return QStringLiteral("No."); },
                  answers.Hooks());
  refused.mnuMisc->trigger();
  EXPECT_EQ(answers.told.last(), QStringLiteral("No."));
}

TEST(TestingForm, TheHiddenButtonOpensItAndLeavingTheReportClosesIt) {
  ProgramWindow program;
  EXPECT_FALSE(program.main->cmdTest->isVisible());
  // The button stays hidden: its signal stands for the click.
  emit program.main->cmdTest->clicked();
  // A QPointer turns null when its widget is destroyed, which is what the final check reads.
  QPointer<QWidget> form = program.main->findChild<frmTest*>();
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->isModal());
  // A second click brings up the same window.
  emit program.main->cmdTest->clicked();
  EXPECT_EQ(program.main->findChildren<frmTest*>().size(), 1);
  Functions2::UnloadReportForms();
  // Deferred deletions wait for the event loop, which does not run here, so they are delivered by
  // hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(form);
}

TEST(TestingForm, TajikDumpsNeedAChartAndReadTheYear) {
  ProgramWindow program;
  Answers answers;
  frmTest form({}, answers.Hooks());
  form.TestVarsheswara();
  form.TestDwaDashBala();
  ASSERT_EQ(answers.told.size(), 2);
  EXPECT_TRUE(answers.told[0].contains(QStringLiteral("chart")));

  program.EnterBirth(QDateTime(QDate(1980, 8, 15), QTime(10, 30)));
  program.login->cmdGenerate->click();
  QCoreApplication::processEvents();
  answers.told.clear();
  form.TestVarsheswara();
  ASSERT_EQ(answers.told.size(), 1);
  bool number = false;
  // toInt() gives 0 for text that is no number, and 0 is within the range, so the flag has to be
  // checked as well.
  const int lord = answers.told[0].toInt(&number);
  EXPECT_TRUE(number && lord >= 0 && lord <= 7) << answers.told[0].toStdString();

  form.TestDwaDashBala();
  const QStringList lines = form.rtf->toPlainText().split(u'\n', Qt::SkipEmptyParts);
  // Two lines for each of eight planets: the marks at 2 * planet, the line that repeats the name
  // right after.
  ASSERT_EQ(lines.size(), 16);
  // "Sun:1:-1:...=5*-7|-2", then "Sun-6".
  static const QRegularExpression balas(QStringLiteral("^(\\S+)(:-?1){12}=(\\d+)\\*(-?\\d+)\\|(-?\\d+)$"));
  for (int planet = 0; planet < 8; ++planet) {
    const QRegularExpressionMatch m = balas.match(lines[2 * planet]);
    ASSERT_TRUE(m.hasMatch()) << lines[2 * planet].toStdString();
    // The first figure counts the 1 marks and the second is the negated count of the -1 marks. For
    // 5*-7|-2 the sum 5 + -7 is the total -2, and the difference 5 - -7 is the twelve marks.
    EXPECT_EQ(m.captured(3).toInt() + m.captured(4).toInt(), m.captured(5).toInt());
    EXPECT_EQ(m.captured(3).toInt() - m.captured(4).toInt(), 12);
    EXPECT_TRUE(lines[2 * planet + 1].startsWith(m.captured(1) + u'-'));
  }

  // The sahams are appended, one line each with its fruition score.
  form.TestSahamResults();
  // Skips the sixteen lines checked above, so saham n stands at index n - 1.
  const QStringList sahams = form.rtf->toPlainText().split(u'\n', Qt::SkipEmptyParts).mid(16);
  ASSERT_EQ(sahams.size(), 36);
  static const QRegularExpression fruition(QStringLiteral("^(\\d+)-- (0|2|3)$"));
  for (int saham = 1; saham <= 36; ++saham) {
    const QRegularExpressionMatch m = fruition.match(sahams[saham - 1]);
    ASSERT_TRUE(m.hasMatch()) << sahams[saham - 1].toStdString();
    EXPECT_EQ(m.captured(1).toInt(), saham);
  }

  // The Tajik yoga report takes the whole view, whatever it held.
  QString report;
  clsVarshaYoga(program.state.CurrentChart).CAndPTajakYogas([&report](const QString& text) { report = text; });
  form.TestTajakYogas();
  ASSERT_FALSE(report.isEmpty());
  // The view's plain text ends its lines with \n alone, so the report's \r\n must be converted
  // before the two can match.
  EXPECT_EQ(form.rtf->toPlainText().toStdString(), report.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toStdString());
  // The one message is still the lord told by TestVarsheswara: none of the later dumps had
  // anything to tell.
  EXPECT_TRUE(answers.told.size() == 1) << answers.told.join(u'|').toStdString();
}

}  // namespace
