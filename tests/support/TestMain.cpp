// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#ifdef VANTREL_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

// Qt's SQL drivers need an application object; window tests need a full one.
int main(int argc, char** argv) {
#ifdef VANTREL_TEST_WIDGETS
  // Windows are drawn off screen, also when the build lists the tests outside CTest.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  // No test may find the machine's printers, however the tests are started: the print service
  // is looked for where none listens.
  qputenv("CUPS_SERVER", "/nonexistent/vantrel-tests/print-service.sock");
  TestApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
