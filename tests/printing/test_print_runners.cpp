// SPDX-License-Identifier: GPL-3.0-or-later
// The runners of the three report modes over stub pages: which pages are loaded and output in
// what order, their numbers, the busy window's progress and what a failure leaves behind.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <stdexcept>

#include "pages/common/AnnualChartPage.h"
#include "pages/common/SharedTopicPage.h"
#include "pages/common/TopicOutput.h"
#include "printing/PrintRunners.h"
#include "printing/PrintingFixture.h"
#include "printing/frmPrint.h"
#include "shell/ReportForms.h"

namespace {

// A page that says what is done with it; a text page carries its rich text.
class StubPage : public ReportPage, public SharedTopicPage, public AnnualChartPage {
 public:
  // The load is noted with the year offset in force at that moment, which shows for which year the
  // runner asked for the page. The log is held by reference and must outlive the page.
  StubPage(QStringList& log, const QString& form, bool text) : log_(log) {
    setObjectName(form);
    // The text edit is a child of the page, and PrintRichText relies on that: it finds the form's
    // name through the parent.
    if (text) (new QTextEdit(this))->setObjectName(QStringLiteral("rtfText"));
    log_ << QStringLiteral("load %1 year %2").arg(form).arg(AppState::Current().VarshaYearOffset);
  }
  void MakePage(int page) override { log_ << QStringLiteral("%1.MakePage(%2)").arg(objectName()).arg(page); }
  // True lets the run go on. The year noted here shows that the offset was set before the chart
  // was cast.
  bool MakeVarsha() override {
    log_ << QStringLiteral("cast year %1").arg(AppState::Current().VarshaYearOffset);
    return true;
  }
  void ShowVarsha() override {}

 private:
  QStringList& log_;
};

// Writers that note each page with the number it carries; a text fills two pages. The printer
// may be made to fail at its first form page.
class NotingWriters : public TopicWriters {
 public:
  explicit NotingWriters(QStringList& log) : log_(log) {}
  // The number comes from the page's own label and not from the counter, so the log shows what
  // would stand on the sheet. A failing printer sets PrintAborted and notes nothing.
  void PrintForm(ReportPage& form) override {
    if (printerFails) {
      AppState::Current().PrintAborted = -1;
      return;
    }
    log_ << QStringLiteral("page %1: %2").arg(form.lblPageNo->text(), form.objectName());
  }
  void NewPrinterPage() override {}
  // Moves the counter on by two, as a text filling two sheets would. A text that starts on page 4
  // leaves it at 6, and the runner has to number the next page from there.
  void PrintRichText(QTextEdit& text, ReportPage&) override {
    AppState& state = AppState::Current();
    log_ << QStringLiteral("page %1: %2 text").arg(state.CurrentPageNo).arg(text.parentWidget()->objectName());
    state.CurrentPageNo += 2;
  }
  void NewPdfTopic() override { log_ << QStringLiteral("new topic"); }
  // Notes the counter and never moves it, for text pages as well as for forms. In a PDF run the
  // numbers in the log therefore advance only where the runner steps them.
  void PrintPdfForm(ReportPage& form) override {
    log_ << QStringLiteral("pdf %1: %2").arg(AppState::Current().CurrentPageNo).arg(form.objectName());
  }
  bool printerFails = false;

 private:
  QStringList& log_;
};

// The window's opening and closing go into the shared log, where their place among the pages can
// be checked. The percentages are kept apart, so that they do not clutter that order.
class NotingProgress : public RunProgress {
 public:
  explicit NotingProgress(QStringList& log) : log_(log) {}
  void Open(int mode) override { log_ << QStringLiteral("busy window open, mode %1").arg(mode); }
  void Set(int percent) override { values << percent; }
  void Close() override { log_ << QStringLiteral("busy window closed"); }
  QList<int> values;

 private:
  QStringList& log_;
};

// The forms whose stub carries a text edit. StubPages() decides by this list, so a text topic left
// out of it would be built as a plain form.
const QStringList kTextForms = {"frmPrediYogas", "frmConjPredi", "frmForText", "frmGrahaFala", "frmBhavaFal",
                                "frmNakshatra",  "frmMarText",   "frmVarshaText", "frmVarChartTxt",
                                "frmVarPlHText"};

class Runners : public PrintingFixture {
 protected:
  // The Varshaphala offsets are counted from this birth year: a start year of 2020 gives 2020 -
  // 1980 = 40.
  Runners() { state_.CurrentChart->Person().setYear(1980); }

  // The dialog of the report mode with the keys ticked (all of them for "*").
  frmPrint& Dialog(int reportMode, int mode, const QStringList& ticked, bool extended = false) {
    // The report mode and the language flag are set before the dialog is built and loaded, because
    // its tree of topics depends on them. The returned reference holds until the next call, which
    // replaces the dialog.
    state_.ReportMode = reportMode;
    state_.Extended = extended;
    dialog_ = std::make_unique<frmPrint>(frmPrint::Hooks{});
    dialog_->Load();
    dialog_->setMode(mode);
    for (QTreeWidgetItemIterator it(dialog_->tvwPrint); *it; ++it) {
      const QString key = (*it)->data(0, Qt::UserRole).toString();
      // "*" counts only when it is the whole list. A key that the tree does not have is passed
      // over without a word, so a misspelt one shows up only as a missing page.
      if (ticked.contains(key) || ticked == QStringList{"*"}) (*it)->setCheckState(0, Qt::Checked);
    }
    return *dialog_;
  }
  // Every page is a stub; the one named fails to load.
  void StubPages(const QString& failing = {}) {
    const QStringList forms = {"frmPage1", "frmPage2", "frmSodash", "frmBhav", "frmUpagraha", "frmBhinnaAshtak",
                               "frmBhinnaAshtak2", "frmAshtak", "frmMaitri", "frmSudarshan", "frmKaraka", "frmConj",
                               "frmSadeSati", "frmShadbala", "frmKP1", "frmKP2", "frmKP3", "frmKP4", "frmJaimini1",
                               "frmJaimini2", "frmJaimini3", "frmVimsot", "frmPratyan", "frmTribhagi", "frmYogini",
                               "frmMarFront", "frmMarCover", "frmMarScore", "frmVarFront", "frmVarshaDasha",
                               "frmVarBalas", "frmVarChart2", "frmVarSaham", "frmVarTripat"};
    for (const QString& form : forms + kTextForms) {
      // The factories run long after this method has returned, so the form's name and the failing
      // one are captured by value. Calling StubPages() again sets a factory anew for each form.
      forms_.SetFactory(form, [this, form, failing]() -> ReportPage* {
        // Thrown before the stub is built, so a page that fails to load leaves no "load" line in
        // the log.
        if (form == failing) throw std::runtime_error("The page could not read its table.");
        return new StubPage(log_, form, kTextForms.contains(form));
      });
    }
  }
  // The log without the loads and casts.
  QStringList Output() const {
    QStringList out;
    for (const QString& line : log_) {
      if (!line.startsWith(QLatin1String("load ")) && !line.startsWith(QLatin1String("cast "))) out << line;
    }
    return out;
  }

  // Declared first because the writers and the progress keep references to it and members are
  // built in the order of declaration. For the same reason the run comes after the forms, writers
  // and progress it is given.
  QStringList log_;
  ReportForms forms_;
  NotingWriters writers_{log_};
  NotingProgress progress_{log_};
  // The three callbacks stand for ending the printer document, unloading the pages and showing a
  // topic again. Each leaves a line in the log, so the tests can check when the runner calls it.
  PrintRun run_{forms_, writers_, progress_,
                [this] {
                  log_ << QStringLiteral("document ended");
                  return true;
                },
                [this] {
                  forms_.UnloadAll();
                  log_ << QStringLiteral("pages unloaded");
                },
                [this](int topic) { log_ << QStringLiteral("topic %1 shown").arg(topic); }};
  std::unique_ptr<frmPrint> dialog_;
};

TEST_F(Runners, HoroscopeNumbersFormAndTextPagesAcrossTheRunOnPaper) {
  StubPages();
  frmPrint& dialog = Dialog(1, 1, {"Gen", "Yogini", "Page2", "Page3", "Page4", "Page5"});
  EXPECT_TRUE(PrintRunners::PrintHoroscopeTopics(dialog, run_));
  // Page2 to Page5 are four sheets of one form, which is made anew before each output but loaded
  // once, as the count below checks. The order of the ticks does not matter: Gen is named first,
  // yet its text comes after the forms.
  EXPECT_EQ(Output(), QStringList({"busy window open, mode 1", "frmSodash.MakePage(1)", "page 1: frmSodash",
                                   "frmSodash.MakePage(2)", "page 2: frmSodash", "frmSodash.MakePage(3)",
                                   "page 3: frmSodash", "frmSodash.MakePage(4)", "page 4: frmSodash",
                                   "page 5: frmYogini", "page 6: frmForText text", "document ended",
                                   "busy window closed", "pages unloaded", "topic 0 shown"}));
  EXPECT_EQ(log_.count("load frmSodash year 0"), 1);
  EXPECT_TRUE(messages_.shown.isEmpty());
}

TEST_F(Runners, HoroscopeInPdfOpensATopicForEveryPageButTheFirstAndEndsNoPrinterDocument) {
  StubPages();
  frmPrint& dialog = Dialog(1, 3, {"FrontPage", "Yoga", "Gen"});
  EXPECT_TRUE(PrintRunners::PrintHoroscopeTopics(dialog, run_));
  // The second and third page both carry 2 because the runner steps the counter after a form but
  // not after a text, whose length only the writer knows; the stub's PDF output leaves it as it
  // is.
  EXPECT_EQ(Output(), QStringList({"busy window open, mode 3", "pdf 1: frmPage1", "new topic", "pdf 2: frmPrediYogas",
                                   "new topic", "pdf 2: frmForText", "busy window closed", "pages unloaded",
                                   "topic 0 shown"}));
}

TEST_F(Runners, HoroscopeProgressAndTheExtraTopicsFollowTheLanguage) {
  struct Case {
    bool treeExtended;
    bool extended;
    QStringList ticked;
    QList<int> progress;
    int textPages;
  };
  const QList<int> plain = {10, 20, 30, 40, 50, 60, 70, 80, 100};
  const QList<int> extra = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  // With everything ticked the plain language gives 3 texts and the extended one 6, so the extra
  // topics add three. The extended run also reports one more step, 90, even when nothing is
  // ticked.
  const Case cases[] = {
      {false, false, {}, plain, 0},
      {true, true, {}, extra, 0},
      // Ticks left in a tree of the extra topics are not read once the language has none.
      {true, false, {"*"}, plain, 3},
      {true, true, {"*"}, extra, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("extended %1, ticked %2").arg(c.extended).arg(c.ticked.join(',')).toStdString());
    log_.clear();
    progress_.values.clear();
    StubPages();
    frmPrint& dialog = Dialog(1, 1, c.ticked, c.treeExtended);
    // Set after the dialog is built, so that the language of the run can differ from the one its
    // tree was made for, as in the third case.
    state_.Extended = c.extended;
    EXPECT_TRUE(PrintRunners::PrintHoroscopeTopics(dialog, run_));
    EXPECT_EQ(progress_.values, c.progress);
    // The blank before the word matters: only the lines from PrintRichText end in " text", while
    // form names such as frmForText do not match.
    EXPECT_EQ(log_.filter(QStringLiteral(" text")).size(), c.textPages);
    EXPECT_EQ(log_.filter(QStringLiteral("frmNakshatra")).isEmpty(), !c.extended || c.ticked.isEmpty());
    EXPECT_TRUE(log_.endsWith(QStringLiteral("topic 0 shown")));
  }
}

TEST_F(Runners, HoroscopeShowsEachFailureGoesOnAndCountsTheRunAsFailed) {
  StubPages(QStringLiteral("frmBhav"));
  frmPrint& dialog = Dialog(1, 1, {"FrontPage", "Bhav", "Yogini"});
  EXPECT_FALSE(PrintRunners::PrintHoroscopeTopics(dialog, run_));
  EXPECT_EQ(Shown(), QStringList({"Error Printing: The page could not read its table."}));
  // The page that failed to load uses up no number, so the one after it is page 2 and the report
  // has no gap.
  EXPECT_EQ(Output().filter(QStringLiteral("page ")), QStringList({"page 1: frmPage1", "page 2: frmYogini"}));
  EXPECT_TRUE(log_.endsWith(QStringLiteral("topic 0 shown")));

  // After a printer failure nothing more is output, yet the run goes to its end.
  log_.clear();
  messages_.shown.clear();
  state_.PrintAborted = 0;
  writers_.printerFails = true;
  frmPrint& again = Dialog(1, 1, {"FrontPage", "Janma", "Gen"});
  EXPECT_FALSE(PrintRunners::PrintHoroscopeTopics(again, run_));
  // The stub's PrintRichText does not look at printerFails and would note the text of Gen. An
  // empty list therefore shows that the runner itself stopped sending pages once PrintAborted was
  // set.
  EXPECT_TRUE(Output().filter(QStringLiteral("page ")).isEmpty());
  EXPECT_TRUE(log_.contains(QStringLiteral("load frmForText year 0")));
  EXPECT_TRUE(log_.endsWith(QStringLiteral("topic 0 shown")));
}

TEST_F(Runners, MarriageNumbersTheAnalysisAfterTheFormsAndClosesTheBusyWindowLast) {
  StubPages();
  frmPrint& dialog = Dialog(2, 1, {"*"});
  EXPECT_TRUE(PrintRunners::PrintMarriageTopics(dialog, run_));
  // Unlike the horoscope run, this one closes the busy window only after the pages are unloaded
  // and the topic is shown.
  EXPECT_EQ(Output(), QStringList({"busy window open, mode 1", "page 1: frmMarFront", "page 2: frmMarCover",
                                   "page 3: frmMarScore", "page 4: frmMarText text", "document ended",
                                   "pages unloaded", "topic 0 shown", "busy window closed"}));
  EXPECT_EQ(progress_.values, QList<int>({30, 50, 70, 100}));
  // The text took pages 4 and 5; the counter steps once more after it.
  EXPECT_EQ(state_.CurrentPageNo, 7);
}

TEST_F(Runners, VarshaphalaOutputsEachYearOverItsOwnChartWithNumbersRunningOn) {
  StubPages();
  frmPrint& dialog = Dialog(4, 1, {"*"});
  dialog.txtStartYear->setText(QStringLiteral("2020"));
  dialog.txtYearCount->setText(QStringLiteral("3"));
  // An offset other than the years to be printed, so that a run that failed to set its own would
  // show in the log.
  state_.VarshaYearOffset = 7;
  EXPECT_TRUE(PrintRunners::PrintVarshaphalaTopics(dialog, run_));

  QStringList expected = {"busy window open, mode 1"};
  int page = 1;
  // From 2020 on, three years after a birth in 1980 are the offsets 40, 41 and 42.
  for (int year = 40; year <= 42; ++year) {
    expected << QStringLiteral("load frmVarFront year %1").arg(year) << QStringLiteral("cast year %1").arg(year);
    for (const char* form : {"frmVarFront", "frmVarshaDasha", "frmVarBalas", "frmVarChart2", "frmVarSaham",
                             "frmVarTripat"}) {
      // The front page is left out because its load was already noted above, before the cast; the
      // other pages load after the cast, over the chart of that year.
      if (QLatin1String(form) != QLatin1String("frmVarFront")) {
        expected << QStringLiteral("load %1 year %2").arg(form).arg(year);
      }
      expected << QStringLiteral("page %1: %2").arg(page++).arg(form);
    }
    for (const char* form : {"frmVarshaText", "frmVarChartTxt", "frmVarPlHText"}) {
      expected << QStringLiteral("load %1 year %2").arg(form).arg(year)
               << QStringLiteral("page %1: %2 text").arg(page).arg(form);
      // Follows the two sheets of the stub's text. In the first year the forms take pages 1 to 6
      // and the texts start on 7, 9 and 11, so the second year begins on 13.
      page += 2;
    }
  }
  expected << "document ended" << "busy window closed" << "pages unloaded" << "topic 0 shown";
  EXPECT_EQ(log_, expected);
  const QList<int> year = {0, 10, 20, 30, 45, 60, 70, 85, 100};
  // The bar starts from 0 again with every year, so the nine values come three times.
  EXPECT_EQ(progress_.values, year + year + year);
  // The offset ends at that of the first year printed, neither at the last one, 42, nor at the 7
  // from before the run.
  EXPECT_EQ(state_.VarshaYearOffset, 40);
}

TEST_F(Runners, VarshaphalaWithTwoTopicsInPdfGivesTwoPagesAYearAndNoPrinterJob) {
  StubPages();
  frmPrint& dialog = Dialog(4, 3, {"FrontPage", "Tripat"});
  dialog.txtStartYear->setText(QStringLiteral("2001"));
  dialog.txtYearCount->setText(QStringLiteral("2"));
  EXPECT_TRUE(PrintRunners::PrintVarshaphalaTopics(dialog, run_));
  EXPECT_EQ(Output().filter(QStringLiteral("pdf ")),
            QStringList({"pdf 1: frmVarFront", "pdf 2: frmVarTripat", "pdf 3: frmVarFront", "pdf 4: frmVarTripat"}));
  EXPECT_FALSE(log_.contains(QStringLiteral("document ended")));
  // The start year 2001 is 21 years after 1980, and a count of 2 adds the offset 22.
  EXPECT_EQ(log_.filter(QStringLiteral("cast year")), QStringList({"cast year 21", "cast year 22"}));
}

TEST_F(Runners, APageThatFailsStopsAMarriageOrVarshaphalaRunAndPutsEverythingRight) {
  struct Case {
    int reportMode;
    QString failing;
    QString lastPage;
  };
  // The marriage case has to stay first. It expects an offset of 0, and the Varshaphala run leaves
  // 40 in the state that both cases share.
  const Case cases[] = {
      {2, "frmMarScore", "page 2: frmMarCover"},
      {4, "frmVarSaham", "page 4: frmVarChart2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing.toStdString());
    log_.clear();
    messages_.shown.clear();
    StubPages(c.failing);
    frmPrint& dialog = Dialog(c.reportMode, 1, {"*"});
    dialog.txtStartYear->setText(QStringLiteral("2020"));
    dialog.txtYearCount->setText(QStringLiteral("3"));
    const bool printed = c.reportMode == 2 ? PrintRunners::PrintMarriageTopics(dialog, run_)
                                           : PrintRunners::PrintVarshaphalaTopics(dialog, run_);
    EXPECT_FALSE(printed);
    const QStringList pages = Output().filter(QStringLiteral("page "));
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_EQ(pages.last(), c.lastPage);
    // The pages already sent form a document that must be closed even when the run breaks off, and
    // the busy window must not stay open.
    EXPECT_TRUE(log_.contains(QStringLiteral("document ended")));
    EXPECT_TRUE(log_.contains(QStringLiteral("busy window closed")));
    EXPECT_EQ(Shown(), QStringList({"Error Printing: The page could not read its table."}));
    EXPECT_EQ(state_.VarshaYearOffset, c.reportMode == 4 ? 40 : 0);
    // A Varshaphala screen is built afresh for the restored year.
    EXPECT_EQ(log_.contains(QStringLiteral("topic 0 shown")), c.reportMode == 4);
  }
}

TEST(VarshaphalaYears, TheCountIsRoundedHalfToEvenAndNonsenseCountsNone) {
  // Of the two halves, 2.5 tells the rules apart: rounding up would give 3, half to even gives 2,
  // while 3.5 gives 4 either way. Blanks around the number are ignored. "1e9" reads as a number
  // but counts none, so a slip of the keys cannot start a run of that length.
  const std::pair<const char*, int> cases[] = {{"3", 3}, {" 2 ", 2}, {"2.5", 2}, {"3.5", 4}, {"1.4", 1},
                                               {"0", 0}, {"-2", 0},  {"", 0},    {"x", 0},   {"1e9", 0}};
  for (const auto& [text, count] : cases) EXPECT_EQ(PrintRunners::YearCount(QString::fromLatin1(text)), count) << text;
}

}  // namespace
