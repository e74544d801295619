// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PrintRunners.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTextEdit>
#include <cmath>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>

#include "engine/planets.h"
#include "pages/common/AnnualChartPage.h"
#include "pages/common/ReportPage.h"
#include "pages/common/SharedTopicPage.h"
#include "pages/common/TopicOutput.h"
#include "platform/MessageSink.h"
#include "printing/frmPrint.h"
#include "shell/ReportForms.h"
#include "state/AppState.h"

namespace {

constexpr int kNoProgress = -1;
constexpr double kMostYears = 200;

struct Topic {
  const char* key;
  const char* form;
  // 1 to 4 for the shodasha window's pages, else 0.
  int sharedPage;
  // The busy window's value once the row is passed, ticked or not.
  int progress;
  // Shown only when the language provides the extra topics.
  bool extended = false;
};

constexpr Topic kHoroscope[] = {
    {"FrontPage", "frmPage1", 0, kNoProgress},
    {"Janma", "frmPage2", 0, kNoProgress},
    {"Page2", "frmSodash", 1, kNoProgress},
    {"Page3", "frmSodash", 2, 10},
    {"Page4", "frmSodash", 3, kNoProgress},
    {"Page5", "frmSodash", 4, kNoProgress},
    {"Bhav", "frmBhav", 0, kNoProgress},
    {"Upagraha", "frmUpagraha", 0, 20},
    {"Bhinna1", "frmBhinnaAshtak", 0, kNoProgress},
    {"Bhinna2", "frmBhinnaAshtak2", 0, kNoProgress},
    {"Ashtak", "frmAshtak", 0, kNoProgress},
    {"Maitri", "frmMaitri", 0, kNoProgress},
    {"Sudarshan", "frmSudarshan", 0, 30},
    {"Karakas", "frmKaraka", 0, kNoProgress},
    {"Conjunctions", "frmConj", 0, kNoProgress},
    {"Shani", "frmSadeSati", 0, kNoProgress},
    {"Shadbala", "frmShadbala", 0, kNoProgress},
    {"KPLONG", "frmKP1", 0, kNoProgress},
    {"KPSIGN1", "frmKP2", 0, 40},
    {"KPSIGN2", "frmKP3", 0, kNoProgress},
    {"KPKUN", "frmKP4", 0, kNoProgress},
    {"JMLAGNA", "frmJaimini1", 0, kNoProgress},
    {"JMKUNDLIS", "frmJaimini2", 0, kNoProgress},
    {"JMSPHUTAS", "frmJaimini3", 0, 50},
    {"Vimsot", "frmVimsot", 0, kNoProgress},
    {"Pratyantar", "frmPratyan", 0, kNoProgress},
    {"Tribhagi", "frmTribhagi", 0, 60},
    {"Yogini", "frmYogini", 0, kNoProgress},
    {"Yoga", "frmPrediYogas", 0, 70},
    {"Conjunct", "frmConjPredi", 0, kNoProgress},
    {"Gen", "frmForText", 0, 80},
    {"Grahafala", "frmGrahaFala", 0, kNoProgress, true},
    {"Bhavafala", "frmBhavaFal", 0, 90, true},
    {"Nakshatrafala", "frmNakshatra", 0, kNoProgress, true},
};

constexpr Topic kMarriage[] = {
    {"FrontPage", "frmMarFront", 0, 30},
    {"Kundli", "frmMarCover", 0, 50},
    {"KootTable", "frmMarScore", 0, 70},
    {"MatchPredi", "frmMarText", 0, 100},
};

// The sahams come before the Tripataka chakra in print, unlike on screen.
constexpr Topic kVarshaphala[] = {
    {"FrontPage", "frmVarFront", 0, 10},   {"VarDasha", "frmVarshaDasha", 0, 20},
    {"VarBala", "frmVarBalas", 0, 30},     {"VarHarsh", "frmVarChart2", 0, 45},
    {"VarSaham", "frmVarSaham", 0, 60},    {"Tripat", "frmVarTripat", 0, kNoProgress},
    {"VarPredi", "frmVarshaText", 0, 70},  {"VarChart", "frmVarChartTxt", 0, 85},
    {"VarPlHouse", "frmVarPlHText", 0, 100},
};

void Yield() { QCoreApplication::processEvents(); }

void ShowFailure(const QString& text) {
  AppState::Current().Messages().Show(
      {QStringLiteral("Error Printing"), text, MessageSink::Icon::Critical, MessageSink::Buttons::Ok});
}

// The page's rich text, when it has one: a topic whose page is not built yet has none and is
// output as a form page.
QTextEdit* RichText(ReportPage& page) { return page.findChild<QTextEdit*>(QStringLiteral("rtfText")); }

// Loads the topic's page and outputs it. The counter steps after a form page; the pages of a
// text have taken their numbers already, unless `stepAfterText`.
void OutputTopic(const Topic& topic, int mode, PrintRun& run, bool stepAfterText) {
  AppState& state = AppState::Current();
  // Only report pages are output; the Quick View and the transit view are windows of their own.
  ReportPage* page = qobject_cast<ReportPage*>(run.forms.Load(QString::fromLatin1(topic.form)));
  if (!page) throw std::runtime_error(std::string("The page ") + topic.form + " could not be made.");
  if (topic.sharedPage > 0) {
    auto* shared = dynamic_cast<SharedTopicPage*>(page);
    if (!shared) throw std::runtime_error(std::string("The page ") + topic.form + " serves one topic only.");
    shared->MakePage(topic.sharedPage);
  }
  if (QTextEdit* text = RichText(*page)) {
    Functions2::OutputTopicText(*text, *page, mode, run.writers);
    if (stepAfterText) ++state.CurrentPageNo;
  } else {
    Functions2::OutputTopicForm(*page, mode, run.writers);
    ++state.CurrentPageNo;
  }
}

QString Described(const std::exception& error) {
  const QString text = QString::fromUtf8(error.what());
  return text.isEmpty() ? QStringLiteral("The page could not be printed.") : text;
}

// Runs the topics of a table that stops at the first failure; the failure is thrown on.
void RunTable(std::span<const Topic> topics, frmPrint& dialog, PrintRun& run, bool stepAfterText) {
  for (const Topic& topic : topics) {
    if (dialog.Ticked(QString::fromLatin1(topic.key))) {
      OutputTopic(topic, dialog.Mode(), run, stepAfterText);
      Yield();
    }
    if (topic.progress != kNoProgress) {
      run.progress.Set(topic.progress);
      Yield();
    }
  }
}

int BirthYear() {
  const AppState& state = AppState::Current();
  return state.CurrentChart ? state.CurrentChart->Person().YearValue() : 0;
}

}  // namespace

namespace PrintRunners {

bool PrintHoroscopeTopics(frmPrint& dialog, PrintRun& run) {
  AppState& state = AppState::Current();
  const int mode = dialog.Mode();
  bool failed = false;
  // Each step stands alone: a failure is shown and the run goes on with the next step.
  const auto step = [&failed](const auto& action) {
    try {
      action();
    } catch (const std::exception& error) {
      failed = true;
      ShowFailure(Described(error));
    }
  };

  state.CurrentPageNo = 1;
  step([&] { run.progress.Open(mode); });
  Yield();
  const bool extended = state.Extended;
  for (const Topic& topic : kHoroscope) {
    if (topic.extended && !extended) continue;
    // A tick that cannot be read counts as set, so the topic is not lost.
    bool ticked = true;
    step([&] { ticked = dialog.Ticked(QString::fromLatin1(topic.key)); });
    if (ticked) {
      step([&] { OutputTopic(topic, mode, run, false); });
      Yield();
    }
    if (topic.progress != kNoProgress) {
      step([&] { run.progress.Set(topic.progress); });
      Yield();
    }
  }
  step([&] { run.progress.Set(100); });
  Yield();
  if (mode == Functions2::kOutputPrinter) {
    step([&] {
      if (run.endDocument && !run.endDocument()) failed = true;
    });
  }
  step([&] { run.progress.Close(); });
  step([&] {
    if (run.unloadReportForms) run.unloadReportForms();
  });
  step([&] {
    if (run.showTopic) run.showTopic(0);
  });
  return !failed && state.PrintAborted != -1;
}

bool PrintMarriageTopics(frmPrint& dialog, PrintRun& run) {
  AppState& state = AppState::Current();
  const int mode = dialog.Mode();
  state.CurrentPageNo = 1;
  std::optional<QString> failure;
  try {
    run.progress.Open(mode);
    Yield();
    RunTable(kMarriage, dialog, run, true);
  } catch (const std::exception& error) {
    failure = Described(error);
  }
  // The document, the busy window and the screen are put right whatever happened.
  bool ended = true;
  if (mode == Functions2::kOutputPrinter && run.endDocument) ended = run.endDocument();
  Yield();
  if (!failure) {
    if (run.unloadReportForms) run.unloadReportForms();
    if (run.showTopic) run.showTopic(0);
  }
  run.progress.Close();
  if (failure) ShowFailure(*failure);
  return !failure && ended && state.PrintAborted != -1;
}

bool PrintVarshaphalaTopics(frmPrint& dialog, PrintRun& run) {
  AppState& state = AppState::Current();
  const int mode = dialog.Mode();
  const qint16 offsetBefore = state.VarshaYearOffset;
  const int birthYear = BirthYear();
  bool startKnown = false;
  const int startYear = dialog.txtStartYear->text().trimmed().toInt(&startKnown);
  const int years = YearCount(dialog.txtYearCount->text());
  std::optional<QString> failure;
  try {
    run.progress.Open(mode);
    Yield();
    state.CurrentPageNo = 1;
    for (int year = 0; year < years; ++year) {
      run.progress.Set(0);
      Yield();
      for (const Topic& topic : kVarshaphala) run.forms.Unload(QString::fromLatin1(topic.form));
      state.VarshaYearOffset = static_cast<qint16>(startYear - birthYear + year);
      // Every year's pages are built over that year's own annual chart, whether its page is
      // output or not.
      QWidget* front = run.forms.Load(QStringLiteral("frmVarFront"));
      if (auto* charts = dynamic_cast<AnnualChartPage*>(front)) charts->MakeVarsha();
      RunTable(kVarshaphala, dialog, run, false);
    }
  } catch (const std::exception& error) {
    failure = Described(error);
  }
  bool ended = true;
  if (mode == Functions2::kOutputPrinter && run.endDocument) ended = run.endDocument();
  run.progress.Close();
  state.VarshaYearOffset = startKnown ? static_cast<qint16>(startYear - birthYear) : offsetBefore;
  Yield();
  // The pages go whatever happened, so the screen is built afresh for the restored year.
  if (run.unloadReportForms) run.unloadReportForms();
  if (run.showTopic) run.showTopic(0);
  if (failure) ShowFailure(*failure);
  return !failure && ended && state.PrintAborted != -1;
}

int YearCount(const QString& text) {
  bool number = false;
  const double value = text.trimmed().toDouble(&number);
  if (!number || !std::isfinite(value) || value < 0) return 0;
  // A count beyond any lifetime is no request for output.
  if (value > kMostYears) return 0;
  // Round half to even, as the count has always been read.
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace PrintRunners
