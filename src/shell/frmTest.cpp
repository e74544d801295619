// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmTest.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <exception>

#include "engine/planets.h"
#include "platform/Database.h"
#include "state/AppState.h"
#include "texts/TextDbTools.h"
#include "varshaphala/TajikChecks.h"
#include "varshaphala/Varsha.h"

namespace {

// The form's view as a listing: each run of text goes in at the end in its own font.
class ViewListing : public ListingSink {
 public:
  // The listing keeps only a reference, so the view must outlive it; the form's commands each make
  // one on the stack, and it is gone when the command ends.
  explicit ViewListing(QTextEdit& view) : view_(view) {}
  void SetVisible(bool visible) override { view_.setVisible(visible); }

 protected:
  // Writes through a cursor of its own on the document, so the user's cursor and selection in the
  // view are not used, and the view's read-only setting does not stop the insertion. Nothing is
  // cleared here: each run lands after whatever text the view already holds.
  void Write(const TextRun& run) override {
    QTextCursor cursor(view_.document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setFontFamilies({run.font});
    format.setFontPointSize(run.size);
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    // The stored texts break lines the DOS way; the view wants one character for it.
    QString text = run.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    cursor.insertText(text, format);
  }

 private:
  QTextEdit& view_;
};

// The four questions the form can ask, answered by real Qt dialogs. Cancelling a choice comes back
// as an empty optional, which the commands take as the sign to stop without a message.
frmTest::Hooks DesktopHooks() {
  frmTest::Hooks hooks;
  hooks.chooseFile = [](QWidget* owner, const QString& title) -> std::optional<QString> {
    const QString file = QFileDialog::getOpenFileName(owner, title);
    if (file.isEmpty()) return std::nullopt;
    return file;
  };
  hooks.chooseTable = [](QWidget* owner, const QStringList& tables) -> std::optional<QString> {
    bool ok = false;
    // The false makes the list non-editable, so the answer can only be one of the offered names; 0
    // preselects the first.
    const QString table = QInputDialog::getItem(owner, QStringLiteral("Enter Table name."),
                                                QStringLiteral("Type the table to compare."), tables, 0, false, &ok);
    if (!ok || table.isEmpty()) return std::nullopt;
    return table;
  };
  hooks.confirm = [](QWidget* owner, const QString& question) {
    // Each question leads to files being rewritten: Enter answers No.
    return QMessageBox::question(owner, QStringLiteral("Testing Form"), question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
  };
  hooks.tell = [](QWidget* owner, const QString& text) {
    QMessageBox::information(owner, QStringLiteral("Testing Form"), text);
  };
  return hooks;
}

}  // namespace

frmTest::frmTest(Printing printing, QWidget* parent) : frmTest(std::move(printing), DesktopHooks(), parent) {}

// All four hooks are called without a check and must be set; printing may be left empty, since
// Misc tests it before use.
frmTest::frmTest(Printing printing, Hooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), printing_(std::move(printing)), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("frmTest"));
  setWindowTitle(QStringLiteral("Testing Form"));
  resize(760, 560);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  mnuActions = menuBar->addMenu(QStringLiteral("&Actions"));
  mnuActions->setObjectName(QStringLiteral("mnuActions"));
  // Ties a menu item to a member function. The object name lets the item be found by name, and the
  // inner lambda drops the checked flag that triggered sends, because the commands take no
  // argument.
  const auto item = [this](const char* name, const QString& caption, void (frmTest::*command)()) {
    QAction* action = mnuActions->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
    return action;
  };
  mnuDoit = item("mnuDoit", QStringLiteral("Do it"), &frmTest::mnuDoit_Click);
  mnuCompareCNVT = item("mnuCompareCNVT", QStringLiteral("Compare CNVT"), &frmTest::mnuCompareCNVT_Click);
  mnuExportTable = item("mnuExportTable", QStringLiteral("Export Table"), &frmTest::mnuExportTable_Click);
  mnuRemoveSpaces = item("mnuRemoveSpaces", QStringLiteral("Remove Spaces"), &frmTest::mnuRemoveSpaces_Click);
  mnuGetText = item("mnuGetText", QStringLiteral("Get Text"), &frmTest::mnuGetText_Click);
  mnuCompareTable = item("mnuCompareTable", QStringLiteral("Compare Table"), &frmTest::mnuCompareTable_Click);
  mnuDetectBadNakCodes =
      item("mnuDetectBadNakCodes", QStringLiteral("Detect Bad Nak Codes"), &frmTest::mnuDetectBadNakCodes_Click);
  mnuShowEmptyRecords =
      item("mnuShowEmptyRecords", QStringLiteral("Show Empty Records"), &frmTest::mnuShowEmptyRecords_Click);
  mnuCleanText = item("mnuCleanText", QStringLiteral("Clean Text"), &frmTest::mnuCleanText_Click);
  mnuMisc = item("mnuMisc", QStringLiteral("&Misc"), &frmTest::mnuMisc_Click);
  rtf = new QTextEdit(this);
  rtf->setObjectName(QStringLiteral("rtf"));
  rtf->setReadOnly(true);
  layout->addWidget(rtf);
}

QString frmTest::MiscLine() { return QStringLiteral("Vantrel test page"); }

// Every command body runs inside this, dialogs included, so a std::exception thrown at any depth
// ends that command alone and its text is told to the user. Other exception types pass through.
void frmTest::Run(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    // A listing can hide the view through SetVisible while it writes; if the command throws before
    // showing it again, the view would stay hidden without this line.
    rtf->setVisible(true);
    hooks_.tell(this, QString::fromStdString(e.what()));
  }
}

// Asks for the two databases in turn. Cancelling either gives nothing, and second is written only
// when both were chosen, so callers need to test just the returned value.
std::optional<QString> frmTest::ChooseTwo(QString& second) {
  const std::optional<QString> first = hooks_.chooseFile(this, QStringLiteral("Select Database 1"));
  if (!first) return std::nullopt;
  const std::optional<QString> other = hooks_.chooseFile(this, QStringLiteral("Select Database 2"));
  if (!other) return std::nullopt;
  second = *other;
  return first;
}

TextDbTools::Confirm frmTest::Confirmer() {
  // The function holds this form's pointer, so it must not be kept beyond the form's life; the
  // commands pass it straight into a call.
  return [this](const QString& question) { return hooks_.confirm(this, question); };
}

void frmTest::mnuDoit_Click() {
  Run([this] {
    const AppState& state = AppState::Current();
    // Without this test the next line would dereference a null pointer; thrown inside Run, the
    // message reaches the user as a box.
    if (!state.TextDatabase) throw std::runtime_error("No language text database is open.");
    TextDbTools::DoIt(state.TextDatabase->Path(), TextDbTools::DeveloperFile(QStringLiteral("Data/Lang7/Lang7.dat")),
                      Confirmer());
  });
}

void frmTest::mnuCompareCNVT_Click() {
  Run([this] {
    QString second;
    const std::optional<QString> first = ChooseTwo(second);
    if (!first) return;
    ViewListing out(*rtf);
    TextDbTools::CompareCNVT(*first, second, out);
  });
}

void frmTest::mnuExportTable_Click() {
  Run([this] {
    const std::optional<QString> file = hooks_.chooseFile(this, QStringLiteral("Select Database"));
    // A cancelled dialog leaves before the listing exists, so the text in the view stays as it
    // was.
    if (!file) return;
    ViewListing out(*rtf);
    TextDbTools::ExportTable(*file, out);
  });
}

void frmTest::mnuRemoveSpaces_Click() {
  Run([this] {
    TextDbTools::RemoveSpacesInFile(TextDbTools::DeveloperFile(QStringLiteral("Data/Lang7/Lang7.dat")), Confirmer());
  });
}

void frmTest::mnuGetText_Click() {
  Run([this] {
    ViewListing out(*rtf);
    TextDbTools::GetText(TextDbTools::DeveloperFile(QStringLiteral("Stuff/lag1/lag1.Dat")), out);
    // Reached only when GetText returned normally; after a failure Run tells the error and no
    // "Done" appears.
    hooks_.tell(this, QStringLiteral("Done"));
  });
}

void frmTest::mnuCompareTable_Click() {
  Run([this] {
    QString second;
    const std::optional<QString> first = ChooseTwo(second);
    if (!first) return;
    // The names offered come from the first database alone; the chosen one is then handed on
    // together with both files.
    const std::optional<QString> table = hooks_.chooseTable(this, TextDbTools::TablesOf(*first));
    if (!table) return;
    ViewListing out(*rtf);
    TextDbTools::CompareTable(*first, second, *table, out);
  });
}

void frmTest::mnuDetectBadNakCodes_Click() {
  Run([this] {
    ViewListing out(*rtf);
    TextDbTools::DetectBadNakCodes(TextDbTools::DeveloperFile(QStringLiteral("Data/Lag1/Lag1.dat")), out);
  });
}

void frmTest::mnuShowEmptyRecords_Click() {
  Run([this] {
    ViewListing out(*rtf);
    TextDbTools::ShowEmptyRecords(TextDbTools::DeveloperFile(QStringLiteral("Data/Lang7/Lang7.Dat")),
                                  TextDbTools::DeveloperFile(QStringLiteral("Data/Lang1/Lang1.Dat")), out);
    hooks_.tell(this, QStringLiteral("Done"));
  });
}

void frmTest::mnuCleanText_Click() {
  Run([this] {
    // Zero or more counts as finished and is announced, even when the result is 0; a negative
    // result ends the command silently.
    if (TextDbTools::CleanTextInFile(TextDbTools::DeveloperFile(QStringLiteral("Data/Lag9/Lag9.dat")), Confirmer()) >= 0) {
      hooks_.tell(this, QStringLiteral("Done"));
    }
  });
}

void frmTest::mnuMisc_Click() {
  Run([this] {
    // An empty std::function stands for no printer. Testing it first gives the user a readable
    // message instead of the library's bad_function_call text.
    if (!printing_) throw std::runtime_error("No printer is set up.");
    // The service calls the lambda with the device to draw on. A false from it means drawing could
    // not begin or end; the text the service returns is empty on success, and anything else is
    // thrown so that Run shows it.
    const QString trouble = printing_(QStringLiteral("Printer test line"), [](QPagedPaintDevice& pages) {
      QPainter painter;
      if (!painter.begin(&pages)) return false;
      QFont font(QStringLiteral("Arial"));
      font.setBold(true);
      font.setPointSize(18);
      painter.setFont(font);
      // Device units: the line lands at the same spot on any sheet of the same resolution.
      painter.drawText(QPoint(300, 300), MiscLine());
      return painter.end();
    });
    if (!trouble.isEmpty()) throw std::runtime_error(trouble.toStdString());
  });
}

namespace {

// The birth chart and the year's annual chart, cast when the year has none yet.
clsVarsha NewVarsha() {
  AppState& state = AppState::Current();
  // A chart counts as calculated when it exists and PlanetLongi(1) is not zero, so an object that
  // is there but still holds 0 is treated as not cast.
  const auto calculated = [](const std::shared_ptr<clsPlanets>& chart) { return chart && chart->PlanetLongi(1); };
  if (!calculated(state.CurrentChart)) {
    throw std::runtime_error("Generate a chart first: the Tajik tests read the birth chart.");
  }
  // An annual chart already calculated is reused; only a missing or empty one is cast. The same
  // test is repeated afterwards, because the cast may leave the chart empty and the Tajik code
  // would then read it.
  if (!calculated(state.VarshaChart)) state.CastVarsha();
  if (!calculated(state.VarshaChart)) throw std::runtime_error("The annual chart could not be cast.");
  return clsVarsha(state.CurrentChart, state.VarshaChart, state.VarshaYearOffset);
}

}  // namespace

void frmTest::TestSahamResults() {
  Run([this] {
    clsVarsha varsha = NewVarsha();
    ViewListing out(*rtf);
    out.Append(TajikChecks::SahamResultsText(varsha.Saham()));
  });
}

void frmTest::TestTajakYogas() {
  Run([this] {
    clsVarsha varsha = NewVarsha();
    varsha.VarshaYoga().CAndPTajakYogas([this](QString text) {
      // The text arrives by value, so its line breaks can be replaced in place. setPlainText drops
      // what the view showed before, unlike the listings, which add to it.
      rtf->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    });
  });
}

void frmTest::TestVarsheswara() {
  Run([this] {
    clsVarsha varsha = NewVarsha();
    hooks_.tell(this, QString::number(varsha.Varsheswara()));
  });
}

void frmTest::TestDwaDashBala() {
  Run([this] {
    const clsVarsha varsha = NewVarsha();
    ViewListing out(*rtf);
    // The chart pointer can be dereferenced here because NewVarsha has just run: it throws unless
    // the annual chart exists and is calculated.
    out.Append(TajikChecks::DwaDashBalaText(varsha, *AppState::Current().VarshaChart));
  });
}
