// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's programs that tests read their results through (pdftoppm, pdftotext, pdfinfo,
// hunspell, swetest). A program that cannot be run, or that fails, ends the test with its
// name and what it said, so that a root lacking it says what it lacks: an empty answer would
// pass any test that expects nothing, and crash one that reads the first item.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <stdexcept>

// GoogleTest ends the test that meets it and reports its text.
class OutsideProgramFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What `program` wrote on its standard output, run with `arguments` and `input` on its
// standard input. It is waited for to its end however long a busy machine takes: a program
// that hangs is told by the test's time limit in CTest, not by a clock of the test's own.
inline QByteArray OutsideProgramOutput(const QString& program, const QStringList& arguments,
                                       const QByteArray& input = {}) {
  QProcess process;
  process.start(program, arguments);
  const auto failed = [&](const QString& why) {
    return OutsideProgramFailed(
        QStringLiteral("%1 %2\nThe command: %1 %3").arg(program, why, arguments.join(u' ')).toStdString());
  };
  if (!process.waitForStarted(-1)) {
    throw failed(QStringLiteral("could not be run: %1. The tests need it on PATH.").arg(process.errorString()));
  }
  if (!input.isEmpty()) process.write(input);
  process.closeWriteChannel();
  process.waitForFinished(-1);
  if (process.exitStatus() != QProcess::NormalExit) throw failed(QStringLiteral("crashed."));
  if (process.exitCode() != 0) {
    throw failed(QStringLiteral("ended with status %1: %2")
                     .arg(process.exitCode())
                     .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
  }
  return process.readAllStandardOutput();
}
