// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLocale>
#include <QObject>
#include <QScopeGuard>
#include <QThread>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "support/RunFolder.h"

#ifdef VANTREL_TEST_WIDGETS
#include <QApplication>
using QtApplication = QApplication;
#else
using QtApplication = QCoreApplication;
#endif

namespace {

// Points HOME and every XDG folder of the user into `home`. The runtime folder is made
// private, as the platform asks of it.
bool MoveHomeInto(const QString& home) {
  struct Folder {
    const char* variable;
    const char* below;
  };
  const Folder folders[] = {{"HOME", ""},
                            {"XDG_CONFIG_HOME", "/.config"},
                            {"XDG_DATA_HOME", "/.local/share"},
                            {"XDG_STATE_HOME", "/.local/state"},
                            {"XDG_CACHE_HOME", "/.cache"},
                            {"XDG_RUNTIME_DIR", "/runtime"}};
  for (const Folder& folder : folders) {
    const QString path = home + QLatin1String(folder.below);
    if (!QDir().mkpath(path)) return false;
    qputenv(folder.variable, QFile::encodeName(path));
  }
  return QFile::setPermissions(home + QStringLiteral("/runtime"),
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The off-screen platform says of each window call it has no use for that it does not
// support it; in a failing test's output those lines only hide what matters.
QtMessageHandler qtHandler = nullptr;
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support "))) return;
  qtHandler(type, context, message);
}

// How many of Qt's event deliveries are under way on this thread: each passes through the
// application's notify, whether the event came from a running event loop, QTest::qWait,
// processEvents or sendEvent.
thread_local int dispatches = 0;

// The test programs' application: the program's own is not wanted here (its guard would show
// a test's exception as the program's error), only the count of deliveries.
class TestApplication : public QtApplication {
 public:
  using QtApplication::QtApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    ++dispatches;
    const auto leave = qScopeGuard([] { --dispatches; });
    return QtApplication::notify(receiver, event);
  }
};

// An ASSERT in a helper function returns from the helper only, and the test went on past the
// fault (into a null pointer, an empty list) and could end its program. A fatal failure ends
// the whole test instead, wherever it stands, but only where the exception meets no code of Qt
// or the system on its way out: not inside an event Qt delivers (a timer's, a posted call's
// under qWait or processEvents, a modal dialog's hook) nor under a running event loop, nor on
// a thread other than the test's. There GoogleTest has recorded the failure, the ASSERT
// returns from its function as GoogleTest's own rule has it, and the test goes on to its end.
class FatalEndsTheTest : public ::testing::EmptyTestEventListener {
  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    if (result.type() != ::testing::TestPartResult::kFatalFailure) return;
    if (dispatches > 0 || QThread::currentThread()->loopLevel() > 0) return;
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) return;
    throw ::testing::AssertionException(result);
  }
};

// A test that ends the program (an exception out of a destructor or another noexcept function,
// which a fatal failure there throws, or any exception no code catches) would leave its output
// without GoogleTest's summary: the closing lines say what ran before it, and why it stopped.
void SummaryBeforeTheEnd() {
  std::string why = "no exception";
  if (const std::exception_ptr thrown = std::current_exception()) {
    try {
      std::rethrow_exception(thrown);
    } catch (const ::testing::AssertionException&) {
      why = "a fatal failure, reported above, where no exception may pass";
    } catch (const std::exception& error) {
      why = error.what();
    } catch (...) {
      why = "an exception of no standard type";
    }
  }
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  const ::testing::TestInfo* current = unit.current_test_info();
  int passed = 0;
  int failed = 0;
  int skipped = 0;
  int notRun = 0;
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const ::testing::TestInfo& test = *suite.GetTestInfo(j);
      if (!test.should_run()) continue;
      if (&test != current && test.result()->start_timestamp() == 0) {
        ++notRun;
      } else if (&test == current || test.result()->Failed()) {
        ++failed;
      } else if (test.result()->Skipped()) {
        ++skipped;
      } else {
        ++passed;
      }
    }
  }
  std::fflush(stdout);
  if (current) {
    std::printf("[  FAILED  ] %s.%s stopped the test program: %s\n", current->test_suite_name(), current->name(),
                why.c_str());
  } else {
    std::printf("[  FAILED  ] the test program stopped outside any test: %s\n", why.c_str());
  }
  std::printf("[==========] %d passed, %d failed, %d skipped, %d not run: the test program stopped\n", passed, failed,
              skipped, notRun);
  std::fflush(stdout);
  std::abort();
}

}  // namespace

// Qt's SQL drivers need an application object; window tests need a full one.
int main(int argc, char** argv) {
#ifdef VANTREL_TEST_WIDGETS
  // Windows are drawn off screen, also when the build lists the tests outside CTest.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  // No test may find the machine's printers, however the tests are started: the print service
  // is looked for where none listens.
  qputenv("CUPS_SERVER", "/nonexistent/vantrel-tests/print-service.sock");
  // Nor the caller's default printer, which the CUPS clients take from these before asking any
  // service, nor the machine's client settings and default in /etc/cups (client.conf,
  // lpoptions). A test that starts a scheduler of its own names its settings folder itself.
  qunsetenv("PRINTER");
  qunsetenv("LPDEST");
  qputenv("CUPS_SERVERROOT", "/nonexistent/vantrel-tests/print-settings");
  // Each run of a test program has a home of its own under the build folder, made fresh and
  // removed at the end, so no test reads or leaves anything in the caller's home, settings,
  // data or cache, and tests run side by side do not share one.
  QDir().mkpath(QStringLiteral(VANTREL_TEST_HOME));
  const RunFolder home(QStringLiteral(VANTREL_TEST_HOME), QStringLiteral("run-"));
  if (!home.IsValid() || !MoveHomeInto(home.Path())) {
    std::fprintf(stderr, "no home for the tests could be made under %s\n", VANTREL_TEST_HOME);
    return 1;
  }
  // Whatever the tests and the program put in the temporary folder goes into one folder of
  // this run's there, so that a run stopped short leaves nothing the next does not remove.
  const RunFolder temporary(RunFolder::SystemTemporary(), QStringLiteral("vantrel-tests-"));
  if (!temporary.IsValid()) {
    std::fprintf(stderr, "no temporary folder for the tests could be made under %s\n",
                 qPrintable(RunFolder::SystemTemporary()));
    return 1;
  }
  qputenv("TMPDIR", QFile::encodeName(temporary.Path()));
  // The faces are those the program ships and installs, whatever fonts the machine has and
  // whichever of them its desktop prefers.
  qputenv("FONTCONFIG_FILE", VANTREL_TEST_FONTS_CONF);
  // Nor the scaling a high-resolution desktop sets for its programs: windows and pages are laid
  // out and grabbed at the off-screen display's own resolution, one device pixel a pixel.
  for (const char* scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING",
                              "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI", "QT_AUTO_SCREEN_SCALE_FACTOR"}) {
    qunsetenv(scaling);
  }
  qtHandler = qInstallMessageHandler(QuietOffscreen);
  TestApplication app(argc, argv);
  // As in the program's main: Qt has just set the C library's locale from the environment,
  // and the numeric part goes back to "C".
  std::setlocale(LC_NUMERIC, "C");
  // What the program takes from the user's region (the paper of a new user, A4 or Letter)
  // is that of no region; a test of it names the region it means.
  QLocale::setDefault(QLocale::c());
  ::testing::InitGoogleTest(&argc, argv);
  std::set_terminate(SummaryBeforeTheEnd);
  // Appended after the printer of results, which then reports the failure before it throws.
  ::testing::UnitTest::GetInstance()->listeners().Append(new FatalEndsTheTest);
  return RUN_ALL_TESTS();
}
